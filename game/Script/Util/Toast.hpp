#pragma once
// Toast: short messages that pop up over everything and fly away on their own (refusals,
// confirmations, rewards).
//
// The module keeps the toast layer (a display group) and one tween registry for the run, both made
// by createLayer(); the registry is never paused or cancelled, so toasts keep animating while a
// race is paused. Toasts neither queue nor replace one another: each show() makes its own group,
// and toasts shown in quick succession overlap, the newer on top.
#include <string>

namespace engine { class Runtime; }

namespace Toast {

// Makes the toast layer on top of the active runtime's display tree, and the toast's tween
// registry. The entry point calls it once at start, right after changing to the first scene, so
// the layer lies above every scene and dialog. Calling it again (a new runtime in a test) starts
// over with a new layer.
void createLayer();

// True when createLayer() has made the layer on the active runtime (show() may be called).
[[nodiscard]] bool hasLayer();
// True when createLayer() has made the layer on `rt` (show(rt, …) may be called).
[[nodiscard]] bool hasLayer(const engine::Runtime& rt);

// Shows one toast with that text at height y (content units): a red shadowed text of size 30
// (one line per "\n", 30 apart) on a white frame 500 wide and 63 + (lines − 1) × 30 high. It
// springs open from scale 0.1 to 1 over 1000 ms (elastic ease-out); 1300 ms after show() it moves
// to y −50 over 500 ms (exponential ease-out) and is removed: 1800 ms on screen in all.
// Needs createLayer() on the active runtime first.
void show(const std::string& text, double y = 200);
// The same on `rt`, which must have the layer (hasLayer(rt)).
void show(engine::Runtime& rt, const std::string& text, double y = 200);

}  // namespace Toast
