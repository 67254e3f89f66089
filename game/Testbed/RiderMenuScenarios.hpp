#pragma once
// Developer test-bed scenarios of the rider screens and the records screen, run with
// `zandoru3rd --testbed NAME` in a window or headless (--screenshot, --dump). Each opens its
// screen over a plain stand-in for the menu, on a fresh in-memory save set up so that the screen
// has something to show, and opens it again each time it reports "closed":
//   "rider-select"        the rider selection at rival 40 with rivals 3, 7, 11 and 12 won, riders 2-4
//                         raised and rival 11 current (the grid scrolls to it)
//   "rider-select-fresh"  the rider selection of a new save
//   "gacha"               the gacha's ticket screen with three tickets and rivals 1-3 owned
//   "gacha-empty"         the ticket screen without a ticket ("チケット不足")
//   "gacha-result"        the result card of rival 5
//   "records"             the records screen's loop-line tab (best run 1750 m, both flags new)
//   "records-nankyoku"    the same save, South Pole tab (160 km in all)
//   "records-donabe"      the same save, clay-pot tab (pot 3 with 35 points)
// Each is a scene named "Testbed.<name>"; the screen lives in the scene's view.

// Registers every scenario above (a second call does nothing).
void registerRiderMenuScenarios();
