#pragma once
// Row numbers that come from the save document (rider numbers, levels, station and milestone
// rows, challenge numbers, stage-item ids) arrive as doubles and may hold anything a stored or
// imported document holds: fractions, huge values, NaN. The model lookups turn them into a row
// number here, and anything that is not a whole number inside the table reads as no row.
#include <cmath>
#include <optional>

namespace RowIndex {

// `value` as a whole number when it is finite, integral and within [first, last]; else nothing.
[[nodiscard]] inline std::optional<int> of(double value, int first, int last) {
    if (!std::isfinite(value) || value != std::floor(value)) return std::nullopt;
    if (value < static_cast<double>(first) || value > static_cast<double>(last)) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace RowIndex
