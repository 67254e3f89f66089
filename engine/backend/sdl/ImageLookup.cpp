/*
 * Answers what lies at an image name by one look-up and a map that keeps the result, refused and
 * absent names included. A call with a new generation empties the map first, so a reference handed
 * out earlier must not be held across calls. Documents pictures become usable through
 * checkDocumentImage, resource pictures by being regular files.
 */
#include "engine/backend/sdl/ImageLookup.hpp"

#include <sys/stat.h>

#include "engine/backend/sdl/ImageFiles.hpp"
#include "engine/backend/sdl/ImageGuard.hpp"

namespace engine::backend {

bool ImageLookup::Entry::sameFileAs(const Entry& other) const {
    // checkedSize is not compared. timespec has no equality operator, so its two fields are
    // compared in turn.
    return path == other.path && density == other.density && present == other.present &&
           regularFile == other.regularFile && usable == other.usable && bytes == other.bytes &&
           writeTime.tv_sec == other.writeTime.tv_sec && writeTime.tv_nsec == other.writeTime.tv_nsec;
}

ImageLookup::ImageLookup(std::filesystem::path resourceDir, std::filesystem::path artDir,
                         std::filesystem::path documentsDir)
    : m_resourceDir(std::move(resourceDir)), m_artDir(std::move(artDir)), m_documentsDir(std::move(documentsDir)) {}

const ImageLookup::Entry& ImageLookup::find(const std::string& name, display::BaseDir dir, std::uint64_t generation) {
    if (generation != m_generation) {
        m_entries.clear();
        m_generation = generation;
    }
    std::string key = (dir == display::BaseDir::Documents ? "d:" : "r:") + name;
    if (auto it = m_entries.find(key); it != m_entries.end()) return it->second;

    Entry e;
    if (const auto file = findImageFile(m_resourceDir, m_artDir, m_documentsDir, name, dir)) {
        ++m_lookups;
        e.path = file->path;
        e.density = file->density;
        struct stat st {};
        e.present = ::lstat(e.path->c_str(), &st) == 0;
        // lstat counts a dangling link as present; stat then overwrites st with the link's target,
        // so size and time are those of the file a decoder would read.
        if (e.present && ::stat(e.path->c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
            e.regularFile = true;
            e.bytes = static_cast<std::uintmax_t>(st.st_size);
            e.writeTime = st.st_mtim;
        }
        if (dir == display::BaseDir::Documents) {
            // A documents picture that fails the check counts as missing: no decoder sees it.
            if (e.present) e.checkedSize = checkDocumentImage(*e.path);
            e.usable = e.checkedSize.has_value();
        } else {
            e.usable = e.regularFile;
        }
    }
    return m_entries.emplace(std::move(key), std::move(e)).first->second;
}

}  // namespace engine::backend
