// The command line: good and bad arguments, the documents directory, "fps.txt" and the screen.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <fstream>
#include <unistd.h>

#include "engine/app/Options.hpp"
#include "engine/app/Testbed.hpp"

#include "../../support/TempDir.hpp"

namespace engine::app {
namespace {

// A fresh directory under the system's temporary directory, removed with the object.
// The test's own temporary directory.
class TempDir : public test_support::TempDir {
public:
    TempDir() : test_support::TempDir("zandoru_app_options") {}
};

// The stream closes on return, so the content is on disk before the caller parses anything.
void writeFile(const std::filesystem::path& p, const std::string& content) {
    std::ofstream out(p, std::ios::binary);
    out << content;
}

// Seconds since 1970 in UTC. Noon at +09:00 is 03:00 UTC; the second value lies 1800 s, half an
// hour, later.
constexpr std::int64_t EPOCH_2026_12_26_1200_JST = 1798254000;
constexpr std::int64_t EPOCH_2026_12_26_1230_JST = 1798255800;
constexpr int JST = 9 * 3600;

TEST(AppOptions, DefaultsInAWindow) {
    TempDir dir;
    // The environment is handed in as a plain value, so the outcome does not hang on the variables
    // of the machine running the tests. With no home directory in it, --data-dir is needed, or
    // parsing fails.
    OptionEnvironment env;
    env.foundResourceDir = "/somewhere/share/zandoru3rd";
    const auto r = parseOptions({"--data-dir", dir.path().string()}, env);
    ASSERT_TRUE(r.options) << r.error;
    const Options& o = *r.options;
    EXPECT_FALSE(o.headless);
    // frames is optional and stays unset without --frames, which is allowed in a window but not
    // with --headless.
    EXPECT_FALSE(o.frames);
    EXPECT_EQ(o.platform, Platform::Android);
    EXPECT_EQ(o.deviceModel, machineModelName());
    EXPECT_FALSE(o.deviceModel.empty());
    EXPECT_EQ(o.pixelWidth, 750);
    EXPECT_EQ(o.fps, 60);
    // 405 x 720 is a 9:16 window. It is separate from pixelWidth, which has its own option and
    // default.
    EXPECT_EQ(o.windowWidth, 405);
    EXPECT_EQ(o.windowHeight, 720);
    EXPECT_TRUE(o.testbed.empty());
    EXPECT_FALSE(o.script);
    EXPECT_FALSE(o.logEvents);
    EXPECT_EQ(o.resourceDir, std::filesystem::path("/somewhere/share/zandoru3rd"));
    // The window's wall clock is the system's: it is not the fixed headless start.
    EXPECT_NE(o.wallClock.now(), EPOCH_2026_12_26_1200_JST);
}

TEST(AppOptions, ServerAddressIsCheckedAndReachesTheRuntime) {
    TempDir dir;
    const std::string d = dir.path().string();
    auto none = parseOptions({"--data-dir", d}, OptionEnvironment{});
    ASSERT_TRUE(none.options);
    EXPECT_TRUE(none.options->runtimeConfig().serverUrl.empty());  // the game's build setting applies
    // Pairs of what is typed and what is stored: a trailing slash is dropped, so that a path can
    // be appended to the base without doubling it.
    for (const auto& [given, base] : std::vector<std::pair<std::string, std::string>>{
             {"https://zandoru3rd.example.com/", "https://zandoru3rd.example.com"},
             {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
             {"http://localhost:8080", "http://localhost:8080"}}) {
        // Both spellings, "--server X" and "--server=X", have to give the same result.
        for (const auto& args : {std::vector<std::string>{"--server", given, "--data-dir", d},
                                 std::vector<std::string>{"--server=" + given, "--data-dir", d}}) {
            const auto r = parseOptions(args, OptionEnvironment{});
            ASSERT_TRUE(r.options) << r.error;
            EXPECT_EQ(r.options->runtimeConfig().serverUrl, base);
        }
    }
    for (const char* bad : {"http://zandoru3rd.example.com", "http://192.168.1.2:8080", "https://host/api", "host:80"}) {
        const auto r = parseOptions({"--server", bad, "--data-dir", d}, OptionEnvironment{});
        EXPECT_FALSE(r.options) << bad;
        // The message has to begin with the option's name, so the user can tell which argument was
        // wrong.
        EXPECT_EQ(r.error.rfind("--server: ", 0), 0u) << r.error;
    }
}

TEST(AppOptions, HeadlessDefaultsAreFixed) {
    TempDir dir;
    const auto r = parseOptions({"--headless", "--frames", "30", "--data-dir", dir.path().string()}, {});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->frames, 30);
    // The seed and the start time are constants here, so two headless runs with the same arguments
    // begin alike.
    EXPECT_EQ(r.options->seed, 0u);
    EXPECT_EQ(r.options->wallClock.now(), EPOCH_2026_12_26_1200_JST);
    EXPECT_EQ(r.options->wallClock.utcOffsetSeconds(), JST);
}

TEST(AppOptions, EveryOptionIsRead) {
    TempDir dir;
    // The values sit at edges where they can: the seed is 2^64 - 1, the largest that fits 64
    // unsigned bits, and one screenshot is taken at frame 90, the last frame, which is still
    // allowed.
    const auto r = parseOptions(
        {"--headless", "--frames", "90", "--seed", "18446744073709551615", "--clock", "2026-12-26T12:30:00+09:00",
         "--data-dir", dir.path().string(), "--platform", "ios", "--device-model", "iPhone4,1", "--pixel-width", "1536", "--script", "in.txt",
         "--screenshot", "5:a.png", "--screenshot", "90:b.png", "--dump", "7:c.json", "--testbed", "touch",
         "--window", "300x500", "--log-events"},
        {});
    ASSERT_TRUE(r.options) << r.error;
    const Options& o = *r.options;
    EXPECT_EQ(o.frames, 90);
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.wallClock.now(), EPOCH_2026_12_26_1230_JST);
    EXPECT_EQ(o.wallClock.utcOffsetSeconds(), JST);
    // The directory is kept as given: no program folder is appended, unlike the defaults taken
    // from the environment.
    EXPECT_EQ(o.documentsDir, dir.path());
    EXPECT_EQ(o.platform, Platform::IOS);
    EXPECT_EQ(o.deviceModel, "iPhone4,1");
    EXPECT_EQ(o.pixelWidth, 1536);
    // The test creates no in.txt; parsing just stores the path.
    EXPECT_EQ(o.script, std::filesystem::path("in.txt"));
    // A repeated --screenshot adds to the list in the order given, whereas a repeated --frames
    // replaces the earlier value.
    EXPECT_EQ(o.screenshots, (std::vector<FrameFile>{{5, "a.png"}, {90, "b.png"}}));
    EXPECT_EQ(o.dumps, (std::vector<FrameFile>{{7, "c.json"}}));
    EXPECT_EQ(o.testbed, "touch");
    EXPECT_EQ(o.windowWidth, 300);
    EXPECT_EQ(o.windowHeight, 500);
    EXPECT_TRUE(o.logEvents);

