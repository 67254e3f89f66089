#pragma once
// The frame-rate setting. The game runs at 30 or 60 frames per second, fixed for a run by the
// configuration step from "fps.txt" in the documents directory; since most per-frame amounts are
// applied per frame as they stand, the rate is also the game's speed. This unit reads the setting
// for the settings screen, tells whether it may change (on Android and in the simulator only) and
// writes the other rate into "fps.txt" for the next start.
//
// Also a minimum-frame-rate meter that no screen uses (initFPSCounter … getMinFPS).
// The run's Session holds one (Session::frameRate()), bound to the session's runtime (its
// platform, documents directory and wall clock).
#include <cstdint>
#include <optional>

#include "engine/app/Runtime.hpp"

class FPSManager {
public:
    explicit FPSManager(engine::Runtime& rt) : m_rt(rt) {}
    FPSManager(const FPSManager&) = delete;
    FPSManager& operator=(const FPSManager&) = delete;

    // changeable := Android or the simulator. When changeable: the whole content of "fps.txt" gives
    // the rate ("30" gives 30, anything else 60); a missing file is created holding "60" (rate 60).
    // When not changeable: rate 60, the file untouched. The loading scene calls it once per launch.
    void init();
    // Whether the rate may change, as init() fixed it.
    [[nodiscard]] bool canChangeFPS() const;
    // The rate init() read: the rate in force for this run (60 before init).
    [[nodiscard]] int getCurrentFPS() const;
    // When changeable: writes "30" into "fps.txt" while the current rate is 60, else "60". The rate
    // in memory stays; the new one applies at the next start. Otherwise nothing.
    void changeFPS();

    // The meter: start (minimum 60); call update once per frame — it counts the frames of each whole
    // wall-clock second after the first second boundary and keeps the smallest count; pause and
    // resume (a resume waits for the next second boundary before counting again); the smallest count.
    void initFPSCounter();
    void updateFPSCounter();
    void pauseFPSCounter();
    void resumeFPSCounter();
    [[nodiscard]] int getMinFPS() const;

private:
    bool writeFpsFile(const char* text) const;  // false (logged) when it could not be written

    engine::Runtime& m_rt;
    bool m_changeable = false;
    int m_currentFps = 60;
    struct Meter {
        bool running = false;
        bool paused = false;
        bool counting = false;                   // past a second boundary
        std::optional<std::int64_t> lastSecond;  // the wall-clock second of the last update
        int frames = 0;                          // frames seen in the current second
        int minFps = 60;
    };
    Meter m_meter;
};
