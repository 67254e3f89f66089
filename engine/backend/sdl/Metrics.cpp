#include "engine/backend/sdl/Metrics.hpp"

#include <algorithm>
#include <map>

#include <SDL_image.h>

#include <memory>
#include <set>
#include <unordered_map>

#include "engine/backend/sdl/Fonts.hpp"
#include "engine/backend/sdl/ImageFiles.hpp"
#include "engine/backend/sdl/ImageLookup.hpp"
#include "engine/backend/sdl/ImageGuard.hpp"
#include "engine/core/Log.hpp"

namespace engine::backend {
namespace {

constexpr int DEFAULT_IMAGE_SIDE = 64;

struct CachedSize {
    ImageLookup::Entry file;  // the file the size was read from
    std::pair<int, int> size;
};

struct MetricsState {
    explicit MetricsState(const Runtime& rt) : lookup(rt.resourceDir(), rt.artDir(), rt.documentsDir()) {}

    FontCache fonts;
    TextLayoutCache layouts;
    SizeTable table;
    ImageLookup lookup;
    std::unordered_map<std::string, CachedSize> sizes;  // by resolved path
    std::set<std::string> logged;                       // names already reported
    std::set<std::string> withoutArt;                   // missing pictures, told once at the end

    MetricsState() = default;
    MetricsState(const MetricsState&) = delete;
    MetricsState& operator=(const MetricsState&) = delete;
    // A run on a tree without the art (the placeholders' case) would otherwise print a line for
    // every picture it meets: the missing ones are summed up in one line when the tree lets the
    // metrics go, at the end of the run.
    ~MetricsState() {
        if (withoutArt.empty()) return;
        std::string names;
        for (const std::string& name : withoutArt) names += (names.empty() ? "" : ", ") + name;
        log::print(std::to_string(withoutArt.size()) + (withoutArt.size() == 1 ? " picture has" : " pictures have") +
                   " no art and no entry in sizes.json (drawn as 64 x 64 placeholders): " + names);
    }

    void logOnce(const std::string& name, const std::string& line) {
        if (logged.insert(name).second) log::print(line);
    }

    // The pixel size of a resource picture's file, read from its header once per file version.
    std::optional<std::pair<int, int>> fileSize(const ImageLookup::Entry& file) {
        if (!file.usable) return std::nullopt;
        const std::string key = file.path->string();
        if (auto it = sizes.find(key); it != sizes.end() && it->second.file.sameFileAs(file)) return it->second.size;
        std::optional<std::pair<int, int>> size = readImageHeaderSize(*file.path);
        if (!size) {
            // Not PNG or JPEG: let SDL_image decode it once.
            if (SDL_Surface* s = IMG_Load(file.path->c_str())) {
                size = std::make_pair(s->w, s->h);
                SDL_FreeSurface(s);
            }
        }
        if (!size) return std::nullopt;
        sizes[key] = CachedSize{file, *size};
        return size;
    }

    std::pair<int, int> imageSize(const std::string& name, display::BaseDir dir, std::uint64_t generation) {
        const ImageLookup::Entry& file = lookup.find(name, dir, generation);
        if (!file.path) {
            logOnce(name, "image name \"" + name + "\" is not a relative path inside its directory; not loaded");
        } else if (dir == display::BaseDir::Documents) {
            if (file.checkedSize) return *file.checkedSize;
            if (file.present)
                logOnce(name, "image " + file.path->string() + " failed the pre-decoding check; a placeholder is drawn");
        } else if (auto size = fileSize(file)) {
            return {std::max(1, size->first / file.density), std::max(1, size->second / file.density)};
        } else if (file.present) {
            logOnce(name, "image " + file.path->string() + " is unreadable; a placeholder is drawn");
        }
        if (auto declared = table.find(name)) return *declared;
        withoutArt.insert(name);
        return {DEFAULT_IMAGE_SIDE, DEFAULT_IMAGE_SIDE};
    }

    // hasImage: a file a decoder may read, or (resource pictures) a size the table declares.
    bool hasImage(const std::string& name, display::BaseDir dir, std::uint64_t generation) {
        if (lookup.find(name, dir, generation).usable) return true;
        return dir == display::BaseDir::Resource && table.find(name).has_value();
    }
};

}  // namespace

void installMetrics(Runtime& rt) {
    auto state = std::make_shared<MetricsState>(rt);
    state->table = SizeTable::load(rt.resourceDir() / "sizes.json");

    display::DisplayTree& tree = rt.display();
    // The tree owns these functions, so it outlives what they are given of it.
    tree.setImageSizer([state, &tree](const std::string& name, display::BaseDir dir) {
        return state->imageSize(name, dir, tree.imageFilesGeneration());
    });
    tree.setImageProbe([state, &tree](const std::string& name, display::BaseDir dir) {
        return state->hasImage(name, dir, tree.imageFilesGeneration());
    });
    tree.setTextMeasurer([state](const display::Node& n) {
        const TextLayout& layout = state->layouts.get(state->fonts, n.font, n.text, n.fontSize, n.wrapWidth);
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
    // With the metrics installed the answer comes from their look-ups, remembered per name.
    if (const auto& probe = rt.display().imageProbe()) return probe(name, dir);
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

std::optional<std::pair<int, int>> documentImageSize(const Runtime& rt, const std::string& name) {
    const auto path = resolveImagePath(rt.resourceDir(), rt.documentsDir(), name, display::BaseDir::Documents);
    return path ? backend::checkDocumentImage(*path) : std::nullopt;
}

void imageFilesChanged(Runtime& rt) { rt.display().noteImageFilesChanged(); }

}  // namespace engine::display
