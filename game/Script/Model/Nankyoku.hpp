#pragma once
// Nankyoku: the 57 milestones of the journey to the South Pole, measured in metres ridden over
// all races (SaveData::getTotalDistance). The last milestone reached (SaveData::getNankyoku, its
// row number) adds its bonus to the score of every race. Row 0 is the start and is not counted by
// size(). The comments are authored content (assets/content/nankyoku.tsv, via Content).
//
// Bonus rates are whole per-mille values (PerMille). init() builds the rows (the loading scene,
// once per launch, after the content is loaded); rows are handed out as copies.
#include <optional>
#include <string>

namespace Nankyoku {

struct Row {
    std::string comment;      // the place the milestone stands for
    int distance = 0;         // total metres ridden
    int scoreupPerMille = 0;  // score bonus, per mille of the score
};

void init();
// 56, the milestones after the start.
[[nodiscard]] int size();
// Row 0 to 56 (the save's row may be passed as stored); nothing for any other value or before
// init().
[[nodiscard]] std::optional<Row> getData(double row);

// The bonus of the saved milestone: floor(score × rate), 0 for row 0 and for a saved row that is
// no milestone.
[[nodiscard]] long long scoreBonus(long long score, double savedRow);
// The row's bonus as shown ("1.5" for row 1); nothing for a row that is none.
[[nodiscard]] std::optional<std::string> percentText(double row);
// True when the milestone after the saved one exists and the total distance reaches it. A saved
// row that is no milestone reads as row 0.
[[nodiscard]] bool isDue(double savedRow, double totalDistance);
// The last row from 1 to size() whose distance the total reaches (0 when none).
[[nodiscard]] int reached(double totalDistance);

}  // namespace Nankyoku
