/*
 * Splits UTF-8 text into characters; the walks all step by charLength, which returns at least 1,
 * so they agree on boundaries and always end.
 */
#include "engine/text/Utf8.hpp"

namespace engine::text {

std::size_t charLength(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The top bits of the lead byte give the length: 0xE3 means 3, while a stray 0x81 matches no
    // pattern and counts as 1.
    const std::size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    // Must come before the loop, which reads up to s[i + len - 1].
    if (i + len > s.size()) return 1;
    for (std::size_t k = 1; k < len; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return len;
}

std::size_t charCount(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); i += charLength(s, i)) ++n;
    return n;
}

std::size_t byteOffsetOfChar(std::string_view s, std::size_t index) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < index && i < s.size(); ++n) i += charLength(s, i);
    return i;
}

std::vector<std::size_t> charStarts(std::string_view s) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < s.size(); i += charLength(s, i)) out.push_back(i);
    return out;
}

std::string_view cutToBytes(std::string_view s, std::size_t maxBytes) {
    if (s.size() <= maxBytes) return s;
    std::size_t end = 0;
    for (std::size_t i = 0; i < s.size(); i += charLength(s, i)) {
        if (i + charLength(s, i) > maxBytes) break;
        // Moves only past characters that fit whole: "あ" cut to 2 bytes is empty.
        end = i + charLength(s, i);
    }
    return s.substr(0, end);
}

}  // namespace engine::text
