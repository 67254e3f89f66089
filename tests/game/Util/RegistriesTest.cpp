// Owner registries: timers, tweens, per-frame listeners and frame countdowns, with the
// re-entrancy their owners rely on and handles that stay safe after their registry is gone.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Script/Util/FrameTimerManager.hpp"
#include "Script/Util/LoopManager.hpp"
#include "Script/Util/TimerManager.hpp"
#include "Script/Util/TransitionManager.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/display/Object.hpp"

using engine::display::Prop;

namespace {
// Frame arithmetic used throughout: n steps advance n * 100 / 3 ms, so 200 ms is 6 steps, 300 ms
// is 9 and 1000 ms is 30. Changing the rate here shifts the step counts in the timer and tween
// tests.
engine::RuntimeConfig at30fps() {
    engine::RuntimeConfig c;
    c.fps = 30;  // a frame is 33.3 ms: 100 ms is exactly 3 frames
    return c;
}

// Members are destroyed in reverse order: log, then the scope, then the runtime. Registries are
// locals of the test bodies, so they are gone before any of these, and listeners may write to log
// through the captured fixture pointer.
class RegistryTest : public ::testing::Test {
protected:
    engine::Runtime rt{at30fps()};
    engine::Runtime::Scope scope{rt};
    std::vector<std::string> log;

    void steps(int n) {
        for (int i = 0; i < n; ++i) rt.step();
    }
};

// The empty subclasses exist because TEST_F uses the class name as the suite name, which groups
// the results by registry while the set-up stays shared.
class TimerManagerTest : public RegistryTest {};
class TransitionManagerTest : public RegistryTest {};
class LoopManagerTest : public RegistryTest {};
class FrameTimerManagerTest : public RegistryTest {};

// Builds a tween of x to an absolute position, not by an offset: moveX(0, 100) brings a box back
// to 0. No easing is set, and the tests that look at a half-done tween count on the default being
// linear.
engine::TweenParams moveX(double to, double ms, std::function<void(engine::NodeId)> done = {}) {
    engine::TweenParams p;
    p.timeMs = ms;
    p.to = {{Prop::X, to}};
    p.onComplete = std::move(done);
    return p;
}
}  // namespace

// ---- TimerManager ---------------------------------------------------------

