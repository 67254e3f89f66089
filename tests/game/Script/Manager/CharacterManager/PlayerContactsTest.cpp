// The player's contact table: gem pickup inside pre-collision with the gem chain, fully taken
// lines and big-gem sets; grow items; item pickup; ramp and cannon launches held to the physics;
// a breakable plank falling; ghosts; stomps both ways and their height threshold.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "RiderTestSupport.hpp"
#include "Script/Session.hpp"

using namespace rider_test;
using Riders::RiderAction;

namespace {

class PlayerContactsTest : public ::testing::Test, public RiderFixture {
protected:
    // A flat course long enough for every gem row, and the player rolling on it.
    void rideFlat() {
        course->builders().createRoad(3000, 0);
        addPlayer(false);
        setSchedule([](CourseStretch& s) { s.isCave = true; });  // no big gem turns into a grow item
    }
    // Rolls until the player has passed world x.
    void rideTo(double x) { ASSERT_TRUE(stepUntil([&] { return player->x() > x; }, 1200)); }
};

TEST_F(PlayerContactsTest, AGemIsTakenOnceHiddenAndNeverBlocks) {
    rideFlat();
    const std::optional<engine::DisplayObject> gem = course->builders().createGem(200, -10);
    ASSERT_TRUE(gem);
    rideTo(260);
    EXPECT_FALSE(gem->isVisible());
    ASSERT_EQ(drops().size(), 1u);
    const Riders::RiderEvent e = drops()[0];
    EXPECT_EQ(e.type, "normal");
    EXPECT_EQ(e.getDropNum, 1);
    EXPECT_EQ(e.getNum, 1);
    EXPECT_EQ(e.getPoint, 1);
    EXPECT_FALSE(e.isAllGet);
    EXPECT_TRUE(e.color.has_value());
    EXPECT_EQ(GameData::active().itemConnectGetNum, 1);
    EXPECT_EQ(counted_("termsBeeDama"), 1);
    EXPECT_NEAR(player->velocity().x, 320, 10);  // not slowed by the gem
}

struct ChainCase {
    int chainBefore;
    bool big;
    std::optional<int> connectBonus;
    int getDropNum;
};

class GemChainTest : public ::testing::TestWithParam<ChainCase>, public RiderFixture {};

// gtest names the cases (and CTest the tests) by these texts.
void PrintTo(const ChainCase& c, std::ostream* os) { *os << "chain " << c.chainBefore << (c.big ? " big gem" : ""); }

TEST_P(GemChainTest, EveryHundredthGemOfTheChainPaysABonus) {
    const ChainCase c = GetParam();
    course->builders().createRoad(3000, 0);
    addPlayer(false);
    setSchedule([](CourseStretch& s) { s.isCave = true; });
    GameData::active().itemConnectGetNum = c.chainBefore;
    GemOptions options;
    options.isBig = c.big;
    ASSERT_TRUE(course->builders().createGem(200, -10, options));
    ASSERT_TRUE(stepUntil([&] { return !events.empty(); }, 120));
    EXPECT_EQ(events[0].connectBonus, c.connectBonus);
    EXPECT_EQ(events[0].getDropNum, c.getDropNum);
    EXPECT_EQ(GameData::active().itemConnectGetNum, c.chainBefore + (c.big ? 0 : 1));
}

INSTANTIATE_TEST_SUITE_P(Chain, GemChainTest,
                         ::testing::Values(ChainCase{0, false, std::nullopt, 1}, ChainCase{98, false, std::nullopt, 1},
                                           ChainCase{99, false, 1, 401}, ChainCase{199, false, 2, 801},
                                           ChainCase{99, true, std::nullopt, 40}));

struct LineCase {
    const char* name;
    int others;
    int missed;  // gems of the line left off the rider's path
    bool isAllGet;
    int getNum;
    int getPoint;
    int getDropNum;
};

class GemLineTest : public ::testing::TestWithParam<LineCase>, public RiderFixture {};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

TEST_P(GemLineTest, TheLastGemGradesAFullyTakenLine) {
    const LineCase c = GetParam();
    course->builders().createRoad(3000, 0);
    addPlayer(false);
    // The chain bonus must not fall on the last gem.
    GameData::active().itemConnectGetNum = 1000 + 1;
    GemOptions normal;
    std::vector<engine::DisplayObject> line;
    for (int i = 0; i < c.others; ++i) {
        const double y = i < c.missed ? -300 : -10;
        line.push_back(*course->builders().createGem(100 + 25.0 * i, y, normal));
    }
    GemOptions last;
    last.isLast = true;
    last.objs = line;
    const double lastX = 100 + 25.0 * c.others + 30;
    ASSERT_TRUE(course->builders().createGem(lastX, -10, last));
    ASSERT_TRUE(stepUntil([&] { return player->x() > lastX + 40; }, 1200));
    const auto d = drops();
    ASSERT_EQ(static_cast<int>(d.size()), c.others - c.missed + 1) << c.name;
    const Riders::RiderEvent& e = d.back();
    EXPECT_EQ(e.type, "last");
    EXPECT_EQ(e.isAllGet, c.isAllGet) << c.name;
    EXPECT_EQ(e.getNum, c.getNum) << c.name;
    EXPECT_EQ(e.getPoint, c.getPoint) << c.name;
    EXPECT_EQ(e.getDropNum, c.getDropNum) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Lines, GemLineTest,
                         ::testing::Values(LineCase{"single", 0, 0, true, 1, 1, 6}, LineCase{"nine", 9, 0, true, 1, 1, 6},
                                           LineCase{"ten", 10, 0, true, 2, 5, 10},
                                           LineCase{"twenty", 20, 0, true, 3, 15, 20},
                                           LineCase{"forty", 40, 0, true, 5, 100, 105},
                                           LineCase{"one missed", 9, 1, false, 1, 1, 5}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(PlayerContactsTest, AGemSweptBehindStillCountsForItsLine) {
    // A line longer than the camera's lead: its first gems are swept before the last is taken.
    rideFlat();
    GameData::active().itemConnectGetNum = 1001;
    std::vector<engine::DisplayObject> line;
    for (int i = 0; i < 30; ++i) line.push_back(*course->builders().createGem(100 + 25.0 * i, -10));
    GemOptions last;
    last.isLast = true;
    last.objs = line;
    ASSERT_TRUE(course->builders().createGem(900, -10, last));
    ASSERT_TRUE(stepUntil([&] { return player->x() > 950; }, 1200));
    int swept = 0;
    for (const auto& g : line) swept += !g.isValid();
    EXPECT_GT(swept, 0);
    EXPECT_TRUE(drops().back().isAllGet);
    EXPECT_EQ(drops().back().getPoint, 30);
}

TEST_F(PlayerContactsTest, ThreeBigGemsMakeASetAndAFourthAddsNothingToIt) {
    rideFlat();
    GemOptions big;
    big.isBig = true;
    big.kind = "db";  // the course makes big gems of the clay-pot stretch even with a full set
    std::vector<int> colours;
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(course->builders().createGem(150 + 60.0 * i, -10, big));
    course->meters().exciteUp(-80);
    const int excite = course->meters().excite();
    const double exp = run.getTolviExp();
    rideTo(400);
    const auto d = drops();
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0].getDropNum, 40);
    EXPECT_FALSE(d[1].isMaxBigGem);
    EXPECT_TRUE(d[2].isMaxBigGem);
    EXPECT_EQ(d[2].getDropNum, 40);
    EXPECT_FALSE(d[3].isMaxBigGem);
    EXPECT_EQ(d[3].getDropNum, 0);
    EXPECT_EQ(GameData::active().superDropNum, 3);
    EXPECT_EQ(GameData::active().superDropCnt, 4);
    EXPECT_EQ(run.getTolviExp(), exp + 12);
    EXPECT_GT(course->meters().excite(), excite + 50);
    EXPECT_TRUE(course->schedule().dbAppearFlg);
    EXPECT_TRUE(course->meters().dbGoldStartFlg());
    EXPECT_EQ(course->meters().superDropNumColor(1), player->models().state().bigGemColours[0]);
    EXPECT_EQ(course->meters().superDropNumColor(3), player->models().state().bigGemColours[2]);
    // One colour counter per big gem touched.
    EXPECT_EQ(counted_("termsDKGreen") + counted_("termsDKOrange") + counted_("termsDKGold"), 4);
}

TEST_F(PlayerContactsTest, AGrowItemSendsARecordWithoutTypeOrColourAndMakesTheRiderBig) {
    rideFlat();
    ContactAttributes grow = kinds(Attr::ItemScore);
    grow.dropColor = 3;
    engine::DisplayObject o = engine::display::newCircle(world->courseLayer, 200, -10, 20);
    engine::physics::BodyDef def;
    def.type = engine::physics::BodyType::Static;
    def.fixtures.push_back(engine::physics::FixtureDef::circle(20).with(0, 0, 0, PhysicsConst::SCORE_ITEM_FILTER));
    def.payload = contactPayload(grow);
    const engine::physics::BodyId body = rt.physics().addBody(o.id(), def);
    GameData::active().itemConnectGetNum = 5;
    rideTo(260);
    ASSERT_EQ(drops().size(), 1u);
    EXPECT_FALSE(drops()[0].type.has_value());
    EXPECT_FALSE(drops()[0].color.has_value());
    EXPECT_EQ(GameData::active().itemConnectGetNum, 6);  // grow items move the chain
    EXPECT_TRUE(run.riders.grown);
    EXPECT_TRUE(run.getGrowStatus());
    EXPECT_FALSE(rt.physics().isValid(body));
}

TEST_F(PlayerContactsTest, AnItemStartsItsModelAndGoesAnItemTouchedWhileHoldingStays) {
    rideFlat();
    ContactAttributes motor = kinds(Attr::Item);
    motor.item = "motor";
    const engine::physics::BodyId first = box(200, -30, 20, 60, motor);
    ContactAttributes rock = kinds(Attr::Item);
    rock.item = "rockfall";
    const engine::physics::BodyId second = box(400, -30, 20, 60, rock);
    rt.physics().setSensor(first, true);
    rt.physics().setSensor(second, true);
    rideTo(450);
    EXPECT_EQ(player->playerModel(), "motor");
    EXPECT_TRUE(player->isModel());
    EXPECT_FALSE(rt.physics().isValid(first));
    EXPECT_TRUE(rt.physics().isValid(second));
}

// Ramp: velocity (0, 0), then a push of (50, −100) × FPS_C × forceScale: Δv = (286, −573) px/s
// × forceScale at any frame rate, less one step of gravity on vy.
class RampLaunchTest : public ::testing::TestWithParam<int>, public RiderFixture {
public:
    RampLaunchTest() : RiderFixture(GetParam()) {}
};

TEST_P(RampLaunchTest, LaunchVelocityFollowsThePush) {
    course->builders().createRoad(1000, 0);
    addPlayer(false);
    box(300, -12, 50, 24, kinds(Attr::JumpRamp));
    ASSERT_TRUE(settle());
    // Dropped onto the ramp's top, as a rider landing on it.
    player->body().setPosition(290, -36);
    ASSERT_TRUE(stepUntil([&] { return player->jumps().state().rampLock; }, 120));
    const double fs = riders->forceScale();
    const engine::display::Vec2 v = player->velocity();
    EXPECT_NEAR(v.x, pushToVelocity(50) * fs, 286 * 0.03);
    EXPECT_NEAR(v.y, -pushToVelocity(100) * fs + GRAVITY_PX / rt.fps(), 573 * 0.03);
    EXPECT_FALSE(player->jumps().state().onGround);
    EXPECT_EQ(player->jumps().state().jumpCount, 0);
    // A second touch within 100 ms gives the push again but no new launch effects.
    const double exp = run.getTolviExp();
    step();
    EXPECT_TRUE(player->jumps().state().rampLock);
    EXPECT_EQ(run.getTolviExp(), exp);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, RampLaunchTest, ::testing::Values(30, 60));

TEST_F(PlayerContactsTest, ACrashedRiderIsStillThrownUpByARamp) {
    course->builders().createRoad(1000, 0);
    addPlayer(false);
    box(300, -12, 50, 24, kinds(Attr::JumpRamp));
    ASSERT_TRUE(settle());
    player->gameover();
    step();  // the crash's push
    // A crashed body is a sensor: it touches the ramp by overlapping it.
    player->body().setPosition(290, -20);
    player->setVelocity(0, 100);
    ASSERT_TRUE(stepUntil([&] { return player->jumps().state().rampLock; }, 30));
    EXPECT_FALSE(player->speed().clamped());
    const double fs = riders->forceScale();
    EXPECT_NEAR(player->velocity().y, -pushToVelocity(400) * fs + GRAVITY_PX / rt.fps(), 2292 * 0.03);
}

struct CannonCase {
    int fps;
    double cap;
};

void PrintTo(const CannonCase& c, std::ostream* os) { *os << c.fps << " fps cap " << c.cap; }

// Cannon: placed at (cannon x + 30, cannon y − 40), velocity (0, 0), a push of (150, −160) ×
// FPS_C × forceScale; free flight back to the launch height covers 2·vx·vy / g: about 1,070 px
// at cap 350 (g 1500 px/s², forceScale² 1.02) and at cap 500 (g 2143, forceScale² 1.449).
class CannonLaunchTest : public ::testing::TestWithParam<CannonCase>, public RiderFixture {
public:
    CannonLaunchTest() : RiderFixture(GetParam().fps) {}
};

TEST_P(CannonLaunchTest, LandsAbout1070UnitsOnAtTheLaunchHeight) {
    course->builders().createRoad(640, 0);
    addPlayer(false);
    player->setMaxSpeed(GetParam().cap);
    box(300, -10, 20, 20, kinds(Attr::Cannon));
    ASSERT_TRUE(stepUntil([&] { return !player->speed().clamped(); }, 240));
    // The launch point; the step that launched it has already carried it one step on.
    const double x0 = 330, y0 = -50;
    EXPECT_NEAR(player->x(), x0 + pushToVelocity(150) * riders->forceScale() / rt.fps(), 1);
    double px = player->x(), py = player->y();
    double landing = 0;
    for (int i = 0; i < rt.fps() * 3 && landing == 0; ++i) {
        step();
        const double x = player->x(), y = player->y();
        if (py < y0 && y >= y0) landing = px + (x - px) * (y0 - py) / (y - py);
        px = x;
        py = y;
    }
    const double fs = riders->forceScale();
    const double g = GRAVITY_PX * GetParam().cap / 350;
    const double vx = pushToVelocity(150) * fs;
    const double flight = 2 * vx * pushToVelocity(160) * fs / g;
    EXPECT_NEAR(flight, 1070, 10);
    // A world stepped at dt with semi-implicit Euler comes down one step's travel earlier.
    const double expected = flight - vx / rt.fps();
    EXPECT_NEAR(landing - x0, expected, expected * 0.01) << "fps " << GetParam().fps << " cap " << GetParam().cap;
    EXPECT_FALSE(player->isGameover());
    EXPECT_EQ(counted_("termsCannon"), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, CannonLaunchTest,
                         ::testing::Values(CannonCase{60, 350}, CannonCase{60, 500}, CannonCase{30, 350},
                                           CannonCase{30, 500}));

TEST_F(PlayerContactsTest, CannonFlightZoomsOutAndTheLandingZoomsBackAndClamps) {
    course->builders().createRoad(2000, 0);
    addPlayer(false);
    box(300, -10, 20, 20, kinds(Attr::Cannon));
    ASSERT_TRUE(stepUntil([&] { return !player->speed().clamped(); }, 240));
    EXPECT_NEAR(*world->scale, 0.8, 1e-9);
    EXPECT_FALSE(player->jump().first);  // no jumps until the landing
    ASSERT_TRUE(stepUntil([&] { return player->jumps().state().onGround; }, 240));
    EXPECT_TRUE(player->speed().clamped());
    EXPECT_NEAR(*world->scale, 1.0, 1e-9);
}

TEST_F(PlayerContactsTest, LandingOnABreakablePlankLetsItFall) {
    const GroundPiece left = course->builders().createRoad(300, 0);
    course->builders().createHole(140, 0);
    const GroundPiece right = course->builders().createRoad(600, 0);
    engine::DisplayObject plank = engine::display::newRect(world->courseLayer, 370, 0, 126, 5);
    engine::physics::BodyDef def;
    def.type = engine::physics::BodyType::Dynamic;
    def.fixtures.push_back(engine::physics::FixtureDef::box(126, 5).with(1, 1, 0.2, PhysicsConst::NORMAL_FILTER));
    ContactAttributes a = kinds(Attr::Ground, Attr2::BridgeBom);
    def.payload = contactPayload(a);
    const engine::physics::BodyId body = rt.physics().addBody(plank.id(), def);
    const engine::physics::JointId j1 = rt.physics().addPivotJoint(left.body, body, 307, 0);
    const engine::physics::JointId j2 = rt.physics().addPivotJoint(body, right.body, 433, 0);
    ContactAttributes* live = contactAttributes(rt.physics(), body);
    live->joints = {j1, j2, {}, {}};
    addPlayer(false);
    step(rt.fps() / 4);  // the plank holds while nobody is on it
    EXPECT_TRUE(rt.physics().isValid(j1));
    ASSERT_TRUE(stepUntil([&] { return player->x() > 330; }, 240));
    step(3);
    EXPECT_FALSE(rt.physics().isValid(j1));
    EXPECT_FALSE(rt.physics().isValid(j2));
    EXPECT_TRUE(live->joints[0].isNull());
    step(20);
    EXPECT_GT(plank.y(), 20);
}

// ---- riders touching riders -------------------------------------------------------------------

class RiderTouchTest : public ::testing::Test, public RiderFixture {
protected:
    std::shared_ptr<Riders::ComputerRider> rival(double x, double y) {
        auto r = riders->addEnemy(Riders::RiderKind::Enemy, world, course, x, y, 3000, player,
                                  [this](const Riders::RiderEvent& e) { rivalEvents.push_back(e); });
        r->setMaxSpeed(0);
        return r;
    }
    std::vector<Riders::RiderEvent> rivalEvents;
};

TEST_F(RiderTouchTest, PlayerLandingOnARivalFromAboveStompsIt) {
    course->builders().createRoad(2000, 0);
    addPlayer(false);
    ASSERT_TRUE(settle());
    auto r = rival(player->x() + 5, -10);
    // Falling on it as from a jump's apex: a hard contact.
    player->body().setPosition(r->x(), -40);
    player->setVelocity(0, 600);
    course->meters().exciteUp(-50);
    const int excite = course->meters().excite();
    const double exp = run.getTolviExp();
    ASSERT_TRUE(stepUntil([&] { return run.getTolviExp() >= exp + 5; }, 30));
    step();
    EXPECT_EQ(course->meters().excite(), excite + 5);
    EXPECT_LT(player->velocity().y, 0);       // bounced up
    EXPECT_LT(r->velocity().x, 0);            // knocked back
    EXPECT_FALSE(r->isGameover());            // no sparkle: not crashed
    EXPECT_EQ(player->jumps().state().jumpCount, 0);
}

TEST_F(RiderTouchTest, AStompWhileSparklingCrashesTheRival) {
    course->builders().createRoad(2000, 0);
    addPlayer(false);
    ASSERT_TRUE(settle());
    auto r = rival(player->x() + 5, -10);
    ASSERT_TRUE(player->jump().first);  // the two free jumps, 67 ms apart
    step(4);
    ASSERT_TRUE(player->jump().first);
    player->setVelocity(320, 0);
    ASSERT_TRUE(player->jump().first);  // an extra jump: sparkle
    ASSERT_TRUE(player->isSparkling());
    step();  // the jump's push
    player->body().setPosition(r->x(), -40);
    player->setVelocity(0, 600);
    ASSERT_TRUE(stepUntil([&] { return r->isGameover(); }, 30));
    ASSERT_EQ(rivalEvents.size(), 1u);
    EXPECT_EQ(rivalEvents[0].charaType, "enemy");
}

TEST_F(RiderTouchTest, ASideContactIsNoStomp) {
    course->builders().createRoad(2000, 0);
    addPlayer(false);
    ASSERT_TRUE(settle());
    auto r = rival(player->x() + 60, player->y());  // level with the player, in its way
    const double exp = run.getTolviExp();
    step(rt.fps());
    EXPECT_LT(run.getTolviExp(), exp + 5);
    EXPECT_FALSE(r->isGameover());
}

TEST_F(RiderTouchTest, ARivalLandingOnThePlayerStompsIt) {
    course->builders().createRoad(2000, 0);
    addPlayer(false);
    ASSERT_TRUE(settle());
    course->meters().exciteUp(-50);
    const int excite = course->meters().excite();
    const double exp = run.getTolviExp();
    auto r = rival(player->x(), player->y() - 30);
    r->setMaxSpeed(350);  // keeping pace with the player while it falls on it
    r->setVelocity(player->velocity().x, 600);
    ASSERT_TRUE(stepUntil([&] { return course->meters().excite() <= excite - 10; }, 30));
    EXPECT_EQ(run.getTolviExp(), exp + 1);
    step();
    EXPECT_LT(r->velocity().y, 0);  // the rival bounces up
    EXPECT_FALSE(player->isGameover());
}

TEST_F(RiderTouchTest, TheGhostCrashesWhenThePlayerTouchesIt) {
    course->builders().createRoad(2000, 0);
    addPlayer(false);
    ASSERT_TRUE(settle());
    auto ghost = riders->addDokuro(world, course, player->x() + 60, player->y(), 3400, player, 289,
                                   [this](const Riders::RiderEvent& e) { rivalEvents.push_back(e); });
    ghost->setMaxSpeed(0);
    ASSERT_TRUE(stepUntil([&] { return ghost->isGameover(); }, 60));
    ASSERT_EQ(rivalEvents.size(), 1u);
    EXPECT_EQ(rivalEvents[0].charaType, "dokuro");
    EXPECT_FALSE(player->isGameover());
    // Removed 2000 ms after its crash.
    stepMs(1900);
    EXPECT_FALSE(ghost->isDisposed());
    stepMs(200);
    EXPECT_TRUE(ghost->isDisposed());
    EXPECT_EQ(riders->riders().size(), 1u);
}

TEST_F(RiderTouchTest, ARiderTouchingThePlayerInAPotCrashes) {
    course->builders().createRoad(3000, 0);
    addPlayer(false);
    ASSERT_TRUE(settle());
    player->models().startModel("db");
    step(30);
    auto r = rival(player->x() - 150, -20);
    r->setMaxSpeed(400);  // catching up from behind
    ASSERT_TRUE(stepUntil([&] { return r->isGameover(); }, 180));
    EXPECT_FALSE(player->isGameover());
}

}  // namespace
