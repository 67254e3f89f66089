/*
 * Tests a documents picture's kind, then its byte count, then its header, so the file is opened
 * only after the first two pass.
 */
#include "engine/backend/sdl/ImageGuard.hpp"

#include "engine/backend/sdl/ImageFiles.hpp"

namespace engine::backend {

std::optional<std::pair<int, int>> checkDocumentImage(const std::filesystem::path& file,
                                                      const ImageGuardLimits& limits) {
    std::error_code ec;
    // symlink_status: a link is refused as it stands, whatever it points at.
    const auto status = std::filesystem::symlink_status(file, ec);
    if (ec || !std::filesystem::is_regular_file(status)) return std::nullopt;
    const std::uintmax_t bytes = std::filesystem::file_size(file, ec);
    if (ec || bytes == 0 || bytes > limits.maxFileBytes) return std::nullopt;
    const auto size = readImageHeaderSize(file);
    // Sides of zero never get here, since the header reader already refuses them; only the upper
    // limit is left to test.
    if (!size || size->first > limits.maxSide || size->second > limits.maxSide) return std::nullopt;
    return size;
}

}  // namespace engine::backend
