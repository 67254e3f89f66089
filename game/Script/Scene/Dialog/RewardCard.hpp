#pragma once
// What the reward notices share: the turning shine behind a card and the card's spin-in.
//
// Shine: "effect_shiny.png" at scale 1.5 that turns by 3 − FPS_C degrees every frame (modulo
// 360), so 60 degrees a second at 30 and at 60 frames per second. The turning is a function of the
// owner's per-frame registry: clearing the registry (or removing the picture) stops it.
//
// Spin-in: from scale 0.25 and opacity 0.25 the group turns to rotation 360 (linear), then grows
// to scale 2, then returns to scale 1 at full opacity (exponential ease-out), each step `stepMs`;
// `onDone` runs when the last step ends. The steps are tweens of the owner's registry, so
// cancelling it stops the spin and `onDone` never runs.
#include <functional>

#include "Script/Util/LoopManager.hpp"
#include "Script/Util/TransitionManager.hpp"
#include "engine/display/Object.hpp"

namespace RewardCard {

inline constexpr const char* SHINE_IMAGE = "effect_shiny.png";
inline constexpr double SHINE_SCALE = 1.5;
// The reward cards' spin step (the big-gem lottery's card takes 500 ms).
inline constexpr double SPIN_STEP_MS = 300;

// The shine at (x, y) of `parent`, turning through `loops`.
engine::DisplayObject newShine(engine::DisplayObject parent, double x, double y, LoopManager& loops);

// Degrees the shine turns in one frame at the frame-rate factor `fpsC` (1 at 30 fps, 2 at 60).
[[nodiscard]] inline double shineStep(double fpsC) { return 3 - fpsC; }

// Starts the spin-in of `group` through `transitions`.
void spinIn(engine::DisplayObject group, TransitionManager& transitions, double stepMs, std::function<void()> onDone);

}  // namespace RewardCard
