// Item models and growth: the motor's and the sea's cap steps and their ends, the clay pots'
// bodies, events and zoom, the cave's darkness, the propeller's flaps and its crow landing,
// deleteModelAll, and growth: the grow time by rider, the flash before the end, the shrink
// rules in a pot.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Script/Model/Skill.hpp"
#include "Script/Session.hpp"
#include "RiderTestSupport.hpp"

using namespace rider_test;
using Riders::RiderAction;

namespace {

// Mass is density times area, with the radius in display units divided by 30 to get physics units.
// The normal body (10, 0.5) weighs about 0.1745 and the grown body (40, 0.032) about 0.1787. They
// are so close that the tests need a tolerance of 1e-4 to tell them apart.
double circleMass(double radius, double density) { return density * std::numbers::pi * std::pow(radius / 30, 2); }

class ModelsFixture : public RiderFixture {
protected:
    // Puts a settled player on a long flat road. The ASSERT leaves only this helper, so a rider
    // that fails to settle marks the test failed but the calling test still runs on.
    void ride() {
        course->builders().createRoad(5000, 0);
        addPlayer(false);
        ASSERT_TRUE(settle());
    }
    // Searches from the newest event back, so an action sent twice gives its latest record, and
    // one never sent gives null. The pointer leads into events itself, so read it before more
    // events come in.
    const Riders::RiderEvent* last(RiderAction action) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->action == action) return &*it;
        return nullptr;
    }
    engine::display::Color fillOf(engine::DisplayObject o) { return rt.display().get(o.id())->fill; }
};

class ItemModelsTest : public ::testing::Test, public ModelsFixture {};

// The cap is sampled 150, 550 and 1050 ms after the start, where it stands 50, 100 and 180 above
// the 420 it began with. The end must give back that 420, not a fixed default.
TEST_F(ItemModelsTest, MotorRaisesTheCapInStepsWithoutTouchingGravityAndRestoresIt) {
    ride();
    player->setMaxSpeed(420);
    // Gravity and force scale normally follow the speed cap: gravity is 50 at cap 350 and grows in
    // proportion. Both are noted after setMaxSpeed(420), so the exact comparisons below show that
    // the motor's steps leave them alone.
    const double gravity = rt.physics().gravity().y;
    const double scale = riders->forceScale();
    player->models().startModel("motor");
    EXPECT_EQ(player->playerModel(), "motor");
    EXPECT_EQ(player->speed().spinFloor(), 5000);
    stepMs(150);
    EXPECT_EQ(player->maxSpeed(), 470);
    stepMs(400);
    EXPECT_EQ(player->maxSpeed(), 520);
    stepMs(500);
    EXPECT_EQ(player->maxSpeed(), 600);
    EXPECT_EQ(rt.physics().gravity().y, gravity);
    EXPECT_EQ(riders->forceScale(), scale);
    EXPECT_EQ(counted_("termsMotor"), 1);
    player->deleteModelAll();
    EXPECT_EQ(player->maxSpeed(), 420);
    EXPECT_EQ(player->speed().spinFloor(), 1500);
    EXPECT_FALSE(player->isModel());
    EXPECT_EQ(player->playerModel(), "normal");
}

// The model goes after the first step, with the later ones still due. Waiting until 1150 ms passes
// the time of the last step, so a step left pending would lift the cap above 420 again.
TEST_F(ItemModelsTest, AMotorDroppedEarlyLeavesNoCapStepBehind) {
    ride();
    player->setMaxSpeed(420);
    player->models().startModel("motor");
    stepMs(150);
    player->deleteModelAll();
    stepMs(1000);
    EXPECT_EQ(player->maxSpeed(), 420);
}

