// Drawing utilities: button touch handling, blockers, texts with shadows and multi-line texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Script/Util/DrawUtility.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"

using engine::TouchPhase;

namespace {
// The platform is a parameter because newText picks its font by it. The frame rate is the same for
// every test in the file.
engine::RuntimeConfig onPlatform(engine::Platform p) {
    engine::RuntimeConfig c;
    c.fps = 30;
    c.platform = p;
    return c;
}

// GoogleTest builds a new fixture for each test, so actions starts at 0 and the layer starts
// empty. Members are initialised in declaration order and destroyed in reverse: scope needs rt,
// and newGroup() is called without naming a runtime, so keep rt, scope and layer in this order.
class DrawUtilityTest : public ::testing::Test {
protected:
    engine::Runtime rt{onPlatform(engine::Platform::Android)};
    engine::Runtime::Scope scope{rt};
    engine::DisplayObject layer = engine::display::newGroup();
    int actions = 0;
    // Not an owner: compare it while the test still holds the ButtonPtr, as the button may be gone
    // afterwards.
    DrawUtility::Button* actedWith = nullptr;

    // Places the button at (320, 500), the point most tests press. The callback captures the
    // fixture, so a test with several buttons from here counts all their actions together.
    DrawUtility::ButtonPtr button(double xScale = 1, double yScale = 1) {
        return DrawUtility::newButton(layer, "button_ok.png", 320, 500, xScale, yScale, [this](DrawUtility::Button& b) {
            ++actions;
            actedWith = &b;
        });
    }
    // Dispatches straight into the input system instead of queueing for the next frame, so a test
    // can check the button right after the call without a step. The id tells fingers apart; the
    // result says whether something handled the touch.
    bool touch(TouchPhase phase, double x, double y, int id = 1) {
        return rt.input().dispatchTouch(phase, x, y, id, 0);
    }
    void tap(double x, double y) {
        touch(TouchPhase::Began, x, y);
        touch(TouchPhase::Ended, x, y);
    }
};

// EXPECT_NE marks the test as failed but lets it run on, so a missing node must still yield a
// valid reference. The fallback is static because a local node would be gone once the function
// returned.
const engine::display::Node& nodeOf(const engine::DisplayObject& o) {
    const auto* n = o.node();
    EXPECT_NE(n, nullptr);
    static engine::display::Node empty;
    return n ? *n : empty;
}
}  // namespace

// A cancelled touch counts as a release here: both ways of ending a press run the action once and
// restore the scale.
TEST_F(DrawUtilityTest, AButtonShrinksWhilePressedAndActsOnRelease) {
    for (TouchPhase end : {TouchPhase::Ended, TouchPhase::Cancelled}) {
        // Both rounds share one fixture, so the count from the first has to be cleared.
        actions = 0;
        auto b = button();
        EXPECT_EQ(nodeOf(b->group.child(0)).imageName, "images/button_ok.png");
        EXPECT_TRUE(touch(TouchPhase::Began, 320, 500));
        EXPECT_TRUE(b->isFocus);
        EXPECT_DOUBLE_EQ(b->group.xScale(), 0.95);
        EXPECT_DOUBLE_EQ(b->group.yScale(), 0.95);
        // The press ties touch id 1 to the button's group, which is how the button goes on
        // following that finger after the Began.
        EXPECT_EQ(rt.input().focusOf(1), b->group.id());
        EXPECT_EQ(actions, 0);
        touch(TouchPhase::Moved, 321, 501);
        EXPECT_TRUE(b->isFocus);
        touch(end, 321, 501);
        EXPECT_EQ(actions, 1);
        EXPECT_EQ(actedWith, b.get());
        EXPECT_FALSE(b->isFocus);
        EXPECT_DOUBLE_EQ(b->group.xScale(), 1);
        EXPECT_DOUBLE_EQ(b->group.yScale(), 1);
        // Takes this round's button off the layer, so that the next round's button is the sole one
        // under the finger.
        b->group.removeSelf();
    }
}

