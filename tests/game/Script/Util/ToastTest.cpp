// Toasts: layout, easings, the 1800 ms lifetime, and overlapping toasts.
#include <gtest/gtest.h>

#include "Script/Util/Toast.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"
#include "engine/tween/Easing.hpp"

namespace {
engine::RuntimeConfig at30fps() {
    engine::RuntimeConfig c;
    c.fps = 30;  // frame n is at n × 33.3 ms: 1300 ms is frame 39, 1800 ms frame 54
    return c;
}

class ToastTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the runtime is already active when the layer
    // is created.
    ToastTest() { Toast::createLayer(); }

    engine::Runtime rt{at30fps()};
    engine::Runtime::Scope scope{rt};

    // The layer is taken to be the root's last child, which holds as long as a test adds nothing
    // to the root after the constructor.
    engine::DisplayObject layer() {
        auto root = engine::DisplayObject(rt.display().root());
        return root.child(root.numChildren() - 1);
    }
    // The frame is absolute, counted from the runtime's start, so calls in one test must go
    // upwards; a frame already reached steps nothing.
    void stepTo(long long frame) {
        while (rt.frameCount() < frame) rt.step();
    }
};
}  // namespace

TEST_F(ToastTest, AToastSpringsOpenHoldsAndLeavesUpwardsAfter1800ms) {
    Toast::show("でか玉が満タンです");
    ASSERT_EQ(layer().numChildren(), 1u);
    // The handle is kept so that it can still be asked for isValid() once the toast has left the
    // layer.
    const engine::DisplayObject toast = layer().child(0);
    EXPECT_DOUBLE_EQ(toast.x(), rt.screen().contentWidth / 2);
    EXPECT_DOUBLE_EQ(toast.y(), 200);
    EXPECT_DOUBLE_EQ(toast.xScale(), 0.1);

    stepTo(15);
    EXPECT_GT(toast.xScale(), 0.1);  // springing open
    stepTo(30);                       // 1000 ms
    EXPECT_DOUBLE_EQ(toast.xScale(), 1);
    EXPECT_DOUBLE_EQ(toast.yScale(), 1);
    stepTo(39);  // 1300 ms: the leaving tween starts here
    EXPECT_DOUBLE_EQ(toast.y(), 200);
    stepTo(45);
    EXPECT_LT(toast.y(), 200);
    // 1766.7 ms, the last frame before the end: 466.7 of the leaving tween's 500 ms have run, so
    // the toast is still short of -50.
    stepTo(53);
    ASSERT_TRUE(toast.isValid());
    EXPECT_GT(toast.y(), -50);
    stepTo(54);  // 1800 ms
    EXPECT_FALSE(toast.isValid());
    EXPECT_EQ(layer().numChildren(), 0u);
}

TEST_F(ToastTest, ItOpensWithAnElasticEaseOutAndLeavesWithAnExponentialOne) {
    Toast::show("easing");
    const engine::DisplayObject toast = layer().child(0);
    // Opening: scale 0.1 to 1 over 1000 ms from show (frame 0).
    for (long long frame : {3, 6, 12}) {
        stepTo(frame);
        // The last two arguments are the start and the change, not the end: 0.1 + 0.9 = 1. Frame 3
        // is 100 ms into the opening.
        const double expected = engine::easing::outElastic(static_cast<double>(frame) * 1000 / 30, 1000, 0.1, 0.9);
        EXPECT_NEAR(toast.xScale(), expected, 1e-9) << "frame " << frame;
        EXPECT_NEAR(toast.yScale(), expected, 1e-9) << "frame " << frame;
    }
    // Leaving: y 200 to -50 over 500 ms from 1300 ms (frame 39).
    for (long long frame : {42, 48}) {
        stepTo(frame);
        // Time counts from frame 39, so frame 42 is 100 ms into the tween; the change of -250
        // takes y from 200 to -50.
        const double expected = engine::easing::outExpo(static_cast<double>(frame - 39) * 1000 / 30, 500, 200, -250);
        EXPECT_NEAR(toast.y(), expected, 1e-9) << "frame " << frame;
    }
}

TEST_F(ToastTest, TheFrameGrowsWithTheLinesAndTheTextIsRed) {
    Toast::show("一行目\n二行目", 230);
    const engine::DisplayObject toast = layer().child(0);
    EXPECT_DOUBLE_EQ(toast.y(), 230);
    ASSERT_EQ(toast.numChildren(), 2u);
    const engine::DisplayObject frame = toast.child(0);
    // The toast holds its frame first and its text second; the rim is the frame's first child.
    // Swapping the order of these children breaks the lookups here and below.
    const auto* rim = frame.child(0).node();
    ASSERT_NE(rim, nullptr);
    EXPECT_DOUBLE_EQ(rim->width, 500);
    EXPECT_DOUBLE_EQ(rim->height, 93);
    EXPECT_DOUBLE_EQ(rim->cornerRadius, 15);

    const engine::DisplayObject text = toast.child(1);
    ASSERT_EQ(text.numChildren(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const engine::DisplayObject line = text.child(i);  // a shadowed line: shadow, then front
        EXPECT_DOUBLE_EQ(line.y(), i == 0 ? -15 : 15);
        const auto* front = line.child(1).node();
        ASSERT_NE(front, nullptr);
        EXPECT_EQ(front->fill, engine::display::Color::rgb(1, 0, 0));
        EXPECT_DOUBLE_EQ(front->fontSize, 30);
    }
}

TEST_F(ToastTest, ToastsShownInQuickSuccessionOverlapAndEachRunsItsFullTime) {
    Toast::show("first");
    stepTo(3);  // 100 ms later
    Toast::show("second");
    ASSERT_EQ(layer().numChildren(), 2u);
    // Both handles are taken while both toasts exist, since the second one's index changes once
    // the first has left.
    const engine::DisplayObject first = layer().child(0);
    const engine::DisplayObject second = layer().child(1);  // the newer on top
    // The first toast runs from frame 0 to 54, the second from frame 3 to 57. A lifetime shared
    // between them, or restarted by the second show, would fail one of the checks that follow.
    stepTo(53);
    EXPECT_TRUE(first.isValid());
    stepTo(54);
    EXPECT_FALSE(first.isValid());
    EXPECT_TRUE(second.isValid());
    stepTo(56);
    EXPECT_TRUE(second.isValid());
    stepTo(57);  // 1800 ms after its own show
    EXPECT_FALSE(second.isValid());
}

TEST(ToastRuntimes, ShowNeedsALayerOnTheActiveRuntime) {
    {
        // This runtime gets a layer and goes at the end of the block with its toast still showing,
        // so a layer remembered from it would be stale below.
        engine::Runtime earlier{at30fps()};
        engine::Runtime::Scope scope(earlier);
        Toast::createLayer();
        Toast::show("kept for the run");
    }
    engine::Runtime later{at30fps()};
    engine::Runtime::Scope scope(later);
    // The death test runs the call in a child process and matches its error output, so the message
    // must name createLayer, the call that has to come first.
    EXPECT_DEATH(Toast::show("no layer here"), "createLayer");
}