// Unlike the motor, the sea does not return to the cap it found: it starts from 450 and ends at
// 350. In between, the cap is 180 at once, then 130, 80 and 180 again at the sampled times.
TEST_F(ItemModelsTest, SeaHoldsTheCapLowAndItsEndRestores350) {
    ride();
    player->setMaxSpeed(450);
    player->models().startModel("sea");
    EXPECT_EQ(player->maxSpeed(), 180);
    EXPECT_NEAR(rt.physics().gravity().y, 9, 1e-9);
    EXPECT_TRUE(course->hazards().isFishAttackOn());
    EXPECT_TRUE(course->hazards().isSeaAirOn());
    stepMs(150);
    EXPECT_EQ(player->maxSpeed(), 130);
    stepMs(400);
    EXPECT_EQ(player->maxSpeed(), 80);
    stepMs(500);
    EXPECT_EQ(player->maxSpeed(), 180);
    player->setMaxSpeed(460);  // the race's step does nothing in the sea
    EXPECT_EQ(player->maxSpeed(), 180);
    EXPECT_NEAR(rt.physics().gravity().y, 9, 1e-9);
    // A tap in the sea is a stroke, also after two.
    for (int i = 0; i < 3; ++i) {
        // Outside the sea, two free jumps would be used up by now. Here the count still stands at
        // 1 after the third stroke.
        player->jump();
        step(4);
    }
    EXPECT_EQ(player->jumps().state().jumpCount, 1);
    player->deleteModelAll();
    EXPECT_EQ(player->maxSpeed(), 350);
    // Gravity and force scale must return together with the cap, since launches are worked out
    // from all three. 50 and the square root of 1.02 are their values at cap 350.
    EXPECT_NEAR(rt.physics().gravity().y, 50, 1e-9);
    EXPECT_NEAR(riders->forceScale(), std::sqrt(1.02), 1e-9);
    EXPECT_FALSE(course->hazards().isFishAttackOn());
    EXPECT_EQ(player->speed().spinFloor(), 1500);
}

struct PotCase {
    const char* item;
    // Value of the gold-continue meter before the pot starts. It picks the event types, and a
    // value above 1 is reset to 0 when the pot ends, while 0 or 1 is kept.
    int goldContinue;
    std::array<int, 3> colours;
    const char* startType;
    const char* endType;
    // Added to the world scale of 1 while the pot is held, so 0.2 means a scale of 1.2.
    double zoom;
    double radius;
};

class PotTest : public ::testing::TestWithParam<PotCase>, public ModelsFixture {};

// gtest names the cases (and CTest the tests) by these texts.
void PrintTo(const PotCase& c, std::ostream* os) {
    *os << c.item << " gold continue " << c.goldContinue << " colours " << c.colours[0] << " " << c.colours[1] << " "
        << c.colours[2];
}

TEST_P(PotTest, BodyEventsAndZoom) {
    const PotCase c = GetParam();
    ride();
    // Slots count from 1 while the colour array counts from 0, hence the shift.
    for (int slot = 1; slot <= 3; ++slot)
        player->models().setBigGemColour(slot, c.colours[static_cast<std::size_t>(slot - 1)]);
    course->meters().setDBgoldContinue(c.goldContinue);
    // A full set of three big gems, so that the pot's end has something to clear.
    GameData::active().superDropNum = 3;
    player->models().startModel(c.item);
    // No step has run since startModel, so the pot's body must be in place as soon as the call
    // returns. Radius 50 at density 1 gives about 8.73.
    EXPECT_NEAR(rt.physics().mass(player->bodyId()), circleMass(c.radius, 1), 1e-3);
    // Stops the test on a null pointer before the next line reads through it.
    ASSERT_TRUE(last(RiderAction::StartDonabe));
    EXPECT_EQ(last(RiderAction::StartDonabe)->type, c.startType);
    EXPECT_NEAR(*world->scale, 1 + c.zoom, 1e-9);
    EXPECT_TRUE(run.riders.inPot);
    EXPECT_TRUE(player->isInPot());
    step(30);
    player->deleteModelAll();
    ASSERT_TRUE(last(RiderAction::EndDonabe));
    EXPECT_EQ(last(RiderAction::EndDonabe)->type, c.endType);
    // Ending the pot sends two records in a fixed order: EndDonabe first, then a GetDrop of type
    // "big" as the very last event.
    EXPECT_EQ(events.back().action, RiderAction::GetDrop);
    EXPECT_EQ(events.back().type, "big");
    EXPECT_EQ(GameData::active().superDropNum, 0);
    EXPECT_NEAR(*world->scale, 1, 1e-9);
    EXPECT_NEAR(rt.physics().mass(player->bodyId()), circleMass(10, 0.5), 1e-4);
    EXPECT_FALSE(run.riders.inPot);
    EXPECT_EQ(course->meters().dbGoldContinue(), c.goldContinue > 1 ? 0 : c.goldContinue);
}