TEST_F(DrawUtilityTest, APressThatLeftTheButtonCallsNothingEvenWhenItComesBack) {
    auto b = button();
    // The bounds below are read after this press, while the group is scaled to 0.95, so the edge
    // under test is that of the shrunken button and not of the resting one.
    touch(TouchPhase::Began, 320, 500);
    // The edge of the pressed button's bounds still counts as inside.
    const auto pressed = b->group.contentBounds();
    touch(TouchPhase::Moved, pressed.xMax, 500);
    EXPECT_TRUE(b->isFocus);
    // One unit past the edge gives up the press at once: the flag, the scale and the input focus
    // are all reset on the move, before the finger lifts.
    touch(TouchPhase::Moved, pressed.xMax + 1, 500);
    EXPECT_FALSE(b->isFocus);
    EXPECT_DOUBLE_EQ(b->group.xScale(), 1);
    EXPECT_TRUE(rt.input().focusOf(1).isNull());
    touch(TouchPhase::Moved, 320, 500);  // back on it
    touch(TouchPhase::Ended, 320, 500);
    EXPECT_EQ(actions, 0);
    EXPECT_DOUBLE_EQ(b->group.xScale(), 1);

    // A touch that began elsewhere and ends on the button does nothing either.
    touch(TouchPhase::Began, 20, 20);
    // Sliding onto the button does not start a press. It takes a Began on the button itself, so
    // the release that follows finds nothing to act on.
    touch(TouchPhase::Moved, 320, 500);
    touch(TouchPhase::Ended, 320, 500);
    EXPECT_EQ(actions, 0);
    EXPECT_DOUBLE_EQ(b->group.xScale(), 1);
}

