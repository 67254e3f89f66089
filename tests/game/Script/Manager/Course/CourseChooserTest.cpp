// The chooser: the chunk list it writes for fixed situations (scripted draws), the state it
// leaves, and long headless runs of a title course and of a race course.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CoursePartsRig.hpp"
#include "Script/Session.hpp"
#include "Script/Manager/Course/CourseInterfaces.hpp"
#include "Script/Model/Skill.hpp"
#include "engine/time/Random.hpp"

using chooser_test::CourseParts;
using chooser_test::CourseRig;
using chooser_test::withoutGems;
using namespace CoursePieces;

namespace {

class ChooserTest : public ::testing::Test {
protected:
    explicit ChooserTest(const char* mode = "run") : rig(mode) {}
    void SetUp() override { rig.make(); }
    CourseParts& course() { return *rig.parts; }
    CourseStretch& s() { return rig.state(); }
    // One decision with these draws (r first); every draw must be used.
    std::vector<CoursePiece> decide(const std::vector<std::int64_t>& draws, ChooserOptions options = {}) {
        for (std::int64_t v : draws) rig.random().push(v);
        std::vector<CoursePiece> list = course().decideChunk(options);
        EXPECT_TRUE(rig.random().usedUp());
        return list;
    }
    // Gem arcs as the chooser lays them, for the expected lists.
    std::vector<CoursePiece>& arc(std::vector<CoursePiece>& list, double x, double y, double angle, double v,
                                  double length, double sdiff = 0, engine::display::Vec2* end = nullptr,
                                  const char* kind = "motor") {
        const engine::display::Vec2 e = course().addGemParabola(list, parabolaRequest(x, y, angle, v, length, kind, sdiff));
        if (end) *end = e;
        return list;
    }
    // Runs frames with the shared generator (the course's timers run meanwhile).
    void frames(int n) { rig.sharedSteps(n); }

    CourseRig rig;
};

// A whole course with its per-frame step (the opening and the milestones), its draws scripted.
class ChooserCourseTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig.makeCourse(true);
        course().start();
    }
    CourseManager& course() { return *rig.course; }
    const CourseStretch& s() { return course().schedule(); }
    std::vector<CoursePiece> decide(const std::vector<std::int64_t>& draws) {
        for (std::int64_t v : draws) rig.random().push(v);
        std::vector<CoursePiece> list = course().chooser().decideChunk();
        EXPECT_TRUE(rig.random().usedUp());
        return list;
    }
    // Runs frames with the shared generator (the course builds on its own meanwhile).
    void frames(int n) { rig.sharedSteps(n); }

    CourseRig rig;
};

class TitleChooserTest : public ChooserTest {
protected:
    TitleChooserTest() : ChooserTest("title") {}
};

// r values: above 700 mod 1000 skips the step-or-hole try; mod 50, mod 5 and mod 3 shape the
// default slope (951: 260 px, −10; 953: 80 px, +10).
constexpr std::int64_t NO_STEP = 951;
// The draws of a normal decision with this r that ends in the default slope: no small pattern,
// no cannon or bridge, no gimmick segment.
std::vector<std::int64_t> plain(std::int64_t r) { return {r, 250, 250, 5}; }

}  // namespace

// ---- the opening and the default slope ---------------------------------------------------------

TEST_F(ChooserCourseTest, TheOpeningIsFlatFor1500msThenTheNormalDecisionTakesOver) {
    // Flat pieces: 50 px with dy = r mod 10 − 5.
    EXPECT_EQ(decide({1234567}), (std::vector<CoursePiece>{slope(50, 2, "flat")}));
    EXPECT_EQ(decide({1000}), (std::vector<CoursePiece>{slope(50, -5, "flat")}));
    EXPECT_EQ(s().cooldown.step, 0);  // flat chunks leave the cooldowns alone
    frames(44);                       // 1467 ms
    EXPECT_TRUE(s().flatFlg);
    frames(2);
    EXPECT_FALSE(s().flatFlg);
    EXPECT_EQ(decide(plain(NO_STEP)), (std::vector<CoursePiece>{slope(260, -10, "slope")}));
    EXPECT_EQ(decide(plain(953)), (std::vector<CoursePiece>{slope(80, 10, "slope")}));
    EXPECT_EQ(s().cooldown.step, -2);
    EXPECT_EQ(s().cooldown.hole, -2);
}

TEST_F(ChooserTest, OnlyOneInFiftyValuesOfRGiveTheLongDefaultSlope) {
    int longSlopes = 0;
    for (std::int64_t r = 701; r < 1000; ++r) {
        const std::vector<CoursePiece> list = decide(plain(r));
        ASSERT_EQ(list.size(), 1u);
        const double dx = list[0].xValue;
        longSlopes += dx == 260;
        EXPECT_TRUE(dx == 260 || (dx >= 50 && dx <= 90 && std::fmod(dx, 10) == 0)) << r;
        EXPECT_EQ(list[0].yValue, static_cast<double>((r % 3) * 10 - 10));
    }
    EXPECT_EQ(longSlopes, 6);  // 701, 751, …, 951 of 299 values
}

