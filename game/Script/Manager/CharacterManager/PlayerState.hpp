#pragma once
// The player rider's private state, shared by the parts that drive it (motion, jumps, contacts,
// item models). Initial values are those of a new player.
#include <array>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "Script/Manager/CharacterManager/RiderContact.hpp"
#include "Script/Manager/CharacterManager/RiderTypes.hpp"
#include "Script/Util/TimerManager.hpp"
#include "engine/display/Object.hpp"

namespace Riders {

// One item model the player wears: its group inside the picture group and its named parts.
struct ItemModel {
    engine::DisplayObject group;
    std::map<std::string, engine::DisplayObject> parts;
    engine::DisplayObject darkness;  // the cave model's darkness group (course top layer)
    std::vector<TimerHandle> capTimers;  // the motor's and the sea's cap steps
};

// The player's bodies (radius px, density).
inline constexpr double NORMAL_RADIUS = 10, NORMAL_DENSITY = 0.5;
inline constexpr double BIG_RADIUS = 40, BIG_DENSITY = 0.032;
inline constexpr double POT_RADIUS = 50, POT_DENSITY = 1;
inline constexpr double BIG_POT_RADIUS = 100, BIG_POT_DENSITY = 1;

struct PlayerState {
    // ---- public fields of the player --------------------------------------------------------
    std::string playerModel = "normal";  // "normal" or the held item's name
    double maxSpeed = 0;                  // px/s
    int landingCount = 0;                 // the landing chain's length
    bool isModel = false;
    std::map<std::string, ItemModel> models;

    // ---- motion ---------------------------------------------------------------------------
    double spinFloor = PLAYER_SPIN_FLOOR;  // degrees per second, on the ground
    double savedMaxSpeed = 0;
    double savedSpinFloor = 0;
    int jumpCount = 0;
    bool chainWindow = false;   // 150 ms after a landing that ended a jump
    bool onGround = false;
    bool groundLock = false;    // ground contacts are not landings
    bool jumpLock = false;      // free jumps refused
    bool rampLock = false;
    bool speedClamp = true;
    bool cannonFlight = false;
    int landingGroundId = -1;   // the id of the ground of the last landing (-1: none yet)
    Attr lastType = Attr::None;     // the last contact that began
    Attr2 lastType2 = Attr2::None;

    // ---- effects ---------------------------------------------------------------------------
    TimerHandle starEffect;   // the running sparkle's star timer
    TimerHandle wingEffect;   // the propeller's wing-puff timer
    std::vector<engine::DisplayObject> droppedModels;  // models flying off after their drop

    // ---- gems -------------------------------------------------------------------------------
    std::array<int, 3> bigGemColours{0, 0, 0};
    // The gems this player has taken (their `already`), by generational handle: a gem the
    // course has swept since still counts as taken for its line.
    std::unordered_set<engine::NodeId> takenGems;
};

}  // namespace Riders
