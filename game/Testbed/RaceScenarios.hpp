#pragma once
// Developer test-bed scenario of the race, run with `zandoru3rd --testbed race` in a window or
// headless:
//   "race"  the race scene "Script.Scene.Game" as the game runs it: the authored content and the
//           models loaded, the save loaded from the documents directory (or a new one), the race
//           record reset and the stage type "nomal" set as the run action sets them. A tap or
//           click jumps; the pause button (top left) pauses. After the crash the race is settled
//           in the save, the result screen and the post-race chain open (the dialogs that exist),
//           and the after-race title stand-in follows, whose tap starts the next race.
// Like the game itself, the scenario saves: point --data-dir at a scratch folder to keep the
// player's own save untouched.

// Registers "race" (a second call does nothing).
void registerRaceScenarios();
