#pragma once
// The Android game service's ids: the two leaderboards and the 40 achievements (families "itumo",
// "youtuber", "collabo", "morvek", thresholds 500 to 5000 m by 500). They are values of the
// platform's service, settings of the release; on iOS the achievement identifier is the name.
#include <optional>
#include <string>

namespace GameServiceIds {

[[nodiscard]] std::string androidHiscoreBoard();
[[nodiscard]] std::string androidDistanceBoard();
// The Android id of an achievement name ("itumo500"), nothing for a name not in the list.
[[nodiscard]] std::optional<std::string> androidAchievement(const std::string& name);
// Whether a name is one of the 40.
[[nodiscard]] bool isAchievementName(const std::string& name);

}  // namespace GameServiceIds
