#pragma once
// Developer test-bed scenarios of the start-up and title screens, run with
// `zandoru3rd --testbed NAME` in a window or headless (--screenshot, --dump). Each runs the real
// scenes that the entry point registered (Main::load), on the save the program loaded (or the
// defaults), with the content and the models set up as the loading scene sets them up:
//   "splash"               the launch from the splash: splash → loading → title
//   "loading"              the loading scene alone, on a save whose configuration flags are 0:
//                          it waits until this launch's configuration pass sets them (at once
//                          when the server is unreachable), then the title follows
//   "title"                the title scene with today's login bonus taken (between 12:00 and
//                          12:59 or 19:00 and 19:59 the bonus-time notice opens over it; --clock
//                          picks the hour)
//   "title-bonus"          the title scene at a new day's launch: the login-bonus notice over it
//   "retitle"              the after-race title scene with its menu
//   "notice-login-bonus"   the login-bonus notice for 30 big gems, opened again when it closes
//   "notice-bonustime"     the bonus-time notice, opened again when it closes
//   "notice-boost-gatya"   the boost roulette card for a ratio of 4, opened again when it closes

// Registers every scenario above (a second call does nothing).
void registerTitleScenarios();
