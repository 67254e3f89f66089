// The lives timer: ticks turn elapsed wall-clock time into lives, the countdown text, taking a
// life, and a listener slot that forgets a closed screen.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../../CoreTestSupport.hpp"
#include "Script/Session.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/LifeTimer.hpp"

using core_test::CoreRuntime;

namespace {

class CoreLifeTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Session::active().lives().load();
        SaveData::active().init();
        reg = Session::active().lives().setEventListener([this](const LifeTimer::LifeTimerEvent& e) { events.push_back(e); });
    }
    // The clock started `ago` seconds before now (0 lives stays 0: not regenerating).
    void regenerating(double lives, std::int64_t ago) {
        SaveData::active().setLife(lives);
        SaveData::active().setLifeTime(static_cast<double>(c.now() - ago));
    }

    CoreRuntime c;
    std::vector<LifeTimer::LifeTimerEvent> events;
    LifeTimer::ListenerRegistration reg;
};

}  // namespace

TEST_F(CoreLifeTimerTest, ATickTurnsElapsedPeriodsIntoLives) {
    struct Row {
        double lives;
        std::int64_t ago;
        double livesAfter;
        std::optional<std::int64_t> clockMovedBy;  // nothing: the clock is cleared (0)
        std::optional<int> added;                  // nothing: "updatedTime"
    };
    const Row rows[] = {
        {6, 600, 7, std::nullopt, 1},
        {3, 1900, 6, 1800, 3},           // 100 s into the next period
        {5, 3000, 7, std::nullopt, 2},   // capped at seven, not five added
        {1, 3600, 7, std::nullopt, 6},   // an hour away
        {7, 600, 7, std::nullopt, 0},    // a clock left running at seven lives
        {4, 599, 4, 0, std::nullopt},
        {2, -50, 2, 0, std::nullopt},    // device clock set back: no life yet
    };
    for (const Row& row : rows) {
        SaveData::active().init();
        regenerating(row.lives, row.ago);
        const double clock = SaveData::active().getLifeTime();
        events.clear();
        Session::active().lives().setLifeTimer();

        const std::string what = std::to_string(row.lives) + " lives, " + std::to_string(row.ago) + " s ago";
        EXPECT_EQ(SaveData::active().getLife(), row.livesAfter) << what;
        if (row.clockMovedBy)
            EXPECT_EQ(SaveData::active().getLifeTime(), clock + static_cast<double>(*row.clockMovedBy)) << what;
        else
            EXPECT_EQ(SaveData::active().getLifeTime(), 0) << what;
        ASSERT_EQ(events.size(), 1u) << what;
        if (row.added) {
            EXPECT_EQ(events[0].name, LifeTimer::EventName::AddedLife) << what;
            EXPECT_EQ(events[0].added, *row.added) << what;
            ASSERT_TRUE(SaveData::active().load()) << what;  // added lives are saved at once
            EXPECT_EQ(SaveData::active().getLife(), row.livesAfter) << what;
        } else {
            EXPECT_EQ(events[0].name, LifeTimer::EventName::UpdatedTime) << what;
        }
    }
}

TEST_F(CoreLifeTimerTest, SevenLivesWithoutClockTickSilently) {
    Session::active().lives().start();
    c.steps(130);  // two more ticks at 60 fps
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(SaveData::active().getLife(), 7);
    EXPECT_FALSE(Session::active().lives().isEnabled());
}

TEST_F(CoreLifeTimerTest, StartTicksAtOnceAndThenEverySecondUntilTheLivesAreFull) {
    regenerating(6, 598);
    Session::active().lives().start();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, LifeTimer::EventName::UpdatedTime);
    c.steps(60);  // 1 s: 599 s elapsed
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].name, LifeTimer::EventName::UpdatedTime);
    c.steps(60);  // 600 s: the life is back
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2].name, LifeTimer::EventName::AddedLife);
    EXPECT_EQ(events[2].added, 1);
    c.steps(120);
    EXPECT_EQ(events.size(), 3u);  // full again: no more events
}

