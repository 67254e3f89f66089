// The computer riders: the rival's chase rule against the player's cap, no minimum speed, the
// feelers' arc and their wall jumps, the title riders' removal at the course's end, ghost
// pictures, and the crash and dispose rules.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "RiderTestSupport.hpp"

using namespace rider_test;
using Riders::RiderKind;

namespace {

class ComputerRiderTest : public ::testing::Test, public RiderFixture {
protected:
    std::shared_ptr<Riders::ComputerRider> add(RiderKind kind, double x, double y, double spin,
                                               std::weak_ptr<Riders::Rider> target) {
        auto listener = [this](const Riders::RiderEvent& e) { computerEvents.push_back(e); };
        switch (kind) {
        case RiderKind::Dokuro: return riders->addDokuro(world, course, x, y, spin, target, 1, listener);
        case RiderKind::Friend: return riders->addFriend(world, course, x, y, spin, target, listener);
        default: return riders->addEnemy(kind, world, course, x, y, spin, target, listener);
        }
    }
    std::vector<Riders::RiderEvent> computerEvents;
};

TEST_F(ComputerRiderTest, TheRivalChangesItsCapOnlyWhereItCrossesThePlayerOnTheGround) {
    course->builders().createRoad(20000, 0);
    addPlayer(false);
    ASSERT_TRUE(settle());
    // Made ahead of the player, with its creator's cap: on its first frame on the ground it
    // takes the player's cap − 50.
    auto rival = add(RiderKind::Enemy, player->x() + 200, -12, 3000, player);
    rival->setMaxSpeed(player->maxSpeed() + 50);
    ASSERT_TRUE(stepUntil([&] { return rival->onGround(); }, 60));
    step();
    EXPECT_TRUE(rival->aheadOfTarget());
    EXPECT_EQ(rival->speedCap(), 300);
    // A later rise of the player's cap reaches the rival only at its next crossing.
    player->setMaxSpeed(420);
    step(5);
    EXPECT_EQ(rival->speedCap(), 300);
    rival->body().setPosition(player->x() - 150, -12);
    step(2);
    EXPECT_FALSE(rival->aheadOfTarget());
    EXPECT_EQ(rival->speedCap(), 470);
}

TEST_F(ComputerRiderTest, AComputerRiderGetsNoMinimumSpeed) {
    course->builders().createRoad(2000, 0);
    course->start();
    auto r = add(RiderKind::Cpu, 300, -12, 0, {});
    r->setMaxSpeed(400);
    step(rt.fps());
    EXPECT_LT(std::abs(r->velocity().x), 5);
    EXPECT_NEAR(r->x(), 300, 5);
}

struct FeelerCase {
    RiderKind kind;
    int count;
};

class FeelerTest : public ::testing::TestWithParam<FeelerCase>, public RiderFixture {};

// gtest names the cases (and CTest the tests) by this text.
void PrintTo(const FeelerCase& c, std::ostream* os) { *os << toString(c.kind) << " " << c.count << " feelers"; }

TEST_P(FeelerTest, FeelersStandOnAnArcFromAboveTheDirectionOfTravel) {
    const FeelerCase c = GetParam();
    course->builders().createRoad(640, 0);
    addPlayer(false);
    std::shared_ptr<Riders::ComputerRider> r;
    if (c.kind == RiderKind::Dokuro) r = riders->addDokuro(world, course, 300, -200, 3400, player, 7, {});
    else if (c.kind == RiderKind::Friend) r = riders->addFriend(world, course, 300, -200, 3000, player, {});
    else r = riders->addEnemy(c.kind, world, course, 300, -200, 3000, {}, {});
    r->setMaxSpeed(1000);
    r->setVelocity(400, 0);
    step();
    const engine::display::Vec2 v = r->velocity();
    ASSERT_EQ(static_cast<int>(r->feelers().size()), c.count);
    step();  // the feelers placed from the velocity read at the start of this frame
    const double radius = 20 + std::abs(v.x - 100) / 10;
    const double first = std::atan2(v.y, v.x) * 180 / std::numbers::pi - 90;
    for (int i = 0; i < c.count; i += c.count - 1) {
        const double a = (first + 10.0 * i) * std::numbers::pi / 180;
        const engine::DisplayObject f = r->feelers()[static_cast<std::size_t>(i)];
        // After the step a feeler has moved at most one step of gravity from where it stood.
        EXPECT_NEAR(f.x() - (r->x() - v.x / rt.fps()), std::cos(a) * radius, 3) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, FeelerTest,
                         ::testing::Values(FeelerCase{RiderKind::Enemy, 21}, FeelerCase{RiderKind::Cpu, 21},
                                           FeelerCase{RiderKind::Dokuro, 16}, FeelerCase{RiderKind::Friend, 18}));

TEST_F(ComputerRiderTest, FeelersPlacedEachFrameBuildUpNoSpeed) {
    course->builders().createRoad(5000, 0);
    course->start();
    auto r = add(RiderKind::Enemy, 100, -12, 1500, {});
    r->setMaxSpeed(400);
    step(rt.fps() * 5);
    for (const engine::DisplayObject& f : r->feelers()) {
        const engine::display::Vec2 v = rt.physics().linearVelocity(rt.physics().bodyOf(f.id()));
        EXPECT_LT(std::hypot(v.x, v.y), 200);  // one step of gravity and contact at most
    }
}

TEST_F(ComputerRiderTest, AStepUpAheadRaisesOneJumpPerPiece) {
    course->builders().createRoad(400, 0);
    course->builders().createRoad(0, -20);
    course->builders().createRoad(300, 0);
    course->builders().createRoad(0, -20);
    course->builders().createRoad(600, 0);
    course->start();
    // A rider without a target (a title rider would be taken away near the built course's end).
    auto r = add(RiderKind::Enemy, 100, -12, 1500, {});
    r->setMaxSpeed(400);
    int jumps = 0;
    int last = 0;
    for (int i = 0; i < rt.fps() * 4 && !r->isGameover(); ++i) {
        step();
        if (r->jumpCount() > last) ++jumps;
        last = r->jumpCount();
    }
    EXPECT_FALSE(r->isGameover());
    EXPECT_GE(jumps, 2);
    EXPECT_LE(jumps, 3);
    EXPECT_GT(r->x(), 800);
}

TEST_F(ComputerRiderTest, ATitleRiderRunningIntoTheCoursesEndVanishesCrashesAndGoes2000MsLater) {
    course->builders().createRoad(640, 0);
    addPlayer(false);
    auto r = add(RiderKind::Cpu, 200, -12, 1500, {});
    r->setMaxSpeed(400);
    ASSERT_TRUE(stepUntil([&] { return r->isGameover(); }, 600));
    ASSERT_EQ(computerEvents.size(), 1u);
    EXPECT_EQ(computerEvents[0].charaType, "cpu");
    EXPECT_GT(r->y(), 9000);  // moved away in the same frame it crashed
    stepMs(1950);
    EXPECT_FALSE(r->isDisposed());
    stepMs(100);
    EXPECT_TRUE(r->isDisposed());
    EXPECT_FALSE(r->body().isValid());
    EXPECT_EQ(computerEvents.size(), 1u);
}

TEST_F(ComputerRiderTest, ARivalThrownBackByAWallCrashesOnce) {
    course->builders().createRoad(400, 0);
    course->builders().createRoad(0, -200);
    course->builders().createRoad(600, 0);
    addPlayer(false);
    auto r = add(RiderKind::Enemy, 200, -12, 3000, player);
    r->setMaxSpeed(400);
    r->setVelocity(380, 0);
    ASSERT_TRUE(stepUntil([&] { return r->isGameover(); }, 600));
    step(30);
    EXPECT_EQ(computerEvents.size(), 1u);
}

TEST_F(ComputerRiderTest, GhostPicturesWrapIntoTheFirstLap) {
    EXPECT_EQ(Riders::computerPicture(RiderKind::Dokuro, 1), "tolvi/tolvi1.png");
    EXPECT_EQ(Riders::computerPicture(RiderKind::Dokuro, 288), "tolvi/tolvi288.png");
    EXPECT_EQ(Riders::computerPicture(RiderKind::Dokuro, 289), "tolvi/tolvi1.png");
    EXPECT_EQ(Riders::computerPicture(RiderKind::Dokuro, 576), "tolvi/tolvi288.png");
    EXPECT_EQ(Riders::computerPicture(RiderKind::Dokuro, 864), "tolvi/tolvi288.png");
    EXPECT_EQ(Riders::computerPicture(RiderKind::Dokuro, 0), "tolvi/tolvi1.png");
    EXPECT_EQ(Riders::computerPicture(RiderKind::Enemy, 0), "enemy.png");
    EXPECT_EQ(Riders::computerPicture(RiderKind::Cpu, 0), "rider.png");
}

TEST_F(ComputerRiderTest, TheCompanionClosesInByGrades) {
    course->builders().createRoad(20000, 0);
    addPlayer(false);
    ASSERT_TRUE(settle());
    auto f = add(RiderKind::Friend, player->x() + 10, -12, 3000, player);
    f->setMaxSpeed(200);
    ASSERT_TRUE(stepUntil([&] { return f->onGround(); }, 60));
    step();
    EXPECT_TRUE(f->aheadOfTarget());
    EXPECT_EQ(f->speedCap(), 300);
    // Falling more than 120 px behind, the grade is + 100 at the moment it leaves the ahead state.
    f->body().setPosition(player->x() - 200, -12);
    step(2);
    EXPECT_FALSE(f->aheadOfTarget());
    EXPECT_EQ(f->speedCap(), 450);
}

TEST_F(ComputerRiderTest, DisposingTheManagerTakesEveryRiderAndTheirPendingRemovals) {
    course->builders().createRoad(640, 0);
    addPlayer(false);
    auto r = add(RiderKind::Enemy, 200, -12, 3000, player);
    r->gameover();
    const std::size_t bodies = rt.physics().bodyCount();
    std::weak_ptr<Riders::ComputerRider> weak = r;
    r.reset();
    riders->dispose();
    EXPECT_TRUE(riders->riders().empty());
    EXPECT_TRUE(weak.expired());
    EXPECT_LT(rt.physics().bodyCount(), bodies - 20);
    stepMs(2500);  // the crash's removal timer went with the rider
    EXPECT_EQ(computerEvents.size(), 1u);
}

TEST_F(ComputerRiderTest, AManagerGoneLeavesItsRidersHandlesHarmless) {
    course->builders().createRoad(640, 0);
    addPlayer(false);
    std::weak_ptr<Riders::PlayerRider> weakPlayer = player;
    player.reset();
    course->setPlayer({});
    riders.reset();
    EXPECT_TRUE(weakPlayer.expired());
    EXPECT_FALSE(run.growStatusHook.isSet());
    step(30);
}

}  // namespace
