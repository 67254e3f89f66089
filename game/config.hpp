#pragma once
// The configuration step: the logical screen and the frame rate, fixed for the whole run before
// any game code runs.
//
// The engine's command line applies these rules when it builds the RuntimeConfig (the game
// library links the engine, not the other way round, so the rules live there once and this
// module names them for the game):
// - frame rate: "fps.txt" in the documents directory; exactly "30" gives 30, exactly "60" gives
//   60, anything else ("30\n" included), an unreadable or a missing file gives 60;
// - content: 640 units wide; 960 high for screens 1536, 768 or 1200 pixels wide, else 1136;
//   letterboxed (uniform scale, centred; the rest of the screen is margin).
#include <filesystem>
#include <optional>
#include <string>

namespace Config {

inline constexpr double CONTENT_WIDTH = 640;
inline constexpr const char* FPS_FILE_NAME = "fps.txt";

// The frame rate for the whole content of "fps.txt" (nullopt: no file).
[[nodiscard]] int fpsFromFileContent(const std::optional<std::string>& content);
// Reads "fps.txt" in the documents directory and applies fpsFromFileContent().
[[nodiscard]] int readFps(const std::filesystem::path& documentsDir);
// The content height for a phone screen's width in physical pixels.
[[nodiscard]] double contentHeightForPixelWidth(int pixelWidth);

}  // namespace Config
