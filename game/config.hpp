#pragma once
// The configuration step: the logical screen and the frame rate, fixed for the whole run before
// any game code runs. The engine's runner takes them as the program's settings
// (programSettings(), handed to engine::app::run by the program's entry):
// - frame rate: "fps.txt" in the documents directory; "30" gives 30, "60" gives 60, white space
//   around the number aside (a hand-made "30\n" gives 30 as well); anything else, an unreadable
//   or a missing file gives 60;
// - content: 640 units wide; 960 high for screens 1536, 768 or 1200 pixels wide, else 1136;
//   letterboxed (uniform scale, centred; the rest of the screen is margin);
// - the program's name "zandoru3rd", which also names its folder in the per-user data directory.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/app/ProgramSettings.hpp"

namespace Config {

inline constexpr const char* PROGRAM_NAME = "zandoru3rd";
inline constexpr double CONTENT_WIDTH = 640;
inline constexpr const char* FPS_FILE_NAME = "fps.txt";
// "fps.txt" holds two digits; a longer file is not a frame-rate setting and is not read.
inline constexpr std::size_t MAX_FPS_FILE_BYTES = 64;

// The frame rate for the whole content of "fps.txt" (nullopt: no file or an unreadable one).
[[nodiscard]] int fpsFromFileContent(const std::optional<std::string>& content);
// Reads "fps.txt" in the documents directory (a regular file only, never blocking) and applies
// fpsFromFileContent().
[[nodiscard]] int readFps(const std::filesystem::path& documentsDir);
// The content height for a phone screen's width in physical pixels.
[[nodiscard]] double contentHeightForPixelWidth(int pixelWidth);

// The settings the engine's runner takes from the game.
[[nodiscard]] engine::app::ProgramSettings programSettings();

}  // namespace Config
