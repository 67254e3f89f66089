#pragma once
// RecordTexts: the records screen's numbers and texts, worked out from the save's values alone so
// that the tabs and the tests agree.
//
// Percentages of the achievement lines are floor(reached × 100 / rows), computed in whole numbers
// (21 of 30 stations is 70 %, not the 69 a binary fraction would give). Bonus percentages come
// from the tables' per-mille rates (Station::percentText, Nankyoku::percentText); kilometres are
// metres ÷ 1000 with at most 14 significant digits (600 m is "0.6").
#include <string>

namespace RecordTexts {

// "達成率 " + floor(reached × 100 / rows) + "%", an ideographic space, "スコアボーナス " +
// bonusPercent + "%".
[[nodiscard]] std::string achievementLine(int reached, int rows, const std::string& bonusPercent);

// The loop line's and the South Pole's achievement lines for the last row reached.
[[nodiscard]] std::string loopLineAchievement(int station);
[[nodiscard]] std::string southPoleAchievement(int milestone);

// A whole number of points or metres with "," every three digits (a fraction is dropped).
[[nodiscard]] std::string withCommas(double value);

// distance ÷ 1000 + "kmを走った!".
[[nodiscard]] std::string kilometresRidden(int metres);

// The golden clay pot: its number as a picture and durability use it (a number that is not a
// whole number of at least 1 reads as the first pot), durability D = 50 + 10 × (r − 1), damage
// percent P = floor(g × 100 / D) (0 without points), picture stage k by P (below 5: 1, 5-13: 2,
// 14-33: 3, 34-53: 4, 54-73: 5, 74 and above: 6), picture digit q = r mod 10.
struct Pot {
    long long number = 1;
    long long durability = 50;
    double points = 0;
    long long damagePercent = 0;
    int stage = 1;
    int digit = 1;

    [[nodiscard]] std::string picture() const;       // "item_db_gold<q>_<k>.png"
    [[nodiscard]] std::string plainPicture() const;  // "item_db_gold<q>_1.png"
    [[nodiscard]] std::string durabilityText() const;  // "土鍋耐久度 " + (D − g) + " / " + D
    [[nodiscard]] std::string roundText() const;       // r + "回目"
};
[[nodiscard]] Pot pot(double goldNumber, double goldPoint);

}  // namespace RecordTexts
