#pragma once
// The test bed: a registry of named scenarios. `PROGRAM --testbed NAME` runs one in place of
// the game, in a window (to look at it) or headless (as a regression run with dumps and
// screenshots). A scenario is a function that prepares the active runtime, usually by
// registering a scene and going to it, before the application-start event is dispatched.
//
// The engine's own scenarios (registerEngineScenarios()):
//   "tweens"  one small box per easing of engine::easing::allNames(), each labelled with its name,
//             moving across and back for ever;
//   "touch"   three boxes that light up while pressed (each counts its presses), a box that takes
//             the touch's focus and follows the finger, and a pass-through box (its handler
//             returns false) lying over a consuming one; a status line names the last event;
//   "text"    Japanese text in both font names ("HuiFontP", "HuiFontP109"): a single line,
//             several lines split by "\n", and a paragraph wrapped to a width;
//   "images"  placeholders of pictures that have no files, in labelled rows: sized (natural and
//             given sizes), rotated, mirrored, and frames of a sprite sheet.
// and the native UI's and widgets' scenarios ("text-field", "scroll-view", "switch", "web-popup";
// WidgetScenarios.hpp).
// Each of them is a scene named "Testbed.<name>" on the runtime's SceneManager.
//
// Registration is for start-up: register before run() (or from setup code that runs before the
// first step). Registering a name twice is a programmer error.
#include <functional>
#include <string>
#include <vector>

#include "engine/app/Runtime.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/display/Object.hpp"

namespace engine::app {

using ScenarioFn = std::function<void(Runtime&)>;

// `description` is the one line --help shows beside the name.
void registerScenario(const std::string& name, ScenarioFn fn, std::string description = {});
[[nodiscard]] bool hasScenario(const std::string& name);
// Every registered name, sorted.
[[nodiscard]] std::vector<std::string> scenarioNames();
// The description a scenario was registered with (empty for an unknown name).
[[nodiscard]] std::string scenarioDescription(const std::string& name);
// Runs the named scenario on `rt` (which must be the active runtime). False for an unknown name.
bool runScenario(Runtime& rt, const std::string& name);

// A scenario that is one scene: registers the scene "Testbed.<name>", whose create() calls
// build(runtime, the scene's view), and goes to it. Everything build() makes belongs in the view
// (or is owned by objects in it), so it goes away with the scene.
using SceneBuilder = std::function<void(Runtime&, DisplayObject view)>;
void registerSceneScenario(const std::string& name, SceneBuilder build, std::string description = {});
// A scenario that is one scene made by `factory`: registers it as "Testbed.<name>" (on the first
// run) and goes to it.
void registerSceneFactoryScenario(const std::string& name, SceneManager::Factory factory,
                                  std::string description = {});

// Registers "tweens", "touch", "text" and "images". Calling it again does nothing.
void registerEngineScenarios();

}  // namespace engine::app
