// The course test-bed scenarios, run in-process and headless as the program runs them: each keeps
// building ahead of the screen, moves its world, keeps only what is near the screen, and two runs
// with the same seed and wall clock give the same display tree. The flight scenario builds its
// hand-made sequence (hole, steps, cave, sea) and repeats it with the camera target on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "Testbed/CourseScenarios.hpp"
#include "engine/app/Testbed.hpp"
#include "engine/display/Dump.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/physics/Physics.hpp"

using engine::DisplayObject;

namespace {

constexpr int RUN_FRAMES = 600;
// Frames in which each scenario is sure to build at least once (the title course scrolls 2.5 px
// per frame and builds chunks of at most a few hundred px; the flight builds far more often).
constexpr int BUILD_WINDOW = 120;
// The flight's sequence is about 4000 px long; this many frames see it built twice.
constexpr int SEQUENCE_FRAMES = 1200;
// About twice the bodies that live at once between 600 px behind the screen and the build point
// (30 to 40); the flight's 600 frames build more than this, so it holds only if the passed ones go.
constexpr std::size_t MAX_LIVE_BODIES = 60;
// Road pieces go once their right end lies 600 px left of the screen, at the next build; the
// world moves at most one chunk's length between builds.
constexpr double OLDEST_ROAD_SCREEN_X = -1200;

engine::RuntimeConfig headlessConfig(std::uint64_t seed = 20260101) {
    engine::RuntimeConfig c;
    c.fps = 60;
    c.headless = true;
    c.seed = seed;
    c.wallClock = engine::time::WallClock(1'767'225'600, 9 * 3600);  // 2026-01-01 00:00 UTC
    return c;
}

// A runtime running one scenario, as `zandoru3rd --headless --testbed NAME` runs it.
class ScenarioRun {
public:
    explicit ScenarioRun(const std::string& name, std::uint64_t seed = 20260101)
        : rt(headlessConfig(seed)), scope(rt) {
        registerCourseScenarios();
        registerCourseScenarios();  // a second registration changes nothing
        EXPECT_TRUE(engine::app::runScenario(rt, name));
    }

    [[nodiscard]] CourseScenarioScene* scene() {
        return dynamic_cast<CourseScenarioScene*>(rt.scenes().currentScene());
    }

    void step(int frames) {
        for (int i = 0; i < frames; ++i) rt.step();
    }

    [[nodiscard]] std::string dump() { return engine::display::dumpTree(rt.display()).dump(); }

    engine::Runtime rt;
    engine::Runtime::Scope scope;
};

struct ScenarioCase {
    const char* name;
    bool hasCameraTarget;
};

// gtest prints the case by its scenario name.
void PrintTo(const ScenarioCase& c, std::ostream* os) { *os << c.name; }

class CourseScenarios : public ::testing::TestWithParam<ScenarioCase> {};

}  // namespace

TEST_P(CourseScenarios, KeepsBuildingMovesTheWorldKeepsOnlyWhatIsNearAndRunsTheSameTwice) {
    const ScenarioCase& k = GetParam();
    std::string firstDump;
    std::uint64_t firstHash = 0;
    {
        ScenarioRun run(k.name);
        run.step(1);
        CourseScenarioScene* scene = run.scene();
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->course(), nullptr);
        EXPECT_EQ(run.rt.scenes().currentSceneName(), std::string("Testbed.") + k.name);
        EXPECT_EQ(static_cast<bool>(scene->cameraTarget()), k.hasCameraTarget);
        const CourseManager& course = *scene->course();
        const DisplayObject world = scene->world()->group;
        const DisplayObject layer = scene->world()->courseLayer;
        const engine::Screen& screen = run.rt.screen();

        double lastX = world.x();
        std::uint64_t lastHash = course.objects().hash();
        for (int frame = 2; frame <= RUN_FRAMES; ++frame) {
            run.step(1);
            SCOPED_TRACE(frame);
            if (frame % BUILD_WINDOW == 0) {
                EXPECT_LT(world.x(), lastX);              // the world moves left
                EXPECT_NE(course.objects().hash(), lastHash);  // and the course keeps building
                lastX = world.x();
                lastHash = course.objects().hash();
            }
            EXPECT_GT(layer.localToContent(course.builders().cursor().x, course.builders().cursor().y).x, screen.contentWidth);
            EXPECT_LE(run.rt.physics().bodyCount(), MAX_LIVE_BODIES);
            const auto& roads = course.builders().roadPieces();
            ASSERT_FALSE(roads.empty());
            EXPECT_GT(layer.localToContent(roads.front().x2, roads.front().y2).x, OLDEST_ROAD_SCREEN_X);
            if (const DisplayObject target = scene->cameraTarget()) {
                const engine::display::Vec2 at = target.parent().localToContent(target.x(), target.y());
                EXPECT_GE(at.x, 0);
                EXPECT_LE(at.x, screen.contentWidth);
                EXPECT_GE(at.y, 0);
                EXPECT_LE(at.y, screen.contentHeight);
            }
            if (::testing::Test::HasFailure()) break;  // one frame's failures are enough to read
        }
        EXPECT_NE(course.builders().roadPieces().front().id, 0);  // the start platform has gone
        firstDump = run.dump();
        firstHash = course.objects().hash();
    }
    ScenarioRun again(k.name);
    again.step(RUN_FRAMES);
    ASSERT_NE(again.scene(), nullptr);
    EXPECT_EQ(again.scene()->course()->objects().hash(), firstHash);
    EXPECT_TRUE(again.dump() == firstDump) << "the two runs' display trees differ";
}

