// The player rider: setMaxSpeed with forceScale and world gravity, the per-frame speed rules,
// the spin floor, every crash trigger (a hole, a wall, a cliff, the hazards), each firing exactly
// once; and the course meeting the real player through its small interfaces (grow state, camera
// and crash flag, cave light, item end, the gem chain behind it).
#include <gtest/gtest.h>

#include <cmath>

#include "RiderTestSupport.hpp"
#include "Script/Session.hpp"
#include "Script/Manager/Course/CoursePiece.hpp"

using namespace rider_test;

namespace {

// speed is what the test asks for and maxSpeed the cap that must result; the two differ in the sea
// and with the speed-up skill.
struct SpeedCase {
    const char* name;
    double speed;
    bool inSea;
    const char* riderSkill;
    double skillValue;
    double maxSpeed;
    double gravityY;
    double forceScale;
};

class SetMaxSpeedTest : public ::testing::TestWithParam<SpeedCase>, public RiderFixture {};

// gtest names the cases (and CTest the tests) by this text.
void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }

// One call to setMaxSpeed must settle three things together: the cap, the world's gravity and the
// riders' force scale. The expected scale is worked out by formula and, outside the sea, also held
// to the table's number, so a wrong formula here would not go unnoticed.
TEST_P(SetMaxSpeedTest, CapGravityAndForceScale) {
    const SpeedCase c = GetParam();
    addPlayer();
    // Set after addPlayer, whose own setMaxSpeed(350) therefore ran without the skill.
    if (c.riderSkill) {
        GameData::active().tolviSkillName = c.riderSkill;
        GameData::active().tolviSkillValue = c.skillValue;
    }
    if (c.inSea) {
        // Fixes the scale at its value for cap 350 before the sea model starts, because in the sea
        // it must keep whatever it had.
        player->setMaxSpeed(350);
        player->models().startModel("sea");
    }
    const double scaleBefore = riders->forceScale();
    player->setMaxSpeed(c.speed);
    EXPECT_DOUBLE_EQ(player->maxSpeed(), c.maxSpeed) << c.name;
    EXPECT_NEAR(rt.physics().gravity().y, c.gravityY, 0.01) << c.name;
    // The formula takes the resulting cap, not the requested speed: with the skill, 400 becomes
    // 440 and the scale is sqrt(440 / 350 + 0.02) = 1.13011.
    const double expectedScale = c.inSea ? scaleBefore : std::sqrt(c.maxSpeed / 350 + 0.02);
    EXPECT_NEAR(riders->forceScale(), expectedScale, 1e-9) << c.name;
    // The sea row holds 0 in forceScale, which is not an expected value and must not be compared.
    if (!c.inSea) {
        EXPECT_NEAR(riders->forceScale(), c.forceScale, 0.0005) << c.name;
    }
}

// Outside the sea gravity grows with the cap as 50 × cap / 350, so 420 gives 60. The sea row has
// its own pair, cap 180 and gravity 9.
INSTANTIATE_TEST_SUITE_P(
    Table, SetMaxSpeedTest,
    ::testing::Values(SpeedCase{"start", 350, false, nullptr, 0, 350, 50, 1.00995},
                      SpeedCase{"top", 500, false, nullptr, 0, 500, 71.4286, 1.20357},
                      SpeedCase{"motor cap is not set here", 420, false, nullptr, 0, 420, 60, 1.10453},
                      SpeedCase{"inside the sea", 400, true, nullptr, 0, 180, 9, 0},
                      SpeedCase{"speed-up skill", 400, false, "TROVANEL_SPEED_UP", 10, 440, 62.8571, 1.13011}),
    [](const auto& info) { return std::to_string(info.index); });

// Most tests here set a velocity or a last contact by hand and then step once, so that the result
// shows what a single frame's speed rules did.
class PlayerMotionTest : public ::testing::Test, public RiderFixture {};

TEST_F(PlayerMotionTest, RollsJustBelowItsCapAndSpinsAtLeastAtTheFloor) {
    addPlayer();
    ASSERT_TRUE(settle());
    step(30);
    EXPECT_NEAR(player->velocity().x, 320, 5);  // pushed up to cap − 30 every frame
    EXPECT_GE(rt.physics().angularVelocity(player->bodyId()), 1499);
    // Never above the cap while the clamp is on.
    player->setVelocity(900, 0);
    step();
    // The half pixel per second above the cap leaves room for the solver.
    EXPECT_LE(player->velocity().x, 350.5);
}

