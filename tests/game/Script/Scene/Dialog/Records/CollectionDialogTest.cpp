// The records screen: the loop-line tab with its strip and browsing, the South Pole list, the
// clay-pot tab, the "new" flags and badges, the game-service buttons and the closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../DialogTestSupport.hpp"
#include "../../../Model/ModelTestSupport.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/Online/OnlineServices.hpp"
#include "Script/Model/Nankyoku.hpp"
#include "Script/Model/Station.hpp"
#include "Script/Scene/Dialog/Records/CollectionDialog.hpp"
#include "Script/Scene/Dialog/Records/LoopLineTab.hpp"
#include "Script/Scene/Dialog/Records/SouthPoleTab.hpp"

using dialog_test::showsText;
using dialog_test::textsOf;

namespace {
// Records what the records screen asks of the game service.
class RecordingGameNetwork final : public Online::GameNetwork {
public:
    // Starts as an engaged 0, which the screen treats as not signed in, so the first tap on a
    // game-service button leads to a login. A test sets 1 to let the leaderboards and achievements
    // open on Android.
    std::optional<int> signedIn = 0;
    std::vector<std::string> calls;
    void sendHiscore(double) override {}
    void sendDistance(double) override {}
    void unlockLongRideAchievement(double, const std::string&) override {}
    std::optional<int> isSignedIn() override { return signedIn; }
    void login(std::function<void()> onSignedIn) override {
        // The follow-up is only noted, never run, so a login here does not complete by itself. A
        // callback that holds something is logged as "login+", which makes a wrongly passed
        // follow-up show up in the expected lists.
        calls.push_back(onSignedIn ? "login+" : "login");
    }
    bool showLeaderboards() override {
        calls.emplace_back("leaderboards");
        return true;
    }
    bool showAchievements() override {
        calls.emplace_back("achievements");
        return true;
    }
};

// Counts the exact image name over the whole subtree by recursion. Visibility is tested on each
// node alone: a hidden node is not counted, but its children still are. Objects without a node add
// nothing themselves.
int imagesNamed(const engine::DisplayObject& o, const std::string& name) {
    int n = 0;
    if (const auto* node = o.node(); node && node->imageName == "images/" + name && node->isVisible) ++n;
    for (std::size_t i = 0; i < o.numChildren(); ++i) n += imagesNamed(o.child(i), name);
    return n;
}

// Fixture for the records screen. It installs the recording network, fills the station and
// milestone tables, and listens to both refresh hooks before a dialog is opened, so the refreshes
// made during opening are caught too.
class CollectionDialogTest : public dialog_test::DialogFixture {
protected:
    explicit CollectionDialogTest(engine::Platform platform = engine::Platform::Android) : DialogFixture(platform) {
        model_test::loadContent();
        Station::init();
        Nankyoku::init();
        auto& hooks = m_core.session().hooks();
        // Stores the flags as they stand at the moment of the call, not just a count. An entry
        // "00" therefore proves that the flag was cleared before the menu was told to refresh.
        menuHook = hooks.mainMenuShowRecordNewIcon.set([this] { badgeRefreshes.push_back(flags()); });
        hubHook = hooks.optionShowRecordNewIcon.set([this] { ++hubRefreshes; });
    }
    SaveData& save() { return m_core.session().saveData(); }
    // Both flags as the refreshes see them: "10" for the loop line's on and the South Pole's off.
    std::string flags() {
        return std::string(save().getFlgYamanotesen() ? "1" : "0") + (save().getFlgNankyoku() ? "1" : "0");
    }
    std::shared_ptr<CollectionDialog> openShown() {
        // The open call hands out a weak pointer. Locking it gives the test its own share, so the
        // dialog can still be inspected after it has closed. The frames then let the entrance
        // animation finish, so that taps are accepted.
        auto d = CollectionDialog::open(m_core.session(), layer, recorder()).lock();
        frames(ANIMATION_FRAMES);
        return d;
    }
    static std::shared_ptr<LoopLineTab> loopLine(CollectionDialog& d) {
        // Yields null when another tab is showing, which is why tests assert the result before
        // using it. Choosing a tab rebuilds it, so a pointer taken earlier must be fetched again.
        return std::dynamic_pointer_cast<LoopLineTab>(d.tab());
    }
    static std::shared_ptr<SouthPoleTab> southPole(CollectionDialog& d) {
        return std::dynamic_pointer_cast<SouthPoleTab>(d.tab());
    }

