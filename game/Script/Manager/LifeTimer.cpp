/*
 * Works out regained lives from the saved clock and the current time. The repeating timer, start()
 * and setLifeTimer() all lead to tick(), the one place that adds lives, and useLife() sets the
 * clock going when it is idle. The listener hears of added lives only after the save data has been
 * updated.
 */
#include "Script/Manager/LifeTimer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "Script/Data/GameConst.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Util/TimerManager.hpp"
#include "engine/app/Runtime.hpp"

namespace {

constexpr double TICK_MS = 1000;

// Lua-style floored division and remainder, so a countdown past its end still reads sensibly.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

LifeTimer::LifeTimer(engine::Runtime& rt, SaveData& save) : m_rt(rt), m_save(save), m_timers(rt) {}

std::int64_t LifeTimer::now() const { return m_rt.wallClock().now(); }
std::int64_t LifeTimer::lifeClock() const { return static_cast<std::int64_t>(std::floor(m_save.getLifeTime())); }
int LifeTimer::lives() const { return static_cast<int>(m_save.getLife()); }

void LifeTimer::tick() {
    const std::int64_t clock = lifeClock();
    // An idle clock ends the tick without any event to the listener.
    if (clock <= 0) return;
    const std::int64_t elapsed = now() - clock;
    if (elapsed >= GameConst::GET_LIFE_TIME) {
        std::int64_t n = elapsed / GameConst::GET_LIFE_TIME;
        const int held = lives();
        // Moving on by whole periods keeps the part already waited: clock 1000 and now 2300 give n
        // = 2 and a new clock of 2200, so 100 seconds count towards the next life.
        std::int64_t newClock = clock + GameConst::GET_LIFE_TIME * n;
        if (held + n >= GameConst::MAX_LIFE_NUM) {
            // Holding 6 with 2 due adds only 1; the lower bound of 0 stops a count above the
            // maximum from being reduced.
            n = std::max(0, GameConst::MAX_LIFE_NUM - held);
            newClock = 0;
        }
        m_save.setLife(held + static_cast<double>(n));
        m_save.setLifeTime(static_cast<double>(newClock));
        (void)m_save.save();
        m_slot.call(LifeTimerEvent{EventName::AddedLife, static_cast<int>(n)});
    } else {
        m_slot.call(LifeTimerEvent{EventName::UpdatedTime, 0});
    }
}

const char* LifeTimer::eventNameText(EventName name) {
    return name == EventName::AddedLife ? "addedLife" : "updatedTime";
}

void LifeTimer::load() {
    m_timers.cancelAll();
    m_slot.clear();
}

void LifeTimer::start() {
    // Cancelling first keeps a second start() from leaving two timers ticking.
    m_timers.cancelAll();
    tick();
    m_timers.set(TICK_MS, [this](const engine::TimerEvent&) { tick(); }, 0);
}

void LifeTimer::useLife() {
    // A running clock is left alone, so spending another life does not lose the time already
    // waited.
    if (lifeClock() <= 0) m_save.setLifeTime(static_cast<double>(now()));
    m_save.setLife(std::max(0, lives() - 1));
    (void)m_save.save();
}

bool LifeTimer::isEnabled() const { return m_save.getLifeTime() > 0; }

LifeTimer::ListenerRegistration LifeTimer::setEventListener(Listener fn) { return m_slot.set(std::move(fn)); }

std::string LifeTimer::getString() const {
    const std::int64_t remain = GameConst::GET_LIFE_TIME - (now() - lifeClock());
    // With 545 seconds left this gives 9 minutes and 5 seconds, shown as "+1 9:05".
    const std::int64_t minutes = floorDiv(remain, 60);
    const std::int64_t seconds = remain - minutes * 60;
    return "+1 " + std::to_string(minutes) + ":" + (seconds < 10 ? "0" : "") + std::to_string(seconds);
}

long long LifeTimer::getRemainTime() const {
    const std::int64_t clock = lifeClock();
    if (clock <= 0) return 0;
    const std::int64_t next = GameConst::GET_LIFE_TIME - (now() - clock);
    // One is taken off because the next life is already covered above: with 4 lives and 100
    // seconds elapsed, 500 + 2 * 600 = 1700.
    const int further = std::max(0, GameConst::MAX_LIFE_NUM - lives() - 1);
    return next + static_cast<long long>(further) * GameConst::GET_LIFE_TIME;
}

void LifeTimer::setLifeTimer() { tick(); }
