#pragma once
// CourseRunState: the state the courses and the riders share across the race's course objects
// for one run of the game. The session owns one; the course, its parts and the rider manager
// are handed it (or the member they use) when they are made. Nothing here outlives the run.
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    // Run-experience counter of the current race (CourseManager::updateTolviExp).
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
    // The rider module's flags and the run's stage-term counters (CharacterManager::terms()).
    RiderRunFlags riders;
    StageTermCounters terms;
};
