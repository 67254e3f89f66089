// TimerManager: one-shot and repeating timers leave the list when due, pause keeps the time left,
// listeners may change their own registry, and handles stay harmless after the registry or its
// runtime is gone.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RegistryTestSupport.hpp"
#include "Script/Util/TimerManager.hpp"

using registry_test::RegistryTest;
using registry_test::at30fps;
using registry_test::moveX;
using engine::display::Prop;

namespace {
class TimerManagerTest : public RegistryTest {};
}  // namespace

TEST_F(TimerManagerTest, OneShotLeavesItsListRightAfterItsListenerRan) {
    TimerManager tm;
    TimerHandle oneShot;
    bool liveDuringListener = false;
    oneShot = tm.set(100, [&](const engine::TimerEvent&) { liveDuringListener = oneShot.isLive(); }, 1);
    TimerHandle other = tm.set(1000, [&](const engine::TimerEvent&) { log.push_back("other"); }, 1);
    EXPECT_EQ(tm.size(), 2u);

    steps(3);
    EXPECT_TRUE(liveDuringListener);
    EXPECT_FALSE(oneShot.isLive());
    EXPECT_EQ(tm.size(), 1u);

    // The spent handle touches nothing: cancelling it leaves the other timer running.
    oneShot.cancel();
    oneShot.cancel();
    EXPECT_TRUE(other.isLive());
    steps(27);
    EXPECT_EQ(log, std::vector<std::string>{"other"});
    EXPECT_EQ(tm.size(), 0u);
}

TEST_F(TimerManagerTest, RepeatCountDecidesWhenTheHandleLeaves) {
    struct Case {
        int repeat;
        int firingsIn1s;    // 100 ms delay, 30 frames
        bool liveAfter1s;
    };
    for (const Case c : {Case{3, 3, false}, Case{0, 10, true}, Case{-1, 10, true}}) {
        TimerManager tm;
        int fired = 0;
        TimerHandle h = tm.set(100, [&](const engine::TimerEvent& ev) { fired = ev.count; }, c.repeat);
        steps(30);
        EXPECT_EQ(fired, c.firingsIn1s) << c.repeat;
        EXPECT_EQ(h.isLive(), c.liveAfter1s) << c.repeat;
        h.cancel();
        steps(10);
        EXPECT_EQ(fired, c.firingsIn1s) << c.repeat;
        EXPECT_EQ(tm.size(), 0u);
    }
}

TEST_F(TimerManagerTest, PauseAllThenResumeAllKeepsTheTimeLeft) {
    TimerManager tm;
    int fired = 0;
    TimerHandle h = tm.set(200, [&](const engine::TimerEvent&) { ++fired; }, 1);
    steps(3);  // 100 ms gone, 100 left
    tm.pauseAll();
    steps(30);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(h.isLive());  // a paused timer stays live
    tm.resumeAll();
    steps(2);
    EXPECT_EQ(fired, 0);
    steps(1);  // 100 ms after the resume
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerManagerTest, AListenerKeepsItsOwnStateAcrossFirings) {
    TimerManager tm;
    std::vector<int> seen;
    tm.set(100, [&seen, n = 0](const engine::TimerEvent&) mutable { seen.push_back(++n); }, 3);
    steps(10);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST_F(TimerManagerTest, ListenersMayCancelAddAndCancelAllOnTheirOwnRegistry) {
    TimerManager tm;
    TimerHandle repeating;
    TimerHandle sameFrame;
    // Due the same frame, set in this order: the first cancels the second before it fires.
    tm.set(100, [&](const engine::TimerEvent&) { log.push_back("first"); sameFrame.cancel(); }, 1);
    sameFrame = tm.set(100, [&](const engine::TimerEvent&) { log.push_back("second"); }, 1);
    // A repeating timer that cancels its own handle at its second firing.
    repeating = tm.set(
        100,
        [&](const engine::TimerEvent& ev) {
            log.push_back("rep" + std::to_string(ev.count));
            if (ev.count == 2) repeating.cancel();
        },
        0);
    // A one-shot that sets a new timer from its listener.
    tm.set(
        200,
        [&](const engine::TimerEvent&) {
            tm.set(100, [&](const engine::TimerEvent&) { log.push_back("added"); }, 1);
        },
        1);
    steps(3);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "rep1"}));
    steps(3);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "rep1", "rep2"}));
    EXPECT_FALSE(repeating.isLive());
    EXPECT_EQ(tm.size(), 1u);  // only the added timer
    steps(3);
    EXPECT_EQ(log.back(), "added");
    EXPECT_EQ(tm.size(), 0u);

    // cancelAll from inside a listener: the rest never fire and the list ends empty.
    log.clear();
    tm.set(100, [&](const engine::TimerEvent&) { log.push_back("a"); tm.cancelAll(); }, 1);
    tm.set(150, [&](const engine::TimerEvent&) { log.push_back("b"); }, 1);
    tm.set(500, [&](const engine::TimerEvent&) { log.push_back("c"); }, 0);
    steps(30);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    EXPECT_EQ(tm.size(), 0u);
    // The emptied registry works again.
    tm.set(100, [&](const engine::TimerEvent&) { log.push_back("again"); }, 1);
    steps(3);
    EXPECT_EQ(log.back(), "again");
}

TEST_F(TimerManagerTest, DestroyingTheRegistryCancelsItsTimersAndLeavesHandlesHarmless) {
    TimerHandle h;
    {
        TimerManager tm;
        h = tm.set(100, [&](const engine::TimerEvent&) { log.push_back("fired"); }, 0);
    }
    steps(10);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(h.isLive());
    h.cancel();
    EXPECT_EQ(rt.timers().liveCount(), 0u);

    // A listener may destroy its own registry (an owner disposed from its own timer).
    auto owned = std::make_unique<TimerManager>();
    owned->set(100, [&](const engine::TimerEvent&) { log.push_back("last"); owned.reset(); }, 1);
    owned->set(100, [&](const engine::TimerEvent&) { log.push_back("never"); }, 0);
    steps(10);
    EXPECT_EQ(log, std::vector<std::string>{"last"});
    EXPECT_EQ(owned, nullptr);
}

TEST(TimerManagerRuntimes, ARegistryOutlivingItsRuntimeNeverTouchesALaterOne) {
    // Both runtimes live in the same storage, so the later one has the earlier one's address and
    // hands out the same slot and generation: only the runtime serial in the id keeps them apart.
    std::optional<engine::Runtime> runtime;
    runtime.emplace(at30fps());
    std::unique_ptr<TimerManager> tm;
    TimerHandle h;
    {
        engine::Runtime::Scope scope(*runtime);
        tm = std::make_unique<TimerManager>();
        h = tm->set(100, [](const engine::TimerEvent&) {}, 0);
    }
    runtime.reset();
    runtime.emplace(at30fps());
    engine::Runtime::Scope scope(*runtime);
    int fired = 0;
    const engine::TimerId fresh = runtime->timers().start(100, [&](const engine::TimerEvent&) { ++fired; }, 0);
    ASSERT_EQ(fresh.index, h.id().index);
    ASSERT_EQ(fresh.generation, h.id().generation);
    EXPECT_NE(fresh, h.id());
    h.cancel();
    tm.reset();
    for (int i = 0; i < 3; ++i) runtime->step();
    EXPECT_EQ(fired, 1);
}
