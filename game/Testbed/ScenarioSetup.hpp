#pragma once
// The set-up steps the test-bed scenes share with the screens they stand in for: the physics
// world, the title screen's world group and a course's start.
#include <memory>

#include "Script/Manager/Course/CourseManager.hpp"
#include "Script/Session.hpp"
#include "Script/Util/TransitionManager.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"
#include "engine/scene/SceneManager.hpp"

namespace ScenarioSetup {

// The race's gravity (0, 50) and the title screen's (0, 40).
constexpr double RACE_GRAVITY_Y = 50;
constexpr double TITLE_GRAVITY_Y = 40;

// The runtime a test-bed scene runs in: the one that issued its view (a scene never outlives the
// runtime whose scene manager holds it).
[[nodiscard]] engine::Runtime& runtimeOf(const engine::Scene& scene);

// The session of `runtime`: the one made for it last, or else a new one that the runtime's event
// hub keeps for the rest of the run (a scenario runs in place of the game, which would make it).
[[nodiscard]] Session& sessionOf(engine::Runtime& runtime);

// Sets the physics world of `runtime` to gravity (0, gravityY) and starts it.
void startPhysics(engine::Runtime& runtime, double gravityY);

// The title screen's layers in `view`: a background group (returned in `background`), then the
// title world group (courseLayer, charaLayer) placed at y 1200 and eased to y 750 over 500 ms
// (outExpo) by `transitions`.
[[nodiscard]] std::shared_ptr<WorldGroup> makeTitleWorld(engine::DisplayObject view, engine::DisplayObject& background,
                                                         TransitionManager& transitions);

// A course's start as every screen makes it: its background in `background`, the start platform
// as wide as the screen of `runtime`, start().
void startCourse(engine::Runtime& runtime, CourseManager& course, engine::DisplayObject background);

}  // namespace ScenarioSetup
