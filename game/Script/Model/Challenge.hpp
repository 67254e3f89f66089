#pragma once
// Challenge: the rival ladder of the challenge mode — 864 rivals in groups of six, one group per
// prefecture stage, 48 stages (288 rivals) a lap, three laps — with its four constant tables and
// the arithmetic that places a challenge number on the ladder.
//
// Tables (each answered by `get`):
// - PREFECTURES: rows 0-144, the stage names of three laps (row 0 is " ").
// - CITYS: rows 1-288, one landmark per in-lap rival, six full-width characters padded with
//   ideographic spaces (authored content, assets/content/landmarks.tsv).
// - RIVALS: rows 1-864 {name, score, skill} (assets/content/rivals.tsv; rows 1-33 are fixed by the
//   game design and the loader holds the file to them). Any number above 864 answers the fixed
//   rival FIXED_RIVAL.
// - SKILLS: rows 1-14, the bicycle skills a rival's bicycle carries.
//
// Everything handed out is a copy; callers never change the tables. The authored rows come from
// Content (loaded at start); before that CITYS and RIVALS have no rows.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Challenge {

inline constexpr int RIVALS_PER_GROUP = 6;
inline constexpr int STAGES_PER_LAP = 48;
inline constexpr int RIVALS_PER_LAP = 288;
inline constexpr int LAPS = 3;
inline constexpr int RIVAL_COUNT = 864;
inline constexpr int PREFECTURE_ROWS = 144;  // numbered rows; row 0 comes on top
inline constexpr int SKILL_COUNT = 14;

struct Rival {
    std::string name;  // nickname, 2-5 kana
    int score = 0;     // target score before relief
    int skill = 0;     // SKILLS row, 1-14
};

struct SkillRow {
    std::string_view name;     // identifier the riders and the course test ("SCORE1" …)
    double value;              // stored beside it (GameData::tolviSkillValue)
    std::string_view explain;  // one-line description
};

// Rows 1-33 of RIVALS: fixed by the game design.
inline constexpr int FIXED_RIVAL_ROWS = 33;
inline constexpr std::array<int, FIXED_RIVAL_ROWS> FIXED_SCORES = {
    10000, 20000,  30000,  40000,  50000,  60000,  25000,  35000,  45000,  60000,  75000,
    90000, 55000,  70000,  85000,  100000, 110000, 120000, 75000,  90000,  110000, 130000,
    150000, 170000, 95000, 115000, 140000, 160000, 180000, 200000, 120000, 140000, 160000};
inline constexpr std::array<int, FIXED_RIVAL_ROWS> FIXED_SKILLS = {7,  4,  11, 8,  14, 1, 11, 7,  8,  4, 14,
                                                                    8,  4,  7,  8,  14, 11, 1, 11, 14, 7, 4,
                                                                    14, 8,  4,  7,  14, 11, 8, 1,  11, 7, 8};

// The table kinds of `get`.
enum class Table { PREFECTURES, CITYS, RIVALS, SKILLS };
struct PrefecturesKind { static constexpr Table table = Table::PREFECTURES; };
struct CitysKind { static constexpr Table table = Table::CITYS; };
struct RivalsKind { static constexpr Table table = Table::RIVALS; };
struct SkillsKind { static constexpr Table table = Table::SKILLS; };
inline constexpr PrefecturesKind PREFECTURES{};
inline constexpr CitysKind CITYS{};
inline constexpr RivalsKind RIVALS{};
inline constexpr SkillsKind SKILLS{};

// The rival every lookup above 864 answers.
[[nodiscard]] Rival fixedRival();  // {"佐藤", 0, 3}

// One row, or nothing when the table has no such row (PREFECTURES 0-144, CITYS 1-288, RIVALS
// 1-864 and above, SKILLS 1-14; indexes that are not whole numbers answer nothing).
[[nodiscard]] std::optional<std::string> get(PrefecturesKind, double index);
[[nodiscard]] std::optional<std::string> get(CitysKind, double index);
[[nodiscard]] std::optional<Rival> get(RivalsKind, double index);
[[nodiscard]] std::optional<SkillRow> get(SkillsKind, double index);
// A whole table: PREFECTURES with its row 0 first (145 texts), CITYS 288, RIVALS 864 (without the
// fixed rival; its length is the ladder's length), SKILLS 14. Element i is row i + 1, except for
// PREFECTURES, whose element i is row i.
[[nodiscard]] std::vector<std::string> get(PrefecturesKind);
[[nodiscard]] std::vector<std::string> get(CitysKind);
[[nodiscard]] std::vector<Rival> get(RivalsKind);
[[nodiscard]] std::vector<SkillRow> get(SkillsKind);

// ---- The ladder arithmetic of challenge number n (1-864; any other n answers nothing) ----
[[nodiscard]] std::optional<int> lap(double n);           // ceil(n / 288): 1-3
[[nodiscard]] std::optional<int> inLapNumber(double n);   // (n − 1) mod 288 + 1: 1-288
[[nodiscard]] std::optional<int> stageRow(double n);      // ceil(n / 6): a PREFECTURES row, 1-144
[[nodiscard]] std::optional<int> inLapStage(double n);    // ceil(m / 6): 1-48
[[nodiscard]] std::optional<int> slot(double n);          // (n − 1) mod 6 + 1; 6 is the group's last
[[nodiscard]] std::optional<std::string> rivalPicture(double n);  // "rival/rival" + m + ".png"
[[nodiscard]] std::optional<std::string> landmark(double n);      // CITYS row m

}  // namespace Challenge
