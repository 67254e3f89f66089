#pragma once
// What lies at an image name's file, looked up once per name and directory and remembered —
// found or not — so that a frame that loads nothing new touches no file. The look-up is
// findImageFile's (the name's own file, else its rendered art) and, for the documents directory,
// the pre-decoding check (ImageGuard.hpp). The answers hold until the image files change: the
// display tree's image-files generation rises when the game says so
// (engine::display::imageFilesChanged, after the data updater unpacks new files), and each name is
// looked up afresh at its next request. The metrics and the renderer keep one each.
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/display/DisplayTree.hpp"

namespace engine::backend {

class ImageLookup {
public:
    struct Entry {
        std::optional<std::filesystem::path> path;  // the file; nothing: the name is refused
        int density = 1;                            // pixels per content unit of that file
        bool present = false;                       // something is at the path (a link counts)
        bool regularFile = false;                   // a regular file is there (links followed)
        // A decoder may read it: a regular file, and in the documents directory one that passed
        // the pre-decoding check, whose size is then `checkedSize`.
        bool usable = false;
        std::optional<std::pair<int, int>> checkedSize;
        std::uintmax_t bytes = 0;
        std::timespec writeTime{};
        [[nodiscard]] bool sameFileAs(const Entry& other) const;
    };

    ImageLookup(std::filesystem::path resourceDir, std::filesystem::path artDir, std::filesystem::path documentsDir);

    // The entry for `name` in `dir`, looked up at its first request since `generation` last
    // changed. The reference is valid until the next call.
    [[nodiscard]] const Entry& find(const std::string& name, display::BaseDir dir, std::uint64_t generation);

    // Look-ups made so far (each touches the file system), for tests.
    [[nodiscard]] long long lookups() const { return m_lookups; }

private:
    std::filesystem::path m_resourceDir, m_artDir, m_documentsDir;
    std::unordered_map<std::string, Entry> m_entries;  // by "r:" or "d:" and the name
    std::uint64_t m_generation = 0;
    long long m_lookups = 0;
};

}  // namespace engine::backend
