/*
 * Joins the fixed milestone distances and bonus rates with the authored comments into one row
 * list. init() builds that list and must run after the content is loaded; the lookups and bonus
 * questions then pass it to BonusRows together with the caller's numbers.
 */
#include "Script/Model/Nankyoku.hpp"

#include <array>
#include <vector>

#include "Script/Model/Content.hpp"
#include "Script/Model/BonusRows.hpp"

namespace Nankyoku {
namespace {

struct Entry {
    int distance;
    int scoreupPerMille;
};

// Each entry is metres, then per mille: row 1 stands at 600 m and gives 15, which is 1.5 %. Both
// columns rise from row to row, and the position is the row number that saves hold, so inserting
// an entry would shift the meaning of stored rows. An initializer list shorter than NANKYOKU_ROWS
// would still compile and leave zero entries at the end.
constexpr std::array<Entry, Content::NANKYOKU_ROWS> ROWS = {{
    {0, 0},         {600, 15},      {16000, 21},    {19000, 23},    {21000, 25},    {24000, 27},
    {27000, 32},    {32000, 34},    {35000, 36},    {43000, 38},    {54000, 41},    {67000, 43},
    {74000, 47},    {82000, 53},    {85000, 55},    {92000, 57},    {108000, 63},   {125000, 65},
    {135000, 68},   {139000, 71},   {140000, 75},   {146000, 79},   {151000, 82},   {157000, 84},
    {167000, 87},   {173000, 94},   {189000, 96},   {190000, 99},   {200000, 102},  {204000, 106},
    {216000, 109},  {221000, 112},  {235000, 114},  {246000, 118},  {251000, 123},  {301000, 126},
    {311000, 129},  {324000, 132},  {352000, 134},  {384000, 136},  {397000, 137},  {416000, 139},
    {428000, 141},  {459000, 144},  {481000, 147},  {503000, 149},  {525000, 152},  {540000, 153},
    {545000, 155},  {605000, 157},  {646000, 159},  {1080000, 167}, {1678000, 173}, {3240000, 186},
    {5940000, 193}, {7560000, 204}, {15120000, 257},
}};

std::vector<Row> g_rows;  // rows 0-56 after init()

}  // namespace

void init() {
    g_rows.clear();
    const auto& comments = Content::nankyokuComments();
    for (std::size_t i = 0; i < ROWS.size(); ++i) {
        // A row without a comment gets an empty one, so distances and bonuses are there even when
        // no content was loaded. The text is copied, so a later content load shows only after
        // another init().
        const std::string comment = i < comments.size() ? comments[i] : std::string();
        g_rows.push_back({comment, ROWS[i].distance, ROWS[i].scoreupPerMille});
    }
}

// Row 0 is not counted, which makes the result the number of the last row as well.
int size() { return static_cast<int>(ROWS.size()) - 1; }

std::optional<Row> getData(double row) { return BonusRows::get(g_rows, row); }

long long scoreBonus(long long score, double savedRow) { return BonusRows::scoreBonus(g_rows, score, savedRow); }

std::optional<std::string> percentText(double row) { return BonusRows::percentText(g_rows, row); }

bool isDue(double savedRow, double totalDistance) { return BonusRows::isDue(g_rows, size(), savedRow, totalDistance); }

int reached(double totalDistance) { return BonusRows::reached(g_rows, totalDistance); }

}  // namespace Nankyoku
