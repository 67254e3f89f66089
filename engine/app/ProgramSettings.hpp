#pragma once
// What the program running on the engine decides about its own run: its name, its frame rate,
// its content size and where its resource directory may be redirected. The engine reads none of these itself; the program hands them to run().
#include <filesystem>
#include <functional>
#include <string>

namespace engine::app {

struct ProgramSettings {
    // The program's name: the window's title, the prefix of its error lines, the first word of
    // its usage text and the name of its folder in the per-user data directory
    // ($XDG_DATA_HOME/NAME, else $HOME/.local/share/NAME). Must be a plain file name.
    std::string name;
    // The version text --version prints after the name.
    std::string version;
    // The frame rate of this run, given the documents directory (which exists by then); called
    // once, before the runtime is made. Null: 60.
    std::function<int(const std::filesystem::path& documentsDir)> frameRate;
    // The content height (content width 640) for the phone screen's width in pixels. Null: the
    // runtime's default Screen height.
    std::function<double(int pixelWidth)> contentHeight;
    // What contentHeight makes of the pixel width, in words, for --help ("768 gives 640 x 960
    // content, ..."). Empty: the help names the option only.
    std::string pixelWidthRule;
    // An environment variable that, when set and not empty, names the resource directory in place
    // of the built-in assets/ (an installed or a test's altered copy). Empty: no such variable.
    std::string resourceDirVariable;
};

}  // namespace engine::app
