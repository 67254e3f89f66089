#pragma once
// Developer test-bed scenarios of the dialogs, run with `zandoru3rd --testbed NAME` in a window or
// headless (--screenshot, --dump). Each opens one dialog over a grey stand-in for the race, on a
// fresh in-memory save set up so that the dialog has something to show, and opens it again each
// time it reports "closed":
//   "dialog-levelup"         the level-up notice at level 3 ("ランキング開放")
//   "dialog-pause"           the pause overlay
//   "dialog-charity"         the low-score notice
//   "dialog-result"          the result screen of a new best of 1,234,567 points
//   "dialog-next-challenge"  the next-challenger screen after beating rival 5
//   "dialog-next-stage"      the next-challenger screen after clearing the first stage
//   "dialog-yamanotesen"     the loop-line notice for a best run of 1750 m
//   "dialog-nankyoku"        the South Pole notice for 16 km in all
//   "dialog-donabe-event"    the clay-pot event of a race that breaks the first pot
//   "dialog-donabe-explain"  the clay-pot explanation
// Each is a scene named "Testbed.<name>"; the dialog lives in the scene's view.

// Registers every dialog scenario (a second call does nothing).
void registerDialogScenarios();
