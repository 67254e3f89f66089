// The swept list: what the camera has passed goes (gems and signs at the left edge, the rest
// 200 px beyond it), ceiling spikes fall as they come near, entries removed elsewhere leave the
// list, and every entry enters the piece hash.
#include <gtest/gtest.h>

#include <vector>

#include "CourseTestSupport.hpp"
#include "Script/Data/PhysicsConst.hpp"
#include "Script/Manager/Course/CourseObjects.hpp"

using namespace course_test;
using engine::DisplayObject;

namespace {

class CourseObjectsTest : public CourseTest {};

}  // namespace

TEST_F(CourseObjectsTest, SweepRemovesGemsAndSignsAtTheLeftEdgeAndOthersTwoHundredBeyond) {
    struct Case {
        Attr attr;
        Attr2 attr2;
        double limit;  // screen x of the right edge below which the object goes
    };
    const Case cases[] = {
        {Attr::ItemScore, Attr2::Normal, 0},
        {Attr::ItemScore, Attr2::Big, 0},
        {Attr::Item, Attr2::None, 0},
        {Attr::JumpRamp, Attr2::None, -200},
        {Attr::Ground, Attr2::Bird, -200},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.attr) * 100 + static_cast<int>(k.attr2));
        world->group.setX(0);
        LoopManager loops;
        CourseObjects objects(rt, loops);
        // Two objects 2 px apart: after the move one right edge is 1 px left of the limit, the
        // other 1 px right of it.
        std::vector<DisplayObject> groups;
        for (int i = 0; i < 2; ++i) {
            CourseObject o;
            o.attr = k.attr;
            o.attr2 = k.attr2;
            if (k.attr == Attr::Item) {
                o.itemGroup = engine::display::newGroup(world->courseLayer);
                o.object = engine::display::newRect(o.itemGroup, 1000 + 2 * i, -50, 20, 20);
                groups.push_back(o.itemGroup);
            } else {
                o.object = engine::display::newRect(world->courseLayer, 1000 + 2 * i, -50, 20, 20);
            }
            objects.add(o);
        }
        const DisplayObject first = objects.list()[0].object;
        const DisplayObject second = objects.list()[1].object;
        world->group.setX(k.limit - 1 - first.contentBounds().xMax);
        objects.sweep(player->object());
        EXPECT_FALSE(first.isValid());
        EXPECT_TRUE(second.isValid());
        ASSERT_EQ(objects.list().size(), 1u);
        EXPECT_EQ(objects.list()[0].object, second);
        if (k.attr == Attr::Item) {
            EXPECT_FALSE(groups[0].isValid());
            EXPECT_TRUE(groups[1].isValid());
        }
    }
}

TEST_F(CourseObjectsTest, SweepDropsEntriesRemovedElsewhereAndLetsDropSpikesFallNearTheScreen) {
    LoopManager loops;
    CourseObjects objects(rt, loops);
    // A ceiling spike as the ceiling builder makes it: a static box under a level ceiling piece.
    CourseObject spike;
    spike.object = engine::display::newRect(world->courseLayer, 700, -200, 20, 30);
    spike.attr = Attr::Ground;
    spike.attr2 = Attr2::Drop;
    spike.isTrap = true;
    engine::physics::BodyDef def;
    def.type = engine::physics::BodyType::Static;
    def.fixtures.push_back(engine::physics::FixtureDef::box(20, 30).with(0.5, 1, 0, PhysicsConst::NORMAL_FILTER));
    spike.body = rt.physics().addBody(spike.object.id(), def);
    objects.add(spike);
    const DisplayObject picture = objects.list()[0].object;
    EXPECT_EQ(rt.physics().mass(objects.list()[0].body), 0);  // static
    // Right edge 1 px right of screen x 550: still a trap; 1 px left of it: it falls.
    world->group.setX(551 - picture.contentBounds().xMax);
    objects.sweep({});
    EXPECT_TRUE(objects.list()[0].isTrap);
    world->group.setX(world->group.x() - 2);
    objects.sweep({});
    ASSERT_EQ(objects.list().size(), 1u);
    EXPECT_FALSE(objects.list()[0].isTrap);
    EXPECT_GT(rt.physics().mass(objects.list()[0].body), 0);  // dynamic now
    const double y0 = picture.y();
    stepFrames(30);
    EXPECT_GT(picture.y(), y0);  // it falls

    // An entry whose picture went with something else leaves the list.
    picture.removeSelf();
    objects.sweep({});
    EXPECT_TRUE(objects.list().empty());
}

TEST_F(CourseObjectsTest, EveryEntryAndPieceChangesTheHashButSceneryDoesNot) {
    LoopManager loops;
    CourseObjects objects(rt, loops);
    const std::uint64_t empty = objects.hash();
    objects.addScenery(engine::display::newRect(world->courseLayer, 0, 0, 10, 10));
    EXPECT_EQ(objects.hash(), empty);
    CourseObject gem;
    gem.object = engine::display::newRect(world->courseLayer, 10, 0, 10, 10);
    gem.attr = Attr::ItemScore;
    objects.add(gem);
    const std::uint64_t withGem = objects.hash();
    EXPECT_NE(withGem, empty);
    GroundPiece piece;
    piece.x2 = 100;
    objects.hashPiece(piece);
    EXPECT_NE(objects.hash(), withGem);
}