TEST_P(CourseScenarios, LeavingTheSceneEndsTheCourseWithIt) {
    const ScenarioCase& k = GetParam();
    ScenarioRun run(k.name);
    run.step(60);
    ASSERT_NE(run.scene(), nullptr);
    ASSERT_GT(run.rt.physics().bodyCount(), 0u);
    run.rt.scenes().setRecycleOnSceneChange(true);
    run.rt.scenes().registerScene("CourseScenariosTest.Empty", [] { return std::make_unique<engine::Scene>(); });
    run.rt.scenes().gotoScene("CourseScenariosTest.Empty");
    run.step(1);
    EXPECT_EQ(run.rt.scenes().currentSceneName(), "CourseScenariosTest.Empty");
    EXPECT_EQ(run.rt.scenes().findScene(std::string("Testbed.") + k.name), nullptr);
    EXPECT_EQ(run.rt.physics().bodyCount(), 0u);
    // Nothing of the course (its step, its timers, the flight) runs on after it.
    const std::string after = run.dump();
    run.step(120);
    EXPECT_EQ(run.dump(), after);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, CourseScenarios,
                         ::testing::Values(ScenarioCase{"course-title", false}, ScenarioCase{"course-flight", true}),
                         [](const ::testing::TestParamInfo<ScenarioCase>& info) {
                             return info.param.hasCameraTarget ? std::string("Flight") : std::string("Title");
                         });

TEST(CourseFlightScenario, BuildsTheHandMadeSequenceAndRepeatsIt) {
    ScenarioRun run("course-flight");
    run.step(1);
    ASSERT_NE(run.scene(), nullptr);
    const CourseManager& course = *run.scene()->course();
    std::set<int> holeSides, wallsUp, wallsDown, ceilings, seaSurfaces;
    for (int frame = 1; frame < SEQUENCE_FRAMES; ++frame) {
        run.step(1);
        for (const GroundPiece& p : course.builders().roadPieces()) {
            if (p.attr == Attr::Cliff) holeSides.insert(p.id);
            if (p.attr == Attr::Wall) wallsUp.insert(p.id);
            if (p.attr == Attr::WallDown) wallsDown.insert(p.id);
        }
        for (const GroundPiece& p : course.builders().ceilingPieces()) ceilings.insert(p.id);
        for (const GroundPiece& p : course.builders().seaPieces()) seaSurfaces.insert(p.id);
    }
    // Two rounds of the sequence: two holes (two sides each), two steps of each kind.
    EXPECT_GE(holeSides.size(), 4u);
    EXPECT_GE(wallsUp.size(), 2u);
    EXPECT_GE(wallsDown.size(), 2u);
    // A 1000-px stretch of 100-px pieces: ten or so of each shadow.
    EXPECT_GE(ceilings.size(), 9u);
    EXPECT_GE(seaSurfaces.size(), 9u);
}

namespace {

// The pictures named `image` directly in `group`.
int countPictures(DisplayObject group, const std::string& image) {
    int n = 0;
    for (std::size_t i = 0; i < group.numChildren(); ++i)
        if (auto* node = group.child(i).node(); node && node->imageName == "images/" + image) ++n;
    return n;
}

}  // namespace

// Every sea stretch ends with its end picture; the camera passes it like any other object, so a
// long flight holds only the pictures near the screen, however many stretches it has flown.
TEST(CourseFlightScenario, TheSeaEndPicturesOfPassedStretchesAreSwept) {
    constexpr int FRAMES = 30000;  // about 60 rounds of the sequence
    ScenarioRun run("course-flight");
    run.step(1);
    ASSERT_NE(run.scene(), nullptr);
    const DisplayObject layer = run.scene()->world()->courseLayer;
    int most = 0;
    int stretchesSeen = 0;
    int previous = 0;
    for (int frame = 1; frame < FRAMES; ++frame) {
        run.step(1);
        const int now = countPictures(layer, "item_sea_end.png");
        if (now > previous) stretchesSeen += now - previous;
        previous = now;
        most = std::max(most, now);
    }
    EXPECT_GE(stretchesSeen, 40) << "the run must have flown past many sea stretches";
    EXPECT_LE(most, 2);
    EXPECT_LE(previous, 2);
}

TEST(CourseTitleScenario, TheRunsSeedShapesTheCourseAndSeedZeroKeepsTheClockOnlyCourse) {
    // The title course reseeds the generator from the wall clock; the run's seed is mixed into
    // every such reseed, so runs with different seeds build different courses from the same
    // clock. Seed 0 mixes in nothing: its course is the one the clock alone gave before the seed
    // was mixed in, pinned here.
    constexpr std::uint64_t SEED_ZERO_HASH = 0xe2c9190181c9ab94ull;
    auto hashFor = [](std::uint64_t seed) {
        ScenarioRun run("course-title", seed);
        run.step(RUN_FRAMES);
        EXPECT_NE(run.scene(), nullptr);
        return run.scene() ? std::make_pair(run.scene()->course()->objects().hash(), run.dump())
                           : std::make_pair(std::uint64_t{0}, std::string());
    };
    const auto zero = hashFor(0);
    EXPECT_EQ(zero.first, SEED_ZERO_HASH) << "actual 0x" << std::hex << zero.first;
    const auto seven = hashFor(7);
    const auto eight = hashFor(8);
    EXPECT_TRUE(seven.second != zero.second) << "seeds 7 and 0 built the same title course";
    EXPECT_TRUE(eight.second != zero.second) << "seeds 8 and 0 built the same title course";
    EXPECT_TRUE(eight.second != seven.second) << "seeds 8 and 7 built the same title course";
    EXPECT_TRUE(hashFor(7).second == seven.second) << "one seed gave two different courses";
}
