/*
 * Finds a rider's value in constant per-rider arrays and hands it out as a Row with a single field
 * set. The three getters share one path: currentRow checks the rider number and reads the saved
 * level, getCharacterLevel searches TABLES, and the getter takes its own field or its default. A
 * rider without that field or a level outside the array therefore ends at the default.
 */
#include "Script/Model/CharacterLevel.hpp"
#include "Script/Session.hpp"

#include <array>
#include <span>

#include "Script/Data/GameData.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Model/RiderNumber.hpp"
#include "Script/Model/RowIndex.hpp"

namespace CharacterLevel {
namespace {

// Rider 5's grow time, levels 1 to 20.
constexpr std::array<int, 20> DRENHAL_BTIME = {5000,  6000,  6500,  7000,  7500,  8000,  8500,
                                               9000,  9400,  9800,  10200, 10600, 11000, 11300,
                                               11600, 11900, 12200, 12400, 12600, 13000};
// Rider 6's clay-pot bonus, levels 1 to 10.
constexpr std::array<int, 10> OSKAREL_DBONUS = {10, 11, 12, 13, 14, 15, 16, 17, 18, 20};
// Rider 7's score bonus, levels 0 to 10 (the only rider with a level-0 row).
constexpr std::array<int, 11> PELQUIN_BONUS = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// Rider 8's big-gem bonus, levels 1 to 10.
constexpr std::array<int, 10> FUMBREL_BONUS = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
// Rider 9's grow time, levels 1 to 8.
constexpr std::array<int, 8> ZORBEK_BTIME = {4000, 4500, 5000, 6000, 7000, 8000, 9000, 10000};

enum class Field { BTime, DBonus, Bonus };

struct Table {
    int rider;
    int firstLevel;
    std::span<const int> values;
    Field field;
};

// A rider stands here at most once: the search ends at its first entry, even when the level has no
// row there.
constexpr std::array<Table, 5> TABLES = {{
    {5, 1, DRENHAL_BTIME, Field::BTime},
    {6, 1, OSKAREL_DBONUS, Field::DBonus},
    {7, 0, PELQUIN_BONUS, Field::Bonus},
    {8, 1, FUMBREL_BONUS, Field::Bonus},
    {9, 1, ZORBEK_BTIME, Field::BTime},
}};

std::optional<Row> currentRow(double riderNo) {
    // Checked before the cast, because converting a double that does not fit an int is undefined.
    if (!RiderNumber::isValid(riderNo)) return std::nullopt;
    const int rider = static_cast<int>(riderNo);
    return getCharacterLevel(rider, SaveData::active().getTolviHaveNo(rider));
}

}  // namespace

std::optional<Row> getCharacterLevel(double riderNo, double level) {
    for (const Table& t : TABLES) {
        // A range of one number serves as the comparison, so 7.5 matches no table.
        if (!RowIndex::of(riderNo, t.rider, t.rider)) continue;
        const int last = t.firstLevel + static_cast<int>(t.values.size()) - 1;
        const auto l = RowIndex::of(level, t.firstLevel, last);
        if (!l) return std::nullopt;
        // Subtracting firstLevel turns the level into an index: rider 8 at level 3 reads index 2
        // and gets 30, rider 7 at level 3 reads index 3 and gets 3.
        const int value = t.values[static_cast<std::size_t>(*l - t.firstLevel)];
        Row row;
        switch (t.field) {
            case Field::BTime: row.btime = value; break;
            case Field::DBonus: row.dBonus = value; break;
            case Field::Bonus: row.bonus = value; break;
        }
        return row;
    }
    return std::nullopt;
}

int getCharacterBigTime(double riderNo) {
    const auto row = currentRow(riderNo);
    // Both tests are needed: riders 6 to 8 can have a row, but it carries no btime.
    return row && row->btime ? *row->btime : DEFAULT_BIG_TIME;
}

double getCharacterDonabeBonus(double riderNo) {
    const auto row = currentRow(riderNo);
    return row && row->dBonus ? *row->dBonus : GameData::active().tolviSkillValue;
}

int getCharacterScoreBonus(double riderNo) {
    const auto row = currentRow(riderNo);
    return row && row->bonus ? *row->bonus : 0;
}

}  // namespace CharacterLevel
