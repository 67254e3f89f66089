// The online services' test-bed scenario: the desktop game network's lists as a person sees them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../CoreTestSupport.hpp"
#include "Testbed/OnlineScenarios.hpp"
#include "engine/app/Testbed.hpp"
#include "engine/backend/sdl/Metrics.hpp"
#include "engine/display/Object.hpp"
#include "engine/backend/desktop/DesktopGameNetwork.hpp"
#include "engine/services/Services.hpp"

namespace {

// Matches a node's whole text, not a part of it, so a label and its score are found only when one
// text node holds both with the same spacing. The walk goes on after a match; the flag just stays
// set.
bool shows(engine::Runtime& rt, const std::string& text) {
    bool found = false;
    rt.display().forEachNode([&](engine::display::Node& n) {
        if (n.kind == engine::display::Kind::Text && n.text == text) found = true;
    });
    return found;
}

class OnlineScenarios : public ::testing::TestWithParam<engine::Platform> {};

TEST_P(OnlineScenarios, GameNetworkListsTheRacesScoresAndThenItsAchievement) {
    core_test::CoreRuntime core(core_test::onPlatform(GetParam()));
    engine::Runtime& rt = core.rt();
    engine::backend::installMetrics(rt);
    registerOnlineScenarios();
    registerOnlineScenarios();  // a second registration changes nothing
    ASSERT_TRUE(engine::app::runScenario(rt, "game-network"));
    core.steps(3);
    // The cast gives null if the runtime holds another kind of game network, and the ASSERT then
    // ends the test before the pointer is used.
    auto* network = dynamic_cast<engine::services::DesktopGameNetwork*>(&rt.services().gameNetwork());
    ASSERT_NE(network, nullptr);
    EXPECT_TRUE(network->isSignedIn());
    EXPECT_TRUE(network->isPanelShown());
    const bool android = GetParam() == engine::Platform::Android;
    // The identifiers differ by platform, so on Android the row looked for is
    // "android_leaderboard_hiscore", three spaces, then 123456.
    const std::string board = android ? "android_leaderboard_hiscore" : "com.kestrune.zandoru3rdrace.hiscore";
    EXPECT_TRUE(shows(rt, board + "   123456"));
    network->closePanel();
    // The touch begins and ends in separate frames, with the panel already closed, so the tap goes
    // to the scenario and brings up the achievement.
    rt.post(engine::QueuedTouch{engine::TouchPhase::Began, 320, 500, 1});
    rt.step();
    rt.post(engine::QueuedTouch{engine::TouchPhase::Ended, 320, 500, 1});
    core.steps(2);
    const std::string achievement = android ? "android_achievement_itumo2000" : "itumo2000";
    EXPECT_TRUE(shows(rt, achievement));
}

INSTANTIATE_TEST_SUITE_P(Platforms, OnlineScenarios, ::testing::Values(engine::Platform::Android, engine::Platform::IOS),
                         [](const ::testing::TestParamInfo<engine::Platform>& info) {
                             // gtest builds the test's name from this string, so it must be unique
                             // for each platform and hold only letters, digits or underscores.
                             return std::string(engine::platformName(info.param));
                         });

}  // namespace