TEST_F(PlayerMotionTest, UntilTheCapIsSetTheClampHoldsItStill) {
    course->builders().createRoad(640, 0);
    course->start();
    // Made directly because the fixture's addPlayer would set the cap to 350.
    player = riders->addPlayer(world, course, {});
    // Each frame the clamp sets the forward speed back to 0; only the spin floor's grip within
    // one step moves it: half a second covers a few px, not the 160 px of a rolling rider.
    step(30);
    EXPECT_LT(player->velocity().x, 30);
    EXPECT_LT(player->x(), 15);
}

TEST_F(PlayerMotionTest, ThrownBackByGroundOrAStepDownIsPushedForwardNotCrashed) {
    addPlayer();
    ASSERT_TRUE(settle());
    for (Attr type : {Attr::Ground, Attr::WallDown}) {
        // Names the last contact by hand, since it decides how a throw-back is taken: after these
        // kinds the rider is pushed on, after a wall with the clamp on it crashes.
        player->speed().noteContact(type, Attr2::Normal);
        player->setVelocity(-60, 0);
        step();
        EXPECT_FALSE(player->isGameover()) << toString(type);
        EXPECT_GT(player->velocity().x, 250) << toString(type);
    }
}

TEST_F(PlayerMotionTest, SlowButForwardAfterAWallIsLeftAlone) {
    addPlayer();
    ASSERT_TRUE(settle());
    player->speed().noteContact(Attr::Wall, Attr2::None);
    // Slow but not negative, so this is no throw-back. Staying under 200 also shows that the usual
    // push towards cap − 30 was not given in this frame.
    player->setVelocity(40, 0);
    step();
    EXPECT_FALSE(player->isGameover());
    EXPECT_LT(player->velocity().x, 200);
}

TEST_F(PlayerMotionTest, ThrownBackInACannonFlightOnlyTurnsTheClampOn) {
    addPlayer();
    ASSERT_TRUE(settle());
    player->speed().noteContact(Attr::Wall, Attr2::None);
    // With the clamp released, the first throw-back is spent on turning it on again and the rider
    // keeps going; the same speed set a second time then crashes it.
    player->speed().releaseClamp();
    player->setVelocity(-100, 0);
    step();
    EXPECT_FALSE(player->isGameover());
    EXPECT_TRUE(player->speed().clamped());
    EXPECT_GT(player->velocity().x, 300);
    // The next throw-back with the clamp on is a crash.
    player->setVelocity(-100, 0);
    step();
    EXPECT_TRUE(player->isGameover());
    EXPECT_EQ(count(Riders::RiderAction::Gameover), 1);
}

// The crash triggers on fixture courses; each sends exactly one "gameover".
enum class Trigger { WideHole, NarrowHoleWall, Wall, Cliff, KillFish, Drop, Rockfall };

void PrintTo(Trigger t, std::ostream* os) {
    switch (t) {
    case Trigger::WideHole: *os << "wide hole"; break;
    case Trigger::NarrowHoleWall: *os << "narrow hole wall"; break;
    case Trigger::Wall: *os << "wall"; break;
    case Trigger::Cliff: *os << "cliff"; break;
    case Trigger::KillFish: *os << "kill fish"; break;
    case Trigger::Drop: *os << "drop"; break;
    case Trigger::Rockfall: *os << "rockfall"; break;
    }
}

class CrashTriggerTest : public ::testing::TestWithParam<Trigger>, public RiderFixture {};

// Each course is a short road, one trigger and a long road, so a rider that survived would simply
// roll on. At about 320 px/s it meets the trigger within the first second or so, and the rest of
// the 4 s gives a second "gameover" time to show up.
TEST_P(CrashTriggerTest, CrashesExactlyOnce) {
    course->builders().createRoad(300, 0);
    switch (GetParam()) {
    case Trigger::WideHole: course->builders().createHole(3000, 0); break;
    case Trigger::NarrowHoleWall: course->builders().createHole(200, -200); break;
    case Trigger::Wall:
        // Zero width with a rise of 80 px makes an upright face, as negative y is up.
        course->builders().createRoad(0, -80);
        course->builders().createRoad(300, 0);
        break;
    case Trigger::Cliff: course->builders().createHole(60, -60); break;
    // The boxes stand at x 200, over the first road, and reach down to its surface or within 3 px
    // of it, so a rolling rider cannot pass beneath.
    case Trigger::KillFish: box(200, -8, 30, 10, kinds(Attr::Ground, Attr2::KillFish)); break;
    case Trigger::Drop: box(200, -30, 20, 60, kinds(Attr::None, Attr2::Drop)); break;
    case Trigger::Rockfall: box(200, -30, 20, 60, kinds(Attr::Ground, Attr2::Rockfall)); break;
    }
    course->builders().createRoad(3000, 0);
    // Without the start platform, which would be laid behind the pieces above.
    addPlayer(false);
    step(rt.fps() * 4);
    EXPECT_TRUE(player->isGameover());
    EXPECT_EQ(count(Riders::RiderAction::Gameover), 1);
    // Stops the test here if nothing was sent, because back() on an empty vector is undefined.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().charaType, "player");
    // The crashed body falls through everything.
    const double y = player->y();
    step(30);
    EXPECT_GT(player->y(), y);
}