    // The content height is the program's setting, which run() puts into the options.
    Options withHeight = o;
    // Set before runtimeConfig() is called, because the screen is worked out there from the
    // content height and the pixel width together.
    withHeight.contentHeight = 960;
    const RuntimeConfig c = withHeight.runtimeConfig();
    EXPECT_TRUE(c.headless);
    EXPECT_EQ(c.platform, Platform::IOS);
    EXPECT_EQ(c.deviceModel, "iPhone4,1");
    EXPECT_EQ(c.seed, o.seed);
    EXPECT_EQ(c.screen.contentHeight, 960);
    EXPECT_EQ(c.screen.pixelWidth, 1536);
    EXPECT_EQ(c.wallClock.now(), EPOCH_2026_12_26_1230_JST);
    EXPECT_EQ(c.documentsDir, dir.path());
}

TEST(AppOptions, BadCommandLinesAreRefusedWithTheReason) {
    TempDir dir;
    const std::string d = dir.path().string();
    // message is a part of the expected error, not the whole of it, so the wording around it may
    // change without touching the table.
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Numbers have to use up the whole text, so "12x" fails, and values beyond the range are
    // refused rather than wrapped or clamped: 2^64 is one too many for --seed. "0x720" is a width
    // of zero, not a hexadecimal number. Frames count from 1, so "0:a.png" is refused. The name is
    // cut at "=" before it is looked up, so "--bogus=1" is reported as '--bogus'. The rows on
    // --headless and on the last frame need several options compared with one another.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"extra"}, "unexpected argument 'extra'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "--frames: bad number '0'"},
        {{"--frames", "12x"}, "--frames: bad number '12x'"},
        {{"--frames", "-3"}, "--frames: bad number '-3'"},
        {{"--frames", "99999999999999999999"}, "--frames: bad number '99999999999999999999' (out of range"},
        {{"--pixel-width", "16385"}, "--pixel-width: bad number '16385' (out of range: a whole number from 1 to 16384)"},
        {{"--seed", "18446744073709551616"}, "--seed: bad number '18446744073709551616' (out of range"},
        {{"--seed", "abc"}, "--seed: bad number 'abc'"},
        {{"--seed", "-1"}, "--seed: bad number '-1'"},
        {{"--pixel-width", "0"}, "--pixel-width: bad number '0'"},
        {{"--clock", "yesterday"}, "--clock: bad time 'yesterday'"},
        {{"--clock", "2026-13-01T00:00:00Z"}, "--clock: bad time"},
        {{"--clock", "2026-02-30T12:00:00+09:00"}, "like 2026-12-26T12:30:00+09:00"},
        {{"--clock", "2026-12-26T12:30:00"}, "--clock: bad time '2026-12-26T12:30:00' (YYYY-MM-DDThh:mm:ss with an offset"},
        {{"--clock", "2026-12-26T12:30:00+09:00junk"}, "--clock: bad time"},
        {{"--frames=abc"}, "--frames: bad number 'abc'"},
        {{"--bogus=1"}, "unknown option '--bogus'"},
        {{"--platform", "windows"}, "--platform: unknown platform 'windows'"},
        {{"--device-model", ""}, "--device-model: the name is empty"},
        {{"--device-model", "a\nb"}, "--device-model: the name is empty or holds control characters"},
        {{"--screenshot", "a.png"}, "--screenshot: bad value 'a.png'"},
        {{"--screenshot", "0:a.png"}, "--screenshot: bad value '0:a.png'"},
        {{"--screenshot", "x:a.png"}, "--screenshot: bad value 'x:a.png'"},
        {{"--dump", "5:"}, "--dump: bad value '5:'"},
        {{"--window", "405"}, "--window: bad size '405'"},
        {{"--window", "0x720"}, "--window: bad size '0x720'"},
        {{"--headless"}, "--headless needs --frames N"},
        {{"--headless", "--frames", "10", "--dump", "11:d.json"}, "lies past the last frame (10)"},
        {{"--frames", "10", "--screenshot", "12:p.png"}, "lies past the last frame (10)"},
        {{"--testbed", ""}, "--testbed: the scenario name is empty"},
    };
    for (const Case& c : cases) {
        // A usable documents directory is always supplied, so that its absence cannot be the
        // reason for the refusal.
        std::vector<std::string> args = {"--data-dir", d};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = parseOptions(args, {});
        EXPECT_FALSE(r.options) << c.args[0];
        EXPECT_NE(r.error.find(c.message), std::string::npos) << "got: " << r.error;
    }
}

