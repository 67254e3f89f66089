#pragma once
// The frame-rate setting. The game runs at 30 or 60 frames per second, fixed for a run by the
// configuration step from "fps.txt" in the documents directory; since most per-frame amounts are
// applied per frame as they stand, the rate is also the game's speed. This unit reads the setting
// for the settings screen, tells whether it may change (on Android and in the simulator only) and
// writes the other rate into "fps.txt" for the next start.
//
// Also a minimum-frame-rate meter that no screen uses (initFPSCounter … getMinFPS).
// Every call needs the active runtime.

namespace FPSManager {

// changeable := Android or the simulator. When changeable: the whole content of "fps.txt" gives
// the rate ("30" gives 30, anything else 60); a missing file is created holding "60" (rate 60).
// When not changeable: rate 60, the file untouched. The loading scene calls it once per launch.
void init();
// Whether the rate may change, as init() fixed it.
[[nodiscard]] bool canChangeFPS();
// The rate init() read: the rate in force for this run (60 before init).
[[nodiscard]] int getCurrentFPS();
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
[[nodiscard]] int getMinFPS();

}  // namespace FPSManager
