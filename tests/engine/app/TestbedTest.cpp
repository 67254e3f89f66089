// The test bed's registry and the engine scenarios, run headless in-process.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/app/Testbed.hpp"
#include "engine/tween/Easing.hpp"

namespace engine::app {
namespace {

class AppTestbed : public ::testing::Test {
protected:
    AppTestbed() : m_rt(RuntimeConfig{}), m_scope(m_rt) { registerEngineScenarios(); }

    void start(const std::string& scenario) {
        ASSERT_TRUE(runScenario(m_rt, scenario));
        m_rt.post(QueuedSystem{SystemEvent{SystemEventType::ApplicationStart, nullptr}});
        m_rt.step();
        ASSERT_EQ(m_rt.scenes().currentSceneName(), "Testbed." + scenario);
    }

    void touch(TouchPhase phase, double x, double y) {
        m_rt.post(QueuedTouch{phase, x, y, 1});
        m_rt.step();
    }
    void tap(double x, double y) {
        touch(TouchPhase::Began, x, y);
        touch(TouchPhase::Ended, x, y);
    }

    const display::Node* named(const std::string& name) {
        const display::Node* found = nullptr;
        m_rt.display().forEachNode([&](display::Node& n) {
            if (n.name == name) found = &n;
        });
        return found;
    }
    std::string textOf(const std::string& name) {
        const auto* n = named(name);
        return n ? n->text : "<missing " + name + ">";
    }
    int count(display::Kind kind) {
        int c = 0;
        m_rt.display().forEachNode([&](display::Node& n) { c += n.kind == kind; });
        return c;
    }

    Runtime m_rt;
    Runtime::Scope m_scope;
};

TEST_F(AppTestbed, RegistryListsTheEngineScenariosOnce) {
    registerEngineScenarios();  // a second call changes nothing
    const auto names = scenarioNames();
    for (const char* n : {"images", "text", "touch", "tweens"})
        EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_FALSE(hasScenario("no such scenario"));
    EXPECT_FALSE(runScenario(m_rt, "no such scenario"));
}

TEST_F(AppTestbed, TouchBoxesCountPressesAndPassThrough) {
    start("touch");
    const double h = m_rt.screen().contentHeight;
    tap(130, 200);
    tap(130, 200);
    tap(510, 200);
    EXPECT_EQ(textOf("A count"), "A 2");
    EXPECT_EQ(textOf("B count"), "B 0");
    EXPECT_EQ(textOf("C count"), "C 1");
    EXPECT_EQ(textOf("status"), "C ended (510, 200) touch 1");

    // The pass-through box passes the touch to the consuming box below it.
    tap(320, h * 0.72);
    EXPECT_EQ(textOf("pass count"), "pass 1");
    EXPECT_EQ(textOf("consume count"), "consume 1");
    // Outside the pass-through box only the consuming one sees it.
    tap(140, h * 0.72);
    EXPECT_EQ(textOf("pass count"), "pass 1");
    EXPECT_EQ(textOf("consume count"), "consume 2");
}

TEST_F(AppTestbed, PressedBoxKeepsItsTouchWhenTheFingerLeaves) {
    start("touch");
    touch(TouchPhase::Began, 130, 200);
    ASSERT_NE(named("A"), nullptr);
    EXPECT_FLOAT_EQ(named("A")->fill.a, 1.0f);
    // Ending over B: A has the focus, so A sees the end and B counts nothing.
    touch(TouchPhase::Ended, 320, 200);
    EXPECT_FLOAT_EQ(named("A")->fill.a, 0.35f);
    EXPECT_EQ(textOf("B count"), "B 0");
}

TEST_F(AppTestbed, DragBoxFollowsTheFingerWithItsGrip) {
    start("touch");
    touch(TouchPhase::Began, 330, 480);   // 10 right of and 10 below the centre (320, 470)
    touch(TouchPhase::Moved, 100, 700);   // far outside the box: the focus keeps it
    touch(TouchPhase::Moved, 200, 650);
    const auto* drag = named("drag");
    ASSERT_NE(drag, nullptr);
    EXPECT_DOUBLE_EQ(drag->x, 190);
    EXPECT_DOUBLE_EQ(drag->y, 640);
    touch(TouchPhase::Ended, 200, 650);
    EXPECT_TRUE(m_rt.input().focusOf(1).isNull());
    EXPECT_EQ(textOf("status"), "drag ended (200, 650) touch 1");
}

TEST_F(AppTestbed, TweenGalleryMovesOneBoxPerEasingBackAndForth) {
    start("tweens");
    int n = 0;
    const char* const* names = easing::allNames(&n);
    ASSERT_GT(n, 0);
    for (int i = 0; i < n; ++i) {
        ASSERT_NE(named(names[i]), nullptr) << names[i];
        EXPECT_NE(named(std::string("label ") + names[i]), nullptr) << names[i];
    }
    const double startX = named("linear")->x;
    auto stepX = [&](int frames) {
        for (int i = 0; i < frames; ++i) m_rt.step();
        return named("linear")->x;
    };
    // A leg takes 2 s (120 frames at 60 fps): going across for the first 120, back after.
    const double across1 = stepX(60);
    const double across2 = stepX(1);
    const double back1 = stepX(90);
    const double back2 = stepX(1);
    EXPECT_GT(across1, startX);
    EXPECT_GT(across2, across1);
    EXPECT_LT(back2, back1);
    EXPECT_GT(back2, startX);
    EXPECT_EQ(m_rt.tweens().liveCount(), static_cast<std::size_t>(n));
}

TEST_F(AppTestbed, TextAndImageScenesBuildTheirSamples) {
    start("text");
    for (const char* font : {"HuiFontP", "HuiFontP109"}) {
        const auto* lines = named(std::string(font) + " lines");
        const auto* wrapped = named(std::string(font) + " wrapped");
        ASSERT_NE(lines, nullptr) << font;
        ASSERT_NE(wrapped, nullptr) << font;
        EXPECT_EQ(lines->font, font);
        EXPECT_NE(lines->text.find('\n'), std::string::npos);
        EXPECT_GT(wrapped->wrapWidth, 0);
    }

    // One runtime can go from one scenario's scene to another's.
    m_rt.scenes().setRecycleOnSceneChange(true);
    ASSERT_TRUE(runScenario(m_rt, "images"));
    m_rt.step();
    EXPECT_EQ(m_rt.scenes().currentSceneName(), "Testbed.images");
    // Sized, rotated and mirrored pictures, three each, and three frames of one sheet.
    EXPECT_EQ(count(display::Kind::Image), 9);
    EXPECT_EQ(count(display::Kind::Sprite), 3);
    EXPECT_EQ(textOf("label 160 x 60"), "160 x 60");
    EXPECT_EQ(textOf("label x mirrored"), "x mirrored");
    EXPECT_EQ(named("HuiFontP lines"), nullptr);  // the text scene was discarded
}

}  // namespace
}  // namespace engine::app
