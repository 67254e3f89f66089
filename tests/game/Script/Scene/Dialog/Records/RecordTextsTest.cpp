// The records screen's numbers: achievement lines at their edges, kilometres, and the golden pot's
// durability, damage and picture.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "Script/Model/Nankyoku.hpp"
#include "Script/Model/Station.hpp"
#include "Script/Scene/Dialog/Records/RecordTexts.hpp"

namespace {
class RecordTextsTest : public ::testing::Test {
protected:
    // The achievement lines take their bonus from these tables, so both must be filled before a
    // text is asked for.
    RecordTextsTest() {
        Station::init();
        Nankyoku::init();
    }
};
}  // namespace

TEST_F(RecordTextsTest, AchievementLinesAtTheirEdges) {
    EXPECT_EQ(RecordTexts::loopLineAchievement(0), "達成率 0%\u3000スコアボーナス 0%");
    EXPECT_EQ(RecordTexts::loopLineAchievement(3), "達成率 10%\u3000スコアボーナス 2.2%");
    EXPECT_EQ(RecordTexts::loopLineAchievement(30), "達成率 100%\u3000スコアボーナス 15.9%");
    // 1 of 56 is 1.78 percent; the fraction is dropped, giving 1.
    EXPECT_EQ(RecordTexts::southPoleAchievement(1), "達成率 1%\u3000スコアボーナス 1.5%");
    EXPECT_EQ(RecordTexts::southPoleAchievement(56), "達成率 100%\u3000スコアボーナス 25.7%");
    // Whole-number percentages: 21 of 30 is 70 (a binary 21 / 30 × 100 would floor to 69).
    EXPECT_EQ(RecordTexts::achievementLine(21, 30, "1"), "達成率 70%\u3000スコアボーナス 1%");
    // 29 of 30 is 96.67 percent and must read 96: rounding up would give 97.
    EXPECT_EQ(RecordTexts::achievementLine(29, 30, "1"), "達成率 96%\u3000スコアボーナス 1%");
}

TEST_F(RecordTextsTest, NumbersAndKilometres) {
    EXPECT_EQ(RecordTexts::withCommas(0), "0");
    EXPECT_EQ(RecordTexts::withCommas(1234567), "1,234,567");
    // A value that is no number prints as zero instead of leaking "nan" into the screen.
    EXPECT_EQ(RecordTexts::withCommas(std::numeric_limits<double>::quiet_NaN()), "0");
    // Metres are divided by 1000 and a decimal appears only when needed: 600 gives 0.6 and 16000
    // gives 16. Unlike scores, kilometres get no thousands comma.
    EXPECT_EQ(RecordTexts::kilometresRidden(600), "0.6kmを走った!");
    EXPECT_EQ(RecordTexts::kilometresRidden(16000), "16kmを走った!");
    EXPECT_EQ(RecordTexts::kilometresRidden(15120000), "15120kmを走った!");
}

TEST_F(RecordTextsTest, TheGoldenPot) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Full durability is 40 + 10 × the pot's whole number: 50 for pot 1, 70 for pot 3, 140 for pot
    // 10. The points are subtracted from it. P in the row comments is the percentage used up, so
    // 35 of 70 is P 50. Picture names use the number's last digit, hence gold0 for pot 10; 2.5
    // counts as 2, while 0 and NaN count as 1.
    const struct {
        double number, points;
        const char* durability;
        const char* round;
        const char* picture;
        const char* plain;
    } cases[] = {
        {1, 0, "土鍋耐久度 50 / 50", "1回目", "item_db_gold1_1.png", "item_db_gold1_1.png"},
        {3, 35, "土鍋耐久度 35 / 70", "3回目", "item_db_gold3_4.png", "item_db_gold3_1.png"},  // P 50
        {10, 0, "土鍋耐久度 140 / 140", "10回目", "item_db_gold0_1.png", "item_db_gold0_1.png"},
        {1, 2, "土鍋耐久度 48 / 50", "1回目", "item_db_gold1_1.png", "item_db_gold1_1.png"},    // P 4
        {1, 3, "土鍋耐久度 47 / 50", "1回目", "item_db_gold1_2.png", "item_db_gold1_1.png"},    // P 6
        {1, 7, "土鍋耐久度 43 / 50", "1回目", "item_db_gold1_3.png", "item_db_gold1_1.png"},    // P 14
        {1, 27, "土鍋耐久度 23 / 50", "1回目", "item_db_gold1_5.png", "item_db_gold1_1.png"},   // P 54
        {1, 37, "土鍋耐久度 13 / 50", "1回目", "item_db_gold1_6.png", "item_db_gold1_1.png"},   // P 74
        {0, 0, "土鍋耐久度 50 / 50", "1回目", "item_db_gold1_1.png", "item_db_gold1_1.png"},    // no pot: the first
        {nan, 0, "土鍋耐久度 50 / 50", "1回目", "item_db_gold1_1.png", "item_db_gold1_1.png"},
        {2.5, 0, "土鍋耐久度 60 / 60", "2回目", "item_db_gold2_1.png", "item_db_gold2_1.png"},
    };
    for (const auto& c : cases) {
        // Names the failing row, since the same four checks run for each one.
        SCOPED_TRACE(std::to_string(c.number) + " / " + std::to_string(c.points));
        const auto pot = RecordTexts::pot(c.number, c.points);
        EXPECT_EQ(pot.durabilityText(), c.durability);
        EXPECT_EQ(pot.roundText(), c.round);
        EXPECT_EQ(pot.picture(), c.picture);
        // The plain picture ignores damage and stays at stage 1, whatever the points are.
        EXPECT_EQ(pot.plainPicture(), c.plain);
    }
}
