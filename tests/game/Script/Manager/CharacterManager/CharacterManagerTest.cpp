// The rider manager and the riders' safety: the grow state it lends the course, queued records
// that outlive their objects, listeners that end the race inside a rider's callback, riders that
// outlive their course, and a crashed rider that stays a sensor whatever body it wears.
#include <gtest/gtest.h>

#include "RiderTestSupport.hpp"

using namespace rider_test;

namespace {

class CharacterManagerTest : public ::testing::Test, public RiderFixture {};

TEST_F(CharacterManagerTest, NewManagerClearsTheGrowFlagAndLendsItToTheCourse) {
    run.riders.grown = true;
    riders = std::make_unique<CharacterManager>(rt, run);
    EXPECT_FALSE(run.riders.grown);
    EXPECT_FALSE(run.getGrowStatus());
    course->builders().createRoad(640, 0);
    addPlayer(false);
    player->growth().grow();
    EXPECT_TRUE(run.getGrowStatus());
    riders.reset();
    EXPECT_FALSE(run.getGrowStatus());  // no manager, no grow state
}

TEST_F(CharacterManagerTest, AQueuedItemWhoseSignWentBeforeTheStepDoesNothing) {
    course->builders().createRoad(3000, 0);
    ContactAttributes motor = kinds(Attr::Item);
    motor.item = "motor";
    const engine::physics::BodyId sign = box(300, -20, 20, 40, motor);
    rt.physics().setSensor(sign, true);
    // The sign hears the contact begin in the same step as the player, which queues it; a
    // listener that runs before the player's next step takes the sign away, so the queued
    // record finds it gone.
    bool touched = false;
    rt.physics().setCollisionListener(sign, [&](const engine::physics::CollisionEvent& e) {
        if (e.phase == engine::physics::ContactPhase::Began) touched = true;
    });
    LoopManager before;
    before.add([&](const engine::FrameEvent&) {
        if (touched) rt.physics().removeBody(sign);
    });
    addPlayer(false);
    ASSERT_TRUE(stepUntil([&] { return player->x() > 360; }, 240));
    EXPECT_FALSE(rt.physics().isValid(sign));
    EXPECT_FALSE(player->isModel());
}

TEST_F(CharacterManagerTest, AListenerThatEndsTheRaceInsideTheCrashIsSafe) {
    course->builders().createRoad(300, 0);
    course->builders().createHole(3000, 0);
    course->start();
    player = riders->addPlayer(world, course, [this](const Riders::RiderEvent& e) {
        if (e.action == Riders::RiderAction::Gameover) riders->dispose();
    });
    player->setMaxSpeed(350);
    course->camera().setCameraTarget(player);
    std::weak_ptr<Riders::PlayerRider> weak = player;
    player.reset();
    step(rt.fps() * 4);
    EXPECT_TRUE(riders->riders().empty());
    EXPECT_TRUE(weak.expired());
}

TEST_F(CharacterManagerTest, RidersOutlivingTheirCourseStopAskingIt) {
    course->builders().createRoad(640, 0);
    addPlayer(false);
    auto rival = riders->addEnemy(Riders::RiderKind::Enemy, world, course, 100, -100, 3000, player, {});
    rival->setMaxSpeed(400);
    course->dispose();
    course.reset();
    step(rt.fps() * 3);  // no camera floor to fall below, no course calls
    player->models().startModel("cave");
    player->deleteModelAll();
    player->gameover();
    EXPECT_TRUE(player->isGameover());
}

TEST_F(CharacterManagerTest, ACrashedRiderInAPotStillFallsThrough) {
    course->builders().createRoad(3000, 0);
    addPlayer(false);
    ASSERT_TRUE(settle());
    ASSERT_TRUE(stepUntil([&] { return player->x() > 1000; }, 600));  // well inside the road
    player->models().startModel("db");
    step(30);
    player->gameover();  // the pot drops and the normal body comes back
    const double y = player->y();
    step(rt.fps());
    EXPECT_GT(player->y(), y + 100);
}

TEST_F(CharacterManagerTest, DisposeEmptiesTheListAndTheWorld) {
    course->builders().createRoad(640, 0);
    addPlayer(false);
    riders->addEnemy(Riders::RiderKind::Enemy, world, course, 100, -100, 3000, player, {});
    riders->addDokuro(world, course, 150, -100, 3400, player, 3, {});
    riders->addFriend(world, course, 200, -100, 3000, player, {});
    player->models().startModel("motor");
    player->deleteModelAll();
    EXPECT_EQ(riders->riders().size(), 4u);
    riders->dispose();
    EXPECT_TRUE(riders->riders().empty());
    EXPECT_EQ(world->charaLayer.child(0).isValid(), false);
    step(rt.fps() * 3);
}

// A manager works on the runtime it was made for, whichever runtime is the active one: destroyed
// while another is active it still takes its riders' bodies out of its own physics world, and
// destroyed after its runtime is gone it touches nothing.
TEST_F(CharacterManagerTest, AManagerWorksOnItsOwnRuntimeAndNeverOnOneThatIsGone) {
    auto other = std::make_unique<engine::Runtime>(headlessConfig(60));
    CourseRunState otherRun;
    std::shared_ptr<Riders::ComputerRider> rider;
    std::unique_ptr<CharacterManager> otherRiders;
    {
        engine::Runtime::Scope otherScope(*other);
        other->physics().start();
        std::shared_ptr<WorldGroup> otherWorld = WorldGroup::make(WorldGroup::Mode::Title);
        otherRiders = std::make_unique<CharacterManager>(*other, otherRun);
        rider = otherRiders->addEnemy(Riders::RiderKind::Cpu, otherWorld, {}, 0, 0, 1000, {});
    }
    const engine::physics::BodyId body = rider->bodyId();
    ASSERT_TRUE(other->physics().isValid(body));
    otherRiders.reset();  // the fixture's runtime is the active one
    EXPECT_TRUE(rider->isDisposed());
    EXPECT_FALSE(other->physics().isValid(body));

    {
        engine::Runtime::Scope otherScope(*other);
        std::shared_ptr<WorldGroup> otherWorld = WorldGroup::make(WorldGroup::Mode::Title);
        otherRiders = std::make_unique<CharacterManager>(*other, otherRun);
        rider = otherRiders->addEnemy(Riders::RiderKind::Cpu, otherWorld, {}, 0, 0, 1000, {});
    }
    other.reset();
    otherRiders.reset();
    EXPECT_FALSE(rider->isDisposed());  // nothing left to dispose on
    rider.reset();
    step(2);
}

}  // namespace