// ---- steps and holes ---------------------------------------------------------------------------

TEST_F(ChooserTest, StepsAndHolesWithTheirArcsAndCooldowns) {
    std::vector<CoursePiece> want;
    // A step up before 500 m gets a guiding arc.
    arc(want, -50, -20, -45, 9, 80);
    want.push_back(step(0, -25, "step"));
    EXPECT_EQ(decide({100, 1, 25, 1}), want);
    EXPECT_EQ(s().cooldown.step, 3);
    // Beyond 500 m it does not; a step down never does.
    s().cooldown.step = 0;
    GameData::active().scoreDistance = 501;
    EXPECT_EQ(decide({100, 2, 25, 1}), (std::vector<CoursePiece>{step(0, -25, "step")}));
    s().cooldown.step = 0;
    EXPECT_EQ(decide({100, 2, 30, 2}), (std::vector<CoursePiece>{step(0, 30, "step")}));
    // r mod 7 = 0: a drop of 40 + random(5) × 10.
    s().cooldown.step = 0;
    EXPECT_EQ(decide({700, 1, 5}), (std::vector<CoursePiece>{step(0, 90, "step")}));

    // Holes: 1 in 5 of width (5 + r mod 10) × 10, else random(10, 30).
    s().lastPiece = slope(50, 0);
    struct HoleCase {
        std::vector<std::int64_t> draws;
        double width;
    };
    for (const HoleCase& h : std::vector<HoleCase>{{{105, 3, 1}, 100}, {{100, 3, 1}, 50}, {{100, 3, 2, 30}, 30},
                                                   {{100, 3, 2, 20}, 20}}) {
        SCOPED_TRACE("hole " + std::to_string(h.width));
        s().cooldown.hole = 0;
        for (std::int64_t v : h.draws) rig.random().push(v);
        const std::vector<CoursePiece> list = course().decideChunk();
        EXPECT_TRUE(rig.random().usedUp());
        std::vector<CoursePiece> expected;
        if (h.width >= 80) {
            // Two arcs (0.6 w without gems in its first 30 px, then 0.4 w + 50) ending at the far edge.
            engine::display::Vec2 end;
            arc(expected, -50, -10, -45, 9, 60, 30, &end);
            arc(expected, end.x, end.y, -45, 9, 90, 0, &end);
            EXPECT_GE(end.x, 100);
            EXPECT_LT(end.x, 113);  // each arc may overshoot its end by one step
        } else if (h.width >= 30) {
            arc(expected, -50, -10, -45, 9, h.width + 50);
        }
        expected.push_back(hole(h.width, 0, "hole"));
        expected.push_back(slope(120, -3, "slope"));
        EXPECT_EQ(list, expected);
        EXPECT_EQ(s().cooldown.hole, 1);
    }
}

TEST_F(ChooserTest, AHoleNeverFollowsAStepAndAStepNeverFollowsAHole) {
    // The refused try leaves the call without a label: the default slope follows.
    s().lastPiece = step(0, 30);
    EXPECT_EQ(decide({100, 3, 250, 250, 5}), (std::vector<CoursePiece>{slope(50, 0, "slope")}));
    s().lastPiece = hole(50, 0);
    EXPECT_EQ(decide({100, 1, 250, 250, 5}), (std::vector<CoursePiece>{slope(50, 0, "slope")}));
    // A step cooling down is refused too; the default slope counts the cooldowns down.
    s().lastPiece = slope(50, 0);
    s().cooldown.step = 1;
    s().cooldown.hole = 5;
    EXPECT_EQ(decide({100, 1, 250, 250, 5}), (std::vector<CoursePiece>{slope(50, 0, "slope")}));
    EXPECT_EQ(s().cooldown.step, 0);
    EXPECT_EQ(s().cooldown.hole, 4);
}

// ---- title mode --------------------------------------------------------------------------------

TEST_F(TitleChooserTest, TheTitleLimitKeepsStepsSmallAndTheCourseNearZero) {
    const ChooserOptions limit{20};
    // Steps are always 20 px down (no draw for their height).
    EXPECT_EQ(decide({100, 1}, limit), (std::vector<CoursePiece>{step(0, 20, "step")}));
    // Holes are 50, 60 or 70 px by r mod 3; a chunk that starts more than 20 px low ends rising.
    course().moveCursorTo(course().builders.cursor().x, 25);
    s().lastPiece = slope(50, 0);
    std::vector<CoursePiece> want;
    arc(want, -50, -10, -45, 9, 120);
    want.push_back(hole(70, 0, "hole"));
    want.push_back(slope(120, -10, "slope"));
    EXPECT_EQ(decide({101, 3}, limit), want);
    // No pattern, small pattern, cannon or gimmick: a bridge may come, and it is limited too.
    course().moveCursorTo(course().builders.cursor().x, -30);
    s().bigPatternOk = true;
    GameData::active().scoreDistance = 100;
    EXPECT_EQ(decide({NO_STEP, 1, 5}, limit), (std::vector<CoursePiece>{bridge(300, 10, "bridge")}));
    course().moveCursorTo(course().builders.cursor().x, 0);
    EXPECT_EQ(decide({NO_STEP, 50}, limit), (std::vector<CoursePiece>{slope(260, -10, "slope")}));
    EXPECT_TRUE(s().bigPatternOk);
}