TEST(AppOptions, ResourceDirectoryIsTheAssetsUnlessTheEnvironmentNamesOne) {
    TempDir dir;
    const std::string home = (dir.path() / "home").string();
    const std::filesystem::path found = ZANDORU_ASSET_DIR;  // as found beside the program
    // The fields are filled by position: XDG data directory, home, the program's folder name, the
    // resource directory named by the environment, and the one found beside the program. A field
    // inserted in the middle would shift the rest. parseOptions() creates the documents directory,
    // which is why home lies inside the temporary directory.
    auto r = parseOptions({}, OptionEnvironment{std::nullopt, home, "someprogram", std::nullopt, found});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->resourceDir, std::filesystem::path(ZANDORU_ASSET_DIR));
    // A variable that is set but empty counts as not set, so the directory that was found still
    // applies.
    r = parseOptions({}, OptionEnvironment{std::nullopt, home, "someprogram", std::string(), found});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->resourceDir, std::filesystem::path(ZANDORU_ASSET_DIR));
    // None found and none named: empty (run() refuses to start and says where it looked).
    r = parseOptions({}, OptionEnvironment{std::nullopt, home, "someprogram", std::nullopt, {}});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->resourceDir.empty());
    // A directory named by the environment wins over the one found. It does not exist here, so its
    // path is taken without a check.
    r = parseOptions({}, OptionEnvironment{std::nullopt, home, "someprogram", (dir.path() / "assets").string(), found});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->resourceDir, dir.path() / "assets");
}

