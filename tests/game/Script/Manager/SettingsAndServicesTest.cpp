// The configuration rules, the frame-rate setting, the analytics wrapper and the backup app id.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../../CoreTestSupport.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/Backup.hpp"
#include "Script/Manager/FPSManager.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "config.hpp"
#include "engine/core/Log.hpp"

using core_test::CoreRuntime;
using core_test::Options;

namespace {

Options on(engine::Platform p) {
    Options o;
    o.platform = p;
    return o;
}

// Reads the analytics record, which holds one JSON object per line, in the order written. A
// missing file gives an empty list, while a line that is not JSON makes parse() throw and fails
// the test.
std::vector<nlohmann::json> analyticsRecords(const std::filesystem::path& dir) {
    std::vector<nlohmann::json> out;
    std::istringstream in(core_test::readFile(dir / engine::services::DesktopAnalytics::RECORD_FILE_NAME).value_or(""));
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

}  // namespace

// The widths are picked by hand for the two content heights, 960 and 1136. For the frame rate only
// the exact text "30" gives 30. A trailing newline, a leading space, another number or no file at
// all gives 60.
TEST(CoreConfigTest, ContentHeightAndFrameRateRules) {
    for (int w : {768, 1200, 1536}) EXPECT_EQ(Config::contentHeightForPixelWidth(w), 960) << w;
    for (int w : {640, 750, 1080, 1242, 1440}) EXPECT_EQ(Config::contentHeightForPixelWidth(w), 1136) << w;
    EXPECT_EQ(Config::fpsFromFileContent("30"), 30);
    EXPECT_EQ(Config::fpsFromFileContent("60"), 60);
    for (const char* other : {"30\n", " 30", "", "120", "abc"}) EXPECT_EQ(Config::fpsFromFileContent(other), 60) << other;
    EXPECT_EQ(Config::fpsFromFileContent(std::nullopt), 60);
}

// init() reads the file and fixes the rate until the next init(), while changeFPS() only rewrites
// the file. The file therefore goes 60, 30, 60 while the current rate stays one init() behind it.
TEST(CoreFPSManagerTest, AndroidCreatesTheFileAndAChangeAppliesAtTheNextStart) {
    CoreRuntime c(on(engine::Platform::Android));
    const auto file = c.dir() / "fps.txt";
    FPSManager::init();
    EXPECT_TRUE(FPSManager::canChangeFPS());
    EXPECT_EQ(FPSManager::getCurrentFPS(), 60);
    EXPECT_EQ(core_test::readFile(file), "60");

    FPSManager::changeFPS();
    EXPECT_EQ(core_test::readFile(file), "30");
    EXPECT_EQ(FPSManager::getCurrentFPS(), 60);  // until the next start
    EXPECT_EQ(Config::readFps(c.dir()), 30);     // what the next start's configuration reads
    FPSManager::init();
    EXPECT_EQ(FPSManager::getCurrentFPS(), 30);
    FPSManager::changeFPS();
    EXPECT_EQ(core_test::readFile(file), "60");

    // The newline breaks the exact match, so this file counts as 60 and not 30.
    core_test::writeFile(file, "30\n");
    FPSManager::init();
    EXPECT_EQ(FPSManager::getCurrentFPS(), 60);
}

// On iOS the file is neither obeyed nor rewritten: it says 30, the rate is 60, and changeFPS()
// leaves the 30 in place.
TEST(CoreFPSManagerTest, IOSCannotChangeAndWritesNothing) {
    CoreRuntime c(on(engine::Platform::IOS));
    core_test::writeFile(c.dir() / "fps.txt", "30");
    FPSManager::init();
    EXPECT_FALSE(FPSManager::canChangeFPS());
    EXPECT_EQ(FPSManager::getCurrentFPS(), 60);
    FPSManager::changeFPS();
    EXPECT_EQ(core_test::readFile(c.dir() / "fps.txt"), "30");

    // The simulator counts as changeable, unlike the device. init() runs again so that the answer
    // is for this runtime.
    CoreRuntime sim(on(engine::Platform::Simulator));
    FPSManager::init();
    EXPECT_TRUE(FPSManager::canChangeFPS());
}

// The minimum starts at 60 and can only fall. Four seconds at 30 frames each are 120 steps, and
// each full second counts 30, so the minimum ends at 30.
TEST(CoreFPSManagerTest, MeterKeepsTheSmallestWholeSecondCount) {
    Options o;
    o.fps = 30;
    CoreRuntime c(o);
    FPSManager::initFPSCounter();
    EXPECT_EQ(FPSManager::getMinFPS(), 60);
    // One update per step: the meter counts its own calls, so skipping some would lower the
    // result.
    for (int i = 0; i < 30 * 4; ++i) {
        c.steps(1);
        FPSManager::updateFPSCounter();
    }
    EXPECT_EQ(FPSManager::getMinFPS(), 30);
}

// Seven records: two from load(), two from sendEvent(), none for the missing action, two for "tap"
// and one for the screen, which goes to Google alone. For an event the Firebase record comes
// before the Google one.
TEST(CoreAnalyticsTest, EventsGoToBothServicesInTheirOwnForm) {
    CoreRuntime c;
    GoogleAnalytics::load();
    GoogleAnalytics::sendEvent("GAME RESULT", "score", "normal", 12345);
    GoogleAnalytics::sendEventEasyTracker(std::nullopt);
    GoogleAnalytics::sendEventEasyTracker("tap");
    GoogleAnalytics::sendScreenEasyTracker("ResultDialog");

    const auto r = analyticsRecords(c.dir());
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[0], (nlohmann::json{{"service", "google"}, {"kind", "init"}, {"appName", "ザンドル3rd"},
                                    {"propertyId", "UA-00000000-1"}}));
    EXPECT_EQ(r[1], (nlohmann::json{{"service", "firebase"}, {"kind", "init"}}));
    // Firebase gets the category as the event name with the space turned into an underscore, and
    // the rest as parameters. Google keeps "GAME RESULT" as it is.
    EXPECT_EQ(r[2], (nlohmann::json{{"service", "firebase"}, {"kind", "event"}, {"name", "GAME_RESULT"},
                                    {"params", {{"action", "score"}, {"label", "normal"}, {"value", 12345}}}}));
    EXPECT_EQ(r[3], (nlohmann::json{{"service", "google"}, {"kind", "event"}, {"category", "GAME RESULT"},
                                    {"action", "score"}, {"label", "normal"}, {"value", 12345}}));
    // The short form fills in a fixed category, an empty label and the value 0. Only the action
    // comes from the caller.
    EXPECT_EQ(r[4]["name"], "Old_Event");
    EXPECT_EQ(r[4]["params"], (nlohmann::json{{"action", "tap"}, {"label", ""}, {"value", 0}}));
    EXPECT_EQ(r[5]["category"], "Old Event");
    EXPECT_EQ(r[6], (nlohmann::json{{"service", "google"}, {"kind", "screen"}, {"name", "ResultDialog"}}));
}

