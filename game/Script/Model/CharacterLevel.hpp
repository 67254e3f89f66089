#pragma once
// CharacterLevel: the level rows of riders 5 to 9 and what they give the rider at its current
// level: grow time (riders 5 and 9), clay-pot bonus (rider 6), score bonus (rider 7) and big-gem
// bonus (rider 8). The current level is the save's level of that rider (SaveData::getTolviHaveNo,
// 0 = not owned). Stateless; the rows are constant and the same on every platform.
#include <optional>

namespace CharacterLevel {

// The grow time when no row gives one, in milliseconds.
inline constexpr int DEFAULT_BIG_TIME = 4000;

// One level row. Each rider's rows carry one value; the others are absent.
struct Row {
    std::optional<int> btime;   // riders 5 and 9: ms the rider stays big after a grow item
    std::optional<int> dBonus;  // rider 6: clay-pot bonus in percent
    std::optional<int> bonus;   // rider 7: score bonus, rider 8: big-gem bonus, in percent
};

// The row of that rider at that level, or nothing (riders other than 5-9, levels without a row,
// and numbers that are not whole).
[[nodiscard]] std::optional<Row> getCharacterLevel(double riderNo, double level);

// `btime` at the rider's current level, or DEFAULT_BIG_TIME.
[[nodiscard]] int getCharacterBigTime(double riderNo);

// `dBonus` at the rider's current level, or else GameData::tolviSkillValue as it stands now.
[[nodiscard]] double getCharacterDonabeBonus(double riderNo);

// `bonus` at the rider's current level, or 0.
[[nodiscard]] int getCharacterScoreBonus(double riderNo);

}  // namespace CharacterLevel
