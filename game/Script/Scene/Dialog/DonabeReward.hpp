#pragma once
// DonabeReward: what a broken golden clay pot gives — the draw of a reward row for the pot's
// reward kind, the grant into the save, and the reward card the clay-pot event dialog uncovers.
//
// Rows (GoldItem): 2, 3, 4 a level of rider 2, 3 or 4 (at most 5; a rider already at 5 gets
// nothing, and one that was not owned is marked new); 5 500 big gems; 6 300 big gems; 7 the
// experience one point short of the next level (nothing at the top level). Row 1 is never drawn.
#include "engine/display/Object.hpp"
#include "engine/time/Random.hpp"

namespace DonabeReward {

inline constexpr int TOP_RIDER_LEVEL = 5;

// The reward row for kind k (0-9) from a uniform whole draw (kind 1 draws nothing).
[[nodiscard]] int drawRow(int kind, engine::Random& random);

struct Grant {
    int row = 0;
    bool newRider = false;  // a rider of rows 2-4 that the player did not own
};
// Grants the row into the save (memory only; the caller saves).
Grant grant(int row);

// Builds the card of a grant into `layer`: the row's name at (0, −120), its picture at (0, 0)
// and, for a new rider, the badge.
void buildCard(engine::DisplayObject layer, const Grant& grant);

// The module's reward draw: draws for kind k with `random` (the game's generator), grants, saves
// and builds the card in `layer`.
Grant getItemFunc(engine::DisplayObject layer, int kind, engine::Random& random);

}  // namespace DonabeReward
