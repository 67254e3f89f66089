#pragma once
// RaceSetup: what a race reads when it is created (the rivals and their ladder, the rider, the
// stage item and type) and keeps unchanged to its end. Reading it also sets the rider skill of
// the race record (GameData::tolviSkillName / tolviSkillValue).
#include <string>
#include <vector>

#include "Script/Scene/Game/RaceScoring.hpp"

namespace Game {

struct RaceSetup {
    std::vector<Challenge::Rival> rivals;
    RaceScoring::Ladder ladder;
    double relievedTarget = 0;
    int riderNo = 1;
    int stageItem = 0;
    std::string stageType;
    bool challengeRace = false;
    double playerLevel = 1;
    double potBonusPercent = 0;  // read when the scene shows

    // Reads the save and the race record.
    [[nodiscard]] static RaceSetup read();
};

}  // namespace Game
