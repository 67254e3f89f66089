#pragma once
// The one mutable record of the running race, shared by the course, the riders, the race
// scene, the menus and the audio unit. One record for the whole run; every field is read and
// written directly by its users on the game thread. `init` resets the race fields before each
// race; after a race the values stay until the next `init` (the result screen and the
// post-race chain read them). Nothing here is saved.
#include <optional>
#include <string>

namespace GameData {

// Stage type of the next or running race: "normal" after init; "nomal" (sic: a value of its
// own, distinct from "normal") for a race started from the stage map.
extern std::string stageType;
// Image file name of the clay-pot item; the course sets it when it places a pot item.
extern std::string dbImage;
// Metres ridden in the running race (the player's x / 20, rounded up).
extern double scoreDistance;
// Gems taken in the current unbroken chain (big gems excepted).
extern int itemConnectGetNum;
// Big gems in the current set, 0 to GameConst::MAX_BIG_GEM.
extern int superDropNum;
// Big gems taken in the running race.
extern int superDropCnt;
// Voice variants of rider 6's first, second and third jump sound in this race; init keeps them.
extern int oskarelJump1;
extern int oskarelJump2;
extern int oskarelJump3;
// Skill of the rider in use for this race: nothing (the game's 0) or the skill's name;
// init keeps it (the race scene sets it when a race is created).
extern std::optional<std::string> tolviSkillName;
// Value of that skill; meaningful only while a name is set; init keeps it.
extern double tolviSkillValue;

// Resets the race fields: stageType "normal", dbImage "item_db.png", scoreDistance,
// itemConnectGetNum, superDropNum and superDropCnt 0. Leaves the jump voices and the skill.
void init();

}  // namespace GameData
