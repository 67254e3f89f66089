// The course meets the real riders through its small interfaces: it reads the grow state when
// it builds, follows the player and reads its crash flag, places the cave darkness around it,
// breaks the gem chain behind it and ends its item model at the stretch's end metre.
#include <gtest/gtest.h>

#include "RiderTestSupport.hpp"

using namespace rider_test;

namespace {

class CourseWithRidersTest : public ::testing::Test, public RiderFixture {};

TEST_F(CourseWithRidersTest, CannonsAreBuiltLargerWhileThePlayerIsBig) {
    course->createRoad(640, 0);
    addPlayer(false);
    course->realizePieces({CoursePiece{PieceType::Cannon, 100, 0}});
    player->growForTesting();
    course->realizePieces({CoursePiece{PieceType::Cannon, 100, 0}});
    std::vector<double> scales;
    for (const CourseObject& o : course->state().courseObjects)
        if (o.attr == Attr::Cannon) scales.push_back(o.object.xScale());
    ASSERT_EQ(scales.size(), 2u);
    EXPECT_DOUBLE_EQ(scales[0], 0.5);
    EXPECT_DOUBLE_EQ(scales[1], 0.8);
}

TEST_F(CourseWithRidersTest, TheCameraFollowsThePlayerUntilItsCrash) {
    course->createRoad(5000, 0);
    addPlayer(false);
    step(rt.fps() * 2);
    const engine::display::Vec2 at = world->charaLayer.localToContent(player->x(), player->y());
    EXPECT_NEAR(at.x, 180, 8);  // placed before the physics step carries it one step on
    player->gameover();
    const double worldX = world->group.x();
    step(30);
    EXPECT_EQ(world->group.x(), worldX);
}

TEST_F(CourseWithRidersTest, TheCourseEndsTheItemModelAtItsEndMetreAndLightsTheCave) {
    course->createRoad(5000, 0);
    addPlayer(false);
    ASSERT_TRUE(settle());
    player->startModelForTesting("cave");
    step();
    const CaveLightParts parts = *player->caveLight();
    EXPECT_EQ(parts.effCaveUp.x(), 320);
    EXPECT_EQ(parts.effCaveLeft.y(), 480);
    course->stateForTesting().itemEndMetre = 10;
    GameData::scoreDistance = 10;
    step();
    EXPECT_FALSE(player->isModel());
    EXPECT_FALSE(player->caveLight());
}

TEST_F(CourseWithRidersTest, AGemLeftBehindTheRealPlayerBreaksTheChain) {
    course->createRoad(3000, 0);
    addPlayer(false);
    course->createGem(300, -200);  // out of reach above the road
    GameData::itemConnectGetNum = 7;
    ASSERT_TRUE(stepUntil([&] { return player->x() > 330; }, 240));
    step();
    EXPECT_EQ(GameData::itemConnectGetNum, 0);
}

}  // namespace