    RecordingGameNetwork network;
    // Declared after the network it refers to, so it is destroyed first and the slot's
    // registration ends while the network still exists. As a member initializer it also runs
    // before the constructor body.
    ServiceSlot<Online::GameNetwork>::Registration networkToken = m_core.session().online().gameNetworkSlot().install(network);
    std::vector<std::string> badgeRefreshes;
    int hubRefreshes = 0;
    // Both callbacks capture this and write to the two members above. Being declared last, these
    // registrations are the first to be destroyed, before the vector and counter the callbacks
    // use.
    HookSlot<>::Registration menuHook, hubHook;
};

class CollectionDialogIOSTest : public CollectionDialogTest {
protected:
    // Only the platform differs. The rest of the set-up runs in the base constructor, so the two
    // fixtures can be compared tap for tap.
    CollectionDialogIOSTest() : CollectionDialogTest(engine::Platform::IOS) {}
};
}  // namespace

TEST_F(CollectionDialogTest, AFreshSaveShowsNoStationAndBrowsesNowhere) {
    auto d = openShown();
    EXPECT_EQ(d->currentTab(), CollectionDialog::LOOP_LINE);
    auto tab = loopLine(*d);
    ASSERT_TRUE(tab);
    const auto g = tab->group();
    EXPECT_TRUE(showsText(g, "0点"));
    EXPECT_TRUE(showsText(g, "0m"));
    EXPECT_TRUE(showsText(g, "達成率 0%\u3000スコアボーナス 0%"));
    int unknown = 0;
    for (const auto& t : textsOf(tab->strip())) unknown += t == "???";
    EXPECT_EQ(unknown, 30);  // every station after the start
    // With no station reached there is no station picture to show; the title logo stands in, faded
    // to 0.3 and scaled to 0.65.
    EXPECT_EQ(tab->picture().node()->imageName, "images/title_logo.jpg");
    EXPECT_DOUBLE_EQ(tab->picture().alpha(), 0.3);
    EXPECT_DOUBLE_EQ(tab->picture().xScale(), 0.65);
    // Both directions must be refused: no later station is reached, and row 0 is already framed.
    // Neither tap may start a move.
    tapButton(tab->nextButton());
    tapButton(tab->backButton());
    EXPECT_EQ(tab->framed(), 0);
    EXPECT_FALSE(tab->isMoving());
}

TEST_F(CollectionDialogTest, StationsReachedByTheBestRunAndBrowsingBackAndForth) {
    save().setBestScore(1234567);
    save().setNoMissDistance(1100);
    auto d = openShown();
    auto tab = loopLine(*d);
    EXPECT_EQ(tab->reached(), 3);  // 1080 m ≤ 1100 m
    EXPECT_TRUE(showsText(tab->group(), "1,234,567点"));
    EXPECT_TRUE(showsText(tab->group(), "1,100m"));
    EXPECT_TRUE(showsText(tab->group(), "達成率 10%\u3000スコアボーナス 2.2%"));
    EXPECT_EQ(tab->picture().node()->imageName, "images/" + Station::getData(3)->imagename);
    // The strip shifts 180 to the left for each station: 3 × 180 = 540 here, and 2 × 180 = 360
    // after one step back.
    EXPECT_DOUBLE_EQ(tab->strip().x(), -540);  // station 3 in the frame
    EXPECT_TRUE(showsText(tab->strip(), Station::getData(3)->station));
    // Station 4 lies just beyond the best run, so its name must stay hidden in the strip.
    EXPECT_FALSE(showsText(tab->strip(), Station::getData(4)->station));

    tapButton(tab->nextButton());  // station 4 is not reached
    EXPECT_FALSE(tab->isMoving());
    tapButton(tab->backButton());
    EXPECT_TRUE(tab->isMoving());
    // The framed index and the picture change as soon as the tap is handled, while the strip is
    // still sliding and the frame plate is hidden.
    EXPECT_EQ(tab->framed(), 2);
    EXPECT_FALSE(tab->framePlate().isVisible());
    EXPECT_EQ(tab->picture().node()->imageName, "images/" + Station::getData(2)->imagename);  // at once
    tapButton(tab->backButton());  // a move runs: refused
    EXPECT_EQ(tab->framed(), 2);
    // At 30 frames a second, 12 frames are 400 ms. The strip has already arrived, yet the move
    // still counts as running and keeps further taps out.
    frames(12);  // 400 ms
    EXPECT_DOUBLE_EQ(tab->strip().x(), -360);
    EXPECT_TRUE(tab->isMoving());
    // 12 + 7 = 19 frames are about 633 ms, the first whole frame past 610 ms, since 18 frames give
    // just 600. Later steps wait 19 frames for the same reason.
    frames(7);  // past 610 ms
    EXPECT_FALSE(tab->isMoving());
    EXPECT_TRUE(tab->framePlate().isVisible());
    tapButton(tab->backButton());
    frames(19);
    EXPECT_EQ(tab->framed(), 1);
    tapButton(tab->backButton());  // row 0 is never browsed to
    EXPECT_EQ(tab->framed(), 1);
    tapButton(tab->nextButton());
    frames(19);
    EXPECT_EQ(tab->framed(), 2);
    // Browsing leaves the achievement line alone.
    EXPECT_TRUE(showsText(tab->group(), "達成率 10%\u3000スコアボーナス 2.2%"));
}

