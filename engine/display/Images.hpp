#pragma once
// Questions about pictures that game code may ask without reaching the backend.
#include <optional>
#include <string>
#include <utility>

#include "engine/display/DisplayTree.hpp"

namespace engine {
class Runtime;
}

namespace engine::display {

// True when a picture of that name exists: its file is there, or the size table of the
// resource directory declares it (a placeholder of known size is drawn for it). Game code
// asks this before using a name built from outside data (a restored save, a server value).
// Answered by the backend's image files (engine/backend/sdl/Metrics.cpp).
// Remembered per name and directory, like every look-up of an image file, until
// imageFilesChanged.
[[nodiscard]] bool hasImage(const Runtime& rt, const std::string& name, BaseDir dir = BaseDir::Resource);

// The pixel size of a picture in the documents directory (a downloaded one) when it passes the
// check every documents picture passes before decoding (engine/backend/sdl/ImageGuard.hpp);
// nullopt when it does not or is not there. Answered by the backend (Metrics.cpp).
[[nodiscard]] std::optional<std::pair<int, int>> documentImageSize(const Runtime& rt, const std::string& name);

// Tells the engine that image files may have appeared, changed or gone (the data updater has
// unpacked new files into the documents directory, a picture was downloaded): what it remembers
// about image files is forgotten, and each name is looked up again at its next use. Without this
// call a frame never touches an image file it has already looked up.
void imageFilesChanged(Runtime& rt);

}  // namespace engine::display