TEST_F(TimerManagerTest, OneShotLeavesItsListRightAfterItsListenerRan) {
    TimerManager tm;
    TimerHandle oneShot;
    bool liveDuringListener = false;
    // The handle is declared first and captured by reference because set() returns it only after
    // the listener has been built. By the third step the assignment is done, so the listener sees
    // its own handle, which must still count as live while it runs.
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
    // 3 + 27 = 30 steps, exactly the 1000 ms of the other timer, so it fires in the last of them.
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
    // Zero and a negative repeat both mean no limit, while 3 ends the timer after its third
    // firing, at step 9 of 30.
    for (const Case c : {Case{3, 3, false}, Case{0, 10, true}, Case{-1, 10, true}}) {
        TimerManager tm;
        int fired = 0;
        // Storing ev.count instead of incrementing a variable also checks that the event numbers
        // the firings from 1.
        TimerHandle h = tm.set(100, [&](const engine::TimerEvent& ev) { fired = ev.count; }, c.repeat);
        steps(30);
        EXPECT_EQ(fired, c.firingsIn1s) << c.repeat;
        EXPECT_EQ(h.isLive(), c.liveAfter1s) << c.repeat;
        // For the endless cases this stops a running timer, which would reach count 13 in the next
        // 10 steps. For repeat 3 the handle is already spent and the call must change nothing.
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
    // A full second passes while paused, five times the whole delay, so a timer that still counted
    // would have fired here.
    steps(30);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(h.isLive());  // a paused timer stays live
    tm.resumeAll();
    // Two steps are 66.7 ms of the 100 left. The third reaches it, whereas a resume that started
    // the delay afresh would need six.
    steps(2);
    EXPECT_EQ(fired, 0);
    steps(1);  // 100 ms after the resume
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerManagerTest, AListenerKeepsItsOwnStateAcrossFirings) {
    TimerManager tm;
    std::vector<int> seen;
    // The counter lives inside the closure, so the registry has to call the same stored object
    // each time; calling a new copy per firing would record 1, 1, 1. The returned handle is
    // dropped here, which does not cancel the timer.
    tm.set(100, [&seen, n = 0](const engine::TimerEvent&) mutable { seen.push_back(++n); }, 3);
    steps(10);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

// Timeline of the first part: step 3 runs "first" and "rep1", step 6 runs "rep2" and the one-shot
// that sets a timer, and step 9 runs "added". The list is changed from inside a listener each
// time, so the registry must tolerate that while it is firing.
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
            // The inner listener outlives the one-shot that creates it. It uses only log, reached
            // through its own copy of the fixture pointer, so it holds nothing that dies with the
            // outer closure.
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
    // This is due at step 3, ahead of "b" at step 5 and "c" at step 15. The 30 steps would run
    // both if cancelAll() missed them, and the one-shot's own removal afterwards must cope with a
    // list that is already empty.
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
    // Declared outside the block so that it outlives the registry that issued it.
    TimerHandle h;
    {
        TimerManager tm;
        h = tm.set(100, [&](const engine::TimerEvent&) { log.push_back("fired"); }, 0);
    }
    steps(10);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(h.isLive());
    h.cancel();
    // Asks the runtime rather than the registry: the destructor must have stopped the timer
    // itself, not just dropped its own record of it.
    EXPECT_EQ(rt.timers().liveCount(), 0u);

    // A listener may destroy its own registry (an owner disposed from its own timer).
    auto owned = std::make_unique<TimerManager>();
    // The registry is destroyed while one of its listeners is on the call stack, so nothing after
    // that call may use the registry's members. The second timer is due in the same frame and must
    // be gone by then.
    owned->set(100, [&](const engine::TimerEvent&) { log.push_back("last"); owned.reset(); }, 1);
    owned->set(100, [&](const engine::TimerEvent&) { log.push_back("never"); }, 0);
    steps(10);
    EXPECT_EQ(log, std::vector<std::string>{"last"});
    EXPECT_EQ(owned, nullptr);
}

// A plain TEST, because the fixture's single runtime lasts for the whole test and this one has to
// end a runtime while a registry and a handle from it are still held.
TEST(TimerManagerRuntimes, ARegistryOutlivingItsRuntimeNeverTouchesALaterOne) {
    // Both runtimes live in the same storage, so the later one has the earlier one's address and
    // issues the same timer ids: only knowing that the first runtime ended keeps them apart.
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
    // A precondition and not the result: with different ids, the stale cancel below could not hit
    // the new timer and the test would pass without proving anything.
    ASSERT_EQ(fresh, h.id());
    // Both routes to the old id are tried, the handle's cancel and then the registry's destructor.
    // The new timer must survive both and fire once, at the third step.
    h.cancel();
    tm.reset();
    for (int i = 0; i < 3; ++i) runtime->step();
    EXPECT_EQ(fired, 1);
}

// ---- TransitionManager ----------------------------------------------------

TEST_F(TransitionManagerTest, CompletionRunsTheCallersCallbackThenLeavesTheList) {
    TransitionManager tm;
    auto box = engine::display::newRect({}, 0, 0, 10, 10);
    TransitionHandle h;
    bool liveDuringCallback = false;
    engine::NodeId completedWith;
    h = tm.to(box, moveX(100, 100, [&](engine::NodeId target) {
                  liveDuringCallback = h.isLive();
                  completedWith = target;
              }));
    EXPECT_EQ(tm.size(), 1u);
    steps(3);
    // A finished tween lands exactly on its target, so it is compared as equal; positions partway
    // are compared with a tolerance.
    EXPECT_DOUBLE_EQ(box.x(), 100);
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
    // The callback adds to the list while the first tween is still in it. Afterwards only the
    // first entry may be taken out, which is why the size is 1 and not 0 or 2.
    TransitionHandle first = tm.to(box, moveX(100, 100, [&](engine::NodeId) { second = tm.to(box, moveX(0, 100)); }));
    steps(3);
    EXPECT_FALSE(first.isLive());
    EXPECT_TRUE(second.isLive());
    EXPECT_EQ(tm.size(), 1u);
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
    h.cancel();
    EXPECT_FALSE(h.isLive());
    EXPECT_EQ(tm.size(), 0u);
    // The tween had 6 frames left, so 20 more would have completed it and run the callback.
    steps(20);
    EXPECT_NEAR(box.x(), 100, 1e-9);
    EXPECT_FALSE(completed);
    h.cancel();
}

TEST_F(TransitionManagerTest, CancelAllInsideACompletionLeavesTheListEmpty) {
    TransitionManager tm;
    auto a = engine::display::newRect({}, 0, 0, 10, 10);
    auto b = engine::display::newRect({}, 0, 0, 10, 10);
    tm.to(a, moveX(100, 100, [&](engine::NodeId) { log.push_back("a"); tm.cancelAll(); }));
    // Needs 6 frames against 3 for the other box, so cancelAll() catches it partway.
    tm.to(b, moveX(100, 200, [&](engine::NodeId) { log.push_back("b"); }));
    steps(10);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    EXPECT_EQ(tm.size(), 0u);
    EXPECT_LT(b.x(), 100);  // stopped where it stood
}

TEST_F(TransitionManagerTest, PauseAllAndResumeAllKeepTheElapsedTime) {
    TransitionManager tm;
    auto box = engine::display::newRect({}, 0, 0, 10, 10);
    tm.to(box, moveX(300, 300));
    steps(3);
    tm.pauseAll();
    steps(30);
    EXPECT_NEAR(box.x(), 100, 1e-9);
    tm.resumeAll();
    // 3 steps before the pause and 5 after make 8 of the 9 frames, about x = 266.7; the ninth
    // completes the tween.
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
        steps(3);
    }
    steps(20);
    EXPECT_NEAR(box.x(), 100, 1e-9);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(h.isLive());
    h.cancel();

    // A completion that drops its own registry, as a dialog does at the end of its closing tween.
    auto owned = std::make_unique<TransitionManager>();
    // The log is written after the reset, so the callback's captures must still be valid once the
    // registry that held it has been destroyed.
    owned->to(box, moveX(0, 100, [&](engine::NodeId) { owned.reset(); log.push_back("closed"); }));
    owned->to(box, moveX(50, 1000, [&](engine::NodeId) { log.push_back("never"); }));
    steps(40);
    EXPECT_EQ(log, std::vector<std::string>{"closed"});
    EXPECT_EQ(rt.tweens().liveCount(), 0u);
}

