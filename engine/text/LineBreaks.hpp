#pragma once
// Where a line of text may break, by the Unicode line-breaking rules (UAX #14, through ICU's
// line-break iterator for Japanese in its strict form; the adapter is LineBreaks.cpp). So a
// wrapped Japanese line never starts with closing punctuation (。、」), the long-vowel mark ー or a
// small kana (ぁ ゃ ッ ...), never ends with an opening bracket (「), and Latin words break at
// their spaces.
#include <cstddef>
#include <string_view>
#include <vector>

namespace engine::text {

// The byte offsets in `utf8` at which a new line may start, ascending, each on a character
// boundary; the text's end is always the last (nothing for the empty text). A break after spaces
// lies after them: the spaces stay at the end of the line before. If ICU cannot run, every
// character boundary is an opportunity.
[[nodiscard]] std::vector<std::size_t> lineBreakOpportunities(std::string_view utf8);

}  // namespace engine::text