// Each of the three Google calls fails and leaves one log line, and none of them throws here.
// Firebase still gets its init and its event; the screen has no Firebase counterpart, so two
// records remain.
TEST(CoreAnalyticsTest, AFailingGoogleServiceIsLoggedAndNeverReachesTheCaller) {
    CoreRuntime c(on(engine::Platform::IOS));
    std::vector<std::string> lines;
    // Installed after the runtime, so lines logged at its start do not upset the exact count of
    // three below.
    engine::log::SinkScope sink([&](std::string_view l) { lines.emplace_back(l); });
    core_test::analytics().setGoogleFailing(true);
    GoogleAnalytics::load();
    GoogleAnalytics::sendEvent("GAME RESULT", "a", "b", 1.5);
    GoogleAnalytics::sendScreen("Title");
    core_test::analytics().setGoogleFailing(false);

    const auto r = analyticsRecords(c.dir());
    ASSERT_EQ(r.size(), 2u);  // Firebase only
    EXPECT_EQ(r[0]["kind"], "init");
    EXPECT_EQ(r[1]["params"]["value"], 1.5);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("googleAnalytics init error:", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("googleAnalytics logEvent error:", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("googleAnalytics screen error:", 0), 0u) << lines[2];

    std::string caught;
    // The message is both handed to the handler and returned. Without an exception the result is
    // empty and the handler is not called, so a null handler is fine in that case.
    EXPECT_EQ(GoogleAnalytics::tryCatch([] { throw std::runtime_error("boom"); },
                                        [&](const std::string& m) { caught = m; }),
              "boom");
    EXPECT_EQ(caught, "boom");
    EXPECT_EQ(GoogleAnalytics::tryCatch([] {}, nullptr), std::nullopt);
}

// The id is drawn into the save data in memory, and a second initAppID() finds it there and leaves
// it alone. No main save file may appear from this.
TEST(CoreBackupTest, AppIdIsDrawnOnceAsNineDigitsAndKeptInMemoryOnly) {
    CoreRuntime c;
    SaveData::init();
    Backup::initAppID();
    const std::string id = SaveData::getAppID();
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9]{9}"))) << id;
    // Nine zeros would pass the pattern above, so they are ruled out separately.
    EXPECT_NE(id, "000000000");
    EXPECT_FALSE(std::filesystem::exists(c.dir() / SaveData::MAIN_FILE));
    Backup::initAppID();
    EXPECT_EQ(SaveData::getAppID(), id);  // an install keeps its id

    // Short numbers are padded with zeros on the left: 4217 gets five of them. 999999999 is the
    // largest number that fits and needs none.
    EXPECT_EQ(Backup::formatAppID(1), "000000001");
    EXPECT_EQ(Backup::formatAppID(4217), "000004217");
    EXPECT_EQ(Backup::formatAppID(999'999'999), "999999999");
}
