// The player's jumps: the 50 ms jump lock, the apex window of extra jumps and how it narrows,
// the landing chain and its pushes, the stage item and rider skills on the push, and the jump
// apex held to the physics at 30 and 60 fps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Script/Model/Skill.hpp"
#include "Script/Session.hpp"
#include "RiderTestSupport.hpp"

using namespace rider_test;

namespace {

// These tests tap through the player itself, so a tap meets the footing, lock and count that real
// steps have left. Where a test needs a footing that is slow to reach by play, it hands a
// JumpState to jumpsFrom, which makes a second jumps part on the same body; results must then be
// read from that part, not from the player.
class PlayerJumpsTest : public ::testing::Test, public RiderFixture {};

TEST_F(PlayerJumpsTest, TapsOneFrameApartMakeOneJumpTapsFurtherApartMakeTwo) {
    addPlayer();
    ASSERT_TRUE(settle());
    auto [ok1, n1] = player->jump();
    EXPECT_TRUE(ok1);
    EXPECT_EQ(n1, 1);
    step();
    auto [ok2, n2] = player->jump();  // 17 ms later: the lock holds
    EXPECT_FALSE(ok2);
    EXPECT_EQ(n2, 1);
    // Together with the step above this makes four frames of 16.7 ms, past the 50 ms lock. The
    // rider is still rising fast here, so this tap also shows that the second jump is not held to
    // the apex window.
    step(3);  // 67 ms after the first tap
    auto [ok3, n3] = player->jump();
    EXPECT_TRUE(ok3);
    EXPECT_EQ(n3, 2);
    EXPECT_EQ(counted_("termsJump"), 2);
    // Rising fast after the second jump: outside the apex window.
    step(4);
    auto [ok4, n4] = player->jump();
    EXPECT_FALSE(ok4);
    EXPECT_EQ(n4, 2);
}

// One tap in the air: jumpCount is the count before the tap, vy the vertical speed in px/s at that
// moment, negative while rising.
struct ApexCase {
    int jumpCount;
    double vy;
    bool accepted;
};

class ApexWindowTest : public ::testing::TestWithParam<ApexCase>, public RiderFixture {};

// gtest names the cases (and CTest the tests) by these texts.
void PrintTo(const ApexCase& c, std::ostream* os) {
    *os << "jump " << c.jumpCount << " vy " << c.vy << (c.accepted ? " accepted" : " refused");
}

// The count picks the window and vy is tried on both sides of its edge. With jumpCount 10, k is 8
// and the window 42, so 41.5 is accepted and 42.5 refused; with 80, k stops at 45 and the window
// stays at 5, the same as for 47.
TEST_P(ApexWindowTest, ExtraJumpOnlyInsideTheWindow) {
    const ApexCase c = GetParam();
    addPlayer();
    ASSERT_TRUE(settle());
    Riders::JumpState start;
    start.jumpCount = c.jumpCount;
    start.onGround = false;
    start.jumpLock = true;  // extra jumps do not look at the lock
    const auto jumps = jumpsFrom(start);
    // No step may come between this and the tap: gravity adds 1500 / 60 = 25 px/s per frame, which
    // would carry 49.5 to 74.5 and out of the window.
    player->setVelocity(320, c.vy);
    const double exciteBefore = course->meters().excite();
    auto [ok, n] = jumps->jump();
    EXPECT_EQ(ok, c.accepted);
    EXPECT_EQ(n, c.accepted ? c.jumpCount + 1 : c.jumpCount);
    EXPECT_EQ(jumps->isSparkling(), c.accepted);
    // An accepted extra jump adds 1 to the meter, except when it already stands at 100; a refused
    // one leaves it alone.
    EXPECT_EQ(course->meters().excite(), exciteBefore + (c.accepted && exciteBefore < 100 ? 1 : 0));
}

// k = min(jumpCount − 2, 45); the window is |vy| ≤ 50 − k.
INSTANTIATE_TEST_SUITE_P(Window, ApexWindowTest,
                         ::testing::Values(ApexCase{2, 49.5, true}, ApexCase{2, -49.5, true}, ApexCase{2, 51, false},
                                           ApexCase{3, 48.5, true}, ApexCase{3, 49.6, false},
                                           ApexCase{10, 41.5, true}, ApexCase{10, 42.5, false},
                                           ApexCase{47, 4.5, true}, ApexCase{47, 5.6, false},
                                           ApexCase{80, 4.5, true}, ApexCase{80, 5.6, false}));

TEST_F(PlayerJumpsTest, ExtraJumpSparkleLastsOneSecondMorePerJumpBeyondTheFree) {
    addPlayer();
    ASSERT_TRUE(settle());
    Riders::JumpState start;
    start.jumpCount = 4;  // k = 2: a sparkle of 3000 ms
    start.onGround = false;
    const auto jumps = jumpsFrom(start);
    // Standing still vertically is inside the window for every count, so the jump is sure to be an
    // extra one.
    player->setVelocity(320, 0);
    ASSERT_TRUE(jumps->jump().first);
    // The two checks fall at 2.9 s and 3.1 s, on either side of the 3 s end.
    stepMs(2900);
    EXPECT_TRUE(jumps->isSparkling());
    stepMs(200);
    EXPECT_FALSE(jumps->isSparkling());
}

// A row gives the chain state before the tap and what the tap must make of it. A skillNo of 0 or a
// null riderSkill means that the test sets no such skill.
struct PushCase {
    const char* name;
    int landingCountBefore;
    bool chainWindow;
    int skillNo;
    const char* riderSkill;
    double riderSkillValue;
    double expectedPush;  // before FPS_C and forceScale
    int landingCountAfter;
};

class JumpPushTest : public ::testing::TestWithParam<PushCase>, public RiderFixture {};

void PrintTo(const PushCase& c, std::ostream* os) { *os << c.name; }

// The push cannot be read directly, so it is worked out from the body's speed one step after the
// jump.
TEST_P(JumpPushTest, FirstJumpPushFollowsTheChainAndSkills) {
    const PushCase c = GetParam();
    addPlayer();
    ASSERT_TRUE(settle());
    if (c.skillNo) SaveData::active().setSkillNo(c.skillNo);
    if (c.riderSkill) {
        GameData::active().tolviSkillName = c.riderSkill;
        GameData::active().tolviSkillValue = c.riderSkillValue;
    }
    // Begins from the settled player's own state, so the rider stands on the ground and the tap
    // counts as a first jump; only the chain fields are replaced.
    Riders::JumpState start = player->jumps().state();
    start.landingCount = c.landingCountBefore;
    start.chainWindow = c.chainWindow;
    const auto jumps = jumpsFrom(start);
    ASSERT_TRUE(jumps->jump().first);
    EXPECT_EQ(jumps->state().landingCount, c.landingCountAfter);
    step();
    const double fs = riders->forceScale();
    // The same step also applies gravity, downward and so positive. For a push of 60 at cap 350
    // that is -343.8 × 1.00995 + 25, about -322 px/s. The 1 % tolerance is about 3 px/s, while one
    // more unit of push changes the speed by nearly 6, so neighbouring pushes such as 65 and 66
    // stay apart.
    const double expected = -pushToVelocity(c.expectedPush) * fs + GRAVITY_PX / rt.fps();
    EXPECT_NEAR(player->velocity().y, expected, std::abs(expected) * 0.01) << c.name;
}

// Links raise the push from 60 to 65 and then 70, where it stays. The item and JUMPUP give 70
// without a chain, and the item adds nothing to a link already at 70. The percentage skill scales
// the base: 60 × 1.10 = 66.
INSTANTIATE_TEST_SUITE_P(
    Chain, JumpPushTest,
    ::testing::Values(PushCase{"no chain", 4, false, 0, nullptr, 0, 60, 0},
                      PushCase{"first link", 0, true, 0, nullptr, 0, 65, 1},
                      PushCase{"second link", 1, true, 0, nullptr, 0, 70, 2},
                      PushCase{"long chain", 5, true, 0, nullptr, 0, 70, 6},
                      PushCase{"higher jumps item", 1, true, Skill::HIGHER_JUMPS, nullptr, 0, 70, 2},
                      PushCase{"higher jumps, no chain", 0, false, Skill::HIGHER_JUMPS, nullptr, 0, 70, 0},
                      PushCase{"rider skill JUMPUP", 0, false, 0, "JUMPUP", 0, 70, 0},
                      PushCase{"rider skill TROVANEL_JUMP_UP 10 %", 0, false, 0, "TROVANEL_JUMP_UP", 10, 66, 0}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in these names and needs them unique,
        // so two case names must not differ in punctuation alone.
        std::string n = info.param.name;
        std::replace_if(n.begin(), n.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return n;
    });

TEST_F(PlayerJumpsTest, ThirdLinkOfTheChainSpinsSparklesAndExcites) {
    addPlayer();
    ASSERT_TRUE(settle());
    // Lowers the meter first, so that the gain of 3 is not cut off at 100.
    course->meters().exciteUp(-50);
    const int excite = course->meters().excite();
    Riders::JumpState start = player->jumps().state();
    start.landingCount = 2;
    start.chainWindow = true;
    const auto jumps = jumpsFrom(start);
    ASSERT_TRUE(jumps->jump().first);
    EXPECT_EQ(jumps->state().landingCount, 3);
    EXPECT_TRUE(jumps->isSparkling());
    EXPECT_EQ(course->meters().excite(), excite + 3);
}

TEST_F(PlayerJumpsTest, LandingThenTapWithin150MsLinksTheChainLaterTapBreaksIt) {
    addPlayer();
    ASSERT_TRUE(settle());
    // Jumps and waits for the landing, true when it came within 240 frames (4 s). It uses EXPECT
    // because gtest's ASSERT macros return without a value and would not compile in a lambda that
    // returns bool.
    auto landAfterJump = [this] {
        EXPECT_TRUE(player->jump().first);
        // stepUntil tests its condition before it steps, so without these frames a footing not yet
        // cleared would pass for the landing.
        step(3);
        return stepUntil([this] { return player->jumps().state().onGround; }, 240);
    };
    ASSERT_TRUE(landAfterJump());
    stepMs(100);
    ASSERT_TRUE(player->jump().first);
    EXPECT_EQ(player->landingCount(), 1);
    step(3);
    ASSERT_TRUE(stepUntil([this] { return player->jumps().state().onGround; }, 240));
    // Rounds to 10 frames, about 167 ms, which is still past the 150 ms limit.
    stepMs(170);
    ASSERT_TRUE(player->jump().first);
    EXPECT_EQ(player->landingCount(), 0);
}

TEST_F(PlayerJumpsTest, RunExperienceGrowsOnlyFromTheThirdJumpOn) {
    addPlayer();
    ASSERT_TRUE(settle());
    const double before = run.getTolviExp();
    ASSERT_TRUE(player->jump().first);
    // Four frames outlast the jump lock; otherwise the second tap would be refused.
    step(4);
    ASSERT_TRUE(player->jump().first);
    EXPECT_EQ(run.getTolviExp(), before);
    // Brings the rider to its apex by hand, since the third jump is accepted only inside the
    // window.
    player->setVelocity(320, 0);
    ASSERT_EQ(player->jumps().state().jumpCount, 2);
    ASSERT_TRUE(player->jump().first);
    EXPECT_EQ(run.getTolviExp(), before + 1);
}

// The rider has settled on the ground, so it is the crash and not the footing that refuses the
// tap.
TEST_F(PlayerJumpsTest, CrashedRiderCannotJump) {
    addPlayer();
    ASSERT_TRUE(settle());
    player->gameover();
    auto [ok, n] = player->jump();
    EXPECT_FALSE(ok);
    EXPECT_EQ(n, 0);
}

// The jump apex against the physics: a push of 60 × FPS_C × forceScale for one step gives the
// body Δv = 60 / 30 × forceScale / m (m/s), whatever the frame rate; a world stepped at dt with
// semi-implicit Euler rises Δv² / 2g − Δv·dt / 2 (about 37 px at 60 fps, 34 px at 30 fps).
class JumpApexTest : public ::testing::TestWithParam<int>, public RiderFixture {
public:
    // The frame rate has to reach the fixture's constructor, which builds the runtime with it.
    // GetParam can be used here because gtest sets the parameter before it makes the test object.
    JumpApexTest() : RiderFixture(GetParam()) {}
};

TEST_P(JumpApexTest, ApexMatchesTheImpulse) {
    addPlayer();
    ASSERT_TRUE(settle());
    const double y0 = player->y();
    ASSERT_TRUE(player->jump().first);
    double top = y0;
    // One second of frames at either rate; the apex comes after about 347 / 1500 = 0.23 s. y grows
    // downward, so the highest point is the smallest y.
    for (int i = 0; i < rt.fps(); ++i) {
        step();
        top = std::min(top, player->y());
    }
    const double dv = pushToVelocity(60) * riders->forceScale();
    const double rise = dv * dv / (2 * GRAVITY_PX) - dv / rt.fps() / 2;
    EXPECT_NEAR(y0 - top, rise, rise * 0.05) << "fps " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(FrameRates, JumpApexTest, ::testing::Values(30, 60));

}  // namespace
