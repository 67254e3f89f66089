/*
 * Hands each printed line to the first taker of three: the calling thread's ThreadLines token,
 * then the installed sink, then stderr.
 */
#include "engine/core/Log.hpp"

#include <cstdio>

namespace engine::log {
namespace {
std::function<void(std::string_view)> g_sink;
thread_local std::vector<std::string>* t_kept = nullptr;
}

void print(std::string_view line) {
    if (t_kept) {
        t_kept->emplace_back(line);
        return;
    }
    if (g_sink) {
        g_sink(line);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

ThreadLines::ThreadLines() { t_kept = &m_lines; }

ThreadLines::~ThreadLines() { t_kept = nullptr; }

std::vector<std::string> ThreadLines::take() {
    std::vector<std::string> lines;
    lines.swap(m_lines);
    return lines;
}

// Scopes may nest but must end in reverse order, because each one puts back the sink it found.
SinkScope::SinkScope(std::function<void(std::string_view)> sink) : m_previous(std::move(g_sink)) {
    g_sink = std::move(sink);
}

SinkScope::~SinkScope() { g_sink = std::move(m_previous); }

}  // namespace engine::log
