// UTF-8 as characters: valid sequences of each length, and broken bytes counted one by one.
#include <gtest/gtest.h>

#include "engine/text/Utf8.hpp"

namespace engine::text {
namespace {

TEST(Utf8, CountsCutsAndWalksCharacters) {
    struct Case {
        std::string text;
        std::vector<std::size_t> starts;
    };
    const Case cases[] = {
        {"", {}},
        {"abc", {0, 1, 2}},
        {"é", {0}},                                 // 2 bytes
        {"あい", {0, 3}},                           // 3 bytes each
        {"\xF0\x9F\x9A\xB2x", {0, 4}},              // a 4-byte emoji, then ASCII
        {"\x80" "a", {0, 1}},                       // a stray continuation byte is one character
        {"\xE3\x81", {0, 1}},                       // a sequence cut by the end: each byte alone
        {"\xE3" "a\x81", {0, 1, 2}},                // a lead byte followed by ASCII
        {"a\xFF" "b", {0, 1, 2}},                   // a byte that never starts a sequence
    };
    for (const Case& c : cases) {
        EXPECT_EQ(charStarts(c.text), c.starts) << c.text;
        EXPECT_EQ(charCount(c.text), c.starts.size()) << c.text;
        for (std::size_t i = 0; i < c.starts.size(); ++i) EXPECT_EQ(byteOffsetOfChar(c.text, i), c.starts[i]);
        EXPECT_EQ(byteOffsetOfChar(c.text, c.starts.size()), c.text.size());
        EXPECT_EQ(byteOffsetOfChar(c.text, c.starts.size() + 5), c.text.size());
    }
    EXPECT_EQ(charLength("あ", 0), 3u);
}

TEST(Utf8, CutsToAByteLimitOnWholeCharacters) {
    struct Case {
        std::string_view text;
        std::size_t limit;
        std::string_view cut;
    };
    const Case cases[] = {
        {"", 24, ""},
        {"abc", 3, "abc"},                                   // exactly at the limit
        {"abcd", 3, "abc"},
        {"あいう", 9, "あいう"},
        {"あいう", 8, "あい"},                               // never half of "う"
        {"あいう", 7, "あい"},
        {"あいう", 2, ""},                                   // not even one character fits
        {"aあbい", 5, "aあb"},                              // mixed widths
        {"ＡＢＣＤＥＦＧＨＩ", 24, "ＡＢＣＤＥＦＧＨ"},      // 9 full-width letters are 27 bytes
        {"\xF0\x9F\x9A\xB2\xF0\x9F\x9A\xB2", 7, "\xF0\x9F\x9A\xB2"},  // a 4-byte character
        {"ab\xE3\x81", 3, "ab\xE3"},                       // a broken sequence counts byte by byte
    };
    for (const Case& c : cases) EXPECT_EQ(cutToBytes(c.text, c.limit), c.cut) << c.text << " / " << c.limit;
}

}  // namespace
}  // namespace engine::text
