#pragma once
// The program's command line, parsed with CLI11 (the adapter is Options.cpp; no CLI11 type leaves
// it). `NAME --help` prints every option with its meaning, the test-bed scenarios and the exit
// codes; `NAME --version` the program's version. Every option with a value takes it as the next
// argument or after "=" (--frames 60, --frames=60). A repeated option keeps its last value, except
// --screenshot and --dump, which add up. --headless needs --frames; FRAME of a screenshot or dump
// counts from 1 (the first step) and must not lie past --frames. --log-events prints one line per
// input or system event the program hands to the runtime to standard output
// ("event FRAME touch began X Y id=1"), so a person or a test can see what arrived.
//
// --server URL is the base address of the game's web server for this run (default: the game's
// build setting): https://host[:port], or http:// only for a loopback host (localhost, 127.x.y.z,
// [::1]); no path. Anything else is a start-up error.
//
// Adding an option: a field in Options, one entry in CommandLine's constructor (Options.cpp)
// with its help text, and its check in parseOptions(); --help lists it from there.
//
// What is not on the command line (NAME and the rules below are the program's own settings,
// ProgramSettings.hpp):
// - The frame rate: the program's setting decides it from the documents directory; run() fills
//   Options::fps with it.
// - The content size: 640 wide, the height as the program's setting decides it from the phone
//   screen's pixel width (--pixel-width, default 750); run() fills Options::contentHeight.
// - The documents directory without --data-dir: $XDG_DATA_HOME/NAME, else
//   $HOME/.local/share/NAME; it is created when missing.
// - The resource directory: found from the program's own location (ResourceDir.hpp: an install's
//   ../share/NAME, or the build folder's pointer to the source assets), or the directory named by
//   the environment variable that the program's settings name (ProgramSettings::
//   resourceDirVariable) when that is set and not empty (a test's altered copy). Empty when none
//   is found: run() refuses to start then.
//
// Defaults that differ by mode: headless the seed is 0 and the wall clock starts at
// 2026-12-26T12:00:00+09:00; in a window the seed comes from the OS entropy source and the wall
// clock from the system time. --seed and --clock override both.
//
// Parsing never exits or throws: a bad command line is a returned error text.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Runtime.hpp"
#include "engine/time/Clock.hpp"

namespace engine::app {

// A file to write at the end of a given frame (1 = the first step).
struct FrameFile {
    long long frame = 0;
    std::filesystem::path file;
    friend bool operator==(const FrameFile&, const FrameFile&) = default;
};

struct Options {
    bool headless = false;
    std::optional<long long> frames;  // headless: always set; in a window: ends the run when set
    std::uint64_t seed = 0;
    time::WallClock wallClock;        // where the wall clock starts
    std::filesystem::path documentsDir;
    std::filesystem::path resourceDir;
    std::filesystem::path artDir;     // the rendered pictures (ResourceDir.hpp); empty: none
    Platform platform = Platform::Android;
    std::string deviceModel = machineModelName();  // --device-model; default the machine's own
    int pixelWidth = 750;
    int fps = 60;                     // the program's frame-rate setting (filled by run())
    double contentHeight = Screen{}.contentHeight;  // the program's content height (filled by run())
    std::optional<std::filesystem::path> script;
    std::vector<FrameFile> screenshots;
    std::vector<FrameFile> dumps;
    std::string testbed;              // empty: run the game
    int windowWidth = 405;
    int windowHeight = 720;
    std::string server;               // --server, checked; empty: the game's default
    bool logEvents = false;
    bool help = false;                // --help / -h: print helpText() and stop
    bool version = false;             // --version: print the version line and stop

    // The runtime's configuration for these options (screen metrics included).
    [[nodiscard]] RuntimeConfig runtimeConfig() const;
};

// Where the defaults of the documents directory come from (the process environment in the
// program; tests pass their own).
struct OptionEnvironment {
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    std::string dataFolderName;  // the program's folder there; empty: no default directory
    std::optional<std::string> resourceDir;  // overrides the resource directory when not empty
    std::filesystem::path foundResourceDir;  // found from the program's location; empty: none
    // `resourceDirVariable`: the environment variable read into resourceDir; empty: none.
    static OptionEnvironment fromProcess(std::string dataFolderName, const std::string& resourceDirVariable = {});
};

struct OptionsResult {
    std::optional<Options> options;  // set on success
    std::string error;               // set on failure: one sentence naming the bad argument
};

// Parses the arguments after the program name. Resolves and creates the documents directory (the
// only effect on the file system). With --help or --version the rest of the line is not checked
// and nothing is created.
[[nodiscard]] OptionsResult parseOptions(const std::vector<std::string>& args, const OptionEnvironment& env);
// The process's own arguments and environment.
[[nodiscard]] OptionsResult parseOptions(int argc, char** argv, const std::string& dataFolderName,
                                         const std::string& resourceDirVariable = {});

// The phone screen for a pixel width: content 640 × contentHeight; the pixel
// height of the common phone or tablet of that width (640 → 1136, 750 → 1334, 768 → 1024,
// 1080 → 1920, 1200 → 1920, 1242 → 2208, 1440 → 2560, 1536 → 2048; any other width: the 16:9
// height, rounded up); and the visible area of the letterboxed content in content units (the
// content scaled uniformly to fit the screen and centred, so the origin is zero or negative).
[[nodiscard]] Screen screenForPixelWidth(int pixelWidth, double contentHeight);

// The text printed for --help, for the program's name: usage, every option, the registered
// test-bed scenarios (with their descriptions) and the exit codes. `pixelWidthRule` says what the
// program makes of --pixel-width (ProgramSettings::pixelWidthRule); empty, the help says nothing.
[[nodiscard]] std::string helpText(const std::string& programName, const std::string& pixelWidthRule = {});
// The one-line hint printed after a command-line error.
[[nodiscard]] std::string usageHint(const std::string& programName);

}  // namespace engine::app
