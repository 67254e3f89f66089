#pragma once
// UTF-8 text as characters: the one place that knows how UTF-8 encodes a code point, for every
// module that counts, cuts or walks characters.
//
// A character is a lead byte with its continuation bytes (2-, 3- and 4-byte sequences). A byte
// that does not start a complete sequence (a stray continuation byte, a lead byte cut off by the
// end of the text or followed by a non-continuation byte) counts as one character of its own, so
// every byte offset a function returns lies on a character boundary of that reading and nothing
// is ever skipped or lost.
#include <cstddef>
#include <string_view>
#include <vector>

namespace engine::text {

// Length in bytes of the character that starts at byte `i` (i < s.size()).
[[nodiscard]] std::size_t charLength(std::string_view s, std::size_t i);

// Number of characters in `s`.
[[nodiscard]] std::size_t charCount(std::string_view s);

// Byte offset of the start of character number `index` (0-based); s.size() when `s` has no more
// characters than that.
[[nodiscard]] std::size_t byteOffsetOfChar(std::string_view s, std::size_t index);

// Byte offset of every character start, in order (empty for the empty text).
[[nodiscard]] std::vector<std::size_t> charStarts(std::string_view s);

// The longest beginning of `s` made of whole characters that is at most `maxBytes` bytes long
// (a name limit counted in UTF-8 bytes: "あいう" cut to 7 bytes is "あい"). The text itself when
// it fits.
[[nodiscard]] std::string_view cutToBytes(std::string_view s, std::size_t maxBytes);

}  // namespace engine::text
