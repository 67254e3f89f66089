#pragma once
// Station: the loop-line challenge. Each of its 30 stations is reached by riding its distance in
// one race (the best run distance, SaveData::getNoMissDistance); the last station reached
// (SaveData::getStation, its row number) adds its bonus to the score of every later race. Row 0
// is the starting point and is not counted by size().
//
// Bonus rates are whole per-mille values (PerMille): the bonus is exact and its shown percentage
// is the shortest decimal. init() builds the rows (the loading scene, once per launch); rows are
// handed out as copies.
#include <optional>
#include <string>

namespace Station {

struct Row {
    std::string station;    // name shown
    int distance = 0;       // metres in one race
    int scoreupPerMille = 0;  // score bonus, per mille of the score
    std::string imagename;  // picture
};

void init();
// 30, the stations after the starting point.
[[nodiscard]] int size();
// Row 0 to 30 (the save's row may be passed as stored); nothing for any other value or before
// init().
[[nodiscard]] std::optional<Row> getData(double row);

// The bonus of the saved station: floor(score × rate), 0 for row 0 and for a saved row that is
// no station.
[[nodiscard]] long long scoreBonus(long long score, double savedRow);
// The row's bonus as shown ("1.5" for row 1); nothing for a row that is none.
[[nodiscard]] std::optional<std::string> percentText(double row);
// True when the station after the saved one exists and the best run reaches its distance. A saved
// row that is no station reads as row 0.
[[nodiscard]] bool isDue(double savedRow, double bestDistance);
// The last row whose distance the best run reaches (0 when none).
[[nodiscard]] int reached(double bestDistance);

}  // namespace Station
