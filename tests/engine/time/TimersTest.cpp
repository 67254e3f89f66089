// Engine timers: firing frames, repeat counts, pause and cancel, re-entrant callbacks, timers
// aimed at removed objects, and the order of timers due together.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"

#include "../../support/RuntimeFixtures.hpp"

using namespace engine;
using test_support::withFps;

namespace {
// Frames (1-based) at which a timer started at time 0 fires.
std::vector<long long> firingFrames(int fps, double delay, int iterations, int frames) {
    Runtime rt(withFps(fps));
    Runtime::Scope s(rt);
    std::vector<long long> out;
    rt.timers().start(delay, [&](const TimerEvent&) { out.push_back(rt.frameCount()); }, iterations);
    for (int i = 0; i < frames; ++i) rt.step();
    return out;
}
}  // namespace

TEST(Timers, FireAtTheFirstFrameAtOrPastTheirDueTime) {
    struct Case {
        int fps;
        double delay;
        int iterations;
        std::vector<long long> frames;
    };
    // At 30 fps a frame is 33.33 ms, at 60 fps 16.67 ms.
    const Case cases[] = {
        {30, 0, 1, {1}},
        {60, 0, 1, {1}},
        {30, 33, 1, {1}},
        {30, 34, 1, {2}},
        {30, 100, 1, {3}},      // 100 ms is exactly frame 3 at 30 fps
        {60, 100, 1, {6}},
        {60, 250, 1, {15}},
        {30, 250, 1, {8}},
        {60, 1000, 1, {60}},
        {30, 50, 3, {2, 3, 5}},  // due at 50, 100, 150 ms: frames at 66.7, 100, 166.7
        {60, 10, 4, {1, 2, 3, 4}},  // falls behind its 10 ms rhythm but fires at most once a frame
    };
    for (const auto& c : cases) {
        EXPECT_EQ(firingFrames(c.fps, c.delay, c.iterations, 80), c.frames)
            << c.fps << " fps, delay " << c.delay << ", iterations " << c.iterations;
    }
}

TEST(Timers, ZeroOrMinusOneIterationsRepeatUntilCancelled) {
    for (int iterations : {0, -1}) {
        auto frames = firingFrames(30, 100, iterations, 30);
        EXPECT_EQ(frames.size(), 10u) << iterations;
    }
}

TEST(Timers, PauseKeepsTheTimeLeftAndCancelIsFinal) {
    Runtime rt(withFps(30));
    Runtime::Scope s(rt);
    int fired = 0;
    TimerId id = rt.timers().start(200, [&](const TimerEvent&) { ++fired; });
    for (int i = 0; i < 3; ++i) rt.step();  // 100 ms gone, 100 left
    EXPECT_TRUE(rt.timers().pause(id));
    EXPECT_NEAR(rt.timers().remainingMs(id), 100, 1e-6);
    for (int i = 0; i < 30; ++i) rt.step();
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(rt.timers().resume(id));
    for (int i = 0; i < 2; ++i) rt.step();
    EXPECT_EQ(fired, 0);
    rt.step();  // 100 ms after the resume
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(rt.timers().isValid(id));
    EXPECT_FALSE(rt.timers().cancel(id));

    TimerId other = rt.timers().start(10, [&](const TimerEvent&) { ++fired; }, 0);
    EXPECT_TRUE(rt.timers().cancel(other));
    EXPECT_FALSE(rt.timers().cancel(other));
    rt.step();
    EXPECT_EQ(fired, 1);
}

TEST(Timers, CallbacksMayCancelThemselvesAndOthersAndStartNewOnes) {
    Runtime rt(withFps(60));
    Runtime::Scope s(rt);
    std::vector<std::string> log;
    TimerId b;
    TimerId a = rt.timers().start(10, [&](const TimerEvent& e) {
        log.push_back("a");
        rt.timers().cancel(e.source);
        rt.timers().cancel(b);
        rt.timers().start(0, [&](const TimerEvent&) { log.push_back("c"); });
    }, 0);
    b = rt.timers().start(10, [&](const TimerEvent&) { log.push_back("b"); }, 0);
    rt.step();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));  // b was cancelled; c waits for the next frame
    rt.step();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
    EXPECT_FALSE(rt.timers().isValid(a));
    EXPECT_EQ(rt.timers().liveCount(), 0u);
}

TEST(Timers, TimersAimedAtARemovedObjectEndSilently) {
    Runtime rt(withFps(60));
    Runtime::Scope s(rt);
    auto box = display::newRect({}, 0, 0, 1, 1);
    int fired = 0;
    TimerId id = rt.timers().start(50, [&](const TimerEvent&) { ++fired; }, 0, box.id());
    rt.step();
    box.removeSelf();
    for (int i = 0; i < 10; ++i) rt.step();
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(rt.timers().isValid(id));
}

TEST(Timers, TimersDueTogetherFireInStartOrderEvenInReusedSlots) {
    Runtime rt(withFps(60));
    Runtime::Scope s(rt);
    // Free a low slot, then start two timers: the later one reuses the freed slot.
    TimerId early = rt.timers().start(1000, [](const TimerEvent&) {});
    std::vector<int> order;
    rt.timers().start(50, [&](const TimerEvent&) { order.push_back(1); });
    rt.timers().cancel(early);
    rt.timers().start(50, [&](const TimerEvent&) { order.push_back(2); });  // takes slot 0
    for (int i = 0; i < 5; ++i) rt.step();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(Timers, ARepeatingListenerKeepsItsOwnState) {
    Runtime rt(withFps(60));
    Runtime::Scope s(rt);
    std::vector<int> seen;
    rt.timers().start(10, [&seen, n = 0](const TimerEvent&) mutable { seen.push_back(++n); }, 3);
    rt.frames().add([&seen, n = 100](const FrameEvent&) mutable { seen.push_back(++n); });
    for (int i = 0; i < 3; ++i) rt.step();
    EXPECT_EQ(seen, (std::vector<int>{1, 101, 2, 102, 3, 103}));
}
