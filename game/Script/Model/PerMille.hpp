#pragma once
// Score bonuses held as whole per-mille rates (the loop-line stations and the South Pole
// milestones): computed in integers, so 23,000 points at 22 ‰ give exactly 506, and shown as the
// shortest decimal percentage ("2.2", "15.9", "0"), never through binary floating point.
#include <string>

namespace PerMille {

// floor(score × perMille / 1000) for a whole score (a negative score is floored downwards);
// exact for every score, with no intermediate overflow.
[[nodiscard]] long long bonus(long long score, int perMille);

// The rate as a percentage: perMille / 10 written with one decimal when it has one (15 → "1.5",
// 159 → "15.9", 20 → "2", 0 → "0").
[[nodiscard]] std::string percentText(int perMille);

}  // namespace PerMille
