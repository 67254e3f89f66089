#include "Script/Data/PhysicsConst.hpp"

// The filters are compile-time constants; this unit checks the touch rules the game relies on.
namespace PhysicsConst {
namespace {

constexpr bool touch(CollisionFilter a, CollisionFilter b) {
    return (a.categoryBits & b.maskBits) != 0 && (b.categoryBits & a.maskBits) != 0;
}

static_assert(!touch(PLAYER_FILTER, PLAYER_FILTER), "two player bodies never touch");
static_assert(touch(ENEMY_FILTER, ENEMY_FILTER), "two enemy bodies touch");
static_assert(!touch(FALL_SCORE_FILTER, ENEMY_FILTER), "falling score items pass through enemies");
static_assert(touch(FALL_SCORE_FILTER, NORMAL_FILTER) && touch(FALL_SCORE_FILTER, PLAYER_FILTER),
              "falling score items land on the ground and reach the player");

}  // namespace
}  // namespace PhysicsConst
