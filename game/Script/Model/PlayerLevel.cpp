/*
 * Computes the total experience each level needs from a fixed base table. init() scales every base
 * value by a factor that grows with the level and stores the results; getData() checks a level and
 * returns a copy of its row.
 */
#include "Script/Model/PlayerLevel.hpp"

#include <array>
#include <vector>

#include "Script/Model/RowIndex.hpp"

namespace PlayerLevel {
namespace {

// The base values b(L), levels 1 to 120.
constexpr std::array<double, 120> BASE = {
    0,        37,       78,       124,      175,      231,      293,      362,      439,      524,
    624,      735,      858,      992,      1142,     1314,     1507,     1722,     1964,     2235,
    2541,     2886,     3277,     3718,     4217,     4780,     5417,     6136,     6949,     7948,
    9077,     10353,    11794,    13423,    15264,    17362,    19733,    22412,    25299,    28299,
    31300,    34302,    37305,    40309,    43314,    46320,    49327,    52335,    55344,    65343,
    67545,    69372,    71038,    76577,    84720,    93515,    103013,   113271,   124349,   136314,
    149236,   163192,   178264,   194542,   212122,   231108,   251614,   273760,   297677,   323628,
    351784,   382334,   415481,   451445,   490465,   532803,   578739,   628580,   682657,   741602,
    805851,   875883,   952217,   1035422,  1126115,  1224970,  1332723,  1450173,  1578194,  1717736,
    1869838,  2035628,  2216340,  2413316,  2628019,  2862046,  3117135,  3395183,  3698254,  4028602,
    4428602,  4928602,  5228602,  5628602,  6028602,  6428602,  6928602,  7328602,  7728602,  8128602,
    8628602,  9128602,  9728602,  10328602, 15228602, 20028602, 24028602, 29028602, 35528602, 40828602};

std::vector<Row> g_rows;  // rows 1-120 after init()

}  // namespace

// Level 10 uses element 9, 524: 524 × 2 × 1.10 = 1152.8. The last level has the factor 2.2, so
// 40828602 becomes 179645848.8.
void init() {
    g_rows.clear();
    for (std::size_t i = 0; i < BASE.size(); ++i) {
        // Held as a double so that level / 100 keeps its fraction; in integers it would be 0 for
        // levels below 100.
        const double level = static_cast<double>(i + 1);
        // Left to right: (b × 2) × (1 + L / 100).
        g_rows.push_back({BASE[i] * 2 * (1 + level / 100)});
    }
}

// Taken from the base table, so it is 120 even while the rows are still empty.
int size() { return static_cast<int>(BASE.size()); }

std::optional<Row> getData(double level) {
    // The upper bound is the number of built rows, so before init() every level, NaN and fractions
    // included, reads as no row.
    const auto i = RowIndex::of(level, 1, static_cast<int>(g_rows.size()));
    if (!i) return std::nullopt;
    return g_rows[static_cast<std::size_t>(*i - 1)];
}

}  // namespace PlayerLevel
