/*
 * Turns saved numbers into the texts and pot values the records tabs show, with no state of its
 * own. Both achievement lines go through achievementLine(), and pot() works out the fields that
 * the Pot text methods later read.
 */
#include "Script/Scene/Dialog/Records/RecordTexts.hpp"

#include <cmath>
#include <cstdio>

#include "Script/Model/Nankyoku.hpp"
#include "Script/Model/Station.hpp"
#include "Script/Util/SystemUtility.hpp"

namespace RecordTexts {
namespace {

// Beyond this a stored pot number is no pot (and would not fit the arithmetic).
constexpr double MAX_POT_NUMBER = 1e12;

std::string plainNumber(double value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", value);
    return buf;
}

}  // namespace

std::string achievementLine(int reached, int rows, const std::string& bonusPercent) {
    // Widened before the multiplication so that it cannot overflow int; an empty table gives 0
    // instead of dividing by zero. One row of 30 is 100 / 30, shown as 3.
    const long long percent = rows > 0 ? static_cast<long long>(reached) * 100 / rows : 0;
    return "達成率 " + std::to_string(percent) + "%\u3000スコアボーナス " + bonusPercent + "%";
}

std::string loopLineAchievement(int station) {
    return achievementLine(station, Station::size(), Station::percentText(station).value_or("0"));
}

std::string southPoleAchievement(int milestone) {
    return achievementLine(milestone, Nankyoku::size(), Nankyoku::percentText(milestone).value_or("0"));
}

std::string withCommas(double value) {
    // NaN and infinity become 0, since converting them to an integer is undefined.
    const double whole = std::isfinite(value) ? std::floor(value) : 0;
    return SystemUtility::separeteNumberWithComma(static_cast<long long>(whole));
}

std::string kilometresRidden(int metres) { return plainNumber(metres / 1000.0) + "kmを走った!"; }

// Each step needs the one before: number, durability, damage, stage. Pot 12 with 40 points has
// durability 50 + 110 = 160, damage 4000 / 160 = 25 %, stage 3 and digit 2. A fractional number is
// rounded down, so 12.7 is also pot 12.
Pot pot(double goldNumber, double goldPoint) {
    Pot p;
    p.number = std::isfinite(goldNumber) && goldNumber >= 1 && goldNumber <= MAX_POT_NUMBER ? static_cast<long long>(std::floor(goldNumber)) : 1;
    p.points = std::isfinite(goldPoint) ? goldPoint : 0;
    p.durability = 50 + 10 * (p.number - 1);
    p.damagePercent = p.points > 0 ? static_cast<long long>(std::floor(p.points * 100 / static_cast<double>(p.durability))) : 0;
    const long long d = p.damagePercent;
    p.stage = d < 5 ? 1 : d < 14 ? 2 : d < 34 ? 3 : d < 54 ? 4 : d < 74 ? 5 : 6;
    p.digit = static_cast<int>(p.number % 10);
    return p;
}

std::string Pot::picture() const {
    return "item_db_gold" + std::to_string(digit) + "_" + std::to_string(stage) + ".png";
}
std::string Pot::plainPicture() const { return "item_db_gold" + std::to_string(digit) + "_1.png"; }
std::string Pot::durabilityText() const {
    return "土鍋耐久度 " + plainNumber(static_cast<double>(durability) - points) + " / " + std::to_string(durability);
}
std::string Pot::roundText() const { return std::to_string(number) + "回目"; }

}  // namespace RecordTexts
