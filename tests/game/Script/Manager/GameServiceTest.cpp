// The game service: the long-ride thresholds, the sign-in rules by platform and the reports that
// are dropped while not signed in.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../CoreTestSupport.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/GameService.hpp"
#include "engine/backend/headless/RecordedGameNetwork.hpp"
#include "engine/backend/headless/RecordedNativeExtension.hpp"

namespace {

using engine::Platform;
using engine::services::NativeMessage;
using engine::services::NativeValue;

// Checks a table of distances against achievement names, then drives GameService on Android, iOS
// and the simulator with recording backends in place of the real ones. Android traffic shows up as
// named calls on the native extension, iOS traffic as calls on the game network. A login is
// answered only as the runtime steps, so tests call login, step a few times and then look at the
// callback count, the save data and the recorded calls.
struct ThresholdCase {
    double metres;
    const char* stageType;
    const char* achievement;  // "" : none
};

class LongRideThresholds : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(LongRideThresholds, OneAchievementPerRaceFromItsDistance) {
    const auto& c = GetParam();
    const auto name = GameService::longRideAchievement(c.metres, c.stageType);
    if (std::string(c.achievement).empty()) {
        EXPECT_FALSE(name);
    } else {
        EXPECT_EQ(name, c.achievement);
    }
}

// Distances go down to a multiple of 500 and stop at 5000: 4999 gives itumo4500, 12000 gives
// itumo5000, and anything under 500 gives none. The stage type must match "nomal" exactly; with
// "normal" even 3000 metres earns nothing.
INSTANTIATE_TEST_SUITE_P(Edges, LongRideThresholds,
                         ::testing::Values(ThresholdCase{499, "nomal", ""}, ThresholdCase{499.9, "nomal", ""},
                                           ThresholdCase{500, "nomal", "itumo500"},
                                           ThresholdCase{999.9, "nomal", "itumo500"},
                                           ThresholdCase{1000, "nomal", "itumo1000"},
                                           ThresholdCase{4999, "nomal", "itumo4500"},
                                           ThresholdCase{5000, "nomal", "itumo5000"},
                                           ThresholdCase{12000, "nomal", "itumo5000"},
                                           ThresholdCase{3000, "normal", ""}, ThresholdCase{3000, "", ""}),
                         [](const ::testing::TestParamInfo<ThresholdCase>& info) {
                             // Test names must be unique and may not contain a point, so the
                             // distance is written in tenths: 499 becomes nomal_4990, which keeps
                             // it apart from 499.9. An empty stage type is written as "none".
                             return std::string(*info.param.stageType ? info.param.stageType : "none") + "_" +
                                    std::to_string(static_cast<int>(info.param.metres * 10));
                         });

// Member order matters here: core is built first because save and service refer into it, and
// service is destroyed before both. The service already exists when the constructor body installs
// the recorders, so it has to fetch the backends from the runtime at the time of use for its calls
// to be recorded.
struct Fixture {
    explicit Fixture(Platform p) : core(core_test::onPlatform(p)) {
        auto ext = std::make_unique<engine::services::RecordedNativeExtension>(core.rt().servicePollers());
        // The raw pointer is taken before the move; from then on the runtime's services own the
        // recorder, and the pointer is good only while they keep it.
        native = ext.get();
        core.rt().services().setNativeExtension(std::move(ext));
        auto net = std::make_unique<engine::services::RecordedGameNetwork>(core.rt().servicePollers());
        network = net.get();
        core.rt().services().setGameNetwork(std::move(net));
        save.init();
    }
    std::vector<std::string> nativeCalls() const {
        std::vector<std::string> out;
        for (const auto& c : native->calls()) out.push_back(c.name);
        return out;
    }
    core_test::CoreRuntime core;
    SaveData& save = core.session().saveData();
    engine::services::RecordedNativeExtension* native = nullptr;
    engine::services::RecordedGameNetwork* network = nullptr;
    GameService service{core.rt(), save};
};

// Builds an answer with the status at index 2, after an empty value and the name of the call.
NativeMessage signInEvent(const char* status) {
    return NativeMessage{NativeValue{}, std::string("gpgsInit"), std::string(status)};
}

TEST(GameServiceAndroid, OnlyTheFirstLoginOfALaunchReachesTheService) {
    Fixture f(Platform::Android);
    f.native->setAsyncAnswers("gpgsInit", {signInEvent("ERROR")});
    int opened = 0;
    f.service.login([&] { ++opened; });
    // The try is noted in the save data by login() itself, before any step has delivered the
    // answer.
    EXPECT_TRUE(f.save.getIsGameServiceLoginTry());
    f.core.steps(3);
    f.service.login([&] { ++opened; });  // after the failure, in the same launch
    f.core.steps(3);
    EXPECT_EQ(opened, 0);
    // A single gpgsInit for two logins: a failed first attempt still uses up the launch's only
    // one.
    EXPECT_EQ(f.nativeCalls(), std::vector<std::string>{"gpgsInit"});
}

TEST(GameServiceAndroid, ASuccessfulSignInRunsTheCallback) {
    Fixture f(Platform::Android);
    f.native->setAsyncAnswers("gpgsInit", {signInEvent("SUCCESS")});
    int opened = 0;
    f.service.login([&] { ++opened; });
    f.core.steps(3);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(f.save.getAutoLoginSns());  // never set on Android
}

TEST(GameServiceAndroid, ReportsWhileNotSignedInAreDropped) {
    Fixture f(Platform::Android);
    f.native->setAnswer("gpgsIsSignedIn", 0.0);
    f.service.sendHiscore(1000);
    f.service.sendDistance(700);
    f.service.unlockLongRideAchievement(700, "nomal");
    // Every report asks for the sign-in state afresh and stops there when the answer is 0, so
    // three reports leave three queries and no request.
    EXPECT_EQ(f.nativeCalls(), (std::vector<std::string>{"gpgsIsSignedIn", "gpgsIsSignedIn", "gpgsIsSignedIn"}));
    f.native->setAnswer("gpgsIsSignedIn", 1.0);
    f.service.sendHiscore(1000);
    f.service.unlockLongRideAchievement(700, "nomal");
    EXPECT_EQ(f.native->calls().back().name, "gpgsRequestUnlockAchievement");
    // Indexes 0 to 2 are the dropped reports' queries and 3 is the query of the second
    // sendHiscore, which puts its request at 4.
    EXPECT_EQ(f.native->calls()[4].name, "gpgsRequestSendHiscore");
    EXPECT_EQ(f.service.isSignedIn(), 1);
    EXPECT_TRUE(f.service.showLeaderboards());
}

TEST(GameServiceIOS, TheCallbackIsNeverCalledAndOnlyAnAuthenticatedPlayerSetsAutoLogin) {
    Fixture f(Platform::IOS);
    f.network->setLocalPlayer(false, "");
    int opened = 0;
    f.service.login([&] { ++opened; });
    f.core.steps(6);
    EXPECT_FALSE(f.save.getAutoLoginSns());
    f.network->setLocalPlayer(true, "Rin");
    // Unlike on Android, a second login in the same launch goes through, and this one finds an
    // authenticated player.
    f.service.login([&] { ++opened; });
    f.core.steps(6);
    EXPECT_TRUE(f.save.getAutoLoginSns());
    EXPECT_EQ(opened, 0);
    f.network->setInitError(true);
    // The flag is still true from the login before, so it has to be cleared below for the failed
    // initialisation to prove anything.
    f.save.setAutoLoginSns(false);
    f.service.login({});
    f.core.steps(6);
    EXPECT_FALSE(f.save.getAutoLoginSns());  // a failed initialisation leaves it as it was
}

// No login comes first, and the five recorded calls are exactly the three reports and two screens,
// in order, with no sign-in query among them. The 2600 metres are reported as itumo2500.
TEST(GameServiceIOS, ReportsGoToTheBoardsAndTheScreensOpen) {
    Fixture f(Platform::IOS);
    f.service.sendHiscore(4200);
    f.service.sendDistance(1234);
    f.service.unlockLongRideAchievement(2600, "nomal");
    EXPECT_TRUE(f.service.showLeaderboards());
    EXPECT_TRUE(f.service.showAchievements());
    const auto& calls = f.network->calls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].text, "com.kestrune.zandoru3rdrace.hiscore");
    EXPECT_EQ(calls[0].value, 4200);
    EXPECT_EQ(calls[1].text, "com.kestrune.zandoru3rdrace.distance");
    EXPECT_EQ(calls[2].text, "itumo2500");
    EXPECT_EQ(calls[3].text, "AllTime");
    EXPECT_EQ(f.service.isSignedIn(), 1);
}

// Both recorders must stay empty, which shows that the calls are stopped inside the service and do
// not merely fail in a backend.
TEST(GameServiceSimulator, DoesNothing) {
    Fixture f(Platform::Simulator);
    f.service.login([] {});
    f.service.sendHiscore(1);
    EXPECT_FALSE(f.service.isSignedIn());
    EXPECT_FALSE(f.service.showLeaderboards());
    EXPECT_FALSE(f.service.showAchievements());
    EXPECT_TRUE(f.native->calls().empty());
    EXPECT_TRUE(f.network->calls().empty());
}

TEST(GameServiceIOS, NoAnswerReachesAServiceThatIsGone) {
    Fixture f(Platform::IOS);
    // A second service on the heap, because the fixture's own one lives as long as the fixture and
    // could not be destroyed before the answer arrives.
    auto service = std::make_unique<GameService>(f.core.rt(), f.save);
    service->login({});
    service.reset();
    f.core.steps(6);  // the init answer finds no listener
    // The one call is the initialisation sent by login(); its answer arrives after reset() and
    // must neither cause a further call nor set the flag.
    EXPECT_EQ(f.network->calls().size(), 1u);
    EXPECT_FALSE(f.save.getAutoLoginSns());
}

}  // namespace
