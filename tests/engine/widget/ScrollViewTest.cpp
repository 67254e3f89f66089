// The scroll view through the input script: a drag with momentum that runs to the end and
// bounces back to it, scrollToPosition and its completion, the focus hand-over of a child after
// more than 10 units, clipping of touches and of the picture.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Script.hpp"
#include "engine/backend/sdl/Renderer.hpp"
#include "engine/widget/ScrollView.hpp"

using namespace engine;
using engine::widget::ScrollView;
using engine::widget::ScrollViewOptions;

namespace {

struct Fixture {
    Runtime rt{RuntimeConfig{}};
    Runtime::Scope scope{rt};
    long long frame = 0;

    void play(const std::string& text, int extra = 1) {
        auto parsed = app::Script::parse(text);
        ASSERT_TRUE(parsed.script) << parsed.error;
        const long long last = parsed.script->lastFrame() + extra;
        while (frame < last) {
            ++frame;
            parsed.script->postFrame(rt, frame);
            rt.step();
        }
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i, ++frame) rt.step();
    }
};

// A vertical view of 200 × 100 at (100, 100) over a content 800 high (it scrolls to -700).
ScrollViewOptions vertical() {
    ScrollViewOptions o;
    o.left = 100;
    o.top = 100;
    o.width = 200;
    o.height = 100;
    o.horizontalScroll = false;
    o.scrollHeight = 800;
    return o;
}

}  // namespace

TEST(ScrollView, AFlickScrollsOnWithMomentumToTheEndAndSettlesThere) {
    Fixture fx;
    ScrollView sv(fx.rt, DisplayObject(), vertical());
    fx.play("1 touch began 150 195\n2 touch moved 150 145\n3 touch moved 150 95\n4 touch moved 150 45\n"
            "4 touch ended 150 45\n", 0);
    const double released = sv.contentPosition().y;
    EXPECT_DOUBLE_EQ(released, -150);  // the drag itself: the finger moved 150 up
    EXPECT_EQ(sv.contentPosition().x, 0);
    fx.steps(5);
    EXPECT_LT(sv.contentPosition().y, released - 100);  // momentum carries it on
    EXPECT_TRUE(sv.isMoving());
    double lowest = 0;
    for (int i = 0; i < 600 && sv.isMoving(); ++i) {
        fx.steps(1);
        lowest = std::min(lowest, sv.contentPosition().y);
    }
    EXPECT_FALSE(sv.isMoving());
    EXPECT_LT(lowest, -700);                          // it ran past the end ...
    EXPECT_DOUBLE_EQ(sv.contentPosition().y, -700);  // ... and bounced back onto it
}

TEST(ScrollView, WithoutBounceADragStopsAtTheEdge) {
    Fixture fx;
    ScrollViewOptions o = vertical();
    o.bounce = false;
    ScrollView sv(fx.rt, DisplayObject(), o);
    fx.play("1 touch began 150 110\n2 touch moved 150 160\n3 touch moved 150 190\n4 touch ended 150 190\n", 0);
    EXPECT_EQ(sv.contentPosition().y, 0);
    fx.steps(60);
    EXPECT_EQ(sv.contentPosition().y, 0);
    EXPECT_FALSE(sv.isMoving());
}

TEST(ScrollView, ScrollToPositionArrivesInItsTimeAndThenCompletes) {
    Fixture fx;
    ScrollView sv(fx.rt, DisplayObject(), vertical());
    int completions = 0;
    sv.scrollToPosition(std::nullopt, -300, 500, [&] { ++completions; });
    fx.steps(29);  // 483 ms at 60 fps
    EXPECT_EQ(completions, 0);
    EXPECT_GT(sv.contentPosition().y, -300);
    EXPECT_LT(sv.contentPosition().y, -250);
    fx.steps(1);  // 500 ms
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(sv.contentPosition().y, -300);
    fx.steps(30);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(sv.isMoving());

    // A position past an edge is kept (a strip centred on its first item), and a drag that starts
    // during a scroll stops it without its completion.
    sv.scrollToPosition(std::nullopt, 50, 1000, [&] { ++completions; });
    fx.steps(30);
    EXPECT_GT(sv.contentPosition().y, 0);
    fx.play("91 touch began 150 150\n92 touch ended 150 150\n", 0);
    fx.steps(120);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(sv.contentPosition().y, 0);  // the overshoot sprang back after the drag
}

TEST(ScrollView, AChildHandsItsTouchOverOnlyAfterMoreThanTenUnits) {
    struct Case {
        const char* moves;
        bool handedOver;
        bool tapped;
    };
    const Case cases[] = {
        {"2 touch moved 150 141\n6 touch ended 150 141\n", false, true},  // 9 units
        {"2 touch moved 150 140\n6 touch ended 150 140\n", false, true},  // 10 units: not more than 10
        {"2 touch moved 175 150\n6 touch ended 175 150\n", false, true},  // across a vertical view
        {"2 touch moved 150 139\n5 touch moved 150 120\n6 touch ended 150 120\n", true, false},  // 11 units
        {"2 touch moved 150 145\n3 touch moved 150 160.5\n5 touch moved 150 120\n6 touch ended 150 120\n", true,
         false},  // 10.5 units down, in two moves
    };
    for (const Case& c : cases) {
        Fixture fx;
        ScrollView sv(fx.rt, DisplayObject(), vertical());
        auto button = display::newRect(sv.content(), 50, 50, 100, 60);
        int taps = 0;
        bool handed = false;
        button.setTouchHandler([&](const TouchEvent& e) {
            if (e.phase == TouchPhase::Began) fx.rt.input().setFocus(button.id(), e.id);
            if (e.phase == TouchPhase::Moved && ScrollView::movedPastHandover(e, false, true)) {
                handed = true;
                sv.takeFocus(e);
            }
            if (e.phase == TouchPhase::Ended) ++taps;
            return true;
        });
        fx.play(std::string("1 touch began 150 150\n") + c.moves, 0);
        EXPECT_EQ(handed, c.handedOver) << c.moves;
        EXPECT_EQ(taps, c.tapped ? 1 : 0) << c.moves;
        // Once handed over the view scrolls with the finger from where it took the touch.
        if (c.handedOver) {
            EXPECT_LT(sv.contentPosition().y, -15) << c.moves;
        } else {
            EXPECT_EQ(sv.contentPosition().y, 0) << c.moves;
        }
    }
}

TEST(ScrollView, ContentOutsideTheRectangleIsNeitherTouchedNorDrawn) {
    Fixture fx;
    ScrollView sv(fx.rt, DisplayObject(), vertical());
    // A red box that reaches 60 units below the view's bottom edge (y 200).
    auto box = display::newRect(sv.content(), 100, 80, 200, 160);
    box.setFillColor(1, 0, 0);
    int touches = 0;
    box.setTouchHandler([&](const TouchEvent&) {
        ++touches;
        return true;
    });
    fx.play("1 tap 200 230\n", 1);  // on the box, outside the view
    EXPECT_EQ(touches, 0);
    fx.play("4 tap 200 190\n", 1);  // on the box, inside the view
    EXPECT_EQ(touches, 2);          // began and ended

    auto renderer = backend::Renderer::createOffscreen(fx.rt);
    ASSERT_TRUE(renderer);
    renderer->render();
    const SDL_Surface* s = renderer->surface();
    auto pixel = [&](int x, int y) {
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    };
    EXPECT_EQ(pixel(200, 190), 0xFFFF0000u);  // inside: red
    EXPECT_EQ(pixel(200, 230), 0xFF000000u);  // outside: the black the frame starts with
}
