// Choosing the game's font among those fontconfig lists: rounded first, then gothic, then any.
#include <gtest/gtest.h>

#include "engine/backend/sdl/FontLookup.hpp"

namespace engine::backend {
namespace {

TEST(FontLookup, RoundedFontsComeFirstThenGothicThenAnyRegularBeforeStyled) {
    struct Case {
        std::vector<std::string> families;
        std::string style;
        int rank;
    };
    const Case cases[] = {
        {{"MotoyaLMaru", "モトヤLマルベリ3等幅"}, "W3 mono", 1},
        {{"MotoyaLMaru"}, "Regular", 0},
        {{"M PLUS Rounded 1c"}, "Regular", 0},
        {{"Kosugi Maru"}, "", 0},
        {{"IPAPGothic", "IPA Pゴシック"}, "Regular", 2},
        {{"Noto Sans CJK JP"}, "Bold", 3},
        {{"IPAPMincho"}, "Regular", 4},
        {{"IPAPMincho"}, "Italic", 5},
    };
    for (const Case& c : cases) EXPECT_EQ(fontRank(c.families, c.style), c.rank) << c.families.front() << " " << c.style;
    EXPECT_NE(missingFontAdvice().find("fonts-motoya-l-maruberi"), std::string::npos);
}

// The machine the tests run on has the packages scripts/common.sh installs: the rounded font wins.
TEST(FontLookup, FindsTheInstalledRoundedFont) {
    const auto font = findJapaneseFont();
    ASSERT_TRUE(font) << "no Japanese font through fontconfig: " << missingFontAdvice();
    EXPECT_EQ(font->family, "MotoyaLMaru") << font->file;
    EXPECT_TRUE(std::filesystem::exists(font->file));
}

}  // namespace
}  // namespace engine::backend
