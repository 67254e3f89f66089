#pragma once
// Console diagnostics without levels, as the game prints them. Tests can capture the lines.
#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

// Prints one line to stderr (or to the installed sink).
void print(std::string_view line);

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
