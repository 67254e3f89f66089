/*
 * Checks the local hour as zero-padded text against two fixed hours, and raises lives to the
 * maximum, resetting their clock and saving, only when some are missing.
 */
#include "Script/Scene/Title/BonusTime.hpp"

#include <cstdio>

#include "Script/Data/GameConst.hpp"
#include "Script/Data/SaveData.hpp"

namespace BonusTime {

bool isBonusHour(const engine::time::Calendar& local) {
    char hour[8];
    std::snprintf(hour, sizeof hour, "%02d", local.hour);
    const std::string text(hour);
    return text == "12" || text == "19";
}

bool refillLives(SaveData& save) {
    if (save.getLife() >= GameConst::MAX_LIFE_NUM) return false;
    save.setLife(GameConst::MAX_LIFE_NUM);
    save.setLifeTime(0);
    (void)save.save();
    return true;
}

}  // namespace BonusTime
