// The game's tables for the desktop stand-ins: placements drawn by kind, the iOS readiness events,
// the native extension's answers.
#include <gtest/gtest.h>

#include "../../../support/NetRuntime.hpp"
#include "Script/Manager/DesktopStandInTables.hpp"
#include "engine/services/Services.hpp"

namespace {

using engine::services::AdShowOptions;
using engine::services::AdVideoKind;
using engine::services::NativeMessage;
using engine::services::NativeValue;

// Each test builds a NetRuntime for one platform, installs the tables into it, then puts questions
// to the runtime's services and compares the answers. Direct calls return their answer at once,
// while events and asynchronous replies are gathered by listeners and checked after a step of the
// runtime. The second test sets the wall clock to several moments around one deadline.
TEST(DesktopStandInTables, PlacementsAndAnswersOfThisGame) {
    test_support::NetRuntime net({.server = "", .platform = engine::Platform::IOS});
    DesktopStandInTables::install(net.rt());
    auto& services = net.rt().services();
    services.ads().show("video_ads", AdShowOptions{});
    EXPECT_EQ(services.ads().videoState(AdVideoKind::Video), 2);
    // The placement name picks the kind: "video_ads" brings Video to state 2 and must leave
    // UnityAds at 0.
    EXPECT_EQ(services.ads().videoState(AdVideoKind::UnityAds), 0);
    std::vector<std::string> events;
    net.rt().events().addRuntimeListener(DesktopStandInTables::PREPARED_AD_VIDEO_EVENT,
                                         [&](const engine::RuntimeEvent& e) { events.push_back(e.name); });
    (void)services.ads().moviePrepared("");
    net.steps(1);
    EXPECT_EQ(events, std::vector<std::string>{"preparedAdVideo"});

    auto& ext = services.nativeExtension();
    EXPECT_EQ(ext.call("getActiveNetworkInfo", {}), NativeValue(1.0));
    EXPECT_EQ(ext.call("getDisplayName", {}), NativeValue(std::string("NO_NAME")));
    std::vector<NativeMessage> got;
    auto token = ext.callAsync("getPresentsListSize", [&](const NativeMessage& m) { got.push_back(m); }, {});
    net.steps(1);
    ASSERT_EQ(got.size(), 1u);
    // Asserted rather than expected, because the lines below index elements 2 (status) and 3 (the
    // size, here 0) and a shorter message would be read out of range.
    ASSERT_EQ(got[0].size(), 4u);
    EXPECT_EQ(got[0][2], NativeValue(std::string("SUCCESS")));
    EXPECT_EQ(got[0][3], NativeValue(0.0));
}

TEST(DesktopStandInTables, TheRankingPeriodEndsOnTheNextMondayAtEightUtcMinusFour) {
    test_support::NetRuntime net({.server = "", .platform = engine::Platform::Android});
    DesktopStandInTables::install(net.rt());
    auto& ext = net.rt().services().nativeExtension();
    const std::int64_t mondayEight = 1798459200;  // 2026-12-28 08:00 at UTC−4
    const std::pair<std::int64_t, const char*> cases[] = {
        {mondayEight - 3 * 86400 + 3600, "2026-12-28 08:00:00"},  // Friday
        {mondayEight - 60, "2026-12-28 08:00:00"},
        {mondayEight, "2027-01-04 08:00:00"},
        {mondayEight + 6 * 86400, "2027-01-04 08:00:00"},
    };
    // The deadline itself belongs to the next period: a minute before Monday 08:00 still gives
    // that Monday, 08:00 sharp already gives the one seven days later.
    for (const auto& [now, end] : cases) {
        net.rt().wallClock().set(static_cast<double>(now), 9 * 3600);
        EXPECT_EQ(ext.call("getCurrentLimitDate", {}), NativeValue(std::string(end))) << now;
    }
}

}  // namespace
