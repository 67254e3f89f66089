#pragma once
// The check a picture from the documents directory passes before any decoder sees it. Such files
// come from outside (a downloaded title logo, friends' pictures from the ranking service), so
// only a regular file (not a link, a FIFO or a device, which could block or never end) under a
// size cap whose PNG or JPEG header gives dimensions within a limit is decoded; anything else
// counts as missing and the caller draws the placeholder. The header is read with a bounded
// reader (readImageHeaderSize), never by the decoder.
//
// Pictures of the resource directory are the program's own and are not checked here.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>

namespace engine::backend {

struct ImageGuardLimits {
    std::uintmax_t maxFileBytes = 8u * 1024 * 1024;
    int maxSide = 4096;  // each of width and height, in pixels
};

// The picture's pixel size when it may be decoded; nullopt when it counts as missing.
[[nodiscard]] std::optional<std::pair<int, int>> checkDocumentImage(const std::filesystem::path& file,
                                                                    const ImageGuardLimits& limits = {});

}  // namespace engine::backend