// ---- LoopManager ----------------------------------------------------------

TEST_F(LoopManagerTest, PauseAllStopsEveryListenerAndResumeAllKeepsTheListOrder) {
    LoopManager lm;
    // Each listener copies only the pointer, which stays good because it points at a string
    // literal.
    for (const char* name : {"a", "b", "c"}) lm.add([this, name](const engine::FrameEvent&) { log.push_back(name); });
    steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    lm.pauseAll();
    log.clear();
    steps(3);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(lm.size(), 3u);
    lm.resumeAll();
    steps(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "a", "b", "c"}));
}

TEST_F(LoopManagerTest, AListenerKeepsItsOwnStateAcrossPauseAndResume) {
    LoopManager lm;
    int last = 0;
    // Two frames before the pause and one after give 3. Resuming with a copy of the listener as
    // first added would give 1.
    lm.add([&last, n = 0](const engine::FrameEvent&) mutable { last = ++n; });
    steps(2);
    lm.pauseAll();
    lm.resumeAll();
    steps(1);
    EXPECT_EQ(last, 3);
}

TEST_F(LoopManagerTest, RemoveTakesOnlyItsOwnListener) {
    LoopManager lm;
    LoopManager other;
    LoopHandle a = lm.add([&](const engine::FrameEvent&) { log.push_back("a"); });
    LoopHandle b = lm.add([&](const engine::FrameEvent&) { log.push_back("b"); });
    LoopHandle o = other.add([&](const engine::FrameEvent&) { log.push_back("o"); });
    lm.remove(b);
    lm.remove(b);  // not in the list any more
    lm.remove(o);  // another registry's
    EXPECT_FALSE(b.isLive());
    EXPECT_TRUE(o.isLive());
    steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "o"}));
    EXPECT_TRUE(a.isLive());
}

