// The option hub: every button opens its screen in the hub's child layer and the back key comes
// back to the hub; the leaderboard button's sign-in rules by platform; the two badges and their
// hooks; the help pages' arrows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../DialogTestSupport.hpp"
#include "../../../Model/ModelTestSupport.hpp"
#include "Script/Manager/Online/OnlineServices.hpp"
#include "Script/Scene/Dialog/Option/HelpDialog.hpp"
#include "Script/Scene/Dialog/Option/OptionDialog.hpp"

using dialog_test::DialogFixture;
using dialog_test::showsText;

namespace {

// A game service that records what the hub asks of it.
class RecordingNetwork final : public Online::GameNetwork {
public:
    // The calls the hub tests do not look at are left empty.
    void sendHiscore(double) override {}
    void sendDistance(double) override {}
    void unlockLongRideAchievement(double, const std::string&) override {}
    std::optional<int> isSignedIn() override { return signedIn; }
    void login(std::function<void()> onSignedIn) override {
        ++logins;
        // The callback is kept and not run, so a test decides when the sign-in succeeds and can
        // check the state before that.
        pending = std::move(onSignedIn);
    }
    bool showLeaderboards() override {
        ++boards;
        return true;
    }
    bool showAchievements() override { return true; }

    // Starts signed out: the value is present but 0. A test sets 1 to play a player already signed
    // in.
    std::optional<int> signedIn = 0;
    int logins = 0, boards = 0;
    std::function<void()> pending;
};

class OptionHubTest : public DialogFixture {
protected:
    explicit OptionHubTest(engine::Platform p = engine::Platform::Android) : DialogFixture(p) {}
    // Several of the hub's screens are opened for real, so the authored content is loaded before
    // each test.
    void SetUp() override { model_test::loadContent(); }
    Session& session() { return m_core.session(); }
    // Returns the hub fully popped in. The shared pointer also keeps it alive, so a test that
    // wants it gone has to drop the pointer.
    std::shared_ptr<OptionDialog> openHub() {
        auto d = OptionDialog::open(session(), layer, recorder()).lock();
        frames(ANIMATION_FRAMES);
        return d;
    }
    RecordingNetwork network;
    // Declared after the network so that it is destroyed first; the slot then lets go of the
    // service while that object still exists.
    ServiceSlot<Online::GameNetwork>::Registration slot = session().online().gameNetworkSlot().install(network);
};

class OptionHubOnIos : public OptionHubTest {
protected:
    OptionHubOnIos() : OptionHubTest(engine::Platform::IOS) {}
};

// The dialog panels standing below a group (a closed dialog's empty childLayer may stay).
std::size_t panelsIn(const engine::DisplayObject& o) {
    // Counts by node name through the whole subtree, the group itself included, since a panel may
    // sit several levels down.
    std::size_t n = o.node() && o.node()->name == "dialogPanel" ? 1 : 0;
    for (std::size_t i = 0; i < o.numChildren(); ++i) n += panelsIn(o.child(i));
    return n;
}

TEST_F(OptionHubTest, EveryButtonOpensItsScreenAndTheBackKeyComesBackToTheHub) {
    auto hub = openHub();
    // Button 2 is left out because it leads to the leaderboards and puts no panel into the child
    // layer.
    for (int n : {1, 3, 4, 5, 6, 7, 8}) {
        tapButton(hub->button(n));
        frames(ANIMATION_FRAMES * 2);
        EXPECT_GT(panelsIn(hub->childLayer()), 0u) << "button " << n;
        backKey();
        frames(ANIMATION_FRAMES * 2);
        EXPECT_EQ(panelsIn(hub->childLayer()), 0u) << "button " << n;
        // The back key must reach only the child screen: the hub stays open and reports no event.
        // Only the back key after the loop closes the hub itself.
        EXPECT_EQ(hub->state(), Dialog::State::Open) << "button " << n;
        EXPECT_TRUE(events.empty()) << "button " << n;
    }
    backKey();
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
}

TEST_F(OptionHubTest, OnAndroidTheBoardsFollowASuccessfulSignIn) {
    auto hub = openHub();
    tapButton(hub->button(2));
    EXPECT_EQ(network.logins, 1);
    EXPECT_EQ(network.boards, 0);
    ASSERT_TRUE(network.pending);
    // Plays the successful sign-in. The boards must open from this callback without a second tap.
    network.pending();
    EXPECT_EQ(network.boards, 1);
    // Already signed in, the next tap goes straight to the boards: the login count stays at 1 and
    // the board count rises to 2.
    network.signedIn = 1;
    tapButton(hub->button(2));
    EXPECT_EQ(network.logins, 1);
    EXPECT_EQ(network.boards, 2);
    EXPECT_EQ(hub->childLayer().numChildren(), 0u);
}

TEST_F(OptionHubOnIos, ElsewhereTheFirstTapsOnlySignIn) {
    auto hub = openHub();
    // With automatic sign-in off, the tap asks for a login but hands over no callback, so nothing
    // can open the boards afterwards. Once the setting is on, the next tap opens them without
    // another login, although the service still reports signed out.
    session().saveData().setAutoLoginSns(false);
    tapButton(hub->button(2));
    EXPECT_EQ(network.logins, 1);
    EXPECT_FALSE(network.pending);
    EXPECT_EQ(network.boards, 0);
    session().saveData().setAutoLoginSns(true);
    tapButton(hub->button(2));
    EXPECT_EQ(network.boards, 1);
    EXPECT_EQ(network.logins, 1);
}

TEST_F(OptionHubTest, BadgesFollowTheSaveThroughTheHooksWhileTheHubLives) {
    SaveData& save = session().saveData();
    // Set before the hub opens, because the first check is about the badge's state at opening.
    save.setGachaTicketNum(0);
    auto hub = openHub();
    EXPECT_DOUBLE_EQ(hub->ticketBadge().alpha(), 0);
    EXPECT_DOUBLE_EQ(hub->recordBadge().alpha(), 0);
    save.setGachaTicketNum(3);
    save.setFlgNankyoku(true);
    // The save has changed already, but the badges are checked only after the hooks are called, as
    // these are what tells the hub to read the save again.
    session().hooks().optionShowGachaNumIcon.call();
    session().hooks().optionShowRecordNewIcon.call();
    EXPECT_DOUBLE_EQ(hub->ticketBadge().alpha(), 1);
    EXPECT_EQ(hub->ticketCount().front.node()->text, "3");
    EXPECT_DOUBLE_EQ(hub->recordBadge().alpha(), 1);
    save.setGachaTicketNum(0);
    save.setFlgNankyoku(false);
    session().hooks().optionShowGachaNumIcon.call();
    session().hooks().optionShowRecordNewIcon.call();
    EXPECT_DOUBLE_EQ(hub->ticketBadge().alpha(), 0);
    EXPECT_DOUBLE_EQ(hub->recordBadge().alpha(), 0);
    // Once the hub is gone the hooks do nothing.
    backKey();
    frames(ANIMATION_FRAMES);
    // The local pointer would keep the closed hub alive, so it is dropped before the hook is
    // tried; the hook must then report that nobody answered.
    hub.reset();
    frames(1);
    EXPECT_FALSE(session().hooks().optionShowGachaNumIcon.call());
}

}  // namespace
