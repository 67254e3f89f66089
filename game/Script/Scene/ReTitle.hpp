#pragma once
// "Script.Scene.ReTitle", the after-race title scene — STAND-IN until the menus land. It shows
// the saved state (lives, level, big gems, best score, the current rival) and starts the next
// race on a tap, through the same steps the main menu's run action takes: refuse without a life
// (a toast here; the menu opens the repair screen), stop the music, reset the race record
// (GameData::init), set the stage type "nomal" (a race of the rival ladder, as from the stage
// map), and change to the race scene. The start of the program leads here too (the splash
// changes to it), so this scene also does the loading scene's once-per-launch model set-up.
#include <string>

#include "Script/Session.hpp"
#include "engine/app/Runtime.hpp"

namespace ReTitle {

inline constexpr const char* SCENE_NAME = "Script.Scene.ReTitle";

// Registers the scene (a second call does nothing). Its scenes use `session`, which must outlive
// the runtime's scenes.
void registerScene(engine::Runtime& rt, Session& session);

// The run action's steps on `session`; false (and a toast) without a life.
bool runAction(engine::Runtime& rt, Session& session, const std::string& stageType);

}  // namespace ReTitle
