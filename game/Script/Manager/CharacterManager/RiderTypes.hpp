#pragma once
// The rider module's shared words: its constants, the kinds of rider, and the record a rider
// hands to its owner's callback (RiderEvent).
//
// Units: content units (px of world x and y), px per second, degrees and degrees per second,
// milliseconds. Pushes are one-step forces in the physics world's units (N); those that name
// FPS_C are multiplied by it, those that name forceScale by the manager's current force scale.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/display/DisplayTree.hpp"

namespace Riders {

// Fill colours (r, g, b) of the sparkle stars; each star takes one at random, at alpha 0.5.
inline constexpr std::array<std::array<double, 3>, 3> STAR_COLOURS{{{1, 0, 0}, {1, 0.4, 0}, {0, 0.79, 1}}};
// The two smoke puffs of a hard ground contact move left by the first value and up by the second.
inline constexpr std::array<std::array<double, 2>, 2> SMOKE_OFFSETS{{{20, 10}, {30, 0}}};
// Vertical push of a jump before the chain bonus and scaling.
inline constexpr double JUMP_IMPULSE = -60;
// Jumps allowed after a landing before the apex rule applies.
inline constexpr int FREE_JUMPS = 2;
// The player's speed cap while the sea model is held.
inline constexpr double SEA_MAX_SPEED = 180;
// The player's speed-cap base: gravity and forceScale are scaled by maxSpeed / this.
inline constexpr double BASIC_SPEED = 350;
// The race's gravity at the basic speed (physics units), and inside the sea.
inline constexpr double BASE_GRAVITY = 50;
inline constexpr double SEA_GRAVITY = 9;
// Spin floors (degrees per second).
inline constexpr double PLAYER_SPIN_FLOOR = 1500;
inline constexpr double MOTOR_SPIN_FLOOR = 5000;
inline constexpr double POT_SPIN_FLOOR = 80;
inline constexpr double SEA_SPIN_FLOOR = 2500;
// The rider picture's scale, small and big.
inline constexpr double PICTURE_SCALE = 0.22;
inline constexpr double BIG_PICTURE_SCALE = 0.82;
// A rider this far below the course's camera floor has fallen off the course.
inline constexpr double FALL_MARGIN = 350;
// The stomp needs the stomping rider this many px above the other.
inline constexpr double STOMP_HEIGHT = 5;

// The kind a rider is made as; its text form is the RiderEvent's charaType.
enum class RiderKind { Player, Enemy, Cpu, Dokuro, Friend };
[[nodiscard]] const char* toString(RiderKind kind);

enum class RiderAction { GetDrop, Gameover, StartDonabe, EndDonabe };
[[nodiscard]] const char* toString(RiderAction action);

// What a rider reports to its owner. Only the fields named for the action are set.
struct RiderEvent {
    RiderAction action = RiderAction::GetDrop;
    std::string charaType;            // "gameover": "player", "enemy", "dokuro", "cpu"
    std::optional<std::string> type;  // "getDrop": "normal", "last", "big" (none for a grow item);
                                      // "startDonabe": "goldContinue" / "nomalStart";
                                      // "endDonabe": "goldEnd" / "goldContinue" / "nomalEnd"
    bool isAllGet = false;
    bool isMaxBigGem = false;
    int getNum = 1;
    int getPoint = 1;
    int getDropNum = 0;
    std::optional<int> connectBonus;  // hundreds of the gem chain, when this pickup made one
    std::optional<engine::display::Color> color;
};

using RiderListener = std::function<void(const RiderEvent&)>;

}  // namespace Riders
