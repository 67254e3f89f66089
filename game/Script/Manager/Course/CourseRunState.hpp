#pragma once
// CourseRunState: the state the courses and the riders share across the course objects and rider
// managers of one run of the game. One is owned for the run (by the race scene's registration
// until the session owns it) and handed explicitly to every course, course part, rider manager
// and rider that uses it. Nothing here outlives the run.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Script/Hooks.hpp"
#include "Script/Manager/Course/CourseTypes.hpp"
#include "Script/Manager/StageTermCounters.hpp"
#include "Script/Util/TimerManager.hpp"
#include "engine/display/Object.hpp"

// The rider module's flags: the grow flag (cleared by every new rider manager), `inPot` (a
// clay-pot model is held) and `inSea` (the sea model is held; cleared by a new player).
struct RiderRunFlags {
    bool grown = false;
    bool inPot = false;
    bool inSea = false;
};

struct CourseRunState {
    CourseRunState() = default;
    CourseRunState(const CourseRunState&) = delete;
    CourseRunState& operator=(const CourseRunState&) = delete;

    // Run-experience counter of the current race: reset 1 sets it to 0 first; then adds amount.
    void updateTolviExp(double amount, int reset = 0) {
        if (reset == 1) tolviExp = 0;
        tolviExp += amount;
    }
    [[nodiscard]] double getTolviExp() const { return tolviExp; }

    // The rider manager's grow state (true while the player rider is big). The live rider
    // manager fills the hook and keeps the registration as a member, so the slot empties when
    // the manager goes; false while no manager has filled it.
    [[nodiscard]] bool getGrowStatus() {
        bool grown = false;
        growStatusHook.call(grown);
        return grown;
    }

    double tolviExp = 0;
    // The fever flag (set by createFeverBG, cleared by deleteFeverBG and by a new race course).
    bool fever = false;
    // The side the next land gimmick comes from (CourseGimmicks).
    int gimmickSide = 1;
    // The list the chooser draws items from (set by every new course; last entry "db").
    std::vector<std::string> itemNames;
    // The item-course slot: always empty (nothing fills it).
    std::optional<ItemCourse> itemCourseSlot;
    // The sea backdrop of the latest createBG, kept across course objects, and the timers of
    // its exit (CourseBackdrop::outSea), which no course object pauses or cancels.
    engine::DisplayObject seaBack;
    std::unique_ptr<TimerManager> outSeaTimers;
    // The rider module's flags, the grow-state slot and the run's stage-term counters.
    RiderRunFlags riders;
    Hooks::Hook<bool&> growStatusHook;
    StageTermCounters terms;
};
