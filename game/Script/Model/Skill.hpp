#pragma once
// Stage items: the one-race power-ups the player arms before a race. The save keeps the armed
// item's id (SaveData::getSkillNo, 0 = none); a stage item is armed when getSkillNo returns its id.
// The numeric order is relied upon: the lottery draws from the ranges 1-4, 1-5 and 6-8.
//
// Besides the ids the module holds one row per item (name, explanation, lottery flag, picture),
// built from the text table by init(). Rows are handed out as copies: a screen that rewrites an
// item's words (the stage-item dialog puts "でか玉" in place of "グラサン" and "おにぎり") changes
// its own copy only.
#include <optional>
#include <string>

namespace Skill {

inline constexpr int HIGHER_JUMPS = 1;      // stronger fixed jump impulse
inline constexpr int LONGER_MAGIC_POT = 2;  // 600 m clay-pot stretch, 60 s big-pot timer
inline constexpr int BIGGER_LIGHTS = 3;     // brighter cave darkness and blackout
inline constexpr int NO_MORE_LUCIFER = 4;   // no AI rival at 800 m
inline constexpr int BIKE_REPAIR = 5;       // never armed: refills the lives when drawn
inline constexpr int UGLIER_BIRDS = 6;      // crows drawn as "crow2.png"
inline constexpr int UGLIER_CANNONS = 7;    // cannons drawn as "gimmick_cannon2.png"
inline constexpr int WEIRDER_CAVE = 8;      // spikes drawn as "eff_trap2.png"
inline constexpr int DAKADAMA_X2 = 9;       // the race's big gems count twice
inline constexpr int DAKADAMA_X4 = 10;      // the race's big gems count four times
inline constexpr int EXP_X2 = 11;           // the race's experience counts twice
inline constexpr int EXP_X4 = 12;           // the race's experience counts four times
inline constexpr int BIG_TIME = 13;         // the grown state lasts 6000 ms longer
inline constexpr int DB_KIND_FIX = 14;      // big gems take only two colours, drawn per course
inline constexpr int SCORE_UP = 15;         // 5 % more score per metre

// One stage item's row.
struct Row {
    std::string name;     // text-table entry "lot_name_" + id ("" when the table has none)
    std::string explain;  // text-table entry "lot_explain_" + id ("" when the table has none)
    int effect = 0;       // 1 for ids 1 to 5 (the lottery greets them as a hit), else 0
    std::string image;    // "lot_01.png" to "lot_05.png" for ids 1 to 5, else "lot_00.png"
};

// Builds the 15 rows from the text table. The loading scene calls it once per launch, before any
// reader; calling it again builds the same rows.
void init();
// 15, the number of stage items.
[[nodiscard]] int size();
// The row of stage item `id` (1 to 15; the save's "skill_no" may be passed as stored), or nothing
// for any other value, and for every id before init().
[[nodiscard]] std::optional<Row> getData(double id);

}  // namespace Skill
