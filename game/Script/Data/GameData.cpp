#include "Script/Data/GameData.hpp"

namespace GameData {

std::string stageType = "normal";
std::string dbImage = "item_db.png";
double scoreDistance = 0;
int itemConnectGetNum = 0;
int superDropNum = 0;
int superDropCnt = 0;
int oskarelJump1 = 0;
int oskarelJump2 = 0;
int oskarelJump3 = 0;
std::optional<std::string> tolviSkillName;
double tolviSkillValue = 0;

void init() {
    stageType = "normal";
    dbImage = "item_db.png";
    scoreDistance = 0;
    itemConnectGetNum = 0;
    superDropNum = 0;
    superDropCnt = 0;
}

}  // namespace GameData
