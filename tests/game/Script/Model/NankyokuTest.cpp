// South Pole milestones: rows with their authored comments, the exact bonus and the due check.
#include "Script/Model/Nankyoku.hpp"

#include <gtest/gtest.h>

#include "ModelTestSupport.hpp"

namespace {

// Checks the milestone rows and the functions that work on them. Before each test, SetUp loads the
// content and then builds the rows, whose comments are compared with the loaded ones. Row 0 is the
// start, with no distance and no bonus, and the due, reached and bonus functions all take or
// return these row numbers.
class NankyokuTest : public ::testing::Test {
protected:
    void SetUp() override {
        model_test::loadContent();
        Nankyoku::init();
    }
};

TEST_F(NankyokuTest, RowsZeroTo56AndSize56) {
    // The size leaves out row 0, so it is also the last valid row number: 57 rows can be read.
    EXPECT_EQ(Nankyoku::size(), 56);
    const auto start = Nankyoku::getData(0);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->distance, 0);
    EXPECT_EQ(start->scoreupPerMille, 0);
    EXPECT_EQ(start->comment, Content::nankyokuComments()[0]);
    const auto first = Nankyoku::getData(1);
    EXPECT_EQ(first->distance, 600);
    EXPECT_EQ(first->scoreupPerMille, 15);
    const auto last = Nankyoku::getData(56);
    EXPECT_EQ(last->distance, 15120000);
    EXPECT_EQ(last->scoreupPerMille, 257);
    EXPECT_EQ(last->comment, Content::nankyokuComments()[56]);
    EXPECT_FALSE(Nankyoku::getData(57));
    EXPECT_FALSE(Nankyoku::getData(-1));
    // Strictly rising distances mean that a distance falls between two rows in one way, so the
    // reached row is unambiguous.
    for (int row = 1; row <= 56; ++row) {
        SCOPED_TRACE(row);
        EXPECT_GT(Nankyoku::getData(row)->distance, Nankyoku::getData(row - 1)->distance);
        EXPECT_GT(Nankyoku::getData(row)->scoreupPerMille, Nankyoku::getData(row - 1)->scoreupPerMille);
        EXPECT_FALSE(Nankyoku::getData(row)->comment.empty());
    }
}

TEST_F(NankyokuTest, MilestonesAndTheirBonus) {
    // The due check looks at the row after the given one: from row 0 the limit is row 1's 600.
    EXPECT_FALSE(Nankyoku::isDue(0, 599));
    EXPECT_TRUE(Nankyoku::isDue(0, 600));
    EXPECT_EQ(Nankyoku::reached(599), 0);
    EXPECT_EQ(Nankyoku::reached(600), 1);
    EXPECT_EQ(Nankyoku::scoreBonus(100000, 1), 1500);
    EXPECT_EQ(Nankyoku::scoreBonus(100000, 0), 0);
    EXPECT_EQ(Nankyoku::scoreBonus(3000, 8), 108);  // 3.6 %: binary floating point gives 107
    // A row number past the end earns 0 instead of failing.
    EXPECT_EQ(Nankyoku::scoreBonus(100000, 57), 0);
    // Row 56 has no successor, so no distance can make one due.
    EXPECT_FALSE(Nankyoku::isDue(56, 1e12));
    EXPECT_EQ(Nankyoku::reached(1e12), 56);
    EXPECT_EQ(Nankyoku::percentText(56), "25.7");
    EXPECT_EQ(Nankyoku::percentText(2), "2.1");
}

}  // namespace