TEST_F(DrawUtilityTest, ADisabledButtonLetsTheTapFallThrough) {
    // Created before the button, so it lies beneath it. It covers 120 to 520 across and 300 to 700
    // down, which includes the tapped point, and records whatever the button lets through.
    auto below = engine::display::newRect(layer, 320, 500, 400, 400);
    std::vector<TouchPhase> belowGot;
    below.setTouchHandler([&](const engine::TouchEvent& e) {
        belowGot.push_back(e.phase);
        return true;
    });
    auto b = button();
    b->setEnabled(false);
    tap(320, 500);
    EXPECT_EQ(belowGot, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
    EXPECT_EQ(actions, 0);
    EXPECT_DOUBLE_EQ(b->group.xScale(), 1);

    b->setEnabled(true);
    belowGot.clear();
    tap(320, 500);
    EXPECT_TRUE(belowGot.empty());
    EXPECT_EQ(actions, 1);
}

TEST_F(DrawUtilityTest, AButtonDisabledDuringAPressDoesNotActAndGetsItsScaleBack) {
    auto b = button();
    touch(TouchPhase::Began, 320, 500);
    // Disabling in mid-press voids the press. The checks come after the release, so they fix the
    // final state but not whether the scale returns on disabling or on release.
    b->setEnabled(false);
    touch(TouchPhase::Ended, 320, 500);
    EXPECT_EQ(actions, 0);
    EXPECT_FALSE(b->isFocus);
    EXPECT_DOUBLE_EQ(b->group.xScale(), 1);
    b->setEnabled(true);
    tap(320, 500);
    EXPECT_EQ(actions, 1);

    // Enabled again before the touch ends: that press stays void.
    touch(TouchPhase::Began, 320, 500);
    b->setEnabled(false);
    // The button is enabled by the time the finger lifts, so a check of the enabled state at
    // release would not be enough: disabling has to cancel the press itself. The next full tap
    // takes the count from 1 to 2.
    b->setEnabled(true);
    touch(TouchPhase::Ended, 320, 500);
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(b->isFocus);
    EXPECT_DOUBLE_EQ(b->group.xScale(), 1);
    tap(320, 500);
    EXPECT_EQ(actions, 2);
}

TEST_F(DrawUtilityTest, AMirroredButtonWidensWhilePressed) {
    auto b = button(-0.86, 0.86);
    touch(TouchPhase::Began, 320, 500);
    // The press subtracts 0.05 from each scale instead of multiplying by 0.95. For x, -0.86 - 0.05
    // = -0.91, which is further from zero and so wider; for y, 0.86 - 0.05 = 0.81, which is
    // smaller.
    EXPECT_DOUBLE_EQ(b->group.xScale(), -0.91);
    EXPECT_DOUBLE_EQ(b->group.yScale(), 0.81);
    touch(TouchPhase::Ended, 320, 500);
    // The tolerance leaves room for rounding, since taking 0.05 off a double and adding it back
    // need not give exactly the same value.
    EXPECT_NEAR(b->group.xScale(), -0.86, 1e-12);
    EXPECT_NEAR(b->group.yScale(), 0.86, 1e-12);
    EXPECT_EQ(actions, 1);
}

TEST_F(DrawUtilityTest, ASecondFingerDoesNotDisturbAPress) {
    auto b = button();
    touch(TouchPhase::Began, 320, 500, 1);
    // If the second finger started a press of its own, the scale would drop again to 0.90.
    touch(TouchPhase::Began, 320, 500, 2);
    EXPECT_DOUBLE_EQ(b->group.xScale(), 0.95);
    // The press belongs to finger 1, so lifting finger 2 neither acts nor ends it.
    touch(TouchPhase::Ended, 320, 500, 2);
    EXPECT_EQ(actions, 0);
    touch(TouchPhase::Ended, 320, 500, 1);
    EXPECT_EQ(actions, 1);
    EXPECT_DOUBLE_EQ(b->group.xScale(), 1);
}

TEST_F(DrawUtilityTest, AnActionMayRemoveItsOwnButton) {
    DrawUtility::ButtonPtr b = DrawUtility::newButton(layer, "button_ok.png", 320, 500, 1, 1,
                                                      [&](DrawUtility::Button& self) {
                                                          self.group.removeSelf();
                                                          ++actions;
                                                      });
    std::weak_ptr<DrawUtility::Button> weak = b;
    b.reset();  // only the group's handler holds it now
    // The action removes the group whose touch handler is still running. It then increments
    // through its own capture, so both the callable and the button must outlive the removal until
    // the call returns.
    tap(320, 500);
    EXPECT_EQ(actions, 1);
    rt.step();  // the removed node's data (and its handler) is collected at the frame's end
    // Expiry proves that no reference cycle keeps the button alive, for example an action or
    // handler stored in the button that owns it.
    EXPECT_TRUE(weak.expired());
}

TEST_F(DrawUtilityTest, BlockersSwallowEveryTouchEvenWhenTransparentOrHidden) {
    auto b = button();
    // Added after the button in the same layer, so it lies on top and gets the touches first.
    auto blocker = DrawUtility::createBlocker(layer, 0);
    const auto box = blocker.contentBounds();
    EXPECT_DOUBLE_EQ(box.xMin, 0);
    EXPECT_DOUBLE_EQ(box.yMin, 0);
    EXPECT_DOUBLE_EQ(box.xMax, rt.screen().contentWidth);
    EXPECT_DOUBLE_EQ(box.yMax, rt.screen().contentHeight);
    EXPECT_EQ(nodeOf(blocker).fill, engine::display::Color::rgb(0, 0, 0));

    EXPECT_TRUE(touch(TouchPhase::Began, 320, 500));
    EXPECT_TRUE(touch(TouchPhase::Ended, 320, 500));
    EXPECT_EQ(actions, 0);
    EXPECT_FALSE(b->isFocus);
    // Hiding the blocker does not let touches through. To make the button reachable again the
    // blocker has to be removed, as the last tap shows.
    blocker.setVisible(false);
    tap(320, 500);
    EXPECT_EQ(actions, 0);
    blocker.removeSelf();
    tap(320, 500);
    EXPECT_EQ(actions, 1);
}

TEST_F(DrawUtilityTest, ABlockerWithXYIsCentredOnThatPointOfItsParent) {
    auto panel = engine::display::newGroup(layer);
    panel.setPosition(320, rt.screen().contentHeight / 2);
    // The last two arguments are in the panel's coordinates, so (0, 0) puts the centre at the
    // panel's own position. With the centre at x 320, a left edge of 0 means a width of 640.
    auto blocker = DrawUtility::createBlockerWithXY(panel, 0.58, 0, 0);
    const auto box = blocker.contentBounds();
    EXPECT_DOUBLE_EQ(box.xMin, 0);
    EXPECT_DOUBLE_EQ(box.yMax, rt.screen().contentHeight);
    EXPECT_DOUBLE_EQ(blocker.alpha(), 0.58);
}

// Does without the fixture because each case needs a runtime of its own platform. The simulator
// shares the iOS font name.
TEST(DrawUtilityFonts, TheFontFollowsThePlatform) {
    struct Case {
        engine::Platform platform;
        const char* font;
    };
    for (const Case c : {Case{engine::Platform::Android, "HuiFontP109"}, Case{engine::Platform::IOS, "HuiFontP"},
                         Case{engine::Platform::Simulator, "HuiFontP"}}) {
        engine::Runtime rt(onPlatform(c.platform));
        engine::Runtime::Scope scope(rt);
        auto t = DrawUtility::newText({}, "x", 0, 0, 20);
        EXPECT_EQ(nodeOf(t).font, c.font);
    }
}

TEST_F(DrawUtilityTest, PlainTexts) {
    // A missing string becomes a single space, not an empty text.
    auto missing = DrawUtility::newText(layer, std::nullopt, 10, 20, 30);
    EXPECT_EQ(missing.text(), " ");
    EXPECT_DOUBLE_EQ(nodeOf(missing).fontSize, 30);
    EXPECT_EQ(nodeOf(missing).fill, engine::display::Color::rgb(1, 1, 1));
    EXPECT_DOUBLE_EQ(missing.anchorX(), 0.5);
    // With anchor 0 the given x is the left edge, hence xMin 10; the default of 0.5 would centre
    // the text on it.
    auto left = DrawUtility::newText(layer, "left", 10, 20, 30, 0);
    EXPECT_DOUBLE_EQ(left.anchorX(), 0);
    EXPECT_DOUBLE_EQ(left.contentBounds().xMin, 10);
}

TEST_F(DrawUtilityTest, TextWithShadowColoursOnlyItsFrontText) {
    // Numbers are accepted as well as strings and print without padding: 12 gives "12" and 2.5
    // gives "2.5". The position goes to the group, while the shadow sits 3 units right and down
    // inside it.
    auto t = DrawUtility::newTextWithShadow(layer, 12, 100, 200, 40, 0);
    EXPECT_EQ(t.front.text(), "12");
    EXPECT_EQ(t.shadow.text(), "12");
    EXPECT_EQ(DrawUtility::newTextWithShadow(layer, 2.5, 0, 0, 40).front.text(), "2.5");
    EXPECT_DOUBLE_EQ(t.group.x(), 100);
    EXPECT_DOUBLE_EQ(t.shadow.x(), 3);
    EXPECT_DOUBLE_EQ(t.shadow.y(), 3);
    EXPECT_DOUBLE_EQ(t.shadow.anchorX(), 0);
    EXPECT_DOUBLE_EQ(t.front.anchorX(), 0);
    // The front text lies above the shadow.
    EXPECT_EQ(t.group.child(1), t.front);

    const auto shadowColour = engine::display::Color::rgb(0, 0, 0, 0.2);
    EXPECT_EQ(nodeOf(t.shadow).fill, shadowColour);
    t.setFillColor(255, 0, 0);  // 255 counts as 1
    EXPECT_EQ(nodeOf(t.front).fill, engine::display::Color::rgb(1, 0, 0));
    EXPECT_EQ(nodeOf(t.shadow).fill, shadowColour);
    // Both texts have to change together, or the old shadow would show behind the new front text.
    t.setText("LV 3");
    EXPECT_EQ(t.front.text(), "LV 3");
    EXPECT_EQ(t.shadow.text(), "LV 3");
}

TEST_F(DrawUtilityTest, TextLinesAreCentredOnTheirPosition) {
    struct Case {
        std::string text;
        std::vector<double> ys;
    };
    // Line i of n lies at (i - (n - 1) / 2) * 30 from the group's centre. For two lines that is
    // -0.5 * 30 = -15 and 0.5 * 30 = 15; for three it is -30, 0 and 30.
    const Case cases[] = {
        {"one", {0}},
        {"a\nb", {-15, 15}},
        {"a\nb\nc", {-30, 0, 30}},
        {"a\n\nb", {-30, 0, 30}},  // the empty line keeps its place
    };
    for (const auto& c : cases) {
        for (bool shadow : {false, true}) {
            auto tl = DrawUtility::newTextLine(layer, c.text, 320, 400, 30, 30, {.isShadow = shadow});
            EXPECT_DOUBLE_EQ(tl.group.x(), 320);
            EXPECT_DOUBLE_EQ(tl.group.y(), 400);
            // These two checks are ASSERTs because the code after them relies on both: the loop
            // indexes texts by the expected count, and std::get throws if the variant holds the
            // other type.
            ASSERT_EQ(tl.texts.size(), c.ys.size()) << c.text;
            for (std::size_t i = 0; i < c.ys.size(); ++i) {
                const auto& line = tl.texts[i];
                ASSERT_EQ(std::holds_alternative<DrawUtility::TextWithShadow>(line), shadow);
                const engine::DisplayObject placed =
                    shadow ? std::get<DrawUtility::TextWithShadow>(line).group : std::get<engine::DisplayObject>(line);
                EXPECT_DOUBLE_EQ(placed.x(), 0);
                EXPECT_DOUBLE_EQ(placed.y(), c.ys[i]) << c.text << " line " << i;
            }
        }
    }
}

TEST_F(DrawUtilityTest, TextLineSetFillColorColoursEveryLine) {
    for (bool shadow : {false, true}) {
        auto tl = DrawUtility::newTextLine(layer, "a\nb", 0, 0, 30, 30, {.isShadow = shadow});
        // Black differs from the default white, so an uncoloured line would show up. The shadows
        // are black too, but keep their alpha of 0.2.
        tl.setFillColor(0, 0, 0);
        for (const auto& line : tl.texts) {
            if (shadow) {
                const auto& ts = std::get<DrawUtility::TextWithShadow>(line);
                EXPECT_EQ(nodeOf(ts.front).fill, engine::display::Color::rgb(0, 0, 0));
                EXPECT_EQ(nodeOf(ts.shadow).fill, engine::display::Color::rgb(0, 0, 0, 0.2));
            } else {
                EXPECT_EQ(nodeOf(std::get<engine::DisplayObject>(line)).fill, engine::display::Color::rgb(0, 0, 0));
            }
        }
    }
}

TEST_F(DrawUtilityTest, ButtonVariantsAndImages) {
    // The kind is put into the icon's file name, so "close" gives button_kind_close.png, drawn
    // over the common round background.
    auto circle = DrawUtility::newCircleButton(layer, "close", 100, 100, 1, 1, {});
    ASSERT_EQ(circle->group.numChildren(), 2u);
    EXPECT_EQ(nodeOf(circle->group.child(0)).imageName, "images/button_true.png");
    EXPECT_EQ(nodeOf(circle->group.child(1)).imageName, "images/button_kind_close.png");

    // After the two scales come the text's offset inside the group (0, 5) and its font size, 50.
    auto text = DrawUtility::newTextButton(layer, "mydialog_button_black.png", "OK", 320, 700, 1, 0.8, 0, 5, 50, {});
    EXPECT_DOUBLE_EQ(text->group.yScale(), 0.8);
    EXPECT_EQ(text->text.text(), "OK");
    EXPECT_EQ(text->text.parent(), text->group);
    EXPECT_DOUBLE_EQ(text->text.y(), 5);
    EXPECT_DOUBLE_EQ(nodeOf(text->text).fontSize, 50);
    text->text.setText("通信中...");
    EXPECT_EQ(text->text.text(), "通信中...");

    auto image = DrawUtility::newImage(layer, "item_score.png", 10, 20);
    EXPECT_EQ(nodeOf(image).imageName, "images/item_score.png");
    EXPECT_DOUBLE_EQ(image.xScale(), 1);
    EXPECT_DOUBLE_EQ(DrawUtility::newImage(layer, "item_score.png", 0, 0, 0.25, 0.5).yScale(), 0.5);
}

TEST_F(DrawUtilityTest, RoundRectDoubleIsAWhiteFaceWithABlackRim) {
    auto g = DrawUtility::newRoudRectDouble(layer, 320, 200, 500, 93, 15);
    EXPECT_DOUBLE_EQ(g.x(), 320);
    ASSERT_EQ(g.numChildren(), 2u);
    const auto& rim = nodeOf(g.child(0));
    const auto& face = nodeOf(g.child(1));
    EXPECT_EQ(rim.kind, engine::display::Kind::RoundedRect);
    EXPECT_EQ(rim.fill, engine::display::Color::rgb(0, 0, 0));
    EXPECT_DOUBLE_EQ(rim.width, 500);
    EXPECT_DOUBLE_EQ(rim.height, 93);
    EXPECT_EQ(face.fill, engine::display::Color::rgb(1, 1, 1));
    // The face is drawn over the rim and is 10 smaller each way, 500 - 10 = 490 and 93 - 10 = 83.
    // Being centred, it leaves 5 units of black on every side.
    EXPECT_DOUBLE_EQ(face.width, 490);
    EXPECT_DOUBLE_EQ(face.height, 83);
    EXPECT_DOUBLE_EQ(face.cornerRadius, 15);
    EXPECT_DOUBLE_EQ(face.x, 0);
}