// ---- milestones and patterns -------------------------------------------------------------------

TEST_F(ChooserCourseTest, The100mMilestoneOpensTheBigPatternsEvery10To15Seconds) {
    frames(60);  // past the flat opening
    GameData::active().scoreDistance = 100;
    frames(1);
    EXPECT_FALSE(s().bigPatternOk);
    frames(61);  // 2 s
    ASSERT_TRUE(s().bigPatternOk);
    // Challenge 1: the list holds pattern 6 only.
    const std::vector<CoursePiece> big6 = {slope(400, 0, "big6"), bigGem(0, -100, "big6"), slope(400, -10, "big6")};
    EXPECT_EQ(decide({NO_STEP, 12, 1}), big6);
    EXPECT_FALSE(s().bigPatternOk);
    frames(359);
    EXPECT_FALSE(s().bigPatternOk);
    frames(2);  // 12 s
    ASSERT_TRUE(s().bigPatternOk);
    // Later challenges draw from the nine-entry list.
    SaveData::active().setChallengeNo(10);
    const std::size_t asked = rig.random().asked().size();
    const std::vector<CoursePiece> list = decide({NO_STEP, 15, 9});
    EXPECT_EQ(rig.random().asked()[asked + 2], (std::pair<std::int64_t, std::int64_t>{1, 9}));
    EXPECT_EQ(list.front(), slope(50, 0, "big26"));
}

TEST_F(ChooserTest, ABigPatternSlotThatComesWhileAnItemStretchIsPendingIsLost) {
    s().bigPatternOk = true;
    s().itemEndMetre = 900;
    EXPECT_EQ(decide({NO_STEP, 10, 250, 250, 5}), (std::vector<CoursePiece>{slope(260, -10, "slope")}));
    EXPECT_FALSE(s().bigPatternOk);
    frames(301);  // the slot's 10 s
    EXPECT_TRUE(s().bigPatternOk);
}

TEST_F(ChooserTest, ASmallPatternComesWithRandom250Below30) {
    std::vector<CoursePiece> list = decide({NO_STEP, 29, 3});
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front(), slope(200, 0, "small3"));
    EXPECT_EQ(list.back(), slope(400, 0, "small3"));
    EXPECT_EQ(s().cooldown.step, -1);
}

TEST_F(ChooserCourseTest, The400mMilestoneMakesTheFirstItemDueFiveSecondsLater) {
    frames(60);
    GameData::active().scoreDistance = 400;
    frames(1);
    frames(16);  // the gate reopens: the 400 m milestone fires 500 ms after the 100 m one
    frames(145);
    EXPECT_FALSE(s().itemDue);
    frames(10);
    ASSERT_TRUE(s().itemDue);
    // The first item: propeller (the first of four candidates).
    const std::vector<CoursePiece> list = decide({NO_STEP, 1, 2});
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front(), item(200, "item"));
    EXPECT_FALSE(s().itemDue);
    ASSERT_TRUE(s().itemCourse);
    EXPECT_EQ(s().itemCourse->item, "propeller");
    EXPECT_EQ(s().itemCourse->distance, 400);
    EXPECT_EQ(s().itemCourse->length, 70);
    EXPECT_TRUE(course().builders().growBlock());
    EXPECT_EQ(list.back(), slope(200, -2, "propeller"));
}

// ---- items -------------------------------------------------------------------------------------

