#include "Script/Manager/FPSManager.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "Script/Util/SystemUtility.hpp"
#include "config.hpp"
#include "engine/core/Log.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/io/Files.hpp"

namespace FPSManager {
namespace {

struct State {
    bool changeable = false;
    int currentFps = 60;
};
State g_state;

struct Meter {
    bool running = false;
    bool paused = false;
    bool counting = false;                   // past a second boundary
    std::optional<std::int64_t> lastSecond;  // the wall-clock second of the last update
    int frames = 0;                          // frames seen in the current second
    int minFps = 60;
};
Meter g_meter;

std::filesystem::path fpsFile() { return engine::Runtime::active().documentsDir() / Config::FPS_FILE_NAME; }

bool writeFpsFile(const char* text) {
    if (engine::Runtime::active().documentsDir().empty()) {
        engine::log::print("fps.txt: no documents directory, the frame rate is not written");
        return false;
    }
    const auto path = fpsFile();
    // Atomic replacement: whatever stands at the name (a FIFO, a link) is replaced, never
    // opened, and a failed write leaves the old setting.
    if (!engine::io::writeFileAtomic(path, text)) {
        engine::log::print(std::string("fps.txt: cannot write ") + text + " to " + path.string());
        return false;
    }
    return true;
}

}  // namespace

void init() {
    g_state.changeable = SystemUtility::isAndroid() || SystemUtility::isSimulator();
    g_state.currentFps = 60;
    if (!g_state.changeable || engine::Runtime::active().documentsDir().empty()) return;
    if (engine::io::exists(fpsFile())) {
        g_state.currentFps = Config::readFps(engine::Runtime::active().documentsDir());
    } else {
        writeFpsFile("60");
    }
}

bool canChangeFPS() { return g_state.changeable; }

int getCurrentFPS() { return g_state.currentFps; }

void changeFPS() {
    if (!g_state.changeable) return;
    writeFpsFile(g_state.currentFps == 60 ? "30" : "60");
}

void initFPSCounter() {
    g_meter = Meter{};
    g_meter.running = true;
}

void updateFPSCounter() {
    if (!g_meter.running || g_meter.paused) return;
    const std::int64_t second = engine::Runtime::active().wallClock().now();
    if (!g_meter.lastSecond) {
        g_meter.lastSecond = second;
        return;
    }
    if (second == *g_meter.lastSecond) {
        if (g_meter.counting) ++g_meter.frames;
        return;
    }
    // A second boundary: the second just finished counts only when it was watched whole.
    if (g_meter.counting) g_meter.minFps = std::min(g_meter.minFps, g_meter.frames);
    g_meter.counting = true;
    g_meter.frames = 1;
    g_meter.lastSecond = second;
}

void pauseFPSCounter() { g_meter.paused = true; }

void resumeFPSCounter() {
    if (!g_meter.paused) return;
    g_meter.paused = false;
    g_meter.counting = false;
    g_meter.lastSecond.reset();
}

int getMinFPS() { return g_meter.minFps; }

}  // namespace FPSManager
