// The analytics wrapper: the form of each service's calls and the guarded Google Analytics calls.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../CoreTestSupport.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "engine/core/Log.hpp"
#include "engine/backend/headless/RecordedAnalytics.hpp"

#include "../../../support/OddFiles.hpp"

using core_test::CoreRuntime;
using core_test::onPlatform;

namespace {

// Returns one parsed JSON object per recorded line, in the order written. A missing file reads as
// empty text and gives an empty list; a line that isn't JSON makes parse throw, which fails the
// test.
std::vector<nlohmann::json> analyticsRecords(const std::filesystem::path& dir) {
    std::vector<nlohmann::json> out;
    std::istringstream in(core_test::readFile(dir / engine::services::DesktopAnalytics::RECORD_FILE_NAME).value_or(""));
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

}  // namespace

TEST(CoreAnalyticsTest, EventsGoToBothServicesInTheirOwnForm) {
    CoreRuntime c;
    GoogleAnalytics::load();
    // Seven records follow from the calls: two for load, two for this event, none for the nullopt
    // call, two for "tap" and one for the screen.
    GoogleAnalytics::sendEvent("GAME RESULT", "score", "normal", 12345);
    GoogleAnalytics::sendEventEasyTracker(std::nullopt);
    GoogleAnalytics::sendEventEasyTracker("tap");
    GoogleAnalytics::sendScreenEasyTracker("ResultDialog");

    const auto r = analyticsRecords(c.dir());
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[0], (nlohmann::json{{"service", "google"}, {"kind", "init"}, {"appName", "ザンドル3rd"},
                                    {"propertyId", "UA-00000000-1"}}));
    EXPECT_EQ(r[1], (nlohmann::json{{"service", "firebase"}, {"kind", "init"}}));
    // Firebase gets the category as the event name with its space turned into an underscore, and
    // the rest nested in params. Google keeps "GAME RESULT" and flat fields. Firebase's record
    // comes first here, though Google's comes first for init.
    EXPECT_EQ(r[2], (nlohmann::json{{"service", "firebase"}, {"kind", "event"}, {"name", "GAME_RESULT"},
                                    {"params", {{"action", "score"}, {"label", "normal"}, {"value", 12345}}}}));
    EXPECT_EQ(r[3], (nlohmann::json{{"service", "google"}, {"kind", "event"}, {"category", "GAME RESULT"},
                                    {"action", "score"}, {"label", "normal"}, {"value", 12345}}));
    // The one-argument form supplies only the action; category "Old Event", label "" and value 0
    // are filled in.
    EXPECT_EQ(r[4]["name"], "Old_Event");
    EXPECT_EQ(r[4]["params"], (nlohmann::json{{"action", "tap"}, {"label", ""}, {"value", 0}}));
    EXPECT_EQ(r[5]["category"], "Old Event");
    EXPECT_EQ(r[6], (nlohmann::json{{"service", "google"}, {"kind", "screen"}, {"name", "ResultDialog"}}));
}

TEST(CoreAnalyticsTest, AFailingGoogleServiceIsLoggedAndNeverReachesTheCaller) {
    CoreRuntime c(onPlatform(engine::Platform::IOS));
    std::vector<std::string> lines;
    // The sink is set before load so the init failure is caught too. Each view is copied into a
    // string because its text need not outlive the callback.
    engine::log::SinkScope sink([&](std::string_view l) { lines.emplace_back(l); });
    core_test::analytics().setGoogleFailing(true);
    GoogleAnalytics::load();
    GoogleAnalytics::sendEvent("GAME RESULT", "a", "b", 1.5);
    GoogleAnalytics::sendScreen("Title");
    core_test::analytics().setGoogleFailing(false);

    const auto r = analyticsRecords(c.dir());
    // Screens go to Google alone, so the failed sendScreen adds a log line but no record: three
    // lines against two records.
    ASSERT_EQ(r.size(), 2u);  // Firebase only
    EXPECT_EQ(r[0]["kind"], "init");
    EXPECT_EQ(r[1]["params"]["value"], 1.5);
    ASSERT_EQ(lines.size(), 3u);
    // rfind with position 0 can match only at the start, so this checks the prefix and leaves the
    // error text after it open.
    EXPECT_EQ(lines[0].rfind("googleAnalytics init error:", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("googleAnalytics logEvent error:", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("googleAnalytics screen error:", 0), 0u) << lines[2];

    std::string caught;
    // tryCatch both returns the exception's message and hands it to the handler; without a throw
    // it returns nullopt, and a null handler is accepted.
    EXPECT_EQ(GoogleAnalytics::tryCatch([] { throw std::runtime_error("boom"); },
                                        [&](const std::string& m) { caught = m; }),
              "boom");
    EXPECT_EQ(caught, "boom");
    EXPECT_EQ(GoogleAnalytics::tryCatch([] {}, nullptr), std::nullopt);
}

TEST(CoreAnalyticsTest, SomethingOtherThanAFileAsTheRecordDropsTheCallsWithoutBlocking) {
    for (auto kind : test_support::allOddFiles()) {
        CoreRuntime c;
        const auto file = c.dir() / engine::services::DesktopAnalytics::RECORD_FILE_NAME;
        // Planted before load, the first call that would write a record. A blocking open would
        // hang here rather than fail an expectation.
        ASSERT_TRUE(test_support::plantOddFile(file, kind));
        GoogleAnalytics::load();
        GoogleAnalytics::sendEvent("GAME RESULT", "score", "normal", 1);
        EXPECT_TRUE(test_support::stillOddFile(file, kind)) << test_support::oddFileName(kind);
    }
}

TEST(CoreAnalyticsTest, WithoutADocumentsDirectoryTheCallsAreKeptInMemory) {
    engine::RuntimeConfig config;  // no documents directory
    engine::Runtime rt(config);
    engine::Runtime::Scope scope(rt);
    GoogleAnalytics::load();
    GoogleAnalytics::sendScreen("Title");
    // The pointer cast gives null for another service type, so the assertion stops the test before
    // the dereference. Index 2 is the screen, after the two init calls.
    auto* recorded = dynamic_cast<engine::services::RecordedAnalytics*>(&rt.services().analytics());
    ASSERT_NE(recorded, nullptr);
    ASSERT_EQ(recorded->calls().size(), 3u);
    EXPECT_EQ(recorded->calls()[2], (nlohmann::json{{"service", "google"}, {"kind", "screen"}, {"name", "Title"}}));
}
