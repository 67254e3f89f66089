#include "engine/backend/sdl/Metrics.hpp"

#include <algorithm>
#include <map>

#include <SDL_image.h>

#include <memory>
#include <set>
#include <unordered_map>

#include "engine/backend/sdl/Fonts.hpp"
#include "engine/backend/sdl/ImageFiles.hpp"
#include "engine/backend/sdl/ImageGuard.hpp"
#include "engine/core/Log.hpp"

namespace engine::backend {
namespace {

constexpr int DEFAULT_IMAGE_SIDE = 64;

struct CachedSize {
    std::filesystem::file_time_type writeTime;
    std::uintmax_t bytes = 0;
    std::pair<int, int> size;
};

struct MetricsState {
    FontCache fonts;
    SizeTable table;
    std::filesystem::path resourceDir, artDir, documentsDir;
    std::unordered_map<std::string, CachedSize> sizes;  // by resolved path
    std::set<std::string> logged;                       // names already reported

    void logOnce(const std::string& name, const std::string& line) {
        if (logged.insert(name).second) log::print(line);
    }

    std::optional<std::pair<int, int>> fileSize(const std::filesystem::path& path) {
        std::error_code ec;
        const std::filesystem::directory_entry entry(path, ec);
        if (ec || !entry.is_regular_file(ec)) return std::nullopt;
        const auto writeTime = entry.last_write_time(ec);
        const auto bytes = entry.file_size(ec);
        if (ec) return std::nullopt;
        const std::string key = path.string();
        if (auto it = sizes.find(key); it != sizes.end() && it->second.writeTime == writeTime &&
                                        it->second.bytes == bytes)
            return it->second.size;
        std::optional<std::pair<int, int>> size = readImageHeaderSize(path);
        if (!size) {
            // Not PNG or JPEG: let SDL_image decode it once.
            if (SDL_Surface* s = IMG_Load(path.c_str())) {
                size = std::make_pair(s->w, s->h);
                SDL_FreeSurface(s);
            }
        }
        if (!size) return std::nullopt;
        sizes[key] = CachedSize{writeTime, bytes, *size};
        return size;
    }

    std::pair<int, int> imageSize(const std::string& name, display::BaseDir dir) {
        const auto file = findImageFile(resourceDir, artDir, documentsDir, name, dir);
        if (!file) {
            logOnce(name, "image name \"" + name + "\" is not a relative path inside its directory; not loaded");
        } else if (dir == display::BaseDir::Documents) {
            if (auto size = checkDocumentImage(file->path)) return *size;
            std::error_code ec;
            if (std::filesystem::exists(std::filesystem::symlink_status(file->path, ec)))
                logOnce(name, "image " + file->path.string() + " failed the pre-decoding check; a placeholder is drawn");
        } else if (auto size = fileSize(file->path)) {
            return {std::max(1, size->first / file->density), std::max(1, size->second / file->density)};
        } else {
            std::error_code ec;
            if (std::filesystem::exists(file->path, ec))
                logOnce(name, "image " + file->path.string() + " is unreadable; a placeholder is drawn");
        }
        if (auto declared = table.find(name)) return *declared;
        logOnce(name, "image \"" + name + "\" is missing and has no entry in sizes.json; using 64 x 64");
        return {DEFAULT_IMAGE_SIDE, DEFAULT_IMAGE_SIDE};
    }
};

}  // namespace

void installMetrics(Runtime& rt) {
    auto state = std::make_shared<MetricsState>();
    state->resourceDir = rt.resourceDir();
    state->artDir = rt.artDir();
    state->documentsDir = rt.documentsDir();
    state->table = SizeTable::load(rt.resourceDir() / "sizes.json");

    display::DisplayTree& tree = rt.display();
    tree.setImageSizer([state](const std::string& name, display::BaseDir dir) { return state->imageSize(name, dir); });
    tree.setTextMeasurer([state](const display::Node& n) {
        const TextLayout layout = layoutText(state->fonts, n.font, n.text, n.fontSize, n.wrapWidth);
        return std::make_pair(layout.width, layout.height);
    });

    std::vector<NodeId> measured;
    tree.forEachNode([&](display::Node& n) {
        if (n.kind == display::Kind::Image || n.kind == display::Kind::Text) measured.push_back(n.self);
    });
    for (NodeId id : measured) tree.refreshNaturalSize(id);
}

}  // namespace engine::backend

namespace engine::display {

using backend::resolveImagePath;
using backend::SizeTable;

bool hasImage(const Runtime& rt, const std::string& name, display::BaseDir dir) {
    std::error_code ec;
    const auto path = resolveImagePath(rt.resourceDir(), rt.documentsDir(), name, dir);
    if (dir == display::BaseDir::Documents) return path && backend::checkDocumentImage(*path).has_value();
    if (path && std::filesystem::is_regular_file(*path, ec)) return true;
    // The table is read once per resource directory.
    static std::map<std::filesystem::path, SizeTable> tables;
    auto it = tables.find(rt.resourceDir());
    if (it == tables.end()) it = tables.emplace(rt.resourceDir(), SizeTable::load(rt.resourceDir() / "sizes.json")).first;
    return it->second.find(name).has_value();
}

}  // namespace engine::display
