#pragma once
// Developer test-bed scenarios of the riders, run with `zandoru3rd --testbed NAME` in a window
// or headless:
//   "race-ride"      the player rider rides a real race course (the real chooser), set up as the
//                    race sets it up: gravity (0, 50), a race world group with a top layer, the
//                    course in "run" mode with its background and start platform, the player
//                    with cap 350 raised by 10 every 5 s up to 500, the course's camera target
//                    and player. Every tap (a script's "tap", a mouse click) is a jump. No HUD.
//                    The race distance follows the rider; 1000 ms after a crash the ride starts
//                    again on a fresh course.
//   "title-riders"   the title screen's course (as "course-title" sets it up) with its computer
//                    riders: one 1000, 3000, 6000, 9000, 12000 and 15000 ms after the start and a
//                    new one 3000 ms after each crash; each crashes at the built course's end and
//                    is removed 2000 ms later.
// Each is a scene named "Testbed.<name>"; it owns its course and rider manager and disposes them
// in destroy(). A fresh in-memory save and race record, so a headless run with a fixed seed and
// wall clock always rides the same way.
#include <memory>

#include "Script/Manager/CharacterManager/CharacterManager.hpp"
#include "Script/Manager/Course/CourseManager.hpp"
#include "engine/scene/SceneManager.hpp"

// Registers "race-ride" and "title-riders" (a second call does nothing).
void registerRiderScenarios();

// What both scenes show to tests and diagnostics.
class RiderScenarioScene : public engine::Scene {
public:
    [[nodiscard]] const CourseManager* course() const { return m_course.get(); }
    [[nodiscard]] const CharacterManager* riders() const { return m_riders.get(); }
    [[nodiscard]] std::shared_ptr<const WorldGroup> world() const { return m_world; }
    // The player rider of "race-ride" (empty in "title-riders").
    [[nodiscard]] std::shared_ptr<const Riders::PlayerRider> player() const { return m_player; }
    // Rides started ("race-ride") or riders made ("title-riders"), and crashes seen.
    [[nodiscard]] int started() const { return m_started; }
    [[nodiscard]] int crashes() const { return m_crashes; }

protected:
    // What the scene's course and riders share (the scene's own, as a run's).
    CourseRunState m_run;
    std::shared_ptr<WorldGroup> m_world;
    std::shared_ptr<CourseManager> m_course;
    std::unique_ptr<CharacterManager> m_riders;
    std::shared_ptr<Riders::PlayerRider> m_player;
    int m_started = 0;
    int m_crashes = 0;
};