INSTANTIATE_TEST_SUITE_P(Triggers, CrashTriggerTest,
                         ::testing::Values(Trigger::WideHole, Trigger::NarrowHoleWall, Trigger::Wall, Trigger::Cliff,
                                           Trigger::KillFish, Trigger::Drop, Trigger::Rockfall));

TEST_F(PlayerMotionTest, AStepDownIsRiddenOver) {
    course->builders().createRoad(300, 0);
    course->builders().createRoad(0, 40);
    course->builders().createRoad(600, 0);
    addPlayer(false);
    step(rt.fps() * 2);
    EXPECT_FALSE(player->isGameover());
    // The step lies at x 300, so passing 500 within 2 s proves that the rider went over it and
    // kept rolling.
    EXPECT_GT(player->x(), 500);
}

TEST_F(PlayerMotionTest, CrashSpinsBackAndPushesUpOnce) {
    addPlayer();
    ASSERT_TRUE(settle());
    player->gameover();
    // The second call must change nothing: one event in all.
    player->gameover();
    EXPECT_EQ(count(Riders::RiderAction::Gameover), 1);
    step();
    EXPECT_LT(player->velocity().y, 0);
    EXPECT_LT(player->velocity().x, 0);
}

// ---- the course and the real player ---------------------------------------------------------

class CourseWithRidersTest : public ::testing::Test, public RiderFixture {};

TEST_F(CourseWithRidersTest, CannonsAreBuiltLargerWhileThePlayerIsBig) {
    course->builders().createRoad(640, 0);
    addPlayer(false);
    course->realiser().realizePieces({CoursePieces::cannon(100, 0)});
    // Growth counts at the moment of building: the cannon made before it keeps 0.5, and only the
    // one made after it gets 0.8.
    player->growth().grow();
    course->realiser().realizePieces({CoursePieces::cannon(100, 0)});
    std::vector<double> scales;
    for (const CourseObject& o : course->objects().list())
        if (o.attr == Attr::Cannon) scales.push_back(o.object.xScale());
    // Guards the two index reads below.
    ASSERT_EQ(scales.size(), 2u);
    EXPECT_DOUBLE_EQ(scales[0], 0.5);
    EXPECT_DOUBLE_EQ(scales[1], 0.8);
}

TEST_F(CourseWithRidersTest, TheCameraFollowsThePlayerUntilItsCrash) {
    course->builders().createRoad(5000, 0);
    addPlayer(false);
    step(rt.fps() * 2);
    const engine::display::Vec2 at = world->charaLayer.localToContent(player->x(), player->y());
    EXPECT_NEAR(at.x, 180, 8);  // placed before the physics step carries it one step on
    player->gameover();
    // Read after the crash and with no step in between, so the exact comparison below catches any
    // camera movement, even though the thrown body goes on moving.
    const double worldX = world->group.x();
    step(30);
    EXPECT_EQ(world->group.x(), worldX);
}

TEST_F(CourseWithRidersTest, TheCourseEndsTheItemModelAtItsEndMetreAndLightsTheCave) {
    course->builders().createRoad(5000, 0);
    addPlayer(false);
    ASSERT_TRUE(settle());
    player->models().startModel("cave");
    // The light parts get their places during a frame, so one must run before they are read.
    step();
    const CaveLightParts parts = *player->caveLight();
    EXPECT_EQ(parts.effCaveUp.x(), 320);
    EXPECT_EQ(parts.effCaveLeft.y(), 480);
    // Takes effect at once, since setSchedule runs the chooser itself. The end metre equals the
    // distance set next, which shows that reaching it is enough.
    setSchedule([](CourseStretch& s) { s.itemEndMetre = 10; });
    GameData::active().scoreDistance = 10;
    step();
    EXPECT_FALSE(player->isModel());
    EXPECT_FALSE(player->caveLight());
}

TEST_F(CourseWithRidersTest, AGemLeftBehindTheRealPlayerBreaksTheChain) {
    course->builders().createRoad(3000, 0);
    addPlayer(false);
    course->builders().createGem(300, -200);  // out of reach above the road
    // Any number but 0 would do; it makes the reset visible.
    GameData::active().itemConnectGetNum = 7;
    ASSERT_TRUE(stepUntil([&] { return player->x() > 330; }, 240));
    // stepUntil stops at the first x above 330; one more frame lets the course act on that
    // position.
    step();
    EXPECT_EQ(GameData::active().itemConnectGetNum, 0);
}

}  // namespace