// With the meter at 0, three gems of one colour widen the zoom from 0.2 to 0.6, but the gold row
// with 3, 3, 3 stays at 0.2. Meter 1 continues gold at both ends, while meter 2 starts as a
// continuation and closes with goldEnd.
INSTANTIATE_TEST_SUITE_P(
    Pots, PotTest,
    ::testing::Values(PotCase{"db", 0, {1, 2, 3}, "nomalStart", "nomalEnd", 0.2, 50},
                      PotCase{"db", 0, {2, 2, 2}, "nomalStart", "nomalEnd", 0.6, 50},
                      PotCase{"db2", 1, {3, 3, 3}, "goldContinue", "goldContinue", 0.2, 100},
                      PotCase{"db", 2, {0, 0, 0}, "goldContinue", "goldEnd", 0.2, 50}));

TEST_F(ItemModelsTest, PotCountersByTheColoursOfTheSet) {
    ride();
    for (int slot = 1; slot <= 3; ++slot) player->models().setBigGemColour(slot, 3);
    player->models().startModel("db");
    EXPECT_EQ(counted_("termsDBNum"), 1);
    EXPECT_EQ(counted_("termsDBGold"), 1);
    // Counters only count up here, so a sum of 0 shows that neither of the other colours was
    // counted.
    EXPECT_EQ(counted_("termsDBOrange") + counted_("termsDBGreen"), 0);
}

struct CaveCase {
    bool lightSkill;
    bool biggerLights;
    // Opacity of the darkness once it has faded in, where 1 is full darkness.
    double alpha;
};

class CaveTest : public ::testing::TestWithParam<CaveCase>, public ModelsFixture {};

void PrintTo(const CaveCase& c, std::ostream* os) {
    *os << (c.lightSkill ? "light skill" : "no light skill") << (c.biggerLights ? ", bigger lights" : "");
}

TEST_P(CaveTest, DarknessFadesInToItsAlphaAndOutAtTheEnd) {
    const CaveCase c = GetParam();
    ride();
    if (c.lightSkill) GameData::active().tolviSkillName = "LIGHT";
    if (c.biggerLights) SaveData::active().setSkillNo(Skill::BIGGER_LIGHTS);
    player->models().startModel("cave");
    const std::optional<CaveLightParts> parts = player->caveLight();
    ASSERT_TRUE(parts);
    // The fade runs on the group that holds the cave pictures, not on the pictures themselves. The
    // handle is taken now because caveLight() is empty as soon as the model is dropped.
    const engine::DisplayObject darkness(rt.display().get(parts->effCave.id())->parent);
    EXPECT_EQ(darkness.alpha(), 0);
    stepMs(1700);
    EXPECT_NEAR(darkness.alpha(), c.alpha, 0.01);
    player->deleteModelAll();
    EXPECT_FALSE(player->caveLight());
    // The light parts are given up at once, but the group is allowed time to fade out, so its
    // removal is checked only after 1100 ms.
    stepMs(1100);
    EXPECT_FALSE(darkness.isValid());
}

// The two helps add up: the light skill takes 0.15 off the darkness and bigger lights 0.2, so both
// together leave 1 - 0.35 = 0.65.
INSTANTIATE_TEST_SUITE_P(Alphas, CaveTest,
                         ::testing::Values(CaveCase{false, false, 1}, CaveCase{true, false, 0.85},
                                           CaveCase{false, true, 0.8}, CaveCase{true, true, 0.65}));

TEST_F(ItemModelsTest, CrashInTheCaveKeepsTheDarknessUnderTheBlackout) {
    ride();
    player->models().startModel("cave");
    const engine::DisplayObject darkness(rt.display().get(player->caveLight()->effCave.id())->parent);
    player->gameover();
    EXPECT_TRUE(course->hazards().blackout().isValid());
    // Well past the 1100 ms in which an ordinary drop removes the darkness, so a crash that took
    // the normal end would fail here.
    stepMs(2000);
    EXPECT_TRUE(darkness.isValid());
}

