#pragma once
// Developer test-bed scenarios of the course generator, run with `zandoru3rd --testbed NAME`
// in a window (to look at the course) or headless (as regression runs with dumps and
// screenshots):
//   "course-title"   a title-mode course scrolling by itself, set up as the title screen sets it
//                    up: a background group, then a world group (courseLayer, charaLayer) placed
//                    at y 1200 and eased to y 750 over 500 ms, gravity (0, 40), the course made
//                    with "title" and no options, createBG, the screen-wide start platform,
//                    start. No riders (the title screen's computer riders are not part of it).
//   "course-flight"  a race-mode course whose chooser is replaced (CourseOptions::chooser) by a
//                    hand-made sequence built with the course's own builders and repeated for
//                    ever: flat road, a slope up and down, a hole, a step up, a step down, a cave
//                    stretch (ceiling) and a sea stretch (sea surface). A camera target (drawn as a
//                    translucent magenta square) flies over it at a steady speed, easing toward a fixed height above the
//                    ground under it, so the camera follow and the camera floor can be watched.
//                    Nothing sets the race distance (scoreDistance stays 0), so no milestone
//                    fires and no item falls due; the sea backdrop stays parked.
// Each is a scene named "Testbed.<name>" on the runtime's SceneManager. The scene owns its course
// object, disposes it in destroy() and drops it with itself; everything drawn lies in the scene's
// view. Both start the physics world on create (gravity as above) and use a fresh in-memory save
// document and race record (nothing is written to disk), so a headless run with a fixed seed and
// wall clock always gives the same course.
//
// Registration is for start-up, like every scenario: call registerCourseScenarios() before
// engine::app::run() (or before runScenario in a test). Calling it again does nothing.
#include <memory>

#include "Script/Manager/Course/CourseManager.hpp"
#include "engine/display/Object.hpp"
#include "engine/scene/SceneManager.hpp"

// Registers "course-title" and "course-flight".
void registerCourseScenarios();

// What both scenario scenes show to tests and diagnostics (through
// SceneManager::currentScene()). Everything is empty before create() and after destroy().
class CourseScenarioScene : public engine::Scene {
public:
    // The scene's course object (read-only).
    [[nodiscard]] const CourseManager* course() const { return m_course.get(); }
    // The world group the course builds into and moves.
    [[nodiscard]] std::shared_ptr<const WorldGroup> world() const { return m_world; }
    // The display object the camera follows; empty for a course without a camera target.
    [[nodiscard]] virtual engine::DisplayObject cameraTarget() const { return {}; }

protected:
    // What the scene's course shares (the scene's own, as a run's).
    CourseRunState m_run;
    std::shared_ptr<WorldGroup> m_world;
    std::unique_ptr<CourseManager> m_course;
};
