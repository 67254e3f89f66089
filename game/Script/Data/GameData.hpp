#pragma once
// The one mutable record of the running race, shared by the course, the riders, the race
// scene, the menus and the audio unit. The run's Session holds one (Session::gameData()); its
// users read and write the fields directly on the game thread. `init` resets the race fields
// before each race; after a race the values stay until the next `init` (the result screen and the
// post-race chain read them). Nothing here is saved.
#include <optional>
#include <string>

struct GameData {
    // Stage type of the next or running race: "normal" after init; "nomal" (sic: a value of its
    // own, distinct from "normal") for a race started from the stage map.
    std::string stageType = "normal";
    // Image file name of the clay-pot item; the course sets it when it places a pot item.
    std::string dbImage = "item_db.png";
    // Metres ridden in the running race (the player's x / 20, rounded up).
    double scoreDistance = 0;
    // Gems taken in the current unbroken chain (big gems excepted).
    int itemConnectGetNum = 0;
    // Big gems in the current set, 0 to GameConst::MAX_BIG_GEM.
    int superDropNum = 0;
    // Big gems taken in the running race.
    int superDropCnt = 0;
    // Voice variants of rider 6's first, second and third jump sound in this race; init keeps them.
    int oskarelJump1 = 0;
    int oskarelJump2 = 0;
    int oskarelJump3 = 0;
    // Skill of the rider in use for this race: nothing (the game's 0) or the skill's name;
    // init keeps it (the race scene sets it when a race is created).
    std::optional<std::string> tolviSkillName;
    // Value of that skill; meaningful only while a name is set; init keeps it.
    double tolviSkillValue = 0;

    // Resets the race fields: stageType "normal", dbImage "item_db.png", scoreDistance,
    // itemConnectGetNum, superDropNum and superDropCnt 0. Leaves the jump voices and the skill.
    void init();

    // Transitional, for the race's folders until they receive the record: the record of the
    // session made last for the active runtime (Session.cpp). New code takes the record.
    [[nodiscard]] static GameData& active();
};
