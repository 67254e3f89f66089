/*
 * Asks ICU for the line breaks of a UTF-8 text and falls back to plain character boundaries when
 * ICU fails.
 */
#include "engine/text/LineBreaks.hpp"

#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include "engine/text/Utf8.hpp"

namespace engine::text {
namespace {

std::vector<std::size_t> everyCharacter(std::string_view s) {
    std::vector<std::size_t> out = charStarts(s);
    // No line starts anew at offset 0, so that start is dropped and the end added: "あい" gives 3
    // and 6.
    if (!out.empty()) out.erase(out.begin());
    out.push_back(s.size());
    return out;
}

}  // namespace

std::vector<std::size_t> lineBreakOpportunities(std::string_view utf8) {
    if (utf8.empty()) return {};
    UErrorCode status = U_ZERO_ERROR;
    UText* text = utext_openUTF8(nullptr, utf8.data(), static_cast<int64_t>(utf8.size()), &status);
    if (U_FAILURE(status)) return everyCharacter(utf8);
    // Opened without text, because this call takes UTF-16; the UTF-8 text is attached through the
    // UText.
    UBreakIterator* breaks = ubrk_open(UBRK_LINE, "ja@lb=strict", nullptr, 0, &status);
    if (U_SUCCESS(status)) ubrk_setUText(breaks, text, &status);
    std::vector<std::size_t> out;
    if (U_SUCCESS(status)) {
        // A UTF-8 UText reports native indices: byte offsets into `utf8`.
        for (int32_t at = ubrk_following(breaks, 0); at != UBRK_DONE; at = ubrk_next(breaks))
            out.push_back(static_cast<std::size_t>(at));
    }
    if (breaks) ubrk_close(breaks);
    utext_close(text);
    // The last offset must be the text's end, or the tail would belong to no line.
    if (U_FAILURE(status) || out.empty() || out.back() != utf8.size()) return everyCharacter(utf8);
    return out;
}

}  // namespace engine::text
