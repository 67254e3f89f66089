#pragma once
// The lookups shared by the two tables of distance milestones with a score bonus (the loop-line
// stations and the South Pole milestones). Row 0 is the starting point; each later row is reached
// when a distance (each table says which) reaches the row's `distance`, and the last row reached
// adds `scoreupPerMille` of the score. Rows come from the save as doubles (RowIndex).
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Script/Model/PerMille.hpp"
#include "Script/Model/RowIndex.hpp"

namespace BonusRows {

// Row 0 to rows.size() - 1; nothing for any other value (and for every value while empty).
template <class Row>
[[nodiscard]] std::optional<Row> get(const std::vector<Row>& rows, double row) {
    const auto i = RowIndex::of(row, 0, static_cast<int>(rows.size()) - 1);
    if (!i) return std::nullopt;
    return rows[static_cast<std::size_t>(*i)];
}

// floor(score × the saved row's rate); 0 for row 0 and for a saved row that is none.
template <class Row>
[[nodiscard]] long long scoreBonus(const std::vector<Row>& rows, long long score, double savedRow) {
    const auto row = get(rows, savedRow);
    return row ? PerMille::bonus(score, row->scoreupPerMille) : 0;
}

// The row's rate as shown; nothing for a row that is none.
template <class Row>
[[nodiscard]] std::optional<std::string> percentText(const std::vector<Row>& rows, double row) {
    const auto r = get(rows, row);
    if (!r) return std::nullopt;
    return PerMille::percentText(r->scoreupPerMille);
}

// True when the row after the saved one exists and `distance` reaches it; a saved row that is
// none of rows 0 to `last` reads as row 0.
template <class Row>
[[nodiscard]] bool isDue(const std::vector<Row>& rows, int last, double savedRow, double distance) {
    const int saved = RowIndex::of(savedRow, 0, last).value_or(0);
    const auto next = get(rows, saved + 1);
    return next && next->distance <= distance;
}

// The last row from 1 on whose distance `distance` reaches (0 when none).
template <class Row>
[[nodiscard]] int reached(const std::vector<Row>& rows, double distance) {
    int last = 0;
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (rows[i].distance <= distance) last = static_cast<int>(i);
    return last;
}

}  // namespace BonusRows
