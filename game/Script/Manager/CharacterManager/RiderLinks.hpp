#pragma once
// What the riders need from the race's models, behind one narrow seam: the rider in use, its race
// picture (CharacterImage) and a rider's grow time by its level (CharacterLevel).
#include "engine/display/Object.hpp"

namespace RiderLinks {

// The rider in use, range-checked: an own rider 1-15 or a won rival 1001-1288, else rider 1.
[[nodiscard]] int currentRider();
// The race picture of the rider in use, made in `parent` at its origin (unscaled).
[[nodiscard]] engine::DisplayObject createCurrentRider(engine::DisplayObject parent);
// The grow time (ms) of rider 5 or 9 at its current level.
[[nodiscard]] double characterBigTime(int rider);

}  // namespace RiderLinks
