#pragma once
// A headless runtime for the network tests: its own documents directory, short HTTP time limits
// (connect 2 s, whole request 1 s, downloads aborted below 1000 bytes/s for 1 s) so a server that
// never answers costs a second, and, when given, the game server's base address (--server).
// Log lines are captured.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TempDir.hpp"
#include "engine/core/Log.hpp"
#include "engine/app/Runtime.hpp"

namespace test_support {

inline engine::net::HttpTimeouts shortTimeouts() {
    engine::net::HttpTimeouts t;
    t.connectMs = 2000;
    t.totalMs = 1000;
    t.lowSpeedBytes = 1000;
    t.lowSpeedSeconds = 1;
    return t;
}

struct NetRuntimeOptions {
    std::string server;
    engine::Platform platform = engine::Platform::Android;
    const std::filesystem::path* dir = nullptr;  // reuse a documents directory (another launch)
    std::optional<engine::net::HttpTimeouts> timeouts;  // instead of shortTimeouts()
};

class NetRuntime {
public:
    explicit NetRuntime(const NetRuntimeOptions& o = {})
        : m_sink([this](std::string_view line) { m_log.emplace_back(line); }),
          m_rt(config(o, o.dir ? *o.dir : m_dir.path())),
          m_scope(m_rt) {}

    engine::Runtime& rt() { return m_rt; }
    [[nodiscard]] const std::filesystem::path& dir() const { return m_rt.documentsDir(); }
    [[nodiscard]] const std::vector<std::string>& log() const { return m_log; }
    void steps(int n) {
        for (int i = 0; i < n; ++i) m_rt.step();
    }

private:
    static engine::RuntimeConfig config(const NetRuntimeOptions& o, const std::filesystem::path& dir) {
        engine::RuntimeConfig c;
        c.headless = true;
        c.platform = o.platform;
        c.documentsDir = dir;
        c.resourceDir = std::filesystem::path(ZANDORU_SOURCE_DIR) / "assets";
        c.http.timeouts = o.timeouts ? *o.timeouts : shortTimeouts();
        c.serverUrl = o.server;
        return c;
    }

    TempDir m_dir{"zandoru_net"};
    std::vector<std::string> m_log;
    engine::log::SinkScope m_sink;
    engine::Runtime m_rt;
    engine::Runtime::Scope m_scope;
};

}  // namespace test_support
