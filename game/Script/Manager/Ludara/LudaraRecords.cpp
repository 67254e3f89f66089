/*
 * Checks text from the ranking service before it becomes a file name or a rider number.
 */
#include "Script/Manager/Ludara/LudaraRecords.hpp"

#include <algorithm>
#include <charconv>

namespace Ludara {

bool isSafeFriendId(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    // The ranges are spelled out, so the result does not depend on the locale, and dots and
    // slashes are refused.
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

std::optional<std::string> friendPictureName(const std::string& id) {
    if (!isSafeFriendId(id)) return std::nullopt;
    return "id_" + id + ".png";
}

OptionPicture optionPicture(const std::string& option, int maxRider, int maxRival) {
    long long n = 0;
    const char* end = option.data() + option.size();
    const auto [ptr, ec] = std::from_chars(option.data(), end, n);
    if (option.empty() || ec != std::errc() || ptr != end) return {};
    // With maxRival 5, "1003" gives Rival 3 and "1006" the default; values above 1000 never reach
    // the rider test.
    if (n > 1000) {
        if (n - 1000 <= maxRival) return {OptionPicture::Kind::Rival, static_cast<int>(n - 1000)};
        return {};
    }
    if (n >= 1 && n <= maxRider) return {OptionPicture::Kind::Rider, static_cast<int>(n)};
    return {};
}

}  // namespace Ludara
