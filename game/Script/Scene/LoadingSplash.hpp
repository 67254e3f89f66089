#pragma once
// The first scene, "Script.Scene.LoadingSplash", to which the start sequence changes.
//
// PLACEHOLDER until the menus land: it shows only the version text. What it already does as the
// rest of the game relies on: on creation it sets the save's game-service sign-in-try flag to 0
// and saves (this first save also writes the app id drawn at start); before it is shown it loads
// every sound (`session.audio().init()`). Until the loading scene exists, it also starts the remote
// configuration (`session.dataUpdater().load()`) in that phase, as the loading scene will, and 3000 ms after
// it is shown it changes to the after-race title scene's stand-in (Script.Scene.ReTitle).
#include "Script/Session.hpp"
#include "engine/app/Runtime.hpp"

namespace LoadingSplash {

inline constexpr const char* SCENE_NAME = "Script.Scene.LoadingSplash";

// Registers the scene on the runtime's scene manager (once; a second call does nothing). Its
// scenes use `session`, which must outlive the runtime's scenes.
void registerScene(engine::Runtime& rt, Session& session);

}  // namespace LoadingSplash
