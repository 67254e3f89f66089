#include "config.hpp"

#include <string_view>

#include "Script/Data/GameConst.hpp"
#include "engine/io/Files.hpp"

namespace Config {
namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(BLANKS);
    return text.substr(first, last - first + 1);
}

}  // namespace

int fpsFromFileContent(const std::optional<std::string>& content) {
    // The file is written as the bare number, but one made by hand (echo 30 > fps.txt) ends in
    // a line end: white space around the number is not part of the setting.
    if (content && trimmed(*content) == "30") return 30;
    return 60;  // "60", a missing file and anything else
}

int readFps(const std::filesystem::path& documentsDir) {
    if (documentsDir.empty()) return fpsFromFileContent(std::nullopt);
    const auto path = documentsDir / FPS_FILE_NAME;
    if (!engine::io::exists(path)) return fpsFromFileContent(std::nullopt);
    // Refusals (a directory, a FIFO, a link, an oversized file) are logged by the reader.
    return fpsFromFileContent(engine::io::readRegularFile(path, MAX_FPS_FILE_BYTES));
}

double contentHeightForPixelWidth(int pixelWidth) {
    return (pixelWidth == 1536 || pixelWidth == 768 || pixelWidth == 1200) ? 960.0 : 1136.0;
}

// contentHeightForPixelWidth in words, for --help.
constexpr const char* PIXEL_WIDTH_RULE = "768, 1200 and 1536 give 640 x 960 content, any other 640 x 1136";

engine::app::ProgramSettings programSettings() {
    engine::app::ProgramSettings s;
    s.name = PROGRAM_NAME;
    s.version = std::string(GameConst::VERSION);
    s.frameRate = readFps;
    s.contentHeight = contentHeightForPixelWidth;
    s.pixelWidthRule = PIXEL_WIDTH_RULE;
    s.resourceDirVariable = "ZANDORU_RESOURCE_DIR";
    return s;
}

}  // namespace Config
