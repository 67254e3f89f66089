/*
 * Clears the last race's counts and sets the default names.
 */
#include "Script/Data/GameData.hpp"

void GameData::init() {
    stageType = "normal";
    dbImage = "item_db.png";
    scoreDistance = 0;
    itemConnectGetNum = 0;
    superDropNum = 0;
    superDropCnt = 0;
}
