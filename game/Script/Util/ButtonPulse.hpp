#pragma once
// ButtonPulse: the beat that draws the eye to a button the player should press (the main menu's
// no-lives button, the repair screen's heal button). One cycle of 3400 ms, repeated while it
// runs: 500 ms after the cycle starts the target grows to `up` in 200 ms; 200 ms after that it
// returns to `rest` in 200 ms; 1000 ms later it shrinks to `down` in 200 ms; 200 ms later it
// returns to `rest` in 200 ms; 1500 ms later the next cycle starts.
//
// Ownership: the pulse owns its timers and tweens (registries of its own on the target's
// runtime); stop() and the destructor cancel them, so a pulse never acts after its owner is gone.
// The target is a display handle: once it is removed the tweens end silently.
#include <memory>

#include "Script/Util/TimerManager.hpp"
#include "Script/Util/TransitionManager.hpp"
#include "engine/display/Object.hpp"

class ButtonPulse {
public:
    static constexpr double CYCLE_MS = 3400;
    static constexpr double STEP_MS = 200;

    ButtonPulse(engine::Runtime& rt, engine::DisplayObject target, double rest, double up, double down);
    ButtonPulse(const ButtonPulse&) = delete;
    ButtonPulse& operator=(const ButtonPulse&) = delete;

    // Starts the first cycle now (a running pulse starts over).
    void start();
    // Cancels the pending steps and tweens; the target keeps the scale it has.
    void stop();
    [[nodiscard]] bool isRunning() const { return m_running; }

private:
    void cycle();
    void scaleTo(double scale);

    engine::DisplayObject m_target;
    double m_rest, m_up, m_down;
    TimerManager m_timers;
    TransitionManager m_tweens;
    bool m_running = false;
};
