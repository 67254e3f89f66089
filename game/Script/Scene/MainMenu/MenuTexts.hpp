#pragma once
// The main menu's own words: the repair-shop character's tips (spoken in his country dialect),
// the hint that urges a player without a boost to watch the boost video, and the rival's taunts,
// which grow ever more tired, ill and desperate the longer the player keeps losing to him.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace MainMenu {

inline constexpr int TIP_COUNT = 27;
inline constexpr int TAUNT_COUNT = 18;

// Tip i (0 to 26), lines split by "\n". One tip tells the total number of rivals:
// `rivalCount` is the length of the rival list.
[[nodiscard]] std::string tip(int i, int rivalCount);
// The hint shown instead of a tip (two lines).
[[nodiscard]] std::string_view boostHint();
// Taunt band 1 to 18 (two lines).
[[nodiscard]] std::string_view taunt(int band);

// The rival's taunt after `tries` races lost in a row: nothing below 6 tries; band
// ceil((tries − 5) / 5) up to 90 tries (6-10 band 1, 11-15 band 2, … 86-90 band 17); band 18
// from 91 on.
[[nodiscard]] std::optional<std::string> getRivalComment(int tries);
// The band of getRivalComment (0 for no taunt).
[[nodiscard]] int tauntBand(int tries);

}  // namespace MainMenu
