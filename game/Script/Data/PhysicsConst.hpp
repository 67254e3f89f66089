#pragma once
// The seven collision filters. Each pairs a category bit set with a mask bit set (the layout
// of a physics body's filter). Two bodies touch only when the category of each shares a bit
// with the mask of the other. Constant for the whole run.
#include "engine/physics/BodyDef.hpp"

namespace PhysicsConst {

// The engine's body filter itself, so a constant is passed to a fixture as it stands.
using CollisionFilter = engine::physics::Filter;

// Riders' kinematic picture bodies; item models thrown off as falling sensors: touches nothing.
inline constexpr CollisionFilter NONE_FILTER{1, 0};
// Ground and every static course part, bridge planks, rockfall rocks.
inline constexpr CollisionFilter NORMAL_FILTER{1, 255};
// The player's bodies: normal, enemy, score item, fall score (1 + 4 + 16 + 32).
inline constexpr CollisionFilter PLAYER_FILTER{2, 53};
// Computer riders and the course's hazards (birds, fish, rocks): normal, player, enemy.
inline constexpr CollisionFilter ENEMY_FILTER{4, 7};
// Computer riders' probe bodies that feel walls and cliffs: normal only.
inline constexpr CollisionFilter JUDGE_FILTER{8, 1};
// Static gems and score items: the player only.
inline constexpr CollisionFilter SCORE_ITEM_FILTER{16, 2};
// Falling score items: normal and player (an enemy's mask lacks 32).
inline constexpr CollisionFilter FALL_SCORE_FILTER{32, 7};

}  // namespace PhysicsConst
