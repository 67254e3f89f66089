#include "Script/Manager/GameServiceIds.hpp"

#include <array>
#include <string_view>

namespace GameServiceIds {
namespace {

constexpr std::array<std::string_view, 4> FAMILIES = {"itumo", "youtuber", "collabo", "morvek"};

// PLACEHOLDER: the published app's Play Games ids are settings of the release; these stand for
// them until they are configured (the desktop stand-in accepts any id).
constexpr const char* HISCORE_BOARD = "android_leaderboard_hiscore";
constexpr const char* DISTANCE_BOARD = "android_leaderboard_distance";
constexpr const char* ACHIEVEMENT_PREFIX = "android_achievement_";

}  // namespace

std::string androidHiscoreBoard() { return HISCORE_BOARD; }
std::string androidDistanceBoard() { return DISTANCE_BOARD; }

bool isAchievementName(const std::string& name) {
    for (std::string_view family : FAMILIES) {
        if (name.rfind(family, 0) != 0) continue;
        const std::string_view rest = std::string_view(name).substr(family.size());
        for (int m = 500; m <= 5000; m += 500)
            if (rest == std::to_string(m)) return true;
    }
    return false;
}

std::optional<std::string> androidAchievement(const std::string& name) {
    if (!isAchievementName(name)) return std::nullopt;
    return ACHIEVEMENT_PREFIX + name;
}

}  // namespace GameServiceIds
