#pragma once
// PlayerLevel: the experience curve of the player's 120 levels. Row L holds `needexp`, the total
// experience at which level L is held: b(L) × 2 × (1 + L / 100), evaluated left to right in double
// precision with the fraction kept (level 1 needs 0, level 2 75.48, level 3 160.68).
// init() builds the rows (the loading scene, once per launch); rows are handed out as copies.
#include <optional>

namespace PlayerLevel {

struct Row {
    double needexp = 0;
};

void init();
// 120.
[[nodiscard]] int size();
// Row 1 to 120 (the save's level may be passed as stored); nothing for any other value or before
// init().
[[nodiscard]] std::optional<Row> getData(double level);

}  // namespace PlayerLevel
