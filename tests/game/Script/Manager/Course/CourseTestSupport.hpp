#pragma once
// Shared fixture of the course tests: a headless runtime at 60 fps with a fixed seed and wall
// clock, the physics world started, a fresh save and race record, a race-style world group, and
// fakes of the player rider and the commentary. A started race gets a hand-made chooser that
// builds nothing and makes the schedule changes a test asks for (openStretch), as the real
// chooser opens and closes stretches.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <set>
#include <string>
#include <string_view>

#include "Script/Data/GameData.hpp"
#include "../../../SessionSupport.hpp"
#include "Script/Session.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/Course/CourseManager.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"
#include "engine/physics/Physics.hpp"

namespace course_test {

inline constexpr double WALL_CLOCK_START = 1'767'225'600;  // 2026-01-01 00:00 UTC

inline engine::RuntimeConfig headlessConfig(std::uint64_t seed = 20260101) {
    engine::RuntimeConfig c;
    c.fps = 60;
    c.headless = true;
    c.seed = seed;
    c.wallClock = engine::time::WallClock(WALL_CLOCK_START, 9 * 3600);
    return c;
}

// The player rider as the course sees it: a display circle it can move, a crash flag and models.
class FakePlayer : public CoursePlayer {
public:
    explicit FakePlayer(engine::DisplayObject parent) : m_body(engine::display::newCircle(parent, 0, 0, 10)) {}
    [[nodiscard]] engine::DisplayObject object() const override { return m_body; }
    [[nodiscard]] bool isGameover() const override { return gameover; }
    [[nodiscard]] bool isModel() const override { return !models.empty(); }
    [[nodiscard]] bool hasModel(std::string_view name) const override { return models.count(std::string(name)) > 0; }
    [[nodiscard]] std::optional<CaveLightParts> caveLight() const override { return cave; }
    void deleteModelAll() override {
        models.clear();
        ++deleteModelAllCalls;
    }

    void moveTo(double x, double y) const { m_body.setPosition(x, y); }

    bool gameover = false;
    std::set<std::string> models;
    std::optional<CaveLightParts> cave;
    int deleteModelAllCalls = 0;

private:
    engine::DisplayObject m_body;
};

class FakeBroadcast : public BroadcastPort {
public:
    [[nodiscard]] Status getStatus() const override { return status; }
    void change(std::string_view category) override { status.category = std::string(category); }
    Status status{"situation", true};
};

// The changes a test wants made to a course's schedule, made at the chooser's next call.
class ScheduleEdits {
public:
    using Edit = std::function<void(CourseStretch&)>;
    void push(Edit edit) { m_edits.push_back(std::move(edit)); }
    void apply(CourseStretch& schedule) {
        std::vector<Edit> edits;
        edits.swap(m_edits);
        for (const Edit& e : edits) e(schedule);
    }
    [[nodiscard]] bool pending() const { return !m_edits.empty(); }

private:
    std::vector<Edit> m_edits;
};

class CourseTest : public ::testing::Test {
protected:
    explicit CourseTest(std::uint64_t seed = 20260101) : rt(headlessConfig(seed)), scope(rt) {
        rt.physics().start();
        SaveData::active().init();
        GameData::active().init();
        GameData::active().tolviSkillName.reset();  // init keeps the rider's skill; a test must not inherit it
        GameData::active().tolviSkillValue = 0;
        world = WorldGroup::make(WorldGroup::Mode::Race);
        player = std::make_shared<FakePlayer>(world->charaLayer);
    }

    // A race course with its start platform, not started; `chooser` replaces the chooser.
    std::unique_ptr<CourseManager> makeRace(ChunkBuilder chooser = {}) {
        CourseOptions options;
        options.topLayer = topLayer;
        options.broadcast = broadcast;
        options.chooser = std::move(chooser);
        auto course = std::make_unique<CourseManager>(rt, run, "run", world, std::move(options));
        course->builders().createRoad(rt.screen().contentWidth, 0);
        return course;
    }

    // A race course with a chooser that builds nothing but applies the schedule edits, started,
    // with the player set as camera target and player.
    std::unique_ptr<CourseManager> makeStartedRace() {
        auto course = makeRace([edits = edits](CourseManager&, CourseStretch& schedule, const ChooserOptions&) {
            edits->apply(schedule);
        });
        course->start();
        m_started = course.get();
        course->camera().setCameraTarget(player);
        course->setPlayer(player);
        return course;
    }

    void TearDown() override { EXPECT_FALSE(edits->pending()) << "a schedule edit was never made"; }

    // Makes `edit` to the latest started race's schedule now, through its chooser.
    void openStretch(ScheduleEdits::Edit edit) {
        edits->push(std::move(edit));
        ASSERT_NE(m_started, nullptr);
        m_started->decideCourseType();
    }

    void stepFrames(int n) {
        for (int i = 0; i < n; ++i) rt.step();
    }
    // Runs frames until `ms` of frame time have passed.
    void stepMs(double ms) { stepFrames(static_cast<int>(ms * rt.fps() / 1000.0 + 0.5)); }

    engine::Runtime rt;
    engine::Runtime::Scope scope;
    Session& session = test_support::keepSession(rt);
    CourseRunState& run = session.course();  // the test's run
    std::shared_ptr<WorldGroup> world;
    engine::DisplayObject topLayer = engine::display::newGroup();
    std::shared_ptr<FakeBroadcast> broadcast = std::make_shared<FakeBroadcast>();
    std::shared_ptr<FakePlayer> player;
    std::shared_ptr<ScheduleEdits> edits = std::make_shared<ScheduleEdits>();
    CourseManager* m_started = nullptr;  // the latest makeStartedRace's course
};

}  // namespace course_test
