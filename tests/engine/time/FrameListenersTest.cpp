// Per-frame listeners: registration order and changes made during the dispatch.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"

#include "../../support/RuntimeFixtures.hpp"

using namespace engine;
using test_support::withFps;

// Registers listeners that add and remove one another while a frame is being dispatched, then
// reads from a shared call log which of them ran in each step.
TEST(FrameListeners, RunInOrderAndToleratesChangesDuringDispatch) {
    Runtime rt(withFps(60));
    Runtime::Scope s(rt);
    std::vector<int> calls;
    FrameListenerId second;
    FrameListenerId added;
    FrameListenerId first = rt.frames().add([&](const FrameEvent&) {
        calls.push_back(1);
        rt.frames().remove(second);  // removed before its turn: not called this frame
        // The null check lets this add happen once, so the second frame does not register another
        // 3.
        if (added.isNull()) added = rt.frames().add([&](const FrameEvent&) { calls.push_back(3); });
    });
    second = rt.frames().add([&](const FrameEvent&) { calls.push_back(2); });
    rt.step();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    rt.step();
    // The listener added during frame one first runs in frame two, after 1.
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 3}));
    EXPECT_TRUE(rt.frames().remove(first));
    EXPECT_FALSE(rt.frames().remove(first));
    EXPECT_EQ(rt.frames().count(), 1u);
}
