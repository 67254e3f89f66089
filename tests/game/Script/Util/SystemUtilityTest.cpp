// System utilities: text helpers, target relief, platform answers, frame-rate factor and exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Script/Util/SystemUtility.hpp"
#include "engine/app/Runtime.hpp"

TEST(SystemUtility, SepareteNumberWithCommaGroupsThreeDigits) {
    struct Case {
        long long n;
        const char* text;
    };
    // Grouping starts at the fourth digit, so 999 stays whole and 1000 becomes "1,000". A negative
    // number comes back without commas: -1234 gives "-1234".
    const Case cases[] = {{0, "0"},          {999, "999"},       {1000, "1,000"},
                          {10000, "10,000"}, {100000, "100,000"}, {1000001, "1,000,001"},
                          {15120000, "15,120,000"}, {-5, "-5"}, {-1234, "-1234"}};
    for (const auto& c : cases) EXPECT_EQ(SystemUtility::separeteNumberWithComma(c.n), c.text) << c.n;
}

TEST(SystemUtility, SepareteTextWithBrPutsEachCharacterOnItsOwnLine) {
    struct Case {
        std::string text;
        int n;
        std::string out;
    };
    // The width n is not a count of characters: 2 gives one character a line here, and 5 gives
    // two. With "あいう" and 5 the pieces start at あ, い and う, and the last is just う because the
    // text ends there. The last piece also ends in a newline, while empty text gives no line at
    // all.
    const Case cases[] = {
        {"東京タワー前", 2, "東\n京\nタ\nワ\nー\n前\n"},  // six characters, six lines
        {"", 2, ""},
        {"？？？？？", 2, "？\n？\n？\n？\n？\n"},
        // Characters, not bytes: shorter characters are neither dropped nor cut apart.
        {"富士3", 2, "富\n士\n3\n"},
        {"éa", 2, "é\na\n"},
        // Wider pieces start at every character and run on into the next ones.
        {"あいう", 5, "あい\nいう\nう\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(SystemUtility::separeteTextWithBr(c.text, c.n), c.out) << c.text;
}

TEST(SystemUtility, LineNumAndSplit) {
    // The result is the number of hits plus one, so text without the separator is one line and a
    // trailing newline counts one more, empty line.
    EXPECT_EQ(SystemUtility::lineNum("one line", "\n"), 1);
    EXPECT_EQ(SystemUtility::lineNum("a\nb", "\n"), 2);
    EXPECT_EQ(SystemUtility::lineNum("a\nb\n", "\n"), 3);
    EXPECT_EQ(SystemUtility::lineNum("aaa", "aa"), 3);  // each search resumes one byte after the hit

    using Pieces = std::vector<std::string>;
    // Empty pieces are kept at the end, in the middle and for empty text, so the number of pieces
    // is again the hits plus one: "a\nb\n" gives three.
    EXPECT_EQ(SystemUtility::split("a\nb\n", "\n"), (Pieces{"a", "b", ""}));
    EXPECT_EQ(SystemUtility::split("abc", "\n"), (Pieces{"abc"}));
    EXPECT_EQ(SystemUtility::split("", "\n"), (Pieces{""}));
    EXPECT_EQ(SystemUtility::split("a\n\nb", "\n"), (Pieces{"a", "", "b"}));
    EXPECT_EQ(SystemUtility::split("\n", "\n"), (Pieces{"", ""}));
}

TEST(SystemUtility, ReScoreRelievesTheTargetWithLostRaces) {
    struct Percent {
        int tries;
        double p;
    };
    // Up to 4 tries give nothing. From 5 on, the cases fit 2.5 for each started group of five: 11
    // tries are in the third group, 7.5, and 95 in the nineteenth, 47.5. The twentieth group, from
    // 96, reaches 50, where the value stays.
    for (const Percent c : {Percent{0, 0}, Percent{4, 0}, Percent{5, 2.5}, Percent{6, 5}, Percent{10, 5},
                            Percent{11, 7.5}, Percent{95, 47.5}, Percent{96, 50}, Percent{100, 50},
                            Percent{101, 50}, Percent{1000, 50}})
        EXPECT_DOUBLE_EQ(SystemUtility::reScore(c.tries), c.p) << c.tries;

    struct Relieved {
        int tries;
        double score;
        double target;
    };
    // With a score, the percentage is taken off it and the result is not rounded: 5 tries take 2.5
    // % off 1001, which leaves 1001 × 0.975 = 975.975.
    for (const Relieved c : {Relieved{4, 100000, 100000}, Relieved{96, 120000, 60000}, Relieved{101, 80000, 40000},
                             Relieved{5, 0, 0}, Relieved{5, 1001, 975.975}})
        EXPECT_DOUBLE_EQ(SystemUtility::reScore(c.tries, c.score), c.target) << c.tries << " " << c.score;
}

TEST(SystemUtility, PlatformAndFrameRateComeFromTheRuntimeSettings) {
    struct Case {
        engine::Platform platform;
        int fps;
        bool android, ios, simulator;
        double fpsC;
    };
    // The factor is the frame rate over 30, so 60 fps gives 2. Exactly one of the three platform
    // answers is true in each case.
    for (const Case c : {Case{engine::Platform::Android, 30, true, false, false, 1},
                         Case{engine::Platform::IOS, 60, false, true, false, 2},
                         Case{engine::Platform::Simulator, 60, false, false, true, 2}}) {
        engine::RuntimeConfig config;
        config.platform = c.platform;
        config.fps = c.fps;
        engine::Runtime rt(config);
        // Each case has its own runtime, and the scope, declared after it, ends first, so the next
        // case starts with its own settings active.
        engine::Runtime::Scope scope(rt);
        EXPECT_EQ(SystemUtility::isAndroid(), c.android);
        EXPECT_EQ(SystemUtility::isIOS(), c.ios);
        EXPECT_EQ(SystemUtility::isSimulator(), c.simulator);
        EXPECT_DOUBLE_EQ(SystemUtility::FPS_C(), c.fpsC);
    }
}

TEST(SystemUtility, ExitEndsTheLoopAfterTheExitEventRan) {
    engine::Runtime rt{engine::RuntimeConfig{}};
    engine::Runtime::Scope scope(rt);
    int exits = 0;
    rt.events().addSystemListener([&](const engine::SystemEvent& e) {
        if (e.type == engine::SystemEventType::ApplicationExit) ++exits;
    });
    rt.step();
    SystemUtility::exit();
    // The call itself only records the request; the listener has not run yet when it returns.
    EXPECT_TRUE(rt.exitRequested());
    EXPECT_EQ(exits, 0);
    // Two steps rather than one: the event must have come by then, and must not come a second
    // time.
    rt.step();
    rt.step();
    EXPECT_EQ(exits, 1);
}
