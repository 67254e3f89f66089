#pragma once
// The entry point. Loaded once per run (Main::load), it owns for the whole run the handlers of
// the system events (application start, suspend, resume), of the key events and of the audio
// mixing. It runs the start sequence, schedules the reminder notifications when the app is
// suspended, grants the daily login bonus when the app is resumed on a new day, and hands the
// resume over to whatever screen has installed a routine in the session's resumeEventListener
// (the top one runs). On suspend and on exit it waits for the save store's last save to land
// (SaveData::waitForSaves), so a failure is still told and the files are whole when the app goes;
// so it does when the run ends without an exit event (engine::app::RUN_END_EVENT).
//
// Launch options: the application-start event's launchOptions may hold the notification the app
// was launched from as {"notification": {"type": "local" | "remote" | "remoteRegistration",
// "token": "..."}} (Notification::eventFromJson); nothing else is read.
//
// The display stack, bottom to top, after the start sequence: the scenes; the toast layer; the
// notice layer (where the resume-time login-bonus notice opens); the two black bars over the top
// and bottom letterbox margins.
#include <memory>

#include "Script/Session.hpp"
#include "engine/app/Runtime.hpp"

namespace Main {

// What the application-start event begins: the game's start sequence, or, for a test-bed
// scenario (which stands in for the start sequence and the screens before its own), nothing;
// the content, the session, the handlers of suspend, resume and the back key and the scenes are
// the same.
enum class Start { Game, Testbed };

// Makes the run's Session and returns it (shared: the handlers installed on `rt` keep it for the
// rest of the run, so the caller may drop its copy). Loads the game's authored content from the
// resource directory's "content" folder (Content),
// then the units the entry point uses (their load-time work), and installs, on `rt`, the main
// system-event handler, the key handler and then the audio-mixing handler (which therefore runs
// after the main handler for the same event). Registers the scenes of the start (splash, loading,
// title), of the race and of the after-race title, and fills the login-bonus notice's hook. Call once per runtime,
// before its first frame; the runtime need not be the active one.
// Null when the content cannot be loaded: the message (naming the file and line) is printed on
// standard error and nothing is installed; the program must not start.
[[nodiscard]] std::shared_ptr<Session> load(engine::Runtime& rt, Start start = Start::Game);

}  // namespace Main
