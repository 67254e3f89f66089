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

}  // namespace
}  // namespace engine::text