TEST_F(CollectionDialogTest, EveryStationReached) {
    save().setNoMissDistance(4800);
    auto d = openShown();
    auto tab = loopLine(*d);
    EXPECT_EQ(tab->reached(), 30);
    EXPECT_TRUE(showsText(tab->group(), "達成率 100%\u3000スコアボーナス 15.9%"));
    for (const auto& t : textsOf(tab->strip())) EXPECT_NE(t, "???");
    tapButton(tab->nextButton());  // no station after the last
    EXPECT_FALSE(tab->isMoving());
}

TEST_F(CollectionDialogTest, TheLoopLineFlagIsClearedAtOpening) {
    save().setFlgYamanotesen(true);
    // Opened without running a frame, so the checks below see what opening itself has done.
    auto d = CollectionDialog::open(m_core.session(), layer, recorder()).lock();
    // The badge follows the flag as it was before opening cleared it. Clearing first and reading
    // afterwards would leave the player without the badge.
    EXPECT_TRUE(d->loopLineBadge().isVisible());
    EXPECT_FALSE(d->southPoleBadge().isVisible());
    EXPECT_EQ(flags(), "00");
    EXPECT_EQ(badgeRefreshes, (std::vector<std::string>{"00"}));  // the badges go at once
    EXPECT_EQ(hubRefreshes, 1);
    // Pending saves must be finished before loading, or the load could read an older state. The
    // reload then shows that the cleared flag reached storage and not just memory.
    ASSERT_TRUE(save().waitForSaves());
    ASSERT_TRUE(save().load());
    EXPECT_FALSE(save().getFlgYamanotesen());
}

TEST_F(CollectionDialogTest, TheSouthPoleFlagStaysUntilItsTabIsChosen) {
    save().setFlgNankyoku(true);
    save().setTotalDistance(20000);  // milestones 1 to 3 (600, 16000 and 19000 m)
    auto d = openShown();
    EXPECT_TRUE(d->southPoleBadge().isVisible());
    // Opening refreshes once for the loop line but leaves the South Pole flag on, hence "01".
    // Choosing the South Pole tab adds the second entry, "00".
    EXPECT_EQ(badgeRefreshes, (std::vector<std::string>{"01"}));
    tapButton(d->button(1));
    EXPECT_EQ(d->currentTab(), CollectionDialog::SOUTH_POLE);
    EXPECT_FALSE(d->southPoleBadge().isVisible());
    EXPECT_EQ(flags(), "00");
    EXPECT_EQ(badgeRefreshes, (std::vector<std::string>{"01", "00"}));
    auto tab = southPole(*d);
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->reached(), 3);
    EXPECT_TRUE(tab->badge());  // at the last milestone reached
    EXPECT_TRUE(showsText(tab->group(), "20,000m"));
    EXPECT_TRUE(showsText(tab->group(), "16kmを走った!"));
    // Chosen again, it is rebuilt without the badge, the flag being cleared.
    tapButton(d->button(1));
    EXPECT_FALSE(southPole(*d)->badge());
}

