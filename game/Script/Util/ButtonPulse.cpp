/*
 * Beats a target's scale by timers: start clears any earlier run and calls cycle, which schedules
 * four scaleTo steps and then itself again, until stop cancels everything pending.
 */
#include "Script/Util/ButtonPulse.hpp"

using engine::display::Prop;

namespace {
// When each step starts within a cycle.
constexpr double GROW_AT = 500;
// Growth ends at 500 + 200 = 700, just as this step begins, and shrinking ends at 1700 + 200 =
// 1900; a longer STEP_MS would make neighbouring tweens overlap.
constexpr double BACK_AT = 700;
constexpr double SHRINK_AT = 1700;
constexpr double RETURN_AT = 1900;
}  // namespace

ButtonPulse::ButtonPulse(engine::Runtime& rt, engine::DisplayObject target, double rest, double up, double down)
    : m_target(std::move(target)), m_rest(rest), m_up(up), m_down(down), m_timers(rt), m_tweens(rt) {}

void ButtonPulse::start() {
    stop();
    m_running = true;
    cycle();
}

void ButtonPulse::stop() {
    m_running = false;
    m_timers.cancelAll();
    m_tweens.cancelAll();
}

void ButtonPulse::cycle() {
    const auto at = [this](double ms, double scale) {
        m_timers.set(ms, [this, scale](const engine::TimerEvent&) { scaleTo(scale); }, 1);
    };
    at(GROW_AT, m_up);
    at(BACK_AT, m_rest);
    at(SHRINK_AT, m_down);
    at(RETURN_AT, m_rest);
    m_timers.set(CYCLE_MS, [this](const engine::TimerEvent&) { cycle(); }, 1);
}

void ButtonPulse::scaleTo(double scale) {
    m_tweens.to(m_target, {.timeMs = STEP_MS, .to = {{Prop::XScale, scale}, {Prop::YScale, scale}}});
}