// Every option with a value takes it after "=" as well; --help and --version stop before the
// rest of the line is checked (nothing is created for them).
TEST(AppOptions, EqualsFormsHelpAndVersion) {
    TempDir dir;
    // Mixes both spellings in one command line, including for the repeated options.
    const auto r = parseOptions({"--headless", "--frames=90", "--seed=7", "--clock=2026-12-26T12:30:00+09:00",
                                 "--data-dir=" + dir.path().string(), "--platform=ios", "--screenshot=5:a.png",
                                 "--screenshot", "6:b.png", "--window=300x500", "--frames", "91"},
                                {std::nullopt, std::nullopt, "someprogram", std::nullopt, {}});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->frames, 91);  // a repeated option keeps its last value
    EXPECT_EQ(r.options->seed, 7u);
    EXPECT_EQ(r.options->wallClock.now(), EPOCH_2026_12_26_1230_JST);
    EXPECT_EQ(r.options->platform, Platform::IOS);
    EXPECT_EQ(r.options->screenshots, (std::vector<FrameFile>{{5, "a.png"}, {6, "b.png"}}));
    EXPECT_EQ(r.options->windowWidth, 300);

    for (const std::string flag : {"--help", "-h"}) {
        // "--frames bad" would be refused and "never" would be created if parsing went on after
        // the flag. The check at the end confirms that no directory appeared.
        const auto h = parseOptions({flag, "--frames", "bad", "--data-dir", (dir.path() / "never").string()}, {});
        ASSERT_TRUE(h.options) << h.error;
        EXPECT_TRUE(h.options->help);
    }
    // An empty environment without --data-dir is an error otherwise, so success here means that
    // --version came before the search for a documents directory.
    const auto v = parseOptions({"--version"}, {});
    ASSERT_TRUE(v.options) << v.error;
    EXPECT_TRUE(v.options->version);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "never"));
}

TEST(AppOptions, HelpDescribesEveryOptionTheScenariosAndTheExitCodes) {
    // The name and the description occur nowhere else in the help, so finding them shows that
    // helpText() lists what was registered.
    registerScenario("help-test-scenario", [](Runtime&) {}, "a scenario only the help test knows");
    const std::string help = helpText("someprogram");
    for (const char* option : {"--headless", "--frames N", "--seed", "--clock", "--data-dir", "--platform",
                               "--device-model NAME", "--pixel-width", "--script", "--screenshot FRAME:FILE.png", "--dump FRAME:FILE.json",
                               "--testbed", "--window WxH", "--log-events", "--help", "--version"})
        EXPECT_NE(help.find(option), std::string::npos) << option << "\n" << help;
    EXPECT_NE(help.find("help-test-scenario"), std::string::npos) << help;
    EXPECT_NE(help.find("a scenario only the help test knows"), std::string::npos);
    EXPECT_NE(help.find("Exit codes"), std::string::npos);
    // The spaces around each digit are part of the search, so a digit inside a number such as 750
    // does not count as an exit code.
    for (const char* code : {"  0  ", "  1  ", "  2  "}) EXPECT_NE(help.find(code), std::string::npos) << code;
}

