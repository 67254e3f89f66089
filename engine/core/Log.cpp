#include "engine/core/Log.hpp"

#include <cstdio>

namespace engine::log {
namespace {
std::function<void(std::string_view)> g_sink;
}

void print(std::string_view line) {
    if (g_sink) {
        g_sink(line);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

SinkScope::SinkScope(std::function<void(std::string_view)> sink) : m_previous(std::move(g_sink)) {
    g_sink = std::move(sink);
}

SinkScope::~SinkScope() { g_sink = std::move(m_previous); }

}  // namespace engine::log
