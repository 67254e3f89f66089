#pragma once
// The lives timer. The player holds at most GameConst::MAX_LIFE_NUM (7) lives; a counted race
// costs one and one comes back every GameConst::GET_LIFE_TIME (600) seconds of wall-clock time
// until seven are held again. The regeneration is computed from epoch seconds, so time spent
// suspended or closed counts in full.
//
// Save state: lives (SaveData::getLife / setLife) and the regeneration clock
// (SaveData::getLifeTime / setLifeTime): the epoch second at which the running period began,
// 0 while all seven are held. A tick that refills the lives to seven sets the clock to 0.
//
// One listener slot tells the screen that shows the countdown (the main menu) what each tick did.
// One per session (`session.lives()`), on the session's runtime (its wall clock and timers) and
// save store.
#include <cstdint>
#include <functional>
#include <string>

#include "Script/Hooks.hpp"
#include "Script/Util/TimerManager.hpp"

namespace engine {
class Runtime;
}
class SaveData;

class LifeTimer {
public:

    enum class EventName {
        AddedLife,    // lives were added (`added` of them, 0 to 7) and saved
        UpdatedTime,  // a tick while lives regenerate that added none
    };

    struct LifeTimerEvent {
        EventName name = EventName::UpdatedTime;
        int added = 0;  // AddedLife only
    };
    // "addedLife" / "updatedTime".
    [[nodiscard]] static const char* eventNameText(EventName name);

    using Listener = std::function<void(const LifeTimerEvent&)>;
    using ListenerRegistration = Hooks::Hook<const LifeTimerEvent&>::Registration;

    // `rt` and `save` must outlive the object (the session owns both).
    LifeTimer(engine::Runtime& rt, SaveData& save);
    LifeTimer(const LifeTimer&) = delete;
    LifeTimer& operator=(const LifeTimer&) = delete;

    // Load-time step (the entry point's load): cancels the unit's timers and empties the listener
    // slot.
    void load();

    // One tick at once, then one every 1000 ms for the rest of the run (through the unit's own timer
    // registry). The loading scene calls it once per launch; a second call restarts the rhythm.
    void start();

    // Takes one life: when the clock is 0 it is set to now; the lives go down by one (never below
    // zero); saves. The caller checks that a life is held.
    void useLife();

    // True while the clock is above 0 (lives are regenerating).
    [[nodiscard]] bool isEnabled() const;

    // Puts fn into the listener slot, replacing the previous one; an empty fn empties it. The slot
    // holds fn while the returned token lives: the screen keeps the token as a member, so a closed
    // screen's listener is never called.
    [[nodiscard]] ListenerRegistration setEventListener(Listener fn);

    // "+1 M:SS" until the next life: remaining = 600 − (now − clock) seconds, whole minutes without
    // a leading zero, seconds with a leading "0" below 10 ("+1 9:05", "+1 0:09", "+1 10:00").
    // Meaningful only while isEnabled().
    [[nodiscard]] std::string getString() const;

    // Seconds until all seven lives are back: 0 while not regenerating; else the time to the next
    // life plus 600 for each further missing life.
    [[nodiscard]] long long getRemainTime() const;

    // Runs one tick at once.
    void setLifeTimer();

private:
    void tick();
    [[nodiscard]] std::int64_t now() const;
    [[nodiscard]] std::int64_t lifeClock() const;
    [[nodiscard]] int lives() const;

    engine::Runtime& m_rt;
    SaveData& m_save;
    Hooks::Hook<const LifeTimerEvent&> m_slot;
    TimerManager m_timers;  // last: its timers are cancelled before the rest goes
};
