// Exact per-mille bonuses and their shown percentages.
#include "Script/Model/PerMille.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

// Checks that a per-mille bonus is computed in whole numbers and rounded down, and that the same
// per-mille value is shown as a percentage with one decimal at most.
TEST(PerMille, BonusIsTheFloorOfTheExactProduct) {
    struct Case {
        long long score;
        int perMille;
        long long bonus;
    };
    // For 1999 and 257 the product is 513743, which gives 513. Negative scores round down too: -15
    // / 1000 must give -1, where C++ integer division would give 0. The LLONG_MAX row splits the
    // score into thousands and remainder, because the direct product would overflow.
    for (const Case& c : {Case{23000, 22, 506},  // binary floating point gives 505
                          Case{100000, 15, 1500}, Case{0, 159, 0}, Case{999, 1, 0}, Case{1000, 1, 1},
                          Case{1999, 257, 513}, Case{123456789, 159, 19629629}, Case{5, 0, 0},
                          Case{-1, 15, -1}, Case{-1000, 15, -15},
                          Case{LLONG_MAX, 257, (LLONG_MAX / 1000) * 257 + (LLONG_MAX % 1000) * 257 / 1000}}) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(PerMille::bonus(c.score, c.perMille), c.bonus);
    }
    EXPECT_EQ(static_cast<long long>(std::floor(23000 * 0.022)), 505);  // the fault this avoids
}

TEST(PerMille, PercentTextIsTheShortestDecimal) {
    struct Case {
        int perMille;
        const char* text;
    };
    // A whole percentage drops its decimal point: 20 gives "2", not "2.0".
    for (const Case& c : {Case{15, "1.5"}, Case{17, "1.7"}, Case{22, "2.2"}, Case{159, "15.9"}, Case{257, "25.7"},
                          Case{20, "2"}, Case{0, "0"}, Case{100, "10"}, Case{5, "0.5"}}) {
        EXPECT_EQ(PerMille::percentText(c.perMille), c.text);
    }
}

}  // namespace
