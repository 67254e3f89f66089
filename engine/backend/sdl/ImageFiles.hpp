#pragma once
// Image files as the renderer and the image sizer see them: where a name lives, its size read
// from the file header, the assets size table for missing files, and the look of a placeholder.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/display/DisplayTree.hpp"

namespace engine::backend {

// The file an image name refers to: `resourceDir / name` or `documentsDir / name`. Names are
// relative paths ("images/button_ok.png", "id_1234.png"); an empty, absolute or ".."-holding name
// (a documents name can carry a server-given id) resolves to nothing, so it can never reach a file
// outside its directory.
[[nodiscard]] std::optional<std::filesystem::path> resolveImagePath(const std::filesystem::path& resourceDir,
                                                                    const std::filesystem::path& documentsDir,
                                                                    const std::string& name,
                                                                    display::BaseDir dir);

// The file a picture is drawn from, and how many of its pixels make one of the picture's own.
struct ImageFile {
    std::filesystem::path path;
    int density = 1;
};

// Where the file of an image name is: its own file in its directory when that exists (a real
// picture always wins); for a resource name without one, the picture rendered from its SVG
// source in `artDir` ("2x/NAME", drawn at density 2, then "1x/NAME"); else the path it would
// have in its directory (absent: the caller draws a placeholder). Nothing for a refused name
// (resolveImagePath).
[[nodiscard]] std::optional<ImageFile> findImageFile(const std::filesystem::path& resourceDir,
                                                     const std::filesystem::path& artDir,
                                                     const std::filesystem::path& documentsDir,
                                                     const std::string& name, display::BaseDir dir);

// The pixel size of a PNG or JPEG file from its header, without decoding it; nullopt when the
// file is missing, of another format or malformed.
[[nodiscard]] std::optional<std::pair<int, int>> readImageHeaderSize(const std::filesystem::path& file);

// The declared sizes of images that may be missing: assets/sizes.json, a JSON object
// {"images/foo.png": [w, h], ...}. Bad entries are skipped with a log line.
class SizeTable {
public:
    SizeTable() = default;
    // Reads `file`; a missing file gives an empty table silently, a malformed one an empty table
    // and a log line.
    [[nodiscard]] static SizeTable load(const std::filesystem::path& file);
    // Parses the JSON text (`origin` names it in log lines).
    [[nodiscard]] static SizeTable parse(const std::string& text, const std::string& origin);

    [[nodiscard]] std::optional<std::pair<int, int>> find(const std::string& name) const;
    [[nodiscard]] std::size_t size() const { return m_sizes.size(); }

private:
    std::map<std::string, std::pair<int, int>> m_sizes;
};

// The placeholder's fill colour for an image name: FNV-1a (32 bit) of the name's bytes picks a
// hue (hash mod 360) drawn at saturation 0.45 and value 0.85, so every name keeps its colour on
// every machine.
[[nodiscard]] display::Color placeholderColor(const std::string& name);
[[nodiscard]] std::uint32_t fnv1a32(const std::string& bytes);

// The stem a placeholder shows: the file name without directories and extension
// ("images/button_ok.png" → "button_ok").
[[nodiscard]] std::string imageStem(const std::string& name);

}  // namespace engine::backend
