#pragma once
// Developer test-bed scenarios of the rival ladder's screens, run with `zandoru3rd --testbed NAME`
// in a window or headless. Each opens its screen 500 ms after a plain stand-in for the main menu
// has shown, on a fresh in-memory save set up for it, and opens it again each time it reports
// "closed" (the map prints how long each opening took to its first drawn frame):
//   "stage-map"        the stage map of a new save (rival 1, lap 1: Tokyo and the darkened next)
//   "stage-map-lap2"   the map at rival 300 (lap 2, 神奈川県) after 7 lost races, a boost running
//   "stage-map-clear"  the map past the ladder's end (every rival beaten: the all-clear look)
//   "stage-item"       the pre-race item choice with 30 big gems at rival 600
//   "lottery"          the big-gem lottery's entry with 100 big gems and 6 lives
// PLAY on the map or the item choice starts a real challenge race through the run action.
// Each is a scene named "Testbed.<name>".

// Registers every scenario above (a second call does nothing).
void registerStageMapScenarios();
