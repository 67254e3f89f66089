// Line-break opportunities by the Unicode rules: what may and may not start a Japanese line.
#include <gtest/gtest.h>

#include "engine/text/LineBreaks.hpp"
#include "engine/text/Utf8.hpp"

namespace engine::text {
namespace {

// The text cut at every opportunity.
std::vector<std::string> pieces(const std::string& s) {
    // An opportunity is the byte offset just after a piece, so "hello world" with 6 and 11 gives
    // "hello " and "world". The last piece is there only because the end of the text counts as an
    // opportunity; an empty text gives no pieces.
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t at : lineBreakOpportunities(s)) {
        out.push_back(s.substr(from, at - from));
        from = at;
    }
    return out;
}

TEST(LineBreaks, JapanesePunctuationLongVowelsAndSmallKanaNeverStartALine) {
    struct Case {
        std::string text;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"あいう", {"あ", "い", "う"}},
        {"です。はい、", {"で", "す。", "は", "い、"}},
        {"「はい」と", {"「は", "い」", "と"}},
        {"ラーメン", {"ラー", "メ", "ン"}},
        {"ちょっと", {"ちょっ", "と"}},
        {"キャッシュ", {"キャッ", "シュ"}},
        {"hello world", {"hello ", "world"}},
        {"あa b", {"あ", "a ", "b"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(pieces(c.text), c.pieces) << c.text;
}

TEST(LineBreaks, EveryOpportunityIsACharacterBoundaryAndTheEndIsLast) {
    // The second text holds broken bytes. Its literal is split after \xFF because the b would
    // otherwise be read as another hex digit.
    for (const std::string text : {"ゲームを始めよう！　今日のボーナスは１０ジェム。", "a\xFF" "b\x80 c", "x"}) {
        const auto breaks = lineBreakOpportunities(text);
        // back() on an empty list is undefined, so the test stops here instead.
        ASSERT_FALSE(breaks.empty());
        EXPECT_EQ(breaks.back(), text.size());
        const auto starts = charStarts(text);
        for (std::size_t b : breaks) {
            EXPECT_GT(b, 0u);
            // The end of the text is not the start of any character, so it has to be allowed
            // separately.
            EXPECT_TRUE(b == text.size() || std::find(starts.begin(), starts.end(), b) != starts.end()) << b;
        }
        EXPECT_TRUE(std::is_sorted(breaks.begin(), breaks.end()));
    }
}

}  // namespace
}  // namespace engine::text
