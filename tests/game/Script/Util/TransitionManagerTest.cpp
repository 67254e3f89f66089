// TransitionManager: completion order, chained tweens, cancel, cancelAll inside a completion,
// pause and resume, and handles that stay harmless after their registry is gone.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RegistryTestSupport.hpp"
#include "Script/Util/TransitionManager.hpp"

using registry_test::RegistryTest;
using registry_test::at30fps;
using registry_test::moveX;
using engine::display::Prop;

namespace {
// A class of its own gives these tests their own suite name, while the active 30-fps runtime, the
// log and steps() come from the base.
class TransitionManagerTest : public RegistryTest {};
}  // namespace

TEST_F(TransitionManagerTest, CompletionRunsTheCallersCallbackThenLeavesTheList) {
    TransitionManager tm;
    auto box = engine::display::newRect({}, 0, 0, 10, 10);
    TransitionHandle h;
    bool liveDuringCallback = false;
    engine::NodeId completedWith;
    // The callback reads h by reference. It runs from a later step, when the assignment from tm.to
    // has already been made.
    h = tm.to(box, moveX(100, 100, [&](engine::NodeId target) {
                  liveDuringCallback = h.isLive();
                  completedWith = target;
              }));
    EXPECT_EQ(tm.size(), 1u);
    steps(3);
    EXPECT_DOUBLE_EQ(box.x(), 100);
    // The handle leaves the list only after the callback returns, so the callback still sees its
    // own tween as live.
    EXPECT_TRUE(liveDuringCallback);
    EXPECT_EQ(completedWith, box.id());
    EXPECT_FALSE(h.isLive());
    EXPECT_EQ(tm.size(), 0u);
    h.cancel();  // after completion: nothing
}

TEST_F(TransitionManagerTest, AChainedTweenLeavesExactlyTheNewHandle) {
    TransitionManager tm;
    auto box = engine::display::newRect({}, 0, 0, 10, 10);
    TransitionHandle second;
    // The new tween joins the list while the first is still completing. Removing the first
    // afterwards must take out that entry alone, which is why a size of 1 is expected below,
    // neither 0 nor 2.
    TransitionHandle first = tm.to(box, moveX(100, 100, [&](engine::NodeId) { second = tm.to(box, moveX(0, 100)); }));
    steps(3);
    EXPECT_FALSE(first.isLive());
    EXPECT_TRUE(second.isLive());
    EXPECT_EQ(tm.size(), 1u);
    // The second tween starts at the first one's completion, so its 100 ms are the next three
    // frames.
    steps(3);
    EXPECT_DOUBLE_EQ(box.x(), 0);
    EXPECT_EQ(tm.size(), 0u);
}

TEST_F(TransitionManagerTest, ACancelledTweenHoldsItsValuesAndNeverCompletes) {
    TransitionManager tm;
    auto box = engine::display::newRect({}, 0, 0, 10, 10);
    bool completed = false;
    TransitionHandle h = tm.to(box, moveX(300, 300, [&](engine::NodeId) { completed = true; }));
    steps(3);  // a third of the way, linear
    EXPECT_NEAR(box.x(), 100, 1e-9);
    // Cancelling neither jumps to the end value nor counts as completion: x stays at 100 of 300.
    h.cancel();
    EXPECT_FALSE(h.isLive());
    EXPECT_EQ(tm.size(), 0u);
    // 20 frames are about 667 ms, well past the 200 ms that were left, so a tween still running
    // would show.
    steps(20);
    EXPECT_NEAR(box.x(), 100, 1e-9);
    EXPECT_FALSE(completed);
    h.cancel();
}

TEST_F(TransitionManagerTest, CancelAllInsideACompletionLeavesTheListEmpty) {
    TransitionManager tm;
    auto a = engine::display::newRect({}, 0, 0, 10, 10);
    auto b = engine::display::newRect({}, 0, 0, 10, 10);
    // The list is emptied while the first tween is still completing, so the removal that follows
    // the callback must cope with an entry that is already gone.
    tm.to(a, moveX(100, 100, [&](engine::NodeId) { log.push_back("a"); tm.cancelAll(); }));
    tm.to(b, moveX(100, 200, [&](engine::NodeId) { log.push_back("b"); }));
    steps(10);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    EXPECT_EQ(tm.size(), 0u);
    // The second tween would need six frames; it was stopped at the third, about halfway.
    EXPECT_LT(b.x(), 100);  // stopped where it stood
}

