#pragma once
// Developer test-bed scenarios of the main menu and the lives flow, run with
// `zandoru3rd --testbed NAME` in a window or headless (--screenshot, --dump). Each starts from a
// fresh in-memory save prepared as named, over a sky-blue stand-in for the title's course:
//   "menu"               the main menu of a player in the middle of the ladder: five lives with
//                        the lives clock running, level 12, a boost running, a ticket and a
//                        new record; PLAY starts a challenge race (the stage map's place)
//   "menu-new-player"    a new player's menu: the tutorial opens over it; its end starts the
//                        first race
//   "menu-no-lives"      no life left: the pulsing no-lives button (it opens the life-present
//                        offer); PLAY opens the out-of-lives screen
//   "menu-all-clear"     every rival beaten: the all-clear rival line
//   "dialog-repair"      the out-of-lives screen
//   "dialog-life-present" the life-present offer
//   "dialog-tutorial"    the tutorial by itself (its end asks a menu to start a race: there is
//                        none here, so it only closes)
//   "dialog-debug"       the debug dialog with its controls, in any build
// The dialog scenarios open their dialog again each time it reports "closed". Each is a scene
// named "Testbed.<name>".

// Registers every menu scenario (a second call does nothing).
void registerMenuScenarios();
