#pragma once
// The short-lived pictures riders leave behind: landing smoke, sparkle stars, cannon puffs and
// the propeller's wing puffs. Each is put into a group the rider names, tweened through the
// rider's own tween registry and removed when its tween ends (or with its group).
#include "Script/Util/TransitionManager.hpp"
#include "engine/display/Object.hpp"
#include "engine/time/Random.hpp"

namespace RiderEffects {

// Two "effect_smoke.png" puffs at (x, y) at scale 0.8, each moving by minus its SMOKE_OFFSETS
// entry over 2000 ms to rotation 180 and alpha 0 (exponential ease-out).
void smoke(engine::DisplayObject layer, TransitionManager& tweens, double x, double y);
// One "effect_4star.png" star 20 px from (x, y) in a random direction, scale 0.5, one of the
// STAR_COLOURS at alpha 0.5, tweened over 3000 ms to rotation 180, scale 0.6 and alpha 0.
void star(engine::DisplayObject layer, TransitionManager& tweens, engine::Random& random, double x, double y);
// One "effect_cannon.png" puff behind a rider at (x, y) travelling at `angleRadians`: placed at
// (x − 40 sin a, y − 20 cos a), scale 0.1, turned by a, tweened over 1000 ms to vertical scale
// 0.5 and alpha 0 (ease-out).
void cannonPuff(engine::DisplayObject layer, TransitionManager& tweens, double x, double y, double angleRadians);
// Two "effect_propeller.png" puffs at (x, y) in the picture group, scale 0.3, drifting 50 px to
// each side and fading over `puffMs`; the second is turned 180 degrees.
void wingPuffs(engine::DisplayObject group, TransitionManager& tweens, double x, double y, double puffMs);

// Tweens `target`'s scale to `to` over `ms` (linear).
void scaleTo(TransitionManager& tweens, engine::DisplayObject target, double ms, double to);

}  // namespace RiderEffects