TEST_F(ItemModelsTest, PropellerFlapsAndLandingOnACrowDropsIt) {
    course->builders().createRoad(5000, 0);
    addPlayer(false);
    ASSERT_TRUE(settle());
    player->models().startModel("propeller");
    EXPECT_TRUE(course->hazards().isBirdAttackOn());
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(player->jump().first);
        EXPECT_EQ(player->jumps().state().jumpCount, 1);  // a flap never uses up the jumps
        step(4);
    }
    EXPECT_TRUE(player->models().state().wingEffect.isLive());
    // A crow under it on its way down.
    ASSERT_TRUE(stepUntil([&] { return player->velocity().y > 50; }, 240));
    // Slightly ahead of and below the rider, because it keeps moving forward while it falls. The
    // body counts as ground with the bird mark, which makes this landing end the propeller.
    box(player->x() + 15, player->y() + 25, 60, 10, kinds(Attr::Ground, Attr2::Bird));
    ASSERT_TRUE(stepUntil([&] { return !player->isModel(); }, 120));
    EXPECT_FALSE(course->hazards().isBirdAttackOn());
    EXPECT_FALSE(player->models().state().wingEffect.isLive());
}

TEST_F(ItemModelsTest, DroppedModelsFlyOffAndGo) {
    ride();
    player->models().startModel("rockfall");
    EXPECT_TRUE(course->hazards().isRockAttackOn());
    player->deleteModelAll();
    ASSERT_EQ(player->models().state().droppedModels.size(), 1u);
    // A copy of the handle, so the object can still be asked whether it is valid after the model
    // has been removed.
    const engine::DisplayObject flying = player->models().state().droppedModels[0];
    EXPECT_FALSE(rt.physics().bodyOf(flying.id()).isNull());
    EXPECT_FALSE(course->hazards().isRockAttackOn());
    stepMs(3100);
    EXPECT_FALSE(flying.isValid());
}

// Only gameover() is called here, so the cap returning from the motor's steps to 420 shows that
// the crash itself runs the model's end.
TEST_F(ItemModelsTest, ACrashDropsEveryModelWithItsEndEffects) {
    ride();
    player->setMaxSpeed(420);
    player->models().startModel("motor");
    player->gameover();
    EXPECT_FALSE(player->isModel());
    EXPECT_EQ(player->maxSpeed(), 420);
}

// ---- growth -----------------------------------------------------------------------------------

struct GrowCase {
    const char* name;
    double rider;
    // Level 0 leaves the save without an entry for this rider, as the out-of-range case needs.
    int level;
    const char* riderSkill;
    double skillValue;
    int skillNo;
    double ms;
};

class GrowTimeTest : public ::testing::TestWithParam<GrowCase>, public ModelsFixture {};

void PrintTo(const GrowCase& c, std::ostream* os) { *os << c.name; }

// growTimeMs() is static and reads only saved and game data, so no course or player is built.
TEST_P(GrowTimeTest, ByRiderSkillAndStageItem) {
    const GrowCase c = GetParam();
    SaveData::active().setTolviCurrentNo(c.rider);
    if (c.level && c.rider >= 1 && c.rider <= 15) SaveData::active().setTolviHaveNo(static_cast<int>(c.rider), c.level);
    if (c.riderSkill) {
        GameData::active().tolviSkillName = c.riderSkill;
        GameData::active().tolviSkillValue = c.skillValue;
    }
    if (c.skillNo) SaveData::active().setSkillNo(c.skillNo);
    EXPECT_DOUBLE_EQ(Riders::PlayerGrowth::growTimeMs(), c.ms) << c.name;
}

