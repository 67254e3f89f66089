/*
 * Helper steps that test-bed scenes call to reach their runtime and session, start physics, build
 * the title layers and set a course going. sessionOf() looks for an existing session before it
 * makes one. makeTitleWorld() hands back the background group that startCourse() can then fill.
 */
#include "Testbed/ScenarioSetup.hpp"
#include "Script/Session.hpp"

#include <utility>

#include "engine/core/Assert.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/tween/Easing.hpp"

namespace ScenarioSetup {
namespace {

constexpr double TITLE_WORLD_START_Y = 1200;
constexpr double TITLE_WORLD_Y = 750;
constexpr double TITLE_WORLD_TWEEN_MS = 500;

}  // namespace

engine::Runtime& runtimeOf(const engine::Scene& scene) {
    engine::Runtime* runtime = engine::Runtime::issuerOf(scene.view());
    ENGINE_ASSERT(runtime != nullptr, "a test-bed scene without its runtime");
    return *runtime;
}

Session& sessionOf(engine::Runtime& runtime) {
    if (Session* session = Session::find(runtime)) return *session;
    auto session = std::make_shared<Session>(runtime);
    // The listener ignores every event; its capture is what matters. It holds the shared pointer,
    // so the session outlives this call and the returned reference stays valid.
    runtime.events().addSystemListener([session](const engine::SystemEvent&) {});
    return *session;
}

void startPhysics(engine::Runtime& runtime, double gravityY) {
    engine::physics::Physics& physics = runtime.physics();
    physics.setGravity(0, gravityY);
    physics.start();
}

std::shared_ptr<WorldGroup> makeTitleWorld(engine::DisplayObject view, engine::DisplayObject& background,
                                           TransitionManager& transitions) {
    background = engine::display::newGroup(view);
    background.setName("background");
    std::shared_ptr<WorldGroup> world = WorldGroup::make(WorldGroup::Mode::Title, view);
    // The tween names only its target, so the start must be set first: from 1200 to 750 the group
    // travels 450 units in 500 ms.
    world->group.setY(TITLE_WORLD_START_Y);
    engine::TweenParams params;
    params.timeMs = TITLE_WORLD_TWEEN_MS;
    params.easing = engine::easing::outExpo;
    params.to = {{engine::display::Prop::Y, TITLE_WORLD_Y}};
    transitions.to(world->group, std::move(params));
    return world;
}

void startCourse(engine::Runtime& runtime, CourseManager& course, engine::DisplayObject background) {
    course.backdrop().createBG(background);
    course.builders().createRoad(runtime.screen().contentWidth, 0);
    course.start();
}

}  // namespace ScenarioSetup