namespace {

struct ItemCase {
    const char* name;
    int lastItemIndex;
    bool forcedPot;
    int colours;  // all three held big gems (0 none)
    int excite;
    int rider, riderLevel, skill;
    bool sea;  // a course whose item list holds the sea
    std::vector<std::int64_t> draws;  // after r
    const char* item;
    double length;
    int lastItemIndexAfter;
    std::vector<CoursePiece> after;  // the records after the item record (gems left out)
};

std::vector<CoursePiece> flatRun(int n, double dy) { return std::vector<CoursePiece>(n, slope(50, dy, "flat")); }

const std::vector<ItemCase> ITEMS = {
    {"propeller", 0, false, 0, 90, 1, 1, 0, false, {1, 3}, "propeller", 70, 1,
     {slope(100, 0, "propeller"), slope(100, 10, "propeller"), bigGem(350, -15, "propeller"),
      bigGem(670, 0, "propeller"), hole(1000, 0, "propeller"), slope(200, -3, "propeller")}},
    {"motor after propeller", 1, false, 0, 90, 1, 1, 0, false, {1, 321}, "motor", 321, 2, flatRun(20, -3)},
    {"cave", 2, false, 0, 90, 1, 1, 0, false, {2}, "cave", 250, 3, {}},
    {"rockfall first becomes cave", 0, false, 0, 90, 1, 1, 0, false, {4, 3}, "cave", 250, 3, {}},
    {"rockfall first becomes propeller", 0, false, 0, 90, 1, 1, 0, false, {4, 1, 2}, "propeller", 70, 1,
     {slope(100, 0, "propeller"), slope(100, 10, "propeller"), bigGem(350, -15, "propeller"),
      bigGem(670, 0, "propeller"), hole(1000, 0, "propeller"), slope(200, -2, "propeller")}},
    {"rockfall later", 1, false, 0, 90, 1, 1, 0, false, {3}, "rockfall", 70, 4,
     {slope(500, 0, "rockfall"), slope(500, 0, "rockfall"), slope(400, 0, "rockfall")}},
    {"sea", 0, false, 0, 90, 1, 1, 0, true, {5}, "sea", 200, 5, {}},
    {"pot", 2, true, 0, 40, 1, 1, 0, false, {}, "db", 300, 2, {}},
    {"pot, longer", 2, true, 1, 40, 1, 1, Skill::LONGER_MAGIC_POT, false, {}, "db", 600, 2, {}},
    {"big pot by excitement", 0, true, 0, 50, 1, 1, 0, false, {}, "db2", 300, 0, {}},
    {"big pot by rider 4", 0, true, 0, 10, 4, 3, 0, false, {13}, "db2", 300, 0, {}},
    {"no big pot by rider 4", 0, true, 0, 10, 4, 3, 0, false, {14}, "db", 300, 0, {}},
    {"gold pot", 3, true, 3, 10, 1, 1, 0, false, {}, "db", 300, 3, {}},
};

}  // namespace

TEST(ChooserItemsTest, EachItemOpensItsStretch) {
    for (const ItemCase& c : ITEMS) {
        SCOPED_TRACE(c.name);
        CourseRig rig;
        if (c.sea) {
            SaveData::active().setChallengeNo(90);  // prefecture group 15
            GameData::active().stageType = "nomal";
        }
        SaveData::active().setTolviCurrentNo(c.rider);
        SaveData::active().setTolviHaveNo(c.rider, c.riderLevel);
        SaveData::active().setSkillNo(c.skill);
        CourseParts& course = rig.make();
        CourseStretch& s = rig.state();
        s.itemDue = true;
        s.dbAppearFlg = c.forcedPot;
        s.lastItemIndex = c.lastItemIndex;
        course.setExcite(c.excite);
        course.setColours(c.colours);
        GameData::active().scoreDistance = 654;
        rig.random().push(NO_STEP);
        for (std::int64_t v : c.draws) rig.random().push(v);
        const std::vector<CoursePiece> list = course.decideChunk();
        EXPECT_TRUE(rig.random().usedUp());
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list.front(), item(200, "item"));
        EXPECT_EQ(withoutGems(std::vector<CoursePiece>(list.begin() + 1, list.end())), c.after);
        EXPECT_FALSE(s.itemDue);
        EXPECT_FALSE(s.dbAppearFlg);
        ASSERT_TRUE(s.itemCourse);
        EXPECT_EQ(s.itemCourse->item, c.item);
        EXPECT_EQ(s.itemCourse->length, c.length);
        EXPECT_EQ(s.itemCourse->distance, 654);
        EXPECT_EQ(s.lastItemIndex, c.lastItemIndexAfter);
        const std::string item = c.item;
        EXPECT_EQ(s.isMotor, item == "motor");
        EXPECT_EQ(course.builders.growBlock(), item == "propeller");
        EXPECT_EQ(s.isDB, c.forcedPot && c.colours != 3);
        EXPECT_EQ(s.isDBGold, c.forcedPot && c.colours == 3);
        EXPECT_EQ(course.meters.isBigDB(), item == "db2");
        const bool flat = item == "cave" || item == "sea" || c.forcedPot;
        EXPECT_EQ(s.flatFlg, flat);
        // A random choice reseeds the shared generator with the current second (mixed with the
        // run's seed); a forced pot does not.
        engine::Random reseeded(rig.rt().random().runSeed());
        reseeded.reseed(static_cast<std::uint64_t>(rig.rt().wallClock().now()));
        EXPECT_EQ(rig.rt().random().next() == reseeded.next(), !c.forcedPot);
        // The delayed switches of the cave (500 ms), the sea (10 ms) and the pots (2000 ms).
        rig.random().useShared(true);
        rig.steps(1);
        EXPECT_EQ(s.isSea, item == "sea");
        if (item == "sea") {
            EXPECT_FALSE(s.flatFlg);
        }
        rig.steps(15);
        EXPECT_EQ(s.isCave, item == "cave");
        if (item == "cave") {
            EXPECT_FALSE(s.flatFlg);
        }
        if (c.forcedPot) {
            EXPECT_TRUE(s.flatFlg);
            rig.steps(45);
            EXPECT_FALSE(s.flatFlg);
        }
    }
}