// Rider 1 starts from 4000 ms, and BICTIME1 with 1.5 adds 1500 to make 5500. BICTIME15 with 10
// gives 10000 in all, not 4000 + 10000. The tests are named by index because the case texts hold
// spaces, which gtest does not allow in test names.
INSTANTIATE_TEST_SUITE_P(
    Riders_, GrowTimeTest,
    ::testing::Values(GrowCase{"rider 1", 1, 1, nullptr, 0, 0, 4000},
                      GrowCase{"BICTIME1 adds seconds", 1, 1, "BICTIME1", 1.5, 0, 5500},
                      GrowCase{"BICTIME3 adds seconds", 3, 1, "BICTIME3", 4.5, 0, 8500},
                      GrowCase{"rider 15 level 2", 15, 2, "BICTIME15", 10, 0, 10000},
                      GrowCase{"rider 5 level 20", 5, 20, nullptr, 0, 0, 13000},
                      GrowCase{"rider 9 level 8", 9, 8, nullptr, 0, 0, 10000},
                      GrowCase{"big-time item", 1, 1, nullptr, 0, Skill::BIG_TIME, 10000},
                      GrowCase{"rider number out of range reads as rider 1", 99, 0, nullptr, 0, 0, 4000}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(ItemModelsTest, GrowthFlashesBeforeItsEndAndShrinksBack) {
    ride();
    const double t = Riders::PlayerGrowth::growTimeMs();  // 4000
    player->models().startModel("motor");
    // Taken before growing, as the held model must double along with its rider.
    const double groupScale = player->models().state().models.at("motor").group.xScale();
    player->growth().grow();
    EXPECT_TRUE(run.riders.grown);
    EXPECT_NEAR(rt.physics().mass(player->bodyId()), circleMass(40, 0.032), 1e-4);
    EXPECT_NEAR(player->models().state().models.at("motor").group.xScale(), groupScale * 2, 1e-9);
    // The flash starts 600 ms before the end and changes every 100 ms. Sampling 40 ms after each
    // change, at 3440, 3540, 3640 and 3740 ms, keeps clear of the edges, and green goes 0.16, 1,
    // 0.16, 1.
    stepMs(t - 600 + 40);
    EXPECT_NEAR(fillOf(player->picture()).g, 0.16, 0.01);
    stepMs(100);
    EXPECT_NEAR(fillOf(player->picture()).g, 1, 0.01);
    stepMs(100);
    EXPECT_NEAR(fillOf(player->picture()).g, 0.16, 0.01);
    stepMs(100);
    EXPECT_NEAR(fillOf(player->picture()).g, 1, 0.01);
    // 340 ms of the flash have been used (40 + 3 × 100), so this stops at 3940 ms, 60 before the
    // end. The next 120 ms cross it to 4060.
    stepMs(600 - 340 - 60);
    EXPECT_TRUE(run.riders.grown);
    stepMs(120);
    EXPECT_FALSE(run.riders.grown);
    EXPECT_NEAR(rt.physics().mass(player->bodyId()), circleMass(10, 0.5), 1e-4);
    EXPECT_GT(player->velocity().x, 200);  // the normal body keeps the speed
}

// Growth starts at 0 and would end at 4000 ms, but the pot taken at 1000 puts that off by 12000.
// The rider is therefore still big at 15900 ms and small at 16200.
TEST_F(ItemModelsTest, GrowthEndingInAPotShrinks12SecondsLaterEvenInThePot) {
    ride();
    player->growth().grow();
    stepMs(1000);
    player->models().startModel("db");
    EXPECT_NEAR(rt.physics().mass(player->bodyId()), circleMass(50, 1), 1e-3);
    stepMs(3100);  // past the grow time: no flash, no shrink in the pot
    EXPECT_TRUE(run.riders.grown);
    EXPECT_NEAR(fillOf(player->picture()).g, 1, 0.01);
    stepMs(11800);
    EXPECT_TRUE(run.riders.grown);
    stepMs(300);
    EXPECT_FALSE(run.riders.grown);
    // Still in the pot, now on the small normal body.
    EXPECT_TRUE(player->isInPot());
    EXPECT_NEAR(rt.physics().mass(player->bodyId()), circleMass(10, 0.5), 1e-4);
}

// What the pot gives back depends on the growth at that moment: radius 40 at density 0.032 here,
// not the normal 10 at 0.5.
TEST_F(ItemModelsTest, APotDroppedWhileBigGivesTheBigBodyBack) {
    ride();
    player->growth().grow();
    player->models().startModel("db");
    player->deleteModelAll();
    EXPECT_NEAR(rt.physics().mass(player->bodyId()), circleMass(40, 0.032), 1e-4);
}

TEST_F(ItemModelsTest, ANewPlayerStartsOutsideAnyPotLeftByTheLastRace) {
    ride();
    player->models().startModel("db");
    riders->dispose();  // the scene goes while the pot is held
    EXPECT_TRUE(run.riders.inPot);
    // The flag lives in the run and outlasts the disposed riders, so addPlayer has to clear it.
    // Otherwise the new player would begin as if in a pot.
    player = riders->addPlayer(world, course, {});
    EXPECT_FALSE(run.riders.inPot);
}

TEST_F(ItemModelsTest, AGrowItemWhileBigChangesNothing) {
    ride();
    player->growth().grow();
    const engine::physics::BodyId body = player->bodyId();
    player->growth().grow();
    // Growing swaps the physics body, so an unchanged id shows that the second call did not
    // rebuild it.
    EXPECT_EQ(player->bodyId(), body);
}

}  // namespace