TEST_F(CollectionDialogTest, SouthPoleListAtItsEdges) {
    // Exactly 600 m, the first milestone's own distance, so the bound is inclusive. One of 56 is
    // 1.78 percent and is shown as 1.
    save().setTotalDistance(600);
    auto d = openShown();
    tapButton(d->button(1));
    auto tab = southPole(*d);
    EXPECT_EQ(tab->reached(), 1);
    EXPECT_TRUE(showsText(tab->group(), "0.6kmを走った!"));
    EXPECT_TRUE(showsText(tab->group(), "達成率 1%\u3000スコアボーナス 1.5%"));
    EXPECT_EQ(imagesNamed(tab->group(), "achievement_ja.png"), 1);
    int hidden = 0;
    for (const auto& t : textsOf(tab->group())) hidden += t == "????????";
    // One of the 56 milestones is reached, so 56 − 1 = 55 rows keep the masked text.
    EXPECT_EQ(hidden, 55);
    frames(31);
    EXPECT_DOUBLE_EQ(tab->list().contentPosition().y, 0);  // m = 1: no scrolling

    // The save changes while the dialog stays open. The tab picks up the new distance only because
    // tapping its button builds it again, and the pointer is fetched anew for that reason.
    save().setTotalDistance(15'120'000);
    save().setFlgNankyoku(true);
    tapButton(d->button(1));
    tab = southPole(*d);
    EXPECT_EQ(tab->reached(), 56);
    EXPECT_TRUE(showsText(tab->group(), "達成率 100%\u3000スコアボーナス 25.7%"));
    EXPECT_FALSE(tab->badge());  // every milestone reached: no badge even with the flag
    frames(31);  // 1000 ms
    // With all 56 reached, the list has scrolled by itself to the far end after 1000 ms; with one
    // reached it stayed at 0.
    EXPECT_DOUBLE_EQ(tab->list().contentPosition().y, -9180);
}

TEST_F(CollectionDialogTest, TheClayPotTab) {
    save().setGoldNumber(3);
    save().setGoldPoint(35);
    auto d = openShown();
    tapButton(d->button(4));
    EXPECT_EQ(d->currentTab(), CollectionDialog::CLAY_POT);
    const auto g = d->tab()->group();
    // The third pot holds 70 points; 70 − 35 leaves 35. Half used up gives damage picture 4, and
    // the undamaged picture 1 of the same pot is shown beside it.
    EXPECT_TRUE(showsText(g, "土鍋耐久度 35 / 70"));
    EXPECT_TRUE(showsText(g, "3回目"));
    EXPECT_EQ(imagesNamed(g, "item_db_gold3_4.png"), 1);
    EXPECT_EQ(imagesNamed(g, "item_db_gold3_1.png"), 1);
    EXPECT_EQ(imagesNamed(g, "item_db_event03_1.png"), 1);
    EXPECT_EQ(imagesNamed(g, "item_db_event03_2.png"), 1);
    EXPECT_TRUE(badgeRefreshes.size() == 1);  // only the loop-line tab at opening refreshed
    tapButton(d->button(0));
    EXPECT_EQ(d->currentTab(), CollectionDialog::LOOP_LINE);
}

TEST_F(CollectionDialogTest, AndroidSignsInFirstAndThenShowsTheScreensEachTime) {
    auto d = openShown();
    tapButton(d->button(2));
    // The login carries no callback, so signing in opens nothing by itself: the player has to tap
    // again, and from then on every tap shows the screen.
    EXPECT_EQ(network.calls, (std::vector<std::string>{"login"}));  // no follow-up
    network.signedIn = 1;
    tapButton(d->button(2));
    tapButton(d->button(2));
    tapButton(d->button(3));
    EXPECT_EQ(network.calls, (std::vector<std::string>{"login", "leaderboards", "leaderboards", "achievements"}));
    EXPECT_EQ(d->currentTab(), CollectionDialog::LOOP_LINE);  // the tab shown stays
}

TEST_F(CollectionDialogIOSTest, ElsewhereTheScreensWaitForASuccessfulSignIn) {
    auto d = openShown();
    tapButton(d->button(3));
    EXPECT_EQ(network.calls, (std::vector<std::string>{"login"}));
    // The network still answers 0 here. On this platform it is the saved auto-login setting, not
    // the sign-in state, that lets the second tap through to the achievements.
    save().setAutoLoginSns(true);
    tapButton(d->button(3));
    EXPECT_EQ(network.calls, (std::vector<std::string>{"login", "achievements"}));
}

TEST_F(CollectionDialogTest, ClosingCancelsABrowseMoveAndReportsClosedOnce) {
    save().setNoMissDistance(4800);
    auto d = openShown();
    auto tab = loopLine(*d);
    tapButton(tab->backButton());
    EXPECT_TRUE(tab->isMoving());
    // Closing starts in the middle of the browse move. If the move were left running, it could
    // still act on a tab that is being taken down.
    EXPECT_TRUE(backKey());
    tapButton(d->button(4));  // nothing responds once closing has begun
    EXPECT_EQ(d->currentTab(), CollectionDialog::LOOP_LINE);
    // Runs past the exit animation. The test still holds the dialog and the tab, so the empty
    // layer shows that their objects were detached, not merely released.
    frames(ANIMATION_FRAMES + 1);
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
    EXPECT_EQ(layer.numChildren(), 0u);
}
