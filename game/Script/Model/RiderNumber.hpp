#pragma once
// Rider numbers as the save keeps them ("current_tolvi_no", the "tolvi_no_" keys): 1 to 15 are
// the own riders, 1000 + k (k 1 to 288) is first-lap rival k won in the gacha. A stored number
// outside these (a fraction, 0, 16-1000, 1289 and above, NaN) reads as rider 1, the rider every
// save starts with.
#include <optional>

#include "Script/Model/RowIndex.hpp"

namespace RiderNumber {

inline constexpr int FIRST_OWN = 1;
inline constexpr int LAST_OWN = 15;
inline constexpr int RIVAL_BASE = 1000;
inline constexpr int RIVALS_PER_LAP = 288;
inline constexpr int DEFAULT_RIDER = 1;

// True for 1-15 and 1001-1288.
[[nodiscard]] inline bool isValid(double n) {
    return RowIndex::of(n, FIRST_OWN, LAST_OWN) || RowIndex::of(n, RIVAL_BASE + 1, RIVAL_BASE + RIVALS_PER_LAP);
}

// The rider number, or DEFAULT_RIDER for a number that is none.
[[nodiscard]] inline int of(double n) { return isValid(n) ? static_cast<int>(n) : DEFAULT_RIDER; }

}  // namespace RiderNumber
