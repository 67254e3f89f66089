#pragma once
// What the riders need from the race's models, behind one narrow seam: the current rider's race
// picture, a rider's grow time by its level, and the stage-term counters.
#include <string>
#include <string_view>

#include "engine/display/Object.hpp"

namespace RiderLinks {

// The race picture of the rider in use, made in `parent` at its origin.
[[nodiscard]] engine::DisplayObject createCurrentRider(engine::DisplayObject parent);
// The grow time (ms) of rider 5 or 9 at its current level.
[[nodiscard]] double characterBigTime(int rider);
// Adds one to the stage-term counter of that name.
void addTermsCount(std::string_view name);

}  // namespace RiderLinks