TEST_F(LoopManagerTest, ListenersMayRemoveAddAndClearDuringTheFrame) {
    LoopManager lm;
    LoopHandle self, later;
    // In one call the listener removes itself, removes an entry whose turn has not come yet and
    // adds another, so the frame loop must handle all three while it is walking the listeners.
    self = lm.add([&](const engine::FrameEvent&) {
        log.push_back("self");
        lm.remove(self);
        lm.remove(later);
        lm.add([&](const engine::FrameEvent&) { log.push_back("added"); });
    });
    later = lm.add([&](const engine::FrameEvent&) { log.push_back("later"); });
    steps(1);
    EXPECT_EQ(log, std::vector<std::string>{"self"});  // the added one waits for the next frame
    steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"self", "added"}));

    // clearAll from inside a listener: nothing more of this registry runs, this frame or later.
    lm.clearAll();
    log.clear();
    lm.add([&](const engine::FrameEvent&) { log.push_back("x"); lm.clearAll(); });
    lm.add([&](const engine::FrameEvent&) { log.push_back("y"); });
    steps(3);
    EXPECT_EQ(log, std::vector<std::string>{"x"});
    EXPECT_EQ(lm.size(), 0u);
}

TEST_F(LoopManagerTest, DestroyingTheRegistryUnregistersItsListeners) {
    LoopHandle h;
    {
        LoopManager lm;
        h = lm.add([&](const engine::FrameEvent&) { log.push_back("never"); });
    }
    steps(2);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(h.isLive());
    // Checked on the runtime, since an entry left there would be called with its registry gone.
    EXPECT_EQ(rt.frames().count(), 0u);

    // A listener that disposes of its owner's registry mid-frame.
    auto owned = std::make_unique<LoopManager>();
    owned->add([&](const engine::FrameEvent&) { log.push_back("dispose"); owned.reset(); });
    owned->add([&](const engine::FrameEvent&) { log.push_back("never"); });
    steps(2);
    EXPECT_EQ(log, std::vector<std::string>{"dispose"});
}

// ---- FrameTimerManager ----------------------------------------------------

TEST_F(FrameTimerManagerTest, AnEntryFiresAndLeavesDuringTheNthUpdate) {
    for (int n : {1, 2, 4}) {
        FrameTimerManager ftm;
        int firedAt = 0;
        int update = 0;
        // The entry records the number of the update in which it runs. Six updates go past the
        // largest n, so a second firing would overwrite firedAt and fail the check. These
        // countdowns move by update() and not by rt.step().
        ftm.set(n, [&] { firedAt = update; });
        for (update = 1; update <= 6; ++update) {
            ftm.update();
            if (update == n) {
                EXPECT_EQ(ftm.size(), 0u) << n;
            }
        }
        EXPECT_EQ(firedAt, n);
    }
}

TEST_F(FrameTimerManagerTest, ZeroOrFewerFramesFireAtTheNextUpdate) {
    FrameTimerManager ftm;
    // Counts of zero and below act like 1, and entries due together fire in the order they were
    // set.
    ftm.set(0, [&] { log.push_back("zero"); });
    ftm.set(-3, [&] { log.push_back("negative"); });
    ftm.update();
    EXPECT_EQ(log, (std::vector<std::string>{"zero", "negative"}));
    EXPECT_EQ(ftm.size(), 0u);
}

TEST_F(FrameTimerManagerTest, TwoPassesFireInOrderAndAddedEntriesWaitForTheNextUpdate) {
    FrameTimerManager ftm;
    ftm.set(1, [&] {
        log.push_back("a");
        ftm.set(1, [&] { log.push_back("added"); });  // not lowered in this update
    });
    // Lowered to 2, 1 and 0 by the three updates, so it fires in the third, one update after
    // "added".
    ftm.set(3, [&] { log.push_back("slow"); });
    ftm.set(1, [&] { log.push_back("b"); });
    ftm.update();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(ftm.size(), 2u);  // "slow" and "added", in that order
    ftm.update();
    EXPECT_EQ(log.back(), "added");
    EXPECT_EQ(ftm.size(), 1u);
    ftm.update();
    EXPECT_EQ(log.back(), "slow");
    EXPECT_EQ(ftm.size(), 0u);
}

TEST_F(FrameTimerManagerTest, ACompletionMayDestroyTheRegistry) {
    auto owned = std::make_unique<FrameTimerManager>();
    // update() is still running when its object is destroyed here, so it must not touch its
    // members after this callback returns; the second entry, due in the same update, is dropped.
    owned->set(1, [&] { log.push_back("dispose"); owned.reset(); });
    owned->set(1, [&] { log.push_back("never"); });
    owned->update();
    EXPECT_EQ(log, std::vector<std::string>{"dispose"});
    EXPECT_EQ(owned, nullptr);
}
