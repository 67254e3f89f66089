#pragma once
// What the riders need from the race's models, behind one narrow seam: the current rider's race
// picture (CharacterImage), a rider's grow time by its level (CharacterLevel), and the
// stage-term counters, which reach the counters' module through a hook it fills (the counters
// are not part of the riders; while no module fills the hook, a bump counts nowhere).
#include <string_view>

#include "Script/Hooks.hpp"
#include "engine/display/Object.hpp"

namespace RiderLinks {

// The rider in use, range-checked: an own rider 1-15 or a won rival 1001-1288, else rider 1.
[[nodiscard]] int currentRider();
// The race picture of the rider in use, made in `parent` at its origin (unscaled).
[[nodiscard]] engine::DisplayObject createCurrentRider(engine::DisplayObject parent);
// The grow time (ms) of rider 5 or 9 at its current level.
[[nodiscard]] double characterBigTime(int rider);

// addTermsCount(name): the stage-term counters' module fills it and keeps the registration.
inline Hooks::Hook<std::string_view>& termsCountHook() {
    static Hooks::Hook<std::string_view> hook;
    return hook;
}
// Adds one to the stage-term counter of that name ("termsJump", "termsBeeDama", …).
inline void addTermsCount(std::string_view name) { termsCountHook().call(name); }

}  // namespace RiderLinks
