// The configuration step: the content size, the frame rate from "fps.txt" and the settings the
// engine's runner takes from the game.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "CoreTestSupport.hpp"
#include "config.hpp"

#include "../support/OddFiles.hpp"

using core_test::CoreRuntime;

TEST(CoreConfigTest, ContentHeightAndFrameRateRules) {
    for (int w : {768, 1200, 1536}) EXPECT_EQ(Config::contentHeightForPixelWidth(w), 960) << w;
    for (int w : {640, 750, 1080, 1242, 1440}) EXPECT_EQ(Config::contentHeightForPixelWidth(w), 1136) << w;
    EXPECT_EQ(Config::fpsFromFileContent("30"), 30);
    EXPECT_EQ(Config::fpsFromFileContent("60"), 60);
    // White space around the number is not part of it: a hand-made file ends in a line end.
    for (const char* thirty : {"30\n", " 30", "30\r\n", "\t30 \n"}) EXPECT_EQ(Config::fpsFromFileContent(thirty), 30) << thirty;
    for (const char* other : {"", "120", "abc", "030", "3 0", "60\n"}) EXPECT_EQ(Config::fpsFromFileContent(other), 60) << other;
    EXPECT_EQ(Config::fpsFromFileContent(std::nullopt), 60);
}

TEST(CoreConfigTest, TheFrameRateComesFromFpsTxtInTheDocumentsDirectory) {
    struct Case {
        std::optional<std::string> content;
        int fps;
    };
    const Case cases[] = {
        {std::nullopt, 60}, {"30", 30}, {"60", 60}, {"30\n", 30}, {"abc", 60},
        {"", 60},           {" 30", 30}, {"030", 60}, {"60\n", 60}, {"30\r\n", 30},
        {std::string(Config::MAX_FPS_FILE_BYTES, ' ') + "30", 60},  // too long to be a setting
    };
    for (const Case& c : cases) {
        CoreRuntime rt;
        if (c.content) core_test::writeFile(rt.dir() / "fps.txt", *c.content);
        EXPECT_EQ(Config::readFps(rt.dir()), c.fps) << (c.content ? "'" + *c.content + "'" : "no file");
        EXPECT_EQ(Config::programSettings().frameRate(rt.dir()), c.fps);
    }
}

TEST(CoreConfigTest, SomethingOtherThanAFileAsFpsTxtGivesSixtyAtOnce) {
    for (auto kind : test_support::allOddFiles()) {
        CoreRuntime rt;
        ASSERT_TRUE(test_support::plantOddFile(rt.dir() / "fps.txt", kind));
        EXPECT_EQ(Config::readFps(rt.dir()), 60) << test_support::oddFileName(kind);
    }
}

TEST(CoreConfigTest, TheProgramSettingsNameTheGame) {
    const auto s = Config::programSettings();
    EXPECT_EQ(s.name, "zandoru3rd");
    ASSERT_TRUE(s.contentHeight);
    EXPECT_EQ(s.contentHeight(768), 960);
    EXPECT_EQ(s.contentHeight(750), 1136);
}
