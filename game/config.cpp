#include "config.hpp"

#include "engine/app/Options.hpp"
#include "engine/core/Runtime.hpp"

namespace Config {

int fpsFromFileContent(const std::optional<std::string>& content) {
    return engine::app::fpsFromFileContent(content);
}

int readFps(const std::filesystem::path& documentsDir) { return engine::app::readFpsSetting(documentsDir); }

double contentHeightForPixelWidth(int pixelWidth) { return engine::contentHeightForPixelWidth(pixelWidth); }

}  // namespace Config
