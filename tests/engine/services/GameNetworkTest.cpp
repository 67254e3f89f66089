// The game network's stand-ins: answers on a later frame and only while the token lives; the
// desktop one's signed-in state, best scores, achievements, drawn list and record file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "../../support/NetRuntime.hpp"
#include "../../support/RuntimeFixtures.hpp"
#include "engine/display/Object.hpp"
#include "engine/backend/desktop/DesktopGameNetwork.hpp"
#include "engine/backend/headless/RecordedGameNetwork.hpp"

namespace {

using engine::services::DesktopGameNetwork;
using engine::services::GameNetworkEvent;
using engine::services::RecordedGameNetwork;

using test_support::shows;
using test_support::texts;

TEST(RecordedGameNetwork, AnswersOnALaterFrameOnlyWhileTheTokenLives) {
    test_support::NetRuntime net;
    RecordedGameNetwork network(net.rt().servicePollers());
    std::vector<GameNetworkEvent> got;
    auto init = network.init([&](const GameNetworkEvent& e) { got.push_back(e); });
    EXPECT_TRUE(got.empty());  // never inside the call
    network.setLocalPlayer(false, "");
    auto dropped = network.loadLocalPlayer([&](const GameNetworkEvent& e) { got.push_back(e); });
    dropped.cancel();
    net.steps(3);
    // Three frames are more than the answer needs, so a late answer to the cancelled call would
    // show up here as a second entry.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, "init");
    EXPECT_FALSE(got[0].isError);
    // Silence holds the call open for good: after five frames there is no answer, yet the token
    // still counts as pending.
    network.setSilent(true);
    auto never = network.init([&](const GameNetworkEvent& e) { got.push_back(e); });
    net.steps(5);
    EXPECT_EQ(got.size(), 1u);
    EXPECT_TRUE(never.isPending());
}

TEST(DesktopGameNetwork, SignsInKeepsTheBestScoresAndListsThemInTheWindow) {
    test_support::NetRuntime net;
    DesktopGameNetwork network(net.rt(), net.dir());
    std::vector<GameNetworkEvent> got;
    auto player = network.loadLocalPlayer([&](const GameNetworkEvent& e) { got.push_back(e); });
    // An empty callback is allowed. This init adds nothing to got, which is why two answers are
    // expected below and not three.
    auto init = network.init({});
    EXPECT_TRUE(network.isSignedIn());
    auto again = network.loadLocalPlayer([&](const GameNetworkEvent& e) { got.push_back(e); });
    net.steps(3);
    ASSERT_EQ(got.size(), 2u);
    // Both answers arrive after the sign-in, but the first holds the state from the moment of its
    // call. Answers come in the order they were asked for.
    EXPECT_FALSE(got[0].authenticated);  // asked before the sign-in
    EXPECT_TRUE(got[1].authenticated);
    EXPECT_EQ(got[1].playerAlias, DesktopGameNetwork::PLAYER_ALIAS);

    network.submitScore("board.a", 500);
    // A lower score sent later must not replace the best one: 500 then 300 leaves 500.
    network.submitScore("board.a", 300);
    network.submitScore("board.b", 42);
    network.unlockAchievement("itumo500", true);
    EXPECT_EQ(network.bestScores().at("board.a"), 500);
    EXPECT_EQ(network.achievements().count("itumo500"), 1u);

    network.showLeaderboards("AllTime");
    net.steps(1);
    EXPECT_TRUE(network.isPanelShown());
    EXPECT_TRUE(shows(net.rt(), "board.a   500"));
    EXPECT_TRUE(shows(net.rt(), "board.b   42"));
    network.showAchievements();
    net.steps(1);
    EXPECT_TRUE(shows(net.rt(), "itumo500"));
    EXPECT_FALSE(shows(net.rt(), "board.a   500"));  // one list at a time
    network.closePanel();
    net.steps(1);
    EXPECT_FALSE(network.isPanelShown());
    EXPECT_FALSE(shows(net.rt(), "itumo500"));

    std::ifstream in(network.recordFile());
    const std::string record((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The score is given as 500 but recorded as a floating-point number, so the text to look for
    // is 500.0.
    EXPECT_NE(record.find(R"({"board":"board.a","call":"submitScore","value":500.0})"), std::string::npos) << record;
    EXPECT_NE(record.find(R"("call":"showLeaderboards")"), std::string::npos);
    // Closing the panel leaves its own entry, under a name that differs from the method's.
    EXPECT_NE(record.find(R"("call":"closed")"), std::string::npos);
}

}  // namespace
