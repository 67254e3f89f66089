// Tweens: end values and completion, delay, pause, resume and cancel, removed targets, chaining.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"

#include "../../support/RuntimeFixtures.hpp"

using namespace engine;
using test_support::withFps;

// Moves rectangles with tweens and checks their properties after counted frames. Time passes only
// through rt.step(), so the frame rate fixes how far a tween has come: a step is 33.3 ms at 30 fps
// and 16.7 ms at 60. Completion callbacks write to locals of the test, which have to outlive the
// steps.
TEST(Tweens, ReachTheEndValuesThenComplete) {
    Runtime rt(withFps(30));
    Runtime::Scope s(rt);
    auto box = display::newRect({}, 0, 0, 10, 10);
    int completed = 0;
    TweenParams p;
    p.timeMs = 100;
    p.to = {{display::Prop::X, 300}, {display::Prop::Alpha, 0}};
    p.onComplete = [&](NodeId target) {
        EXPECT_EQ(target, box.id());
        ++completed;
    };
    rt.tweens().to(box.id(), p);
    rt.step();  // 33.3 ms
    // A third of the 100 ms has passed, so x is a third of the way from 0 to 300.
    EXPECT_NEAR(box.x(), 100, 1e-6);
    rt.step();
    rt.step();  // 100 ms
    EXPECT_DOUBLE_EQ(box.x(), 300);
    EXPECT_DOUBLE_EQ(box.alpha(), 0);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(rt.tweens().liveCount(), 0u);
}

TEST(Tweens, DelayPauseResumeAndCancel) {
    Runtime rt(withFps(30));
    Runtime::Scope s(rt);
    auto box = display::newRect({}, 0, 0, 10, 10);
    bool completed = false;
    TweenParams p;
    p.timeMs = 100;
    p.delayMs = 100;
    p.to = {{display::Prop::Y, 100}};
    p.onComplete = [&](NodeId) { completed = true; };
    TweenId id = rt.tweens().to(box.id(), p);
    box.setY(50);  // the start value is read when the delay is over
    for (int i = 0; i < 3; ++i) rt.step();
    EXPECT_DOUBLE_EQ(box.y(), 50);
    rt.step();  // 33 ms into the tween
    // One third of the way from 50 to 100, about 66.67; a start value read at creation would have
    // been 0.
    EXPECT_NEAR(box.y(), 50 + 50.0 / 3, 1e-6);
    rt.tweens().pause(id);
    // Ten frames are 333 ms, enough to finish the tween if the pause did not hold.
    for (int i = 0; i < 10; ++i) rt.step();
    EXPECT_NEAR(box.y(), 50 + 50.0 / 3, 1e-6);
    rt.tweens().resume(id);
    rt.step();
    EXPECT_NEAR(box.y(), 50 + 100.0 / 3, 1e-6);
    EXPECT_TRUE(rt.tweens().cancel(id));
    rt.step();
    EXPECT_NEAR(box.y(), 50 + 100.0 / 3, 1e-6);  // stays where it stood
    EXPECT_FALSE(completed);
    EXPECT_FALSE(rt.tweens().cancel(id));
}

TEST(Tweens, EndSilentlyWhenTheTargetIsRemovedAndMayChainFromOnComplete) {
    Runtime rt(withFps(60));
    Runtime::Scope s(rt);
    auto gone = display::newRect({}, 0, 0, 10, 10);
    bool called = false;
    TweenParams p;
    p.timeMs = 50;
    p.to = {{display::Prop::X, 10}};
    p.onComplete = [&](NodeId) { called = true; };
    rt.tweens().to(gone.id(), p);
    rt.step();
    gone.removeSelf();
    for (int i = 0; i < 10; ++i) rt.step();
    EXPECT_FALSE(called);
    EXPECT_EQ(rt.tweens().liveCount(), 0u);

    // A completion that starts the next tween on the same object.
    auto box = display::newRect({}, 0, 0, 10, 10);
    int legs = 0;
    // The lambda captures next by reference to hand itself on, so next must stay alive until the
    // last leg ends.
    std::function<void(NodeId)> next = [&](NodeId target) {
        // The third completion starts nothing, which ends the chain.
        if (++legs == 3) return;
        TweenParams q;
        q.timeMs = 50;
        // Each leg aims 10 past where the last one ended: 10, then 20, then 30.
        q.to = {{display::Prop::X, box.x() + 10}};
        q.onComplete = next;
        rt.tweens().to(target, q);
    };
    TweenParams first;
    first.timeMs = 50;
    first.to = {{display::Prop::X, 10}};
    first.onComplete = next;
    rt.tweens().to(box.id(), first);
    for (int i = 0; i < 30; ++i) rt.step();
    EXPECT_EQ(legs, 3);
    EXPECT_DOUBLE_EQ(box.x(), 30);
}