TEST(AppOptions, HelpKeepsTheScenarioDescriptionsInOneColumnForLongNames) {
    registerScenario("help-short", [](Runtime&) {}, "short one");
    registerScenario("help-a-scenario-with-a-name-longer-than-the-column", [](Runtime&) {}, "long one");
    const std::string help = helpText("someprogram");
    // Gives the distance from the start of the line to the description. On the first line rfind()
    // returns npos, and npos + 1 wraps to 0, which is the right start there too. A description
    // that is not found gives -1.
    const auto columnOf = [&](const std::string& description) -> std::ptrdiff_t {
        const auto at = help.find(description);
        if (at == std::string::npos) return -1;
        return static_cast<std::ptrdiff_t>(at - (help.rfind('\n', at) + 1));
    };
    const auto shortColumn = columnOf("short one");
    // Must stop the test on failure: if both descriptions were absent, both columns would be -1
    // and the comparison below would pass.
    ASSERT_GT(shortColumn, 0) << help;
    EXPECT_EQ(columnOf("long one"), shortColumn) << help;
    // The long name still has a gap of two spaces before its description.
    EXPECT_NE(help.find("help-a-scenario-with-a-name-longer-than-the-column  long one"), std::string::npos) << help;
}

TEST(AppOptions, HelpStatesTheProgramsPixelWidthRule) {
    // The second argument is placed in the text on pixel width as it stands. Leaving it out must
    // not bring in a rule of some particular program.
    EXPECT_NE(helpText("someprogram", "800 gives a tall screen").find("pixel width: 800 gives a tall screen (default 750)"),
              std::string::npos);
    EXPECT_EQ(helpText("someprogram").find("640 x 960"), std::string::npos) << "the engine knows no program's rule";
}

TEST(AppOptions, DocumentsDirectoryFollowsXdgThenHomeAndIsCreated) {
    TempDir dir;
    // Both directories are set, so the result shows which comes first. The folder name is appended
    // to the XDG directory directly, but to home only after .local/share.
    OptionEnvironment xdg{(dir.path() / "xdg").string(), (dir.path() / "home").string(), "someprogram", std::nullopt, {}};
    auto r = parseOptions({}, xdg);
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->documentsDir, dir.path() / "xdg" / "someprogram");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "xdg" / "someprogram"));

    OptionEnvironment home{std::nullopt, (dir.path() / "home").string(), "someprogram", std::nullopt, {}};
    r = parseOptions({}, home);
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->documentsDir, dir.path() / "home" / ".local" / "share" / "someprogram");
    EXPECT_TRUE(std::filesystem::is_directory(r.options->documentsDir));

    // --data-dir wins over both.
    r = parseOptions({"--data-dir", (dir.path() / "given").string()}, xdg);
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->documentsDir, dir.path() / "given");
    // A documents directory made here holds the app id and the transfer code: the owner's alone.
    EXPECT_EQ(std::filesystem::status(dir.path() / "given").permissions(), std::filesystem::perms::owner_all);
    EXPECT_EQ(std::filesystem::status(dir.path() / "xdg" / "someprogram").permissions(),
              std::filesystem::perms::owner_all);

    r = parseOptions({}, OptionEnvironment{});
    EXPECT_FALSE(r.options);
    // With neither an XDG directory nor a home there is nothing to fall back on, so the message
    // has to name the option that solves it.
    EXPECT_NE(r.error.find("--data-dir"), std::string::npos) << r.error;
    // Without a folder name of its own the program has no default directory either.
    r = parseOptions({}, OptionEnvironment{(dir.path() / "xdg").string(), std::nullopt, "", std::nullopt, {}});
    EXPECT_FALSE(r.options);

    // A documents directory that cannot be made (a file is in the way).
    writeFile(dir.path() / "file", "x");
    r = parseOptions({"--data-dir", (dir.path() / "file" / "sub").string()}, {});
    EXPECT_FALSE(r.options);
    EXPECT_NE(r.error.find("cannot create the documents directory"), std::string::npos) << r.error;
    // ... and the line says why, in the system's words.
    EXPECT_NE(r.error.find(std::strerror(ENOTDIR)), std::string::npos) << r.error;
}

