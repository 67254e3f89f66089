// Loop-line stations: rows, the exact bonus, the due check and the reached station.
#include "Script/Model/Station.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Checks the station rows, built by the fixture's constructor before each test, and the functions
// that take a row number or a distance. Row 0 is the starting point, without distance or bonus. A
// row number that matches no row is tolerated throughout, but each function answers it in its own
// way.
class StationTest : public ::testing::Test {
protected:
    StationTest() { Station::init(); }
};

TEST_F(StationTest, RowsZeroToThirtyAndSizeThirty) {
    // Row 0 is not counted, so 30 is also the last valid row number.
    EXPECT_EQ(Station::size(), 30);
    const auto start = Station::getData(0);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->station, "出発");
    EXPECT_EQ(start->distance, 0);
    EXPECT_EQ(start->scoreupPerMille, 0);
    EXPECT_EQ(start->imagename, "title_ja.png");
    const auto first = Station::getData(1);
    EXPECT_EQ(first->station, "代々木");
    EXPECT_EQ(first->distance, 540);
    EXPECT_EQ(first->scoreupPerMille, 15);
    EXPECT_EQ(first->imagename, "01_yoyogi.png");
    const auto last = Station::getData(30);
    EXPECT_EQ(last->station, "新宿");
    EXPECT_EQ(last->distance, 4800);
    EXPECT_EQ(last->scoreupPerMille, 159);
    EXPECT_EQ(last->imagename, "30_shinjuku.png");
    for (const double none : {31.0, -1.0, 1.5, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(Station::getData(none)) << none;
    // The rising order is what gives a distance one furthest station.
    for (int row = 1; row <= 30; ++row) EXPECT_GT(Station::getData(row)->distance, Station::getData(row - 1)->distance);
}

TEST_F(StationTest, TheBonusIsExactAndShownAsTheSpecShowsIt) {
    // 23000 × 22 / 1000 is exactly 506, while the same product in binary floating point falls just
    // below and would be cut to 505.
    EXPECT_EQ(Station::scoreBonus(23000, 3), 506);  // 2.2 %
    EXPECT_EQ(Station::scoreBonus(100000, 1), 1500);
    EXPECT_EQ(Station::scoreBonus(100000, 0), 0);
    // Rows past the end, below zero or between whole numbers earn 0.
    EXPECT_EQ(Station::scoreBonus(100000, 31), 0);
    EXPECT_EQ(Station::scoreBonus(100000, -2), 0);
    EXPECT_EQ(Station::scoreBonus(100000, 2.5), 0);
    EXPECT_EQ(Station::percentText(3), "2.2");
    EXPECT_EQ(Station::percentText(2), "1.7");
    EXPECT_EQ(Station::percentText(30), "15.9");
    EXPECT_EQ(Station::percentText(0), "0");
    // Unlike the bonus, the text is empty for a row that does not exist, which keeps it apart from
    // the "0" of row 0.
    EXPECT_FALSE(Station::percentText(31));
}

TEST_F(StationTest, AStationIsDueWhenTheBestRunReachesTheNextOne) {
    EXPECT_TRUE(Station::isDue(0, 540));
    EXPECT_FALSE(Station::isDue(0, 539));
    // The limit belongs to the next row: from row 1 it is row 2's 648, so 647 is one short.
    EXPECT_FALSE(Station::isDue(1, 647));
    EXPECT_TRUE(Station::isDue(1, 648));
    EXPECT_FALSE(Station::isDue(30, 1e9));  // past the last station: never due again
    EXPECT_TRUE(Station::isDue(57, 540));   // a saved row that is none reads as the start
    EXPECT_EQ(Station::reached(539), 0);
    EXPECT_EQ(Station::reached(540), 1);
    // The result is the last row whose distance is covered, whichever row was reached before.
    EXPECT_EQ(Station::reached(2150), 8);   // several rows further on at once
    EXPECT_EQ(Station::reached(1e9), 30);
}

}  // namespace
