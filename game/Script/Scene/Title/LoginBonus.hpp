#pragma once
// The daily login bonus's grant, made by its two openers — the title scene once per launch and the
// entry point on every resume — right before they open the notice (LoginBonusDialog).
//
// Due when the stored day (vintor/fqLoginBonus; false, so due, in a new save) differs from the
// local day of the month, 1 to 31. Only the day of the month is compared, so the same day number a
// month later counts as the same day. A grant draws the amount uniformly from 10, 20, 30, 40 and 50
// (the runtime's random generator), stores the day, adds the amount to the big gems and one gacha
// ticket, and saves; a failed save leaves the grant in memory for the next save.
#include <optional>

class Session;

namespace LoginBonus {

inline constexpr int AMOUNT_STEP = 10;
inline constexpr int AMOUNT_STEPS = 5;

// The amount granted, or nothing when no bonus is due today.
[[nodiscard]] std::optional<int> grantIfDue(Session& session);

}  // namespace LoginBonus
