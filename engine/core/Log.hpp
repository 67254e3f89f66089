#pragma once
// Console diagnostics without levels, as the game prints them. Tests can capture the lines.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

// Prints one line to stderr (or to the installed sink), or keeps it when the calling thread has
// a ThreadLines token. The sink belongs to the game thread: a worker thread prints only through
// its own ThreadLines.
void print(std::string_view line);

// Keeps the lines printed on the calling thread for the token's lifetime instead of printing
// them, so that a worker thread can hand its lines to the game thread, which prints them. The
// token is made and used on one thread; tokens do not nest.
class ThreadLines {
public:
    ThreadLines();
    ~ThreadLines();
    ThreadLines(const ThreadLines&) = delete;
    ThreadLines& operator=(const ThreadLines&) = delete;

    // The lines kept so far, in order; the token keeps collecting after.
    [[nodiscard]] std::vector<std::string> take();

private:
    std::vector<std::string> m_lines;
};

// Replaces the output for the lifetime of the returned token (tests capture lines with it).
class SinkScope {
public:
    explicit SinkScope(std::function<void(std::string_view)> sink);
    ~SinkScope();
    SinkScope(const SinkScope&) = delete;
    SinkScope& operator=(const SinkScope&) = delete;

private:
    std::function<void(std::string_view)> m_previous;
};

}  // namespace engine::log
