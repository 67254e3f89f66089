#pragma once
// What the course benchmarks share: a runtime at 60 fps with seed 42, the assets and a fixed
// wall clock, active for its lifetime, with a session, the natural-size metrics, a started
// physics world, fresh save and game data and the race's world group; and a course started on a
// first screen of road with a camera target of the benchmark's own on the riders' layer.
#include <memory>
#include <optional>

#include "../tests/game/SessionSupport.hpp"
#include "Script/Data/GameData.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/Course/CourseManager.hpp"
#include "Script/Session.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/backend/sdl/Metrics.hpp"
#include "engine/physics/Physics.hpp"

namespace course_bench {

inline engine::RuntimeConfig config() {
    engine::RuntimeConfig c;
    c.fps = 60;
    c.seed = 42;
    c.resourceDir = ZANDORU_ASSET_DIR;
    c.wallClock = engine::time::WallClock(1'767'225'600, 9 * 3600);
    return c;
}

struct World {
    // `challengeNo`: the save's challenge number (its default when empty), set before the game
    // data is made.
    explicit World(std::optional<double> challengeNo = std::nullopt)
        : rt(config()), scope(rt), session(test_support::keepSession(rt)) {
        engine::backend::installMetrics(rt);
        rt.physics().start();
        session.saveData().init();
        if (challengeNo) session.saveData().setChallengeNo(*challengeNo);
        session.gameData().init();
        world = WorldGroup::make(WorldGroup::Mode::Race);
    }
    engine::Runtime rt;
    engine::Runtime::Scope scope;
    Session& session;
    std::shared_ptr<WorldGroup> world;
};

// Lays the first screen of road, starts the course and makes its camera follow a new Target
// (made on the world's riders' layer), which it returns.
template <class Target>
std::shared_ptr<Target> startCourse(World& w, CourseManager& course) {
    course.builders().createRoad(w.rt.screen().contentWidth, 0);
    course.start();
    auto target = std::make_shared<Target>(w.world->charaLayer);
    course.camera().setCameraTarget(target);
    return target;
}

}  // namespace course_bench