TEST(AppOptions, TheFrameRateIsNotReadFromTheDocumentsDirectory) {
    // The frame rate is the program's setting (run() asks it); parsing leaves the default.
    TempDir dir;
    // 30 differs from the default of 60, so reading this file would show up in both checks below.
    writeFile(dir.path() / "fps.txt", "30");
    const auto r = parseOptions({"--headless", "--frames", "1", "--data-dir", dir.path().string()}, {});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->fps, 60);
    EXPECT_EQ(r.options->runtimeConfig().fps, 60);
}

// The content is 640 units wide at every pixel width. It is scaled by one factor until it fits,
// and the visible area may then exceed it on one axis; the excess is split evenly between the two
// sides.
TEST(AppOptions, TheContentHeightAndThePixelWidthDecideTheLetterbox) {
    struct Case {
        int pixelWidth;
        double contentHeight;
    };
    const Case cases[] = {{768, 960}, {1200, 960}, {1536, 960}, {750, 1136},
                          {1080, 1136}, {1440, 1136}, {640, 1136}, {1000, 1136}};
    for (const Case& c : cases) {
        const Screen s = screenForPixelWidth(c.pixelWidth, c.contentHeight);
        EXPECT_EQ(s.contentWidth, 640) << c.pixelWidth;
        EXPECT_EQ(s.contentHeight, c.contentHeight) << c.pixelWidth;
        // Letterbox: the content fits inside the visible area, which is centred on it.
        EXPECT_LE(s.screenOriginX, 0);
        EXPECT_LE(s.screenOriginY, 0);
        EXPECT_NEAR(s.screenOriginX * 2 + s.actualContentWidth, 640, 1e-9);
        EXPECT_NEAR(s.screenOriginY * 2 + s.actualContentHeight, c.contentHeight, 1e-9);
        // The visible area has the same proportions as the pixels, so a unit is equally long on
        // both axes and nothing is stretched.
        EXPECT_NEAR(s.actualContentWidth / s.actualContentHeight,
                    static_cast<double>(s.pixelWidth) / s.pixelHeight, 1e-9);
    }
    // A tablet (3:4): margins at the sides; a tall phone: margins at top and bottom.
    const Screen ipad = screenForPixelWidth(768, 960);
    EXPECT_EQ(ipad.pixelHeight, 1024);
    EXPECT_NEAR(ipad.screenOriginX, -40, 1e-9);
    EXPECT_NEAR(ipad.screenOriginY, 0, 1e-9);
    // Here the width limits the scale: 1440 / 640 = 2.25 against 2560 / 1136 = 2.2535. The visible
    // height is 1137.78 units, so the margins at top and bottom are less than one unit each.
    const Screen phone = screenForPixelWidth(1440, 1136);
    EXPECT_EQ(phone.pixelHeight, 2560);
    EXPECT_NEAR(phone.screenOriginX, 0, 1e-9);
    EXPECT_NEAR(phone.actualContentHeight, 2560 * 640.0 / 1440, 1e-9);
}

}  // namespace
}  // namespace engine::app
