#pragma once
// STAND-IN for the main menu (MainMenu::open), replaced by the main menu and deleted when it
// lands. It does what the title scenes and the race rely on of the menu's open and run action:
// it sets the save's stage-cleared flag back to 0 (memory only, as the menu's open does), covers
// the scene below with a full-screen blocker (so the title's start button acts once), shows the
// saved state (lives, level, big gems, best score, the current rival) and starts a race of the
// rival ladder ("nomal") through RunAction::start on a tap of its "PLAY" button; without a life
// the run action refuses with a toast and the stand-in stays.
#include "engine/display/Object.hpp"

class Session;

namespace MenuStandIn {

inline constexpr const char* PLAY_TEXT = "PLAY";
inline constexpr double PLAY_Y = 640;  // the PLAY button's centre, at the content's centre line

// Builds the stand-in into `menuGroup` (it goes with that group).
void open(Session& session, engine::DisplayObject menuGroup);

}  // namespace MenuStandIn
