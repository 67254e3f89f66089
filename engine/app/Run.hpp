#pragma once
// The program's run: from the command line to the end of the frame loop.
//
// run() parses the options (Options.hpp), reads the script, builds the runtime with its
// configuration and makes it the active one for the whole run, installs the natural-size
// metrics, then lets `setup` install the game (its content, handlers and scenes) — with
// --testbed NAME it then runs that test-bed scenario, so a scenario has what the program has
// (Options::testbed tells setup that a scenario, not the program's own start, follows) — and
// posts the application-start event, which the first frame dispatches. Then one of two loops
// runs:
//
// Headless: exactly --frames steps of 1000 / fps ms each, with no sleeping. Before the step of
// frame F the script's events of F are posted; after it the screenshots (an offscreen render) and
// dumps (the display tree as JSON) of F are written.
//
// Window (405 × 720 by default, resizable; the renderer letterboxes the content): every frame
// turns the window's events into runtime events (AppWindow.hpp; the SDL window: the mouse is one
// finger, Escape and Backspace are "back", minimising or losing focus is suspend, restoring is
// resume, closing is exit), steps with the real elapsed time (at most MAX_FRAME_ELAPSED_MS, so a
// stall does not fast-forward the game), renders and presents, then waits for the next frame of
// the configured rate. While suspended, no frames run (as a phone stops a suspended app): the
// loop waits for the window's events, and the frame after the resume sees at most
// MAX_FRAME_ELAPSED_MS. The wall clock keeps following real time.
// With --frames N a window run also ends after N frames (window tests use it).
//
// Both loops end after the frame in which the exit event was dispatched (a script's "exit",
// the window closing, or Runtime::requestExit()).
//
// Before anything runs, run() refuses (exit 1, one line naming the fix): a window run with no
// display (neither DISPLAY nor WAYLAND_DISPLAY set and no SDL_VIDEODRIVER chosen: SDL would
// otherwise run an invisible offscreen window for ever), no Japanese font found through
// fontconfig, and no resource directory (ResourceDir.hpp).
//
// When the loop has ended, however it ended (the exit event, --frames, a failed output), run()
// dispatches the runtime event RUN_END_EVENT, once, before it tells the reported failures: a
// listener finishes there what runs off the frame (the game waits for its last save) and
// reports what failed.
//
// Exit codes: 0 for a normal run; 1 when the display, the font, the assets or an output file
// (screenshot, dump) failed — an output whose frame was never reached because the run ended
// first counts as failed —, when `setup` refused to start (it prints why), or when the program
// reported a failure (Runtime::reportFailure, one line each at the end of the run); 2 for a bad
// command line, an unreadable or bad script or an unknown scenario. Each failure prints one line
// saying why on standard error.
#include <functional>
#include <string_view>

#include "engine/app/Options.hpp"
#include "engine/app/ProgramSettings.hpp"
#include "engine/app/Runtime.hpp"

namespace engine::app {

// The runtime event dispatched once after the frame loop has ended (see above).
inline constexpr std::string_view RUN_END_EVENT = "runEnd";

// The longest frame step a window run passes to the runtime, in milliseconds.
inline constexpr double MAX_FRAME_ELAPSED_MS = 100.0;

// Returns false when the program cannot start (what it needs is missing); it prints one line
// saying why on standard error, and the run then ends with exit code 1 before the first frame.
using SetupFn = std::function<bool(Runtime&, const Options&)>;

// Runs the program; returns the process exit code. `settings` name the program and decide its
// frame rate and content size (read once, after the command line). `setup` is called once, with
// the runtime active, before the first frame (and before the scenario --testbed names); it is
// not called for --help or --version.
int run(int argc, char** argv, const ProgramSettings& settings, const SetupFn& setup);

}  // namespace engine::app
