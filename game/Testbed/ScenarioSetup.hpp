#pragma once
// The set-up steps the test-bed scenes share with the screens they stand in for: the physics
// world, the title screen's world group and a course's start.
#include <memory>

#include "Script/Manager/CourseManager.hpp"
#include "Script/Util/TransitionManager.hpp"
#include "engine/display/Object.hpp"

namespace ScenarioSetup {

// The race's gravity (0, 50) and the title screen's (0, 40).
constexpr double RACE_GRAVITY_Y = 50;
constexpr double TITLE_GRAVITY_Y = 40;

// Sets the physics world's gravity to (0, gravityY) and starts it.
void startPhysics(double gravityY);

// The title screen's layers in `view`: a background group (returned in `background`), then the
// title world group (courseLayer, charaLayer) placed at y 1200 and eased to y 750 over 500 ms
// (outExpo) by `transitions`.
[[nodiscard]] std::shared_ptr<WorldGroup> makeTitleWorld(engine::DisplayObject view, engine::DisplayObject& background,
                                                         TransitionManager& transitions);

// A course's start as every screen makes it: its background in `background`, the screen-wide
// start platform, start().
void startCourse(CourseManager& course, engine::DisplayObject background);

}  // namespace ScenarioSetup