TEST_F(ChooserTest, TheRandomItemNeverRepeatsTheLastOneAndAPotInBetweenDoesNotCount) {
    s().itemDue = true;
    s().lastItemIndex = 0;
    decide({NO_STEP, 2, 300});  // motor, of four candidates
    EXPECT_EQ(rig.random().asked()[1], (std::pair<std::int64_t, std::int64_t>{1, 4}));
    EXPECT_EQ(s().lastItemIndex, 2);
    s().isMotor = false;
    // A forced pot keeps the last random item.
    s().itemDue = true;
    s().dbAppearFlg = true;
    decide({NO_STEP});
    EXPECT_EQ(s().lastItemIndex, 2);
    s().isDB = false;
    s().flatFlg = false;
    // The next random item is one of propeller, cave, rockfall.
    s().itemDue = true;
    const std::size_t asked = rig.random().asked().size();
    decide({NO_STEP, 2});
    EXPECT_EQ(rig.random().asked()[asked + 1], (std::pair<std::int64_t, std::int64_t>{1, 3}));
    EXPECT_EQ(s().itemCourse->item, "cave");
    EXPECT_EQ(s().lastItemIndex, 3);
}

TEST_F(ChooserTest, TheRealisedSignSetsTheStretchMetres) {
    s().itemDue = true;
    rig.random().push({NO_STEP, 3});
    const double x = course().builders.cursor().x;
    course().decideCourseType();
    EXPECT_TRUE(rig.random().usedUp());
    EXPECT_EQ(s().itemCourse->item, "cave");
    EXPECT_EQ(*s().itemStartMetre, std::floor((x + 100) / 20));
    EXPECT_EQ(*s().itemEndMetre, *s().itemStartMetre + 250);
    EXPECT_EQ(s().lastPiece.type, PieceType::Item);
}

// ---- stretch modes -----------------------------------------------------------------------------

TEST_F(ChooserTest, MountainAndSteepSlopeStretchesBuildSlopesWithOccasionalHoles) {
    s().mountain = {true, -1, 3, 0};
    EXPECT_EQ(decide({NO_STEP, 7, 2}), (std::vector<CoursePiece>{slope(50, -7, "mountain")}));
    std::vector<CoursePiece> want = {slope(50, -5, "mountain")};
    arc(want, -50, -10, -45, 9.3, 130);
    want.push_back(hole(80, 10, "mountain"));
    EXPECT_EQ(decide({NO_STEP, 5, 1, 80}), want);
    EXPECT_EQ(decide({NO_STEP, 10, 1, 79}),
              (std::vector<CoursePiece>{slope(50, -10, "mountain"), hole(79, 10, "mountain")}));
    s().mountain.is = false;
    s().steepSlope = {true, 4, 4, 1};
    EXPECT_EQ(decide({NO_STEP, 6, 4}), (std::vector<CoursePiece>{slope(50, 24, "steepSlope")}));
    want = {slope(50, 40, "steepSlope")};
    arc(want, -50, -10, -45, 9.3, 150);
    want.push_back(hole(100, 10, "steepSlope"));
    EXPECT_EQ(decide({NO_STEP, 10, 1, 100}), want);
    EXPECT_EQ(s().cooldown.step, 0);
}

TEST_F(ChooserTest, TheMotorStretchBuildsLongGapsUntil10mBeforeItsEnd) {
    s().isMotor = true;
    s().itemEndMetre = 1000;  // E = 19800
    std::vector<CoursePiece> want = {slope(150, 0, "motor")};
    engine::display::Vec2 end;
    arc(want, -50, -10, -30, 14, 200, 0, &end);
    arc(want, end.x, end.y, -30, 14, 300, 0, &end);
    want.push_back(bigGem(end.x, end.y, "motor"));
    want.push_back(hole(500, 50, "motor"));
    EXPECT_EQ(decide({NO_STEP, 1, 1}), want);

    want = {slope(150, 0, "motor")};
    arc(want, -50, -10, -30, 14, 300);
    want.push_back(hole(250, 50, "motor"));
    EXPECT_EQ(decide({NO_STEP, 2, 2}), want);

    // Within 500 px of E only the short gap (no draw for the long one).
    s().itemEndMetre = 10 + (course().builders.cursor().x + 400) / 20;
    want = {slope(150, 0, "motor")};
    arc(want, -50, -10, -30, 14, 300);
    want.push_back(hole(250, 50, "motor"));
    EXPECT_EQ(decide({NO_STEP, 3}), want);
    EXPECT_TRUE(s().isMotor);

    // Within 250 px: the stretch ends with ten equal flat slopes.
    s().itemEndMetre = 10 + (course().builders.cursor().x + 249) / 20;
    EXPECT_EQ(decide({953}), flatRun(10, -2));
    EXPECT_FALSE(s().isMotor);
}

