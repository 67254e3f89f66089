#pragma once
// ContentRules: the format rules every authored text of the content tables must meet. The
// content loader applies them to each row it reads; a row that breaks one stops the start.
// Each check returns nothing when the text is good, else a sentence saying what is wrong.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ContentRules {

// The code points of UTF-8 text; nothing when it is not valid UTF-8 (overlong forms, surrogates
// and values past U+10FFFF included).
[[nodiscard]] std::optional<std::vector<char32_t>> decode(std::string_view text);

[[nodiscard]] bool isKana(char32_t c);   // hiragana, katakana and the prolonged sound mark
[[nodiscard]] bool isKanji(char32_t c);  // CJK unified ideographs and the iteration mark 々

// A rival's nickname: two to five kana, not starting with the prolonged sound mark.
[[nodiscard]] std::optional<std::string> checkNickname(std::string_view text);

// A landmark as the table holds it: exactly six characters of three UTF-8 bytes each, the name
// first (three to six kana or kanji) and then ideographic spaces (U+3000) up to the sixth.
[[nodiscard]] std::optional<std::string> checkLandmark(std::string_view text);

// One line of full-width text: `least` to `most` characters, each three bytes in UTF-8 (no ASCII,
// no line break), not starting or ending with a space.
[[nodiscard]] std::optional<std::string> checkFullWidthLine(std::string_view text, int least, int most);

// A commentary text: one line of full-width text (any length from one character) in which the
// placeholders "@1" and "@2" may stand; no other "@".
[[nodiscard]] std::optional<std::string> checkCommentaryText(std::string_view text);

// The placeholder numbers of a commentary text in order ("@1…@2" gives {1, 2}).
[[nodiscard]] std::vector<int> placeholders(std::string_view text);

}  // namespace ContentRules