TEST_F(CoreLifeTimerTest, UseLifeStartsTheClockOnceAndNeverGoesBelowZero) {
    Session::active().lives().useLife();
    EXPECT_EQ(SaveData::active().getLife(), 6);
    const double started = SaveData::active().getLifeTime();
    EXPECT_EQ(started, static_cast<double>(c.now()));
    EXPECT_TRUE(Session::active().lives().isEnabled());
    c.steps(120);
    Session::active().lives().useLife();  // a second race in the same period keeps the first race's time
    EXPECT_EQ(SaveData::active().getLife(), 5);
    EXPECT_EQ(SaveData::active().getLifeTime(), started);
    ASSERT_TRUE(SaveData::active().load());
    EXPECT_EQ(SaveData::active().getLife(), 5);

    SaveData::active().setLife(0);
    Session::active().lives().useLife();
    EXPECT_EQ(SaveData::active().getLife(), 0);
}

TEST_F(CoreLifeTimerTest, CountdownTextAndTimeToFull) {
    struct Row {
        double lives;
        std::int64_t ago;
        const char* text;
        long long remainToFull;
    };
    const Row rows[] = {
        {6, 55, "+1 9:05", 545},
        {4, 591, "+1 0:09", 9 + 2 * 600},
        {0, 0, "+1 10:00", 600 + 6 * 600},
        {5, -60, "+1 11:00", 660 + 600},  // device clock set back
        {7, 100, "+1 8:20", 500},
    };
    for (const Row& row : rows) {
        regenerating(row.lives, row.ago);
        EXPECT_EQ(Session::active().lives().getString(), row.text) << row.ago;
        EXPECT_EQ(Session::active().lives().getRemainTime(), row.remainToFull) << row.ago;
    }
    SaveData::active().setLifeTime(0);
    EXPECT_EQ(Session::active().lives().getRemainTime(), 0);
}

TEST_F(CoreLifeTimerTest, ListenerOfAClosedScreenIsNeverCalled) {
    int older = 0, newer = 0;
    {
        auto menu = Session::active().lives().setEventListener([&](const LifeTimer::LifeTimerEvent&) { ++older; });
        regenerating(5, 10);
        Session::active().lives().setLifeTimer();
        EXPECT_EQ(older, 1);
    }  // the menu is gone
    Session::active().lives().setLifeTimer();
    EXPECT_EQ(older, 1);
    EXPECT_TRUE(events.empty());  // the fixture's listener was replaced by the menu's

    // An older token going away never clears a newer listener.
    auto first = Session::active().lives().setEventListener([&](const LifeTimer::LifeTimerEvent&) { ++older; });
    auto second = Session::active().lives().setEventListener([&](const LifeTimer::LifeTimerEvent&) { ++newer; });
    first.reset();
    Session::active().lives().setLifeTimer();
    EXPECT_EQ(newer, 1);
    EXPECT_EQ(older, 1);
    // An empty listener empties the slot.
    auto none = Session::active().lives().setEventListener(nullptr);
    Session::active().lives().setLifeTimer();
    EXPECT_EQ(newer, 1);
}

TEST_F(CoreLifeTimerTest, SavedNumbersFarOutOfRangeReadAsTheDefaultsAndTickSafely) {
    // A hand-edited or damaged save: times and lives no int or clock arithmetic could hold.
    const char* documents[] = {
        R"({"main":{"point":3,"pointTime":1e300}})",
        R"({"main":{"point":-3e9,"pointTime":-1e300}})",
        R"({"main":{"point":1e19,"pointTime":9.2e18}})",
    };
    for (const char* doc : documents) {
        SCOPED_TRACE(doc);
        ASSERT_TRUE(SaveData::active().saveFromJsonData(doc));
        EXPECT_FALSE(Session::active().lives().isEnabled());  // the clock reads 0: not regenerating
        EXPECT_EQ(Session::active().lives().getRemainTime(), 0);
        Session::active().lives().start();
        c.steps(61);
        EXPECT_GE(SaveData::active().getLife(), 0);
        EXPECT_LE(SaveData::active().getLife(), 7);
    }
}