TEST_F(ChooserTest, ThePotStretchBuildsGemColumnsAndEndsWithACannonShot) {
    s().isDB = true;
    s().flatFlg = true;  // the pot's choice also turned the flat mode on: the pot comes first
    s().itemEndMetre = 1000;
    std::vector<CoursePiece> column;
    for (int i = 1; i <= 13; ++i) column.push_back(gem(25, -5 - 10.0 * i, "db"));
    std::vector<CoursePiece> want = column;
    want.push_back(slope(50, 15, "db"));
    want.push_back(hole(50, 50, "db"));
    EXPECT_EQ(decide({NO_STEP, 15, 1}), want);
    // Three orange big gems: 21 gems.
    course().setColours(2);
    const std::vector<CoursePiece> tall = decide({NO_STEP, 20, 2});
    EXPECT_EQ(tall.size(), 22u);
    EXPECT_EQ(tall[20], gem(25, -215, "db"));
    EXPECT_EQ(tall.back(), slope(50, 20, "db"));

    // At the end: the cannon shot over a 1000-px gap (no cannon in the sea).
    for (bool sea : {false, true}) {
        s().isDB = true;
        s().isSea = sea;
        s().itemEndMetre = (course().builders.cursor().x + 49) / 20;
        want = {slope(250, 10)};
        if (!sea) want.push_back(cannon(150, 0, "db"));
        arc(want, 20, -90, -48, 22.2, 1000, 0, nullptr, "db");
        want.push_back(hole(1000, 0, "db"));
        want.push_back(slope(220, -10, "db"));
        want.push_back(slope(50, 0, "db"));
        EXPECT_EQ(decide({NO_STEP}), want) << "sea " << sea;
        EXPECT_FALSE(s().isDB);
    }
}

TEST_F(ChooserTest, ThreeGoldBigGemsBuildTwoGoldPotStretchesInARow) {
    course().setColours(3);
    course().setExcite(10);
    course().meters.setDBGoldStartFlg(true);
    s().itemDue = true;
    s().dbAppearFlg = true;
    rig.random().push(NO_STEP);  // r only: the forced pot
    course().decideCourseType();
    EXPECT_TRUE(rig.random().usedUp());
    EXPECT_TRUE(s().isDBGold);
    EXPECT_FALSE(s().isDB);
    const double firstStart = *s().itemStartMetre;

    // During the stretch an item that falls due is dropped.
    s().itemDue = true;
    std::vector<CoursePiece> list = decide({NO_STEP, 12, 5});
    EXPECT_EQ(list.size(), 16u);
    EXPECT_EQ(list[14], gem(25, -155, "db"));
    EXPECT_FALSE(s().itemDue);

    // Its end: the cannon shot, and the chain asks at once for one more pot.
    s().itemEndMetre = (course().builders.cursor().x + 49) / 20;
    s().milestoneGate = false;
    std::vector<CoursePiece> want = {slope(150, 10), cannon(150, 0, "db")};
    arc(want, 20, -90, -48, 22.2, 1000, 0, nullptr, "db");
    want.push_back(hole(1000, 0, "db"));
    want.push_back(slope(80, -10, "db"));
    EXPECT_EQ(decide({NO_STEP}), want);
    EXPECT_FALSE(s().isDBGold);
    EXPECT_EQ(course().meters.dbGoldContinue(), 1);
    EXPECT_TRUE(s().milestoneGate);
    EXPECT_TRUE(s().itemDue);
    EXPECT_TRUE(s().dbAppearFlg);
    EXPECT_FALSE(course().meters.dbGoldStartFlg());

    // The next decision places the second gold pot; its sign replaces the stretch metres.
    s().flatFlg = false;  // the first pot's 2000 ms of flat pieces are long over by now
    course().builders.moveCursor(500, 0);
    rig.random().push(NO_STEP);
    course().decideCourseType();
    EXPECT_TRUE(rig.random().usedUp());
    EXPECT_TRUE(s().isDBGold);
    EXPECT_GT(*s().itemStartMetre, firstStart);
    s().itemEndMetre = (course().builders.cursor().x + 49) / 20;
    decide({NO_STEP});
    EXPECT_EQ(course().meters.dbGoldContinue(), 2);
    EXPECT_FALSE(s().itemDue);  // the chain stops
    EXPECT_FALSE(s().dbAppearFlg);
}

TEST_F(ChooserTest, ACaveChoiceIsFollowedByFlatPiecesUntilItsTimerFires) {
    s().itemDue = true;
    decide({NO_STEP, 3});  // cave
    EXPECT_EQ(decide({1234}), (std::vector<CoursePiece>{slope(50, -1, "flat")}));
    frames(16);
    EXPECT_TRUE(s().isCave);
    EXPECT_FALSE(s().flatFlg);
}

// ---- cannons, bridges, gimmicks and the sea ----------------------------------------------------

