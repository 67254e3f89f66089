/*
 * Keeps two separate things: the run's frame rate, read from and written to a small text file, and
 * a meter that finds the lowest number of updates in a whole wall-clock second. init() has to run
 * first, because it fixes both the rate and whether changes are allowed, and changeFPS() relies on
 * both. The meter shares only the runtime with the setting and stays idle until initFPSCounter().
 */
#include "Script/Manager/FPSManager.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "config.hpp"
#include "engine/core/Log.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/io/Files.hpp"

bool FPSManager::writeFpsFile(const char* text) const {
    if (m_rt.documentsDir().empty()) {
        engine::log::print("fps.txt: no documents directory, the frame rate is not written");
        return false;
    }
    const auto path = engine::io::documentsPath(m_rt.documentsDir(), Config::FPS_FILE_NAME);
    // Atomic replacement: whatever stands at the name (a FIFO, a link) is replaced, never
    // opened, and a failed write leaves the old setting.
    if (!engine::io::writeFileAtomic(path, text)) {
        std::string line = "fps.txt: cannot write ";
        line.append(text).append(" to ").append(path.string());
        engine::log::print(line);
        return false;
    }
    return true;
}

void FPSManager::init() {
    m_changeable = m_rt.platform() == engine::Platform::Android || m_rt.platform() == engine::Platform::Simulator;
    m_currentFps = 60;
    if (!m_changeable || m_rt.documentsDir().empty()) return;
    if (engine::io::exists(engine::io::documentsPath(m_rt.documentsDir(), Config::FPS_FILE_NAME))) {
        m_currentFps = Config::readFps(m_rt.documentsDir());
    } else {
        // The result can be dropped: the rate in memory is already 60 whether or not the file gets
        // created.
        writeFpsFile("60");
    }
}

bool FPSManager::canChangeFPS() const { return m_changeable; }

int FPSManager::getCurrentFPS() const { return m_currentFps; }

void FPSManager::changeFPS() {
    if (!m_changeable) return;
    // The choice follows the rate in memory, not the file, so repeated calls in one run write the
    // same value: at 60, each call writes "30".
    writeFpsFile(m_currentFps == 60 ? "30" : "60");
}

void FPSManager::initFPSCounter() {
    m_meter = Meter{};
    m_meter.running = true;
}

void FPSManager::updateFPSCounter() {
    if (!m_meter.running || m_meter.paused) return;
    const std::int64_t second = m_rt.wallClock().now();
    if (!m_meter.lastSecond) {
        m_meter.lastSecond = second;
        return;
    }
    if (second == *m_meter.lastSecond) {
        if (m_meter.counting) ++m_meter.frames;
        return;
    }
    // A second boundary: the second just finished counts only when it was watched whole.
    if (m_meter.counting) m_meter.minFps = std::min(m_meter.minFps, m_meter.frames);
    m_meter.counting = true;
    // The update that crosses the boundary is the new second's first frame. With updates in
    // seconds 10, 10, 11, 11, 12, second 10 is ignored as partial, second 11 counts 2, and the
    // minimum becomes 2 at the first update of 12.
    m_meter.frames = 1;
    m_meter.lastSecond = second;
}

void FPSManager::pauseFPSCounter() { m_meter.paused = true; }

void FPSManager::resumeFPSCounter() {
    if (!m_meter.paused) return;
    m_meter.paused = false;
    // The interrupted second is discarded, since its low count would otherwise pass for a slow
    // one.
    m_meter.counting = false;
    m_meter.lastSecond.reset();
}

int FPSManager::getMinFPS() const { return m_meter.minFps; }

