// The experience curve: thresholds computed in double precision in the given order.
#include "Script/Model/PlayerLevel.hpp"

#include <gtest/gtest.h>

namespace {

// Checks the experience table, which the fixture's constructor builds before each test. Lookups
// outside 1 to 120 or between whole numbers give an empty result, and the thresholds are compared
// with exact equality, not within a tolerance.
class PlayerLevelTest : public ::testing::Test {
protected:
    PlayerLevelTest() { PlayerLevel::init(); }
};

TEST_F(PlayerLevelTest, RowsOneTo120) {
    EXPECT_EQ(PlayerLevel::size(), 120);
    EXPECT_TRUE(PlayerLevel::getData(1));
    EXPECT_TRUE(PlayerLevel::getData(120));
    EXPECT_FALSE(PlayerLevel::getData(121));
    EXPECT_FALSE(PlayerLevel::getData(0));
    EXPECT_FALSE(PlayerLevel::getData(2.5));
}

TEST_F(PlayerLevelTest, ThresholdsAreTheFormulaBitForBit) {
    EXPECT_EQ(PlayerLevel::getData(1)->needexp, 0);
    EXPECT_EQ(PlayerLevel::getData(2)->needexp, 75.48);
    EXPECT_EQ(PlayerLevel::getData(3)->needexp, 160.68);
    // b(L) × 2 × (1 + L / 100), left to right, fractions kept.
    volatile double b10 = 524, l10 = 10;
    // The volatile operands keep the compiler from assuming their values. 524 × 2 is 1048, and
    // 1048 × 1.1 gives the 1152.8000000000002 expected below; another grouping of the factors may
    // round differently in the last bit.
    EXPECT_EQ(PlayerLevel::getData(10)->needexp, b10 * 2 * (1 + l10 / 100));
    EXPECT_EQ(PlayerLevel::getData(10)->needexp, 1152.8000000000002);
    volatile double b120 = 40828602, l120 = 120;
    EXPECT_EQ(PlayerLevel::getData(120)->needexp, b120 * 2 * (1 + l120 / 100));
    // Starts at 2 because each level is compared with the one before it.
    for (int level = 2; level <= 120; ++level)
        EXPECT_GT(PlayerLevel::getData(level)->needexp, PlayerLevel::getData(level - 1)->needexp) << level;
}

}  // namespace