TEST_F(ChooserTest, ARandomCannonShotAndItsCooldown) {
    GameData::active().scoreDistance = 60;
    const std::vector<CoursePiece> shot = {slope(200, 0, "cannon"), cannon(150, 0, "cannon"), hole(1050, 0, "cannon")};
    std::vector<CoursePiece> want = shot;
    for (const CoursePiece& p : {slope(120, -10, "cannon"), slope(50, 0, "cannon"), step(0, 25, "cannon"),
                                 slope(200, 0, "cannon")})
        want.push_back(p);
    // small: no; 1 of 250; 1 of 10; no second cannon; 1 in 3: the stairs; no gimmick.
    EXPECT_EQ(decide({NO_STEP, 250, 1, 1, 2, 1, 3}), want);
    EXPECT_FALSE(s().cannonOk);
    EXPECT_EQ(s().cooldown.step, -1);

    // While it cools down the slot goes to the bridge draw.
    EXPECT_EQ(decide({NO_STEP, 250, 1, 6, 3}), (std::vector<CoursePiece>{slope(260, -10, "slope")}));
    frames(31);
    EXPECT_TRUE(s().cannonOk);

    want = shot;
    for (const CoursePiece& p : shot) want.push_back(p);
    want[3] = slope(200, -10, "cannon");
    EXPECT_EQ(decide({NO_STEP, 250, 1, 1, 1, 3}), want);  // a second cannon

    frames(31);
    want = shot;
    want.push_back(slope(220, -10, "cannon"));
    want.push_back(slope(50, 0, "cannon"));
    EXPECT_EQ(decide({NO_STEP, 250, 1, 1, 2, 2, 3}), want);
}

TEST_F(ChooserTest, ABridgeWithAGimmickAfterItStartsAMountainStretch) {
    // No cannon before 50 m (no draw for it); a bridge, then "mountain" from the gimmick draw.
    EXPECT_EQ(decide({NO_STEP, 250, 1, 5, 2, 1, 3, 1, 2}), (std::vector<CoursePiece>{bridge(300, 0, "bridge")}));
    EXPECT_TRUE(s().mountain.is);
    EXPECT_EQ(s().mountain.d, 1);
    // In the cave, 1 in 3 a big gem first.
    s().mountain.is = false;
    s().isCave = true;
    EXPECT_EQ(decide({NO_STEP, 250, 1, 5, 1, 3}),
              (std::vector<CoursePiece>{bigGem(150, -50, "bridge"), bridge(300, 0, "bridge")}));
}

TEST_F(ChooserTest, LandGimmicksAddTheirSegmentAndTheDefaultSlope) {
    GameData::active().scoreDistance = 300;
    // "steps" (random(4) = 2): its pieces, then the default slope (a segment sets no label).
    std::vector<CoursePiece> list = decide({NO_STEP, 250, 250, 1, 1, 2, 2, 1, 1, 1, 1});
    std::vector<CoursePiece> shape = withoutGems(list);
    EXPECT_EQ(shape, (std::vector<CoursePiece>{slope(100, 0, "steps"), step(0, -30, "steps"), slope(150, -1, "steps"),
                                               step(0, -30, "steps"), slope(150, -1, "steps"),
                                               slope(260, -10, "slope")}));
    // "step" only when the last piece is neither a hole nor a step.
    s().lastPiece = hole(50, 0);
    EXPECT_EQ(decide({NO_STEP, 250, 250, 2, 2}), (std::vector<CoursePiece>{slope(260, -10, "slope")}));
    s().lastPiece = slope(50, 0);
    s().isCave = true;  // so that the segment has no arc
    EXPECT_EQ(decide({NO_STEP, 250, 250, 2, 2, 170, 120}),
              (std::vector<CoursePiece>{hole(170, 120, "step"), slope(150, 10, "step"), slope(260, -10, "slope")}));
    // While a pot is forced no gimmick is drawn.
    s().dbAppearFlg = true;
    EXPECT_EQ(decide({NO_STEP, 250, 250}), (std::vector<CoursePiece>{slope(260, -10, "slope")}));
}

TEST_F(ChooserTest, InTheSeaNoCannonOrPatternAndGimmicksTakeTheirSeaForms) {
    s().isSea = true;
    s().itemEndMetre = 5000;  // the sea stretch is pending throughout
    s().bigPatternOk = true;
    GameData::active().scoreDistance = 60;
    // Pattern slot lost; small no; the cannon is refused in the sea; no bridge; sea "steps".
    const std::vector<CoursePiece> list = decide({NO_STEP, 10, 250, 1, 1, 6, 2, 5, 1, 1});
    EXPECT_EQ(withoutGems(list),
              (std::vector<CoursePiece>{slope(100, 0, "steps"), step(50, 30, "steps"), hole(50, -5, "steps"),
                                        slope(50, -1, "steps"), step(50, 30, "steps"), hole(50, -5, "steps"),
                                        slope(50, -1, "steps"), bigGem(214, -260, "steps"), slope(260, -10, "slope")}));
    EXPECT_TRUE(s().cannonOk);
    EXPECT_FALSE(s().bigPatternOk);
    EXPECT_FALSE(s().mountain.is);
}

// ---- long runs ---------------------------------------------------------------------------------

namespace {

// A stand-in for the player rider: it rides along the course at a fixed speed, following the
// road pieces' height, and sets the race distance as the race scene does.
class Runner : public CoursePlayer {
public:
    explicit Runner(engine::DisplayObject layer) : m_object(engine::display::newRect(layer, 100, -20, 20, 20)) {}
    engine::DisplayObject object() const override { return m_object; }
    bool isGameover() const override { return false; }
    bool isModel() const override { return false; }
    bool hasModel(std::string_view) const override { return false; }
    std::optional<CaveLightParts> caveLight() const override { return std::nullopt; }
    void deleteModelAll() override { ++modelsEnded; }

