#include "Script/Manager/LifeTimer.hpp"
#include "Script/Session.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "Script/Data/GameConst.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Util/TimerManager.hpp"
#include "engine/app/Runtime.hpp"

namespace LifeTimer {
namespace {

constexpr double TICK_MS = 1000;

struct State {
    std::unique_ptr<TimerManager> timers;
};
State g_state;

Hooks::Hook<const LifeTimerEvent&>& slot() {
    static Hooks::Hook<const LifeTimerEvent&> hook;
    return hook;
}

std::int64_t now() { return engine::Runtime::active().wallClock().now(); }
std::int64_t lifeClock() { return static_cast<std::int64_t>(std::floor(SaveData::active().getLifeTime())); }
int lives() { return static_cast<int>(SaveData::active().getLife()); }

void makeRegistry(engine::Runtime& rt) { g_state.timers = std::make_unique<TimerManager>(rt); }

void tick() {
    const std::int64_t clock = lifeClock();
    if (clock <= 0) return;
    const std::int64_t elapsed = now() - clock;
    if (elapsed >= GameConst::GET_LIFE_TIME) {
        std::int64_t n = elapsed / GameConst::GET_LIFE_TIME;
        const int held = lives();
        std::int64_t newClock = clock + GameConst::GET_LIFE_TIME * n;
        if (held + n >= GameConst::MAX_LIFE_NUM) {
            n = std::max(0, GameConst::MAX_LIFE_NUM - held);
            newClock = 0;
        }
        SaveData::active().setLife(held + static_cast<double>(n));
        SaveData::active().setLifeTime(static_cast<double>(newClock));
        (void)SaveData::active().save();
        slot().call(LifeTimerEvent{EventName::AddedLife, static_cast<int>(n)});
    } else {
        slot().call(LifeTimerEvent{EventName::UpdatedTime, 0});
    }
}

// Lua-style floored division and remainder, so a countdown past its end still reads sensibly.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

const char* eventNameText(EventName name) {
    return name == EventName::AddedLife ? "addedLife" : "updatedTime";
}

void load() {
    makeRegistry(engine::Runtime::active());
    slot().clear();
}

void start() {
    engine::Runtime& rt = engine::Runtime::active();
    if (!g_state.timers || !g_state.timers->isOn(rt)) makeRegistry(rt);
    g_state.timers->cancelAll();
    tick();
    g_state.timers->set(TICK_MS, [](const engine::TimerEvent&) { tick(); }, 0);
}

void useLife() {
    if (lifeClock() <= 0) SaveData::active().setLifeTime(static_cast<double>(now()));
    SaveData::active().setLife(std::max(0, lives() - 1));
    (void)SaveData::active().save();
}

bool isEnabled() { return SaveData::active().getLifeTime() > 0; }

ListenerRegistration setEventListener(Listener fn) { return slot().set(std::move(fn)); }

std::string getString() {
    const std::int64_t remain = GameConst::GET_LIFE_TIME - (now() - lifeClock());
    const std::int64_t minutes = floorDiv(remain, 60);
    const std::int64_t seconds = remain - minutes * 60;
    return "+1 " + std::to_string(minutes) + ":" + (seconds < 10 ? "0" : "") + std::to_string(seconds);
}

long long getRemainTime() {
    const std::int64_t clock = lifeClock();
    if (clock <= 0) return 0;
    const std::int64_t next = GameConst::GET_LIFE_TIME - (now() - clock);
    const int further = std::max(0, GameConst::MAX_LIFE_NUM - lives() - 1);
    return next + static_cast<long long>(further) * GameConst::GET_LIFE_TIME;
}

void setLifeTimer() { tick(); }

}  // namespace LifeTimer
