// The riders' test-bed scenarios, run in-process and headless as the program runs them: the
// player rides a real race course on taps, starting again after a crash, the same way twice;
// title riders roll over a title course, crash at its end and are removed and replaced.
#include <gtest/gtest.h>

#include <string>

#include "Testbed/RiderScenarios.hpp"
#include "engine/app/Testbed.hpp"
#include "engine/display/Dump.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/physics/Physics.hpp"

namespace {

engine::RuntimeConfig headlessConfig() {
    engine::RuntimeConfig c;
    c.fps = 60;
    c.headless = true;
    c.seed = 20260101;
    c.wallClock = engine::time::WallClock(1'767'225'600, 9 * 3600);  // 2026-01-01 00:00 UTC
    return c;
}

class ScenarioRun {
public:
    explicit ScenarioRun(const std::string& name) : rt(headlessConfig()), scope(rt) {
        registerRiderScenarios();
        registerRiderScenarios();  // a second registration changes nothing
        EXPECT_TRUE(engine::app::runScenario(rt, name));
        step(1);  // the scene is made in the first frame
    }
    [[nodiscard]] RiderScenarioScene* scene() { return dynamic_cast<RiderScenarioScene*>(rt.scenes().currentScene()); }
    // Runs frames, tapping every `tapEvery` frames (0: never).
    void step(int frames, int tapEvery = 0) {
        for (int i = 0; i < frames; ++i) {
            ++m_frame;
            if (tapEvery > 0 && m_frame % tapEvery == 0) {
                rt.input().dispatchTouch(engine::TouchPhase::Began, 320, 480, 1, rt.frameClock().nowMs());
                rt.input().dispatchTouch(engine::TouchPhase::Ended, 320, 480, 1, rt.frameClock().nowMs());
            }
            rt.step();
        }
    }
    [[nodiscard]] std::string dump() { return engine::display::dumpTree(rt.display()).dump(); }

    engine::Runtime rt;
    engine::Runtime::Scope scope;
    int m_frame = 0;
};

constexpr int TAP_EVERY = 45;

TEST(RiderScenarios, RaceRideRidesOnTapsStartsAgainAfterACrashAndRunsTheSameTwice) {
    std::string firstDump;
    double firstX = 0;
    {
        ScenarioRun run("race-ride");
        ASSERT_NE(run.scene(), nullptr);
        ASSERT_TRUE(run.scene()->player());
        const double x0 = run.scene()->player()->x();
        const double y0 = run.scene()->player()->y();
        bool jumped = false;
        for (int i = 0; i < 600; ++i) {
            run.step(1, TAP_EVERY);
            if (auto p = run.scene()->player(); p && p->y() < y0 - 20) jumped = true;
        }
        EXPECT_TRUE(jumped);
        EXPECT_GT(run.scene()->player()->x(), x0 + 1000);
        run.step(3000, TAP_EVERY);
        EXPECT_EQ(run.scene()->started(), run.scene()->crashes() + 1);
        // What the camera passed has gone: bodies stay bounded on a long ride.
        EXPECT_LT(run.rt.physics().bodyCount(), 150u);
        firstDump = run.dump();
        firstX = run.scene()->player()->x();
    }
    ScenarioRun again("race-ride");
    again.step(3600, TAP_EVERY);
    EXPECT_EQ(again.scene()->player()->x(), firstX);
    EXPECT_TRUE(again.dump() == firstDump) << "the two rides' display trees differ";
}

TEST(RiderScenarios, RaceRideCrashesWithoutTapsAndStartsAgain) {
    ScenarioRun run("race-ride");
    ASSERT_NE(run.scene(), nullptr);
    // Without a single jump the first hole or wall ends the ride; a new ride starts 1 s later.
    ASSERT_TRUE([&] {
        for (int i = 0; i < 60 * 120; ++i) {
            run.step(1);
            if (run.scene()->crashes() > 0) return true;
        }
        return false;
    }());
    run.step(61);
    EXPECT_EQ(run.scene()->started(), 2);
    ASSERT_TRUE(run.scene()->player());
    EXPECT_FALSE(run.scene()->player()->isGameover());
}

TEST(RiderScenarios, TitleRidersCrashAtTheCoursesEndAndAreReplaced) {
    ScenarioRun run("title-riders");
    run.step(60 * 16);
    RiderScenarioScene* scene = run.scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_GE(scene->started(), 6);
    // Riders keep coming: each crash brings a new one 3000 ms later, and each crashed rider goes
    // 2000 ms after its crash.
    run.step(60 * 30);
    EXPECT_GT(scene->crashes(), 0);
    EXPECT_GT(scene->started(), 6);
    EXPECT_GE(scene->started(), scene->crashes());
    EXPECT_LE(scene->riders()->riders().size(), 6u);
    EXPECT_LT(run.rt.physics().bodyCount(), 6u * 23 + 80);
}

TEST(RiderScenarios, LeavingTheSceneTakesTheRidersAndTheCourse) {
    for (const char* name : {"race-ride", "title-riders"}) {
        ScenarioRun run(name);
        run.step(120, TAP_EVERY);
        run.rt.scenes().setRecycleOnSceneChange(true);
        run.rt.scenes().registerScene("RiderScenariosTest.Empty", [] { return std::make_unique<engine::Scene>(); });
        run.rt.scenes().gotoScene("RiderScenariosTest.Empty");
        run.step(3);
        EXPECT_EQ(run.rt.scenes().currentSceneName(), "RiderScenariosTest.Empty") << name;
        run.step(60 * 5);  // no timer of the old scene or its riders fires into it
    }
}

}  // namespace
