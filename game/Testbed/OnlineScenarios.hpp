#pragma once
// Developer test-bed scenarios of the online services without screens of their own, run with
// `zandoru3rd --testbed NAME` in a window or headless:
//   "game-network"  the platform game service as the desktop stands in for it: signed in, a
//                   race's score and distance on the two boards and a long-ride achievement,
//                   then the service's leaderboard list; its close control (top right) closes
//                   it, and a tap on the scene then opens the achievement list.
// Like the game, the desktop stand-ins record their calls in the documents directory: point
// --data-dir at a scratch folder.

// Registers "game-network" (a second call does nothing).
void registerOnlineScenarios();
