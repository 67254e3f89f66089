// Game constants, the per-race record and the collision filters.
#include <gtest/gtest.h>

#include <string>

#include "Script/Data/GameConst.hpp"
#include "Script/Data/GameData.hpp"
#include "Script/Data/PhysicsConst.hpp"

namespace {

// Every field starts with a value other than the one expected after init(), so a check cannot pass
// on leftovers. The stage type, for example, goes in as "nomal" and must come out as "normal".
TEST(GameDataRecord, InitResetsTheRaceFieldsAndKeepsVoicesAndSkill) {
    GameData record;
    record.stageType = "nomal";
    record.dbImage = "item_db_event03_1.png";
    record.scoreDistance = 812;
    record.itemConnectGetNum = 99;
    record.superDropNum = 3;
    record.superDropCnt = 7;
    record.oskarelJump1 = 2;
    record.oskarelJump2 = 3;
    record.oskarelJump3 = 1;
    record.tolviSkillName = "TROVANEL_JUMP_UP";
    record.tolviSkillValue = 15;

    record.init();
    EXPECT_EQ(record.stageType, "normal");
    EXPECT_EQ(record.dbImage, "item_db.png");
    EXPECT_EQ(record.scoreDistance, 0);
    EXPECT_EQ(record.itemConnectGetNum, 0);
    EXPECT_EQ(record.superDropNum, 0);
    EXPECT_EQ(record.superDropCnt, 0);
    // A race with another rider after rider 6 still holds the old voice numbers.
    EXPECT_EQ(record.oskarelJump1, 2);
    EXPECT_EQ(record.oskarelJump2, 3);
    EXPECT_EQ(record.oskarelJump3, 1);
    EXPECT_EQ(record.tolviSkillName, "TROVANEL_JUMP_UP");
    EXPECT_EQ(record.tolviSkillValue, 15);

}

// Contact needs agreement from both sides: each body's category must be in the other's mask. With
// category 1 and mask 2 against category 2 and mask 4, the second half passes but 1 & 4 is 0, so
// the pair does not touch.
bool touch(PhysicsConst::CollisionFilter a, PhysicsConst::CollisionFilter b) {
    return (a.categoryBits & b.maskBits) != 0 && (b.categoryBits & a.maskBits) != 0;
}

TEST(PhysicsConstFilters, WhichBodiesTouch) {
    using namespace PhysicsConst;
    struct Case {
        const char* name;
        CollisionFilter a, b;
        bool touches;
    };
    // Swapping the two filters gives the same answer in touch(), so one order per pair is enough.
    const Case cases[] = {
        {"player-player", PLAYER_FILTER, PLAYER_FILTER, false},
        {"enemy-enemy", ENEMY_FILTER, ENEMY_FILTER, true},
        {"player-enemy", PLAYER_FILTER, ENEMY_FILTER, true},
        {"fall score-enemy", FALL_SCORE_FILTER, ENEMY_FILTER, false},
        {"fall score-ground", FALL_SCORE_FILTER, NORMAL_FILTER, true},
        {"fall score-player", FALL_SCORE_FILTER, PLAYER_FILTER, true},
        {"score item-player", SCORE_ITEM_FILTER, PLAYER_FILTER, true},
        {"score item-enemy", SCORE_ITEM_FILTER, ENEMY_FILTER, false},
        {"judge-ground", JUDGE_FILTER, NORMAL_FILTER, true},
        {"judge-player", JUDGE_FILTER, PLAYER_FILTER, false},
        {"none-ground", NONE_FILTER, NORMAL_FILTER, false},
        {"none-player", NONE_FILTER, PLAYER_FILTER, false},
    };
    for (const Case& c : cases) EXPECT_EQ(touch(c.a, c.b), c.touches) << c.name;
}

TEST(GameConstValues, StageCycleAndServerSetting) {
    // An assertion, since the lines below index up to 7 and a shorter table would be read past its
    // end.
    ASSERT_EQ(GameConst::STAGE_TYPE_TABLE.size(), 8u);
    EXPECT_EQ(GameConst::STAGE_TYPE_TABLE[3], "dovrik");
    EXPECT_EQ(GameConst::STAGE_TYPE_TABLE[7], "selvan");
    for (int k : {0, 1, 2, 4, 5, 6}) EXPECT_EQ(GameConst::STAGE_TYPE_TABLE[k], "normal");
    // The server's base address is scheme and host only.
    const std::string_view url = GameConst::SERVER_HOSTURL;
    EXPECT_EQ(url.substr(0, 8), "https://");
    EXPECT_EQ(url.find('/', 8), std::string_view::npos);
}

}  // namespace