    void advance(const CourseManager& course, double dx) {
        const double x = m_object.x() + dx;
        double y = m_object.y();
        for (const GroundPiece& p : course.builders().roadPieces())
            if (p.attr == Attr::Ground && p.x1 <= x && x <= p.x2 && p.x2 > p.x1)
                y = p.y1 + (p.y2 - p.y1) * (x - p.x1) / (p.x2 - p.x1) - 20;
        m_object.setPosition(x, y);
        GameData::active().scoreDistance = std::ceil(x / 20);
    }
    int modelsEnded = 0;

private:
    engine::DisplayObject m_object;
};

}  // namespace

TEST(ChooserRunTest, ALongTitleRunNeverStallsAndStaysBounded) {
    CourseRig rig("title", 2027);
    CourseManager& course = rig.makeCourse();
    course.start();
    const engine::DisplayObject group = rig.world->group;
    std::size_t maxBodies = 0, maxNodes = 0;
    double minRight = 1e9, maxAbsY = 0;
    bool sawBridge = false;
    for (int frame = 0; frame < 50000; ++frame) {
        rig.rt().step();
        if (frame < 10) continue;
        const double right = group.contentBounds().xMax;
        minRight = std::min(minRight, right);
        maxBodies = std::max(maxBodies, rig.rt().physics().bodyCount());
        maxNodes = std::max(maxNodes, rig.rt().display().liveCount());
        maxAbsY = std::max(maxAbsY, std::abs(course.builders().cursor().y));
        sawBridge |= rig.rt().physics().jointCount() > 0;
    }
    // The course always reaches past the screen's right edge, which it keeps 1000 px ahead.
    EXPECT_GT(minRight, 900);
    // 50,000 frames at 5 px: 250,000 px of course, all but the last screens swept.
    EXPECT_GT(course.builders().cursor().x, 250000);
    EXPECT_LT(maxBodies, 80u);
    EXPECT_LT(maxNodes, 1000u);
    EXPECT_LE(maxAbsY, 100);
    EXPECT_TRUE(sawBridge);
    EXPECT_TRUE(course.objects().list().empty());
}

TEST(ChooserRunTest, ALongRaceRunBringsItemsAndPatternsAndStaysBounded) {
    CourseRig rig("run", 11);
    CourseManager& course = rig.makeCourse();
    course.start();
    auto runner = std::make_shared<Runner>(rig.world->charaLayer);
    course.camera().setCameraTarget(runner);
    course.setPlayer(runner);
    std::size_t maxBodies = 0;
    std::vector<std::pair<double, std::string>> items;  // (distance chosen at, item)
    bool patternSlotOpen = false, patternSlotUsed = false;
    int lastObjects = 0;
    for (int frame = 0; frame < 12000; ++frame) {
        runner->advance(course, 12);
        rig.rt().step();
        maxBodies = std::max(maxBodies, rig.rt().physics().bodyCount());
        const auto& ic = course.schedule().itemCourse;
        if (ic && (items.empty() || items.back().first != ic->distance)) items.push_back({ic->distance, ic->item});
        patternSlotUsed |= patternSlotOpen && !course.schedule().bigPatternOk;
        patternSlotOpen = course.schedule().bigPatternOk;
        lastObjects = static_cast<int>(course.objects().list().size());
        // The course is built ahead of the rider: the cursor stays beyond the screen's edge.
        if (frame > 5) {
            ASSERT_GT(course.builders().cursor().x - runner->object().x(), 400) << "frame " << frame;
        }
    }
    EXPECT_GE(items.size(), 10u);  // 7200 m of race
    for (std::size_t i = 1; i < items.size(); ++i) EXPECT_NE(items[i].second, items[i - 1].second);
    ASSERT_FALSE(items.empty());
    EXPECT_NE(items.front().second, "rockfall");
    EXPECT_TRUE(patternSlotUsed);
    EXPECT_GT(runner->modelsEnded, 0);
    EXPECT_LT(maxBodies, 250u);
    EXPECT_LT(lastObjects, 100);
}

// ---- golden hash -------------------------------------------------------------------------------

namespace {

std::uint64_t titleHashWithTheRealChooser(std::uint64_t seed, int frames) {
    CourseRig rig("title", seed);
    CourseManager& course = rig.makeCourse();
    course.start();
    rig.steps(frames);
    return course.objects().hash();
}

}  // namespace

TEST(ChooserGoldenHash, ATitleCourseBuiltByTheChooserIsPinned) {
    // The whole title course of 3000 frames (seed 7): every road piece, hole side and plank. A
    // change of this value means the course a player sees has changed.
    // Last changed: the real chooser now builds the title course (it replaced the stand-in chooser).
    constexpr std::uint64_t EXPECTED_HASH = 0xad5af6618fb82c43ull;
    const std::uint64_t hash = titleHashWithTheRealChooser(7, 3000);
    EXPECT_EQ(hash, titleHashWithTheRealChooser(7, 3000));
    EXPECT_EQ(hash, EXPECTED_HASH) << "actual 0x" << std::hex << hash;
}
