/*
 * Checks authored texts by code point rather than by byte. decode() turns UTF-8 into code points
 * and the checks for nicknames, landmarks and full-width lines then test length, allowed
 * characters and the position of spaces or marks, returning the first broken rule as a sentence.
 * Commentary texts first have their placeholders taken out, and what remains goes through the
 * full-width check. Nothing here keeps state.
 */
#include "Script/Model/ContentRules.hpp"

namespace ContentRules {
namespace {

constexpr char32_t IDEOGRAPHIC_SPACE = U'\u3000';
constexpr char32_t PROLONGED_SOUND_MARK = U'\u30FC';

// U+0800 to U+FFFF is exactly the range that UTF-8 writes in three bytes.
bool isFullWidth(char32_t c) { return c >= 0x800 && c <= 0xFFFF; }

std::string count(std::size_t n) { return std::to_string(n) + (n == 1 ? " character" : " characters"); }

}  // namespace

// The lead byte gives the sequence length and the top bits; each following byte adds six more. E3
// 81 82 starts as 0x3, becomes 0xC1 and ends as 0x3042. Empty text gives an empty list, not a
// failure.
std::optional<std::vector<char32_t>> decode(std::string_view text) {
    std::vector<char32_t> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t c = 0;
        if (b0 < 0x80) {
            // C0 and C1 are left out because they could only start overlong two-byte forms.
            c = b0;
        } else if (b0 >= 0xC2 && b0 <= 0xDF) {
            extra = 1;
            c = b0 & 0x1F;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            extra = 2;
            c = b0 & 0x0F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            extra = 3;
            c = b0 & 0x07;
        } else {
            return std::nullopt;
        }
        // The sequence must end inside the text; without this test the loop below would read past
        // it.
        if (i + static_cast<std::size_t>(extra) >= text.size() && extra > 0) return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((b & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (b & 0x3F);
        }
        // The shortest-form test needs the finished value: E0 80 80 has well-formed bytes but
        // decodes to 0, which belongs in one byte.
        if ((extra == 2 && c < 0x800) || (extra == 3 && (c < 0x10000 || c > 0x10FFFF)) ||
            (c >= 0xD800 && c <= 0xDFFF))
            return std::nullopt;
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

bool isKana(char32_t c) {
    return (c >= 0x3041 && c <= 0x3096) || (c >= 0x30A1 && c <= 0x30FA) || c == PROLONGED_SOUND_MARK;
}

bool isKanji(char32_t c) { return (c >= 0x4E00 && c <= 0x9FFF) || c == U'\u3005'; }

std::optional<std::string> checkNickname(std::string_view text) {
    const auto chars = decode(text);
    if (!chars) return "not valid UTF-8 text";
    if (chars->size() < 2 || chars->size() > 5) return "a nickname has 2 to 5 kana, this one " + count(chars->size());
    for (const char32_t c : *chars)
        if (!isKana(c)) return "a nickname holds only kana (hiragana or katakana)";
    // front() is valid here because the length test has already refused an empty text.
    if (chars->front() == PROLONGED_SOUND_MARK) return "a nickname does not start with \"ー\"";
    return std::nullopt;
}

std::optional<std::string> checkLandmark(std::string_view text) {
    const auto chars = decode(text);
    if (!chars) return "not valid UTF-8 text";
    if (chars->size() != 6) return "a landmark is exactly 6 characters (padded with U+3000), this one " + count(chars->size());
    // The name runs to the first ideographic space. Three characters and three spaces give name =
    // 3; six characters without padding give 6; a text of spaces alone gives 0 and fails the
    // length test below.
    std::size_t name = 0;
    while (name < chars->size() && (*chars)[name] != IDEOGRAPHIC_SPACE) ++name;
    for (std::size_t i = name; i < chars->size(); ++i)
        if ((*chars)[i] != IDEOGRAPHIC_SPACE) return "a landmark is padded only at its end";
    if (name < 3) return "a landmark's name has 3 to 6 characters, this one " + count(name);
    for (std::size_t i = 0; i < name; ++i)
        if (!isKana((*chars)[i]) && !isKanji((*chars)[i])) return "a landmark's name holds only kana and kanji";
    return std::nullopt;
}

// `least` must be 1 or more: the length test is what guarantees a character for front() and
// back().
std::optional<std::string> checkFullWidthLine(std::string_view text, int least, int most) {
    const auto chars = decode(text);
    if (!chars) return "not valid UTF-8 text";
    const auto n = static_cast<int>(chars->size());
    if (n < least || n > most)
        return "the text has " + std::to_string(least) + " to " + std::to_string(most) + " characters, this one " +
               count(chars->size());
    for (const char32_t c : *chars)
        if (!isFullWidth(c)) return "the text holds only full-width characters (three bytes each in UTF-8)";
    if (chars->front() == IDEOGRAPHIC_SPACE || chars->back() == IDEOGRAPHIC_SPACE)
        return "the text does not start or end with a space";
    return std::nullopt;
}

// Scanning bytes is enough to find "@", since no byte of a multi-byte UTF-8 character is below
// 0x80. The space rule applies to what is left after removal, so "@1" followed by an ideographic
// space and a word is refused.
std::optional<std::string> checkCommentaryText(std::string_view text) {
    std::string rest;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '@') {
            rest += text[i];
            continue;
        }
        // A digit right after the placeholder is refused too, so "@12" does not pass as "@1"
        // followed by "2".
        if (i + 1 >= text.size() || (text[i + 1] != '1' && text[i + 1] != '2') ||
            (i + 2 < text.size() && text[i + 2] >= '0' && text[i + 2] <= '9'))
            return "a commentary text holds \"@\" only in the placeholders \"@1\" and \"@2\"";
        ++i;
    }
    if (rest.empty()) return "a commentary text has words besides its placeholders";
    return checkFullWidthLine(rest, 1, 1000);
}

// Reads the whole number after each "@", so "@12" gives 12 and not 1. An "@" without a digit is
// skipped.
std::vector<int> placeholders(std::string_view text) {
    std::vector<int> out;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '@' || text[i + 1] < '0' || text[i + 1] > '9') continue;
        int n = 0;
        std::size_t j = i + 1;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9' && n < 100000) n = n * 10 + (text[j++] - '0');
        out.push_back(n);
        i = j - 1;
    }
    return out;
}

}  // namespace ContentRules
