#pragma once
// A headless runtime for the application-core tests: its own empty documents directory, a fixed
// wall clock (local time at +09:00), a chosen platform and a game server address on a loopback
// port where nothing listens. The directory is removed afterwards.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <unistd.h>

#include "../support/NetRuntime.hpp"
#include "SessionSupport.hpp"
#include "Script/Session.hpp"
#include "../support/TestServerProcess.hpp"
#include "Script/Data/SaveData.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/backend/desktop/DesktopAnalytics.hpp"
#include "engine/backend/desktop/DesktopNotifications.hpp"
#include "engine/services/Services.hpp"
#include "engine/time/Clock.hpp"

namespace core_test {

inline std::filesystem::path makeTempDir() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("zandoru_core_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// "2026-12-26T12:00:00+09:00" → a wall clock at that moment.
inline engine::time::WallClock clockAt(const std::string& iso) {
    const auto parsed = engine::time::parseIso8601(iso);
    if (!parsed) throw std::invalid_argument("bad test clock " + iso);
    return engine::time::WallClock(static_cast<double>(parsed->first), parsed->second);
}

// The active runtime's platform services, as the game reaches them.
inline engine::services::Notifications& notifications() {
    return engine::Runtime::active().services().notifications();
}
inline engine::services::Analytics& analytics() { return engine::Runtime::active().services().analytics(); }

inline std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

struct Options {
    std::string clock = "2026-12-26T12:00:00+09:00";  // a Saturday
    engine::Platform platform = engine::Platform::Android;
    int fps = 60;
    std::optional<std::filesystem::path> dir;         // reuse a documents directory
    std::optional<engine::Screen> screen;
    bool audioMixingSupported = true;
    std::uint64_t seed = 0;                           // the run's seed (--seed)
};

// The default options on platform `p`.
inline Options onPlatform(engine::Platform p) {
    Options o;
    o.platform = p;
    return o;
}

// Owns the directory (unless it was given) and the runtime, which is active while this lives.
class CoreRuntime {
public:
    explicit CoreRuntime(const Options& o = {})
        : m_ownsDir(!o.dir), m_dir(o.dir ? *o.dir : makeTempDir()), m_rt(config(o, m_dir)), m_scope(m_rt) {}
    ~CoreRuntime() {
        // The save stores' writers (the test's and the run's) may still be writing into the folder.
        (void)m_session.saveData().waitForSaves();
        if (Session* run = Session::find(m_rt)) (void)run->saveData().waitForSaves();
        if (m_ownsDir) {
            std::error_code ec;
            std::filesystem::remove_all(m_dir, ec);
        }
    }
    CoreRuntime(const CoreRuntime&) = delete;
    CoreRuntime& operator=(const CoreRuntime&) = delete;

    engine::Runtime& rt() { return m_rt; }
    // The test's own session (Main::load makes another, the run's, when a test boots the game).
    Session& session() { return m_session; }
    const std::filesystem::path& dir() const { return m_dir; }
    std::int64_t now() { return m_rt.wallClock().now(); }

    void system(engine::SystemEventType type, nlohmann::json launchOptions = {}) {
        m_rt.post(engine::QueuedSystem{engine::SystemEvent{type, std::move(launchOptions)}});
        m_rt.step();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) m_rt.step();
    }

private:
    static engine::RuntimeConfig config(const Options& o, const std::filesystem::path& dir) {
        engine::RuntimeConfig c;
        c.fps = o.fps;
        c.platform = o.platform;
        c.headless = true;
        c.documentsDir = dir;
        c.resourceDir = std::filesystem::path(ZANDORU_SOURCE_DIR) / "assets";
        c.wallClock = clockAt(o.clock);
        if (o.screen) c.screen = *o.screen;
        c.audioMixingSupported = o.audioMixingSupported;
        c.seed = o.seed;
        // The start sequence starts the remote configuration: it goes to a loopback port where
        // nothing listens (no test leaves the machine) and fails at once.
        c.serverUrl = "http://127.0.0.1:" + std::to_string(test_support::freeLoopbackPort());
        c.http.timeouts = test_support::shortTimeouts();
        return c;
    }

    bool m_ownsDir;
    std::filesystem::path m_dir;
    engine::Runtime m_rt;
    engine::Runtime::Scope m_scope;
    Session& m_session = test_support::keepSession(m_rt);
};

}  // namespace core_test
