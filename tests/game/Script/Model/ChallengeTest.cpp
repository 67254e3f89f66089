// The rival ladder: table lookups, the fixed rival and the ladder arithmetic.
#include "Script/Model/Challenge.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "ModelTestSupport.hpp"

namespace {

// Loading the content in SetUp lets each test run alone or in another order, since none relies on
// tables left by an earlier one.
class ChallengeTest : public ::testing::Test {
protected:
    void SetUp() override { model_test::loadContent(); }
};

// Row 0 is a single space, followed by the 48 stage rows three times over, so rows s, 48 + s and
// 96 + s hold the same text: row 97 = 96 + 1 reads as row 1. Rows outside 0 to 144 and fractions
// give nothing.
TEST_F(ChallengeTest, PrefecturesAnswerRowsZeroTo144AndRepeatEachLap) {
    struct Case {
        double row;
        const char* stage;  // nullptr: nothing
    };
    // 東京都 both closes one lap and opens the next, so rows 48, 49, 96, 97 and 144 cannot reveal a
    // shift by one. Rows 47 and 50, with 千葉県 and 神奈川県, pin the seam.
    for (const Case& c : {Case{0, " "}, Case{1, "東京都"}, Case{2, "神奈川県"}, Case{39, "北海道"},
                          Case{47, "千葉県"}, Case{48, "東京都"}, Case{49, "東京都"}, Case{50, "神奈川県"},
                          Case{96, "東京都"}, Case{97, "東京都"}, Case{144, "東京都"}, Case{143, "千葉県"},
                          Case{145, nullptr}, Case{-1, nullptr}, Case{1.5, nullptr}}) {
        SCOPED_TRACE(c.row);
        const auto got = Challenge::get(Challenge::PREFECTURES, c.row);
        if (!c.stage) {
            EXPECT_FALSE(got);
        } else {
            // An empty optional compares unequal to the text, so a missing row fails here without
            // being dereferenced.
            EXPECT_EQ(got, c.stage);
        }
    }
    const auto all = Challenge::get(Challenge::PREFECTURES);
    ASSERT_EQ(all.size(), 145u);
    EXPECT_EQ(all[0], " ");
    for (int s = 1; s <= 48; ++s) {
        EXPECT_EQ(all[static_cast<std::size_t>(48 + s)], all[static_cast<std::size_t>(s)]);
        EXPECT_EQ(all[static_cast<std::size_t>(96 + s)], all[static_cast<std::size_t>(s)]);
    }
}

// Rival rows count from 1, so row n is all[n - 1]. Whole numbers past 864 give the fixed rival
// instead of nothing, which sets this table apart from the others.
TEST_F(ChallengeTest, RivalsAnswerTheirRowsAndTheFixedRivalPastTheEnd) {
    const auto all = Challenge::get(Challenge::RIVALS);
    ASSERT_EQ(all.size(), 864u);
    const auto first = Challenge::get(Challenge::RIVALS, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->score, 10000);
    EXPECT_EQ(first->skill, 7);
    EXPECT_EQ(first->name, all[0].name);
    const auto last = Challenge::get(Challenge::RIVALS, 864);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->name, all[863].name);
    EXPECT_EQ(last->score, all[863].score);
    EXPECT_GT(last->score, 0);
    // 1e15 is exact as a double but far too large for a 32-bit int, so the lookup must compare the
    // row before narrowing it.
    for (const double past : {865.0, 866.0, 100000.0, 1e15}) {
        SCOPED_TRACE(past);
        const auto fixed = Challenge::get(Challenge::RIVALS, past);
        ASSERT_TRUE(fixed);
        EXPECT_EQ(fixed->name, "佐藤");
        EXPECT_EQ(fixed->score, 0);
        EXPECT_EQ(fixed->skill, 3);
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Being past the end is not enough for the fixed rival: 864.5 and infinity both exceed 864 and
    // still give nothing, because the row must also be a finite whole number.
    for (const double none : {0.0, -5.0, 2.5, 864.5, nan, std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(Challenge::get(Challenge::RIVALS, none)) << none;
}

TEST_F(ChallengeTest, TheFixedRowsOneTo33AreAsDesigned) {
    for (int n = 1; n <= Challenge::FIXED_RIVAL_ROWS; ++n) {
        SCOPED_TRACE(n);
        const auto row = Challenge::get(Challenge::RIVALS, n);
        ASSERT_TRUE(row);
        // The constant tables count from 0, so rival n sits at n - 1.
        EXPECT_EQ(row->score, Challenge::FIXED_SCORES[static_cast<std::size_t>(n - 1)]);
        EXPECT_EQ(row->skill, Challenge::FIXED_SKILLS[static_cast<std::size_t>(n - 1)]);
    }
    // These two literals do not go through the constants, so changing content and constants
    // together still fails here.
    EXPECT_EQ(Challenge::get(Challenge::RIVALS, 12)->score, 90000);
    EXPECT_EQ(Challenge::get(Challenge::RIVALS, 33)->skill, 8);
}

TEST_F(ChallengeTest, CitysAndSkillsAnswerTheirRowsOnly) {
    ASSERT_EQ(Challenge::get(Challenge::CITYS).size(), 288u);
    EXPECT_TRUE(Challenge::get(Challenge::CITYS, 1));
    EXPECT_TRUE(Challenge::get(Challenge::CITYS, 288));
    EXPECT_FALSE(Challenge::get(Challenge::CITYS, 289));
    EXPECT_FALSE(Challenge::get(Challenge::CITYS, 0));

    ASSERT_EQ(Challenge::get(Challenge::SKILLS).size(), 14u);
    const auto first = Challenge::get(Challenge::SKILLS, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "SCORE1");
    EXPECT_EQ(first->value, 3);
    EXPECT_EQ(first->explain, "ゲーム中のスコアがほんの少しアップ");
    const auto bictime = Challenge::get(Challenge::SKILLS, 4);
    EXPECT_EQ(bictime->name, "BICTIME1");
    EXPECT_EQ(bictime->value, 1.5);
    const auto last = Challenge::get(Challenge::SKILLS, 14);
    EXPECT_EQ(last->name, "LIGHT");
    EXPECT_EQ(last->explain, "洞窟が少し明るくなる");
    EXPECT_FALSE(Challenge::get(Challenge::SKILLS, 15));
    EXPECT_FALSE(Challenge::get(Challenge::SKILLS, 0));
}

// Six rivals make a stage and 48 stages a lap of 288. For n = 295: lap 294 / 288 + 1 = 2, in-lap
// number 295 - 288 = 7, stage row 294 / 6 + 1 = 50, in-lap stage 6 / 6 + 1 = 2 and slot 6 % 6 + 1
// = 1, with whole-number division.
TEST_F(ChallengeTest, LadderArithmetic) {
    struct Case {
        int n, lap, m, stageRow, inLapStage, slot;
    };
    for (const Case& c : {Case{1, 1, 1, 1, 1, 1}, Case{6, 1, 6, 1, 1, 6}, Case{7, 1, 7, 2, 2, 1},
                          Case{288, 1, 288, 48, 48, 6}, Case{289, 2, 1, 49, 1, 1}, Case{295, 2, 7, 50, 2, 1},
                          Case{576, 2, 288, 96, 48, 6}, Case{577, 3, 1, 97, 1, 1}, Case{864, 3, 288, 144, 48, 6}}) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(Challenge::lap(c.n), c.lap);
        EXPECT_EQ(Challenge::inLapNumber(c.n), c.m);
        EXPECT_EQ(Challenge::stageRow(c.n), c.stageRow);
        EXPECT_EQ(Challenge::inLapStage(c.n), c.inLapStage);
        EXPECT_EQ(Challenge::slot(c.n), c.slot);
        // Picture and landmark follow the in-lap number c.m, not n, so three laps share 288 of
        // each.
        EXPECT_EQ(Challenge::rivalPicture(c.n), "rival/rival" + std::to_string(c.m) + ".png");
        EXPECT_EQ(Challenge::landmark(c.n), Challenge::get(Challenge::CITYS, c.m));
    }
    // The ladder functions stop at 864: 865 gives nothing here, although the rival table still
    // answers it with the fixed rival.
    for (const double none : {0.0, 865.0, -1.0, 10.5}) {
        EXPECT_FALSE(Challenge::lap(none));
        EXPECT_FALSE(Challenge::rivalPicture(none));
        EXPECT_FALSE(Challenge::landmark(none));
    }
}

TEST_F(ChallengeTest, ALaterLapShowsTheFirstLapsPictureAndLandmarkButHasItsOwnRow) {
    // Rival 295: lap 2, in-lap number 7, stage row 50 = 神奈川県, like rival 7.
    EXPECT_EQ(Challenge::get(Challenge::PREFECTURES, *Challenge::stageRow(295)), "神奈川県");
    EXPECT_EQ(Challenge::get(Challenge::PREFECTURES, *Challenge::stageRow(7)), "神奈川県");
    EXPECT_EQ(Challenge::rivalPicture(295), Challenge::rivalPicture(7));
    EXPECT_EQ(Challenge::landmark(295), Challenge::landmark(7));
    // Name and target come from row 295 itself; they are not taken from row 7 with the lap folded
    // away.
    const auto own = Challenge::get(Challenge::RIVALS, 295);
    const auto firstLap = Challenge::get(Challenge::RIVALS, 7);
    EXPECT_NE(own->name, firstLap->name);
    EXPECT_GT(own->score, firstLap->score);
}

TEST_F(ChallengeTest, TheGhostBikesPicturesWrapAtTheLapEnds) {
    // The faces of a group: pictures of the six rivals of the stage, wrapped into the first lap.
    EXPECT_EQ(Challenge::rivalPicture(288), "rival/rival288.png");
    // The wrap has to work as (n - 1) % 288 + 1. A bare n % 288 would turn 288, 576 and 864 into
    // picture 0.
    EXPECT_EQ(Challenge::rivalPicture(289), "rival/rival1.png");
    EXPECT_EQ(Challenge::rivalPicture(576), "rival/rival288.png");
    EXPECT_EQ(Challenge::rivalPicture(577), "rival/rival1.png");
    EXPECT_EQ(Challenge::rivalPicture(864), "rival/rival288.png");
}

}  // namespace
