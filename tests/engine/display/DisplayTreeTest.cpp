/*
 * Builds small display trees in a fresh runtime for each test and checks the geometry, links and
 * validity read back from them. Objects are made through free functions that take no runtime, so
 * the fixture keeps its own one active for the whole test. Most checks go through the returned
 * handles; live counts and insertions go to the runtime's display directly.
 */
#include <gtest/gtest.h>

#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"

using namespace engine;
using namespace engine::display;

namespace {
struct DisplayTreeTest : ::testing::Test {
    Runtime rt{RuntimeConfig{}};
    // Declared after the runtime because members are destroyed in reverse order: the scope ends
    // before the runtime it refers to.
    Runtime::Scope scope{rt};
};
}  // namespace

TEST_F(DisplayTreeTest, TransformsComposeThroughParents) {
    auto g = newGroup();
    g.setPosition(100, 50);
    g.setScale(2, 2);
    g.setRotation(90);  // clockwise with y down: local +x points to content +y
    auto r = newRect(g, 10, 0, 4, 2);
    // The child's origin (10, 0) is scaled to (20, 0), turned to (0, 20), then moved by the
    // group's position to (100, 70).
    const Vec2 c = r.localToContent(0, 0);
    EXPECT_NEAR(c.x, 100, 1e-9);
    EXPECT_NEAR(c.y, 70, 1e-9);
    const Vec2 back = r.contentToLocal(c.x, c.y);
    EXPECT_NEAR(back.x, 0, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
    // The 4 × 2 box, scaled 2 and turned 90°, is 4 wide and 8 high around (100, 70).
    const Bounds b = r.contentBounds();
    EXPECT_NEAR(b.width(), 4, 1e-9);
    EXPECT_NEAR(b.height(), 8, 1e-9);
    EXPECT_NEAR(b.xMin, 98, 1e-9);
    EXPECT_NEAR(b.yMin, 66, 1e-9);
}

TEST_F(DisplayTreeTest, AnchorsPlaceTheBox) {
    struct Case {
        double ax, ay, xMin, yMin;
    };
    // The expected minimum is minus the anchor times the size: for the 10 × 20 box, an anchor of
    // (0, 1) gives (0, -20).
    const Case cases[] = {{0.5, 0.5, -5, -10}, {0, 0, 0, 0}, {1, 1, -10, -20}, {0, 1, 0, -20}};
    for (const auto& c : cases) {
        auto r = newRect({}, 0, 0, 10, 20);
        r.setAnchor(c.ax, c.ay);
        EXPECT_DOUBLE_EQ(r.contentBounds().xMin, c.xMin) << c.ax << "," << c.ay;
        EXPECT_DOUBLE_EQ(r.contentBounds().yMin, c.yMin) << c.ax << "," << c.ay;
        r.removeSelf();
    }
}

TEST_F(DisplayTreeTest, RemovingAGroupRemovesItsSubtreeAndHandlesTurnStale) {
    auto g = newGroup();
    auto a = newRect(g, 0, 0, 1, 1);
    auto inner = newGroup(g);
    auto b = newCircle(inner, 0, 0, 3);
    const auto before = rt.display().liveCount();
    g.removeSelf();
    // The four are the group, its rectangle, the inner group and the circle inside that, so
    // removal has to go deeper than direct children.
    EXPECT_EQ(rt.display().liveCount(), before - 4);
    for (const auto& h : {g, a, inner, b}) EXPECT_FALSE(h.isValid());
    // Every operation on a stale handle does nothing; reads give defaults.
    b.setX(10);
    b.setFillColor(1, 0, 0);
    b.removeSelf();
    EXPECT_EQ(b.x(), 0);
    EXPECT_FALSE(b.parent().isValid());
    // A new object reusing the freed slot is not reachable through the old handle.
    auto c = newRect({}, 7, 7, 1, 1);
    EXPECT_TRUE(c.isValid());
    EXPECT_FALSE(a.isValid());
}

TEST_F(DisplayTreeTest, ColoursClampAndInsertRefusesCycles) {
    auto r = newRect({}, 0, 0, 1, 1);
    r.setFillColor(255, 0, 0.5, 2);
    EXPECT_EQ(r.node()->fill, (Color{1, 0, 0.5f, 1}));
    auto outer = newGroup();
    auto inner = newGroup(outer);
    // The outer group is already the inner one's parent, so this insertion would make it its own
    // ancestor.
    EXPECT_FALSE(rt.display().insert(inner.id(), outer.id()));
    EXPECT_TRUE(rt.display().insert(outer.id(), r.id(), 0));
    EXPECT_EQ(outer.child(0), r);
    EXPECT_EQ(outer.child(1), inner);
}

TEST_F(DisplayTreeTest, ClippedGroupBoundsStayInsideTheClip) {
    auto g = newGroup();
    g.setPosition(100, 100);
    newRect(g, 0, 0, 400, 400);
    // The clip is in the group's own coordinates, so -50 to 50 becomes 50 to 150 in content.
    // Unclipped, the centred rectangle would span -100 to 300.
    g.setClip(Bounds{-50, -50, 50, 50});
    const Bounds b = g.contentBounds();
    EXPECT_DOUBLE_EQ(b.xMin, 50);
    EXPECT_DOUBLE_EQ(b.xMax, 150);
}