TEST_F(TransitionManagerTest, PauseAllAndResumeAllKeepTheElapsedTime) {
    TransitionManager tm;
    auto box = engine::display::newRect({}, 0, 0, 10, 10);
    tm.to(box, moveX(300, 300));
    steps(3);
    tm.pauseAll();
    // One second, longer than the whole tween: time spent paused must not count.
    steps(30);
    EXPECT_NEAR(box.x(), 100, 1e-9);
    tm.resumeAll();
    // 5 frames are 166.7 ms of the 200 left, so x is near 267; the sixth frame completes the
    // tween.
    steps(5);
    EXPECT_LT(box.x(), 300);
    steps(1);  // 200 ms after the resume
    EXPECT_DOUBLE_EQ(box.x(), 300);
    EXPECT_EQ(tm.size(), 0u);
}

TEST_F(TransitionManagerTest, DestroyingTheRegistryStopsItsTweensAndLeavesHandlesHarmless) {
    auto box = engine::display::newRect({}, 0, 0, 10, 10);
    TransitionHandle h;
    bool completed = false;
    {
        TransitionManager tm;
        h = tm.to(box, moveX(300, 300, [&](engine::NodeId) { completed = true; }));
        // The registry goes at the end of this block with the tween a third done, while the handle
        // and the box live on.
        steps(3);
    }
    steps(20);
    EXPECT_NEAR(box.x(), 100, 1e-9);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(h.isLive());
    h.cancel();

    // A completion that drops its own registry, as a dialog does at the end of its closing tween.
    auto owned = std::make_unique<TransitionManager>();
    // The registry is destroyed from inside its own completion, and the callback still writes to
    // the log afterwards, so the callback and its captures must outlive the registry.
    owned->to(box, moveX(0, 100, [&](engine::NodeId) { owned.reset(); log.push_back("closed"); }));
    owned->to(box, moveX(50, 1000, [&](engine::NodeId) { log.push_back("never"); }));
    // 40 frames are 1333 ms, enough for the 1000 ms tween to have completed if it had survived.
    steps(40);
    EXPECT_EQ(log, std::vector<std::string>{"closed"});
    EXPECT_EQ(rt.tweens().liveCount(), 0u);
}

TEST(TransitionManagerRuntimes, ARegistryOutlivingItsRuntimeNeverTouchesALaterOne) {
    // The later runtime sits in the same storage and hands out the same slots: the tween ids
    // carry their runtime, so the old registry and its handle reach nothing of the new one.
    std::optional<engine::Runtime> runtime;
    runtime.emplace(at30fps());
    std::unique_ptr<TransitionManager> tm;
    TransitionHandle h;
    {
        engine::Runtime::Scope scope(*runtime);
        tm = std::make_unique<TransitionManager>(*runtime);
        // This tween is never stepped; it is still unfinished when its runtime goes, so the
        // registry and the handle both keep an id from the old runtime.
        h = tm->to(engine::display::newRect({}, 0, 0, 10, 10), moveX(100, 300));
    }
    runtime.reset();
    runtime.emplace(at30fps());
    engine::Runtime::Scope scope(*runtime);
    auto box = engine::display::newRect({}, 0, 0, 10, 10);
    TransitionManager fresh(*runtime);
    const TransitionHandle mine = fresh.to(box, moveX(300, 300));
    // These two are preconditions: only when slot and generation are equal does the rest show that
    // the runtime part of the id keeps the tweens apart.
    ASSERT_EQ(mine.id().index, h.id().index);
    ASSERT_EQ(mine.id().generation, h.id().generation);
    EXPECT_FALSE(tm->isOn(*runtime));
    EXPECT_TRUE(fresh.isOn(*runtime));
    // Each of these calls could stop the new tween if the old id were taken for its own: a pause
    // would freeze it and a cancel would end it.
    tm->pauseAll();
    h.cancel();
    tm->cancelAll();
    tm.reset();
    // Nine frames are exactly the new tween's 300 ms, so any interruption leaves the box short of
    // 300.
    for (int i = 0; i < 9; ++i) runtime->step();
    EXPECT_DOUBLE_EQ(box.x(), 300);
    EXPECT_EQ(fresh.size(), 0u);
}
