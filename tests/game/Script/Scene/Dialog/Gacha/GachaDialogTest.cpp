// The gacha's ticket screen and its result card: the button by tickets, a draw with the card on
// top, the badges' hooks, the banner, the back key through both, and a complete set.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../DialogTestSupport.hpp"
#include "../../../Model/ModelTestSupport.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/Online/OnlineServices.hpp"
#include "Script/Scene/Dialog/Gacha/GachaDialog.hpp"
#include "Script/Scene/Dialog/Gacha/GachaResultDialog.hpp"
#include "Script/Scene/Dialog/RiderSelect/RiderEntries.hpp"
#include "Script/Util/Toast.hpp"

using dialog_test::showsText;

namespace {
// Records the banner calls.
class RecordingAds final : public Online::Ads {
public:
    // Calls in the order they came, as "show <type> <network>" or "hide". Interstitial calls are
    // not recorded, so they cannot disturb the comparisons.
    std::vector<std::string> calls;
    void showBanner(const std::string& type, int network) override {
        calls.push_back("show " + type + " " + std::to_string(network));
    }
    void hideBanner() override { calls.emplace_back("hide"); }
    void hideInterstitialOnly() override {}
    void showInterstitial(const std::string&, int) override {}
};

class GachaDialogTest : public dialog_test::DialogFixture {
protected:
    // Content and the toast layer are set up before a test opens a dialog. The two hooks only
    // count, so a test can tell whether a draw asked the menu and the hub to refresh their badges.
    GachaDialogTest() {
        model_test::loadContent();
        Toast::createLayer();
        auto& hooks = m_core.session().hooks();
        menuHook = hooks.mainMenuUpdateGachaAble.set([this] { ++menuRefreshes; });
        hubHook = hooks.optionShowGachaNumIcon.set([this] { ++hubRefreshes; });
    }
    SaveData& save() { return m_core.session().saveData(); }
    // Opens the ticket screen and runs the pop-in to its end, so the buttons react. Tests that
    // check the pop-in itself call open directly.
    std::shared_ptr<GachaDialog> openShown() {
        auto d = GachaDialog::open(m_core.session(), layer, recorder()).lock();
        frames(ANIMATION_FRAMES);
        return d;
    }
    // Searches from the display root instead of the dialog's panel, so that text drawn outside the
    // panel, such as a toast, is found too.
    bool rootShows(const std::string& text) { return showsText(engine::DisplayObject(rt().display().root()), text); }

    RecordingAds ads;
    // Must stay below ads: members are initialised in order and destroyed in reverse, so the
    // registration is made with a finished object and ends before that object does.
    ServiceSlot<Online::Ads>::Registration adsToken = m_core.session().online().adsSlot().install(ads);
    int menuRefreshes = 0, hubRefreshes = 0;
    HookSlot<>::Registration menuHook, hubHook;
};
}  // namespace

TEST_F(GachaDialogTest, ADrawSpendsATicketOpensTheCardAndRefreshesTheBadges) {
    save().setGachaTicketNum(1);
    // Rival k is stored under 1000 + k. Three of the 288 are owned beforehand, which leaves 285 to
    // draw from.
    for (int k = 1; k <= 3; ++k) save().setTolviHaveNo(1000 + k, 1);
    auto d = GachaDialog::open(m_core.session(), layer, recorder()).lock();
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"hide", "show dialog_bigbanner 1"}));
    EXPECT_EQ(d->ticketText().text(), "キャラガチャ券：1");
    EXPECT_EQ(d->drawButton()->text.text(), "まわす！");
    tapButton(d->drawButton());  // during the pop-in: nothing
    EXPECT_EQ(save().getGachaTicketNum(), 1);
    frames(ANIMATION_FRAMES);

    tapButton(d->drawButton());
    EXPECT_EQ(save().getGachaTicketNum(), 0);
    EXPECT_EQ(d->ticketText().text(), "キャラガチャ券：0");
    EXPECT_EQ(menuRefreshes, 1);
    EXPECT_EQ(hubRefreshes, 1);
    EXPECT_EQ(ads.calls.back(), "hide");
    // 288 rivals less the 3 owned before and the 1 just won leave 284. Had the draw hit an owned
    // rival, 285 would remain.
    EXPECT_EQ(GachaDraw::candidates(save()).size(), 284u);  // one more rival owned, not one of 1-3
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(save().getTolviHaveNo(1000 + k), 1);
    auto card = d->card();
    ASSERT_TRUE(card);
    EXPECT_GT(d->childLayer().numChildren(), 0u);  // the card lies in the screen's childLayer
    // The test gives up its own pointer so that it does not itself keep the card alive; card() is
    // later expected to be empty.
    card.reset();

    // The button keeps its label and does nothing without a ticket.
    frames(40);
    // The label was chosen at opening, when there was one ticket. It does not switch to the
    // shortage text although the count is now 0.
    EXPECT_EQ(d->drawButton()->text.text(), "まわす！");
    // The back key closes the card first, then the screen.
    auto shownCard = d->card();
    EXPECT_TRUE(backKey());
    EXPECT_EQ(shownCard->state(), Dialog::State::Closing);
    shownCard.reset();
    // One frame more than the closing animation, so that the card is gone and not merely at its
    // last step.
    frames(ANIMATION_FRAMES + 1);
    EXPECT_FALSE(d->card());
    EXPECT_TRUE(d->isShown());
    tapButton(d->drawButton());
    EXPECT_FALSE(d->card());
    EXPECT_TRUE(backKey());
    frames(ANIMATION_FRAMES + 1);
    // The recorder hears the screen alone: the card's own closing has added nothing to the list.
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
}

TEST_F(GachaDialogTest, TheWonRivalIsOwnedInTheRiderSelection) {
    save().setGachaTicketNum(1);
    auto d = openShown();
    tapButton(d->drawButton());
    const auto candidates = GachaDraw::candidates(save());
    ASSERT_EQ(candidates.size(), 287u);
    int won = 0;
    // The save starts without rivals, so the single one at level 1 is the one drawn. The loop ends
    // at the first hit, because won is then no longer 0.
    for (int k = 1; k <= 288 && !won; ++k)
        if (save().getTolviHaveNo(1000 + k) == 1) won = k;
    const auto detail = RiderEntries::detailOf(save(), RiderEntries::Tables::load(), 1000 + won, 1, 1);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->action, RiderEntries::Action::Change);
    EXPECT_TRUE(detail->lines[0].ends_with(" LV.1")) << detail->lines[0];
}

TEST_F(GachaDialogTest, WithoutATicketTheButtonDoesNothing) {
    auto d = openShown();
    // A fresh save holds no tickets, so the screen opens with the shortage label.
    EXPECT_EQ(d->drawButton()->text.text(), "チケット不足");
    tapButton(d->drawButton());
    EXPECT_FALSE(d->card());
    EXPECT_EQ(GachaDraw::candidates(save()).size(), 288u);
}

TEST_F(GachaDialogTest, ACompleteSetShowsTheToastAndKeepsTheTicket) {
    save().setGachaTicketNum(2);
    // With every rival owned there is nothing left to draw. The tap must then end before the
    // ticket is taken, the card opened or the badges refreshed.
    for (int k = 1; k <= 288; ++k) save().setTolviHaveNo(1000 + k, 1);
    auto d = openShown();
    tapButton(d->drawButton());
    EXPECT_FALSE(d->card());
    EXPECT_EQ(save().getGachaTicketNum(), 2);
    EXPECT_EQ(d->ticketText().text(), "キャラガチャ券：2");
    EXPECT_EQ(menuRefreshes, 0);
    EXPECT_TRUE(rootShows("すでに全キャラをコンプしました！"));
}

TEST_F(GachaDialogTest, TheBackKeyDuringThePopInDoesNothingAndClosingHidesTheBanner) {
    auto d = GachaDialog::open(m_core.session(), layer, recorder()).lock();
    backKey();
    frames(ANIMATION_FRAMES);
    EXPECT_TRUE(d->isShown());
    // Drops the calls made at opening, so the list below holds only what closing causes. The
    // banner is hidden as soon as the back key is pressed, before the closing animation has run.
    ads.calls.clear();
    EXPECT_TRUE(backKey());
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"hide"}));
    frames(ANIMATION_FRAMES + 1);
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
}

TEST_F(GachaDialogTest, TheCardSpinsInWithOkOffThenReportsWillCloseAndClosed) {
    auto card = GachaResultDialog::open(m_core.session(), layer, 7, recorder(), false).lock();
    ASSERT_TRUE(card);
    EXPECT_DOUBLE_EQ(card->panel().xScale(), 0.25);
    EXPECT_DOUBLE_EQ(card->panel().alpha(), 0.25);
    EXPECT_TRUE(showsText(card->panel(), "「あやかどん」獲得！"));
    EXPECT_TRUE(showsText(card->panel(), "-保有スキル-"));
    EXPECT_TRUE(showsText(card->panel(), "でか玉獲得数がほんの少しアップ"));
    // The note is held back until the spin has ended; the same check is true further down.
    EXPECT_FALSE(showsText(card->panel(), GachaResultDialog::NOTE));
    frames(26);  // 867 ms: the third step still runs
    EXPECT_FALSE(card->closeControl()->isEnabled());
    // Fails only if the key was taken and the card is closing. A return value of true alone is
    // accepted, since the key may be swallowed without effect.
    EXPECT_FALSE(backKey() && card->state() == Dialog::State::Closing);
    // Frame 28 is at 933 ms, by which time the spin is over and OK is enabled.
    frames(2);
    EXPECT_TRUE(card->closeControl()->isEnabled());
    EXPECT_DOUBLE_EQ(card->panel().xScale(), 1);
    // Compared modulo 360, because the spin may end on any number of whole turns as long as the
    // card stands upright.
    EXPECT_DOUBLE_EQ(std::fmod(card->panel().rotation(), 360), 0);
    EXPECT_TRUE(showsText(card->panel(), GachaResultDialog::NOTE));

    tapButton(card->closeControl());
    // willClose comes with the tap itself, while closed waits for the end of the animation.
    EXPECT_EQ(events, (std::vector<std::string>{"willClose"}));
    EXPECT_DOUBLE_EQ(card->blocker().alpha(), 0.7);  // kept until removed
    EXPECT_FALSE(card->shine());                     // gone with the start of closing
    frames(ANIMATION_FRAMES + 1);
    EXPECT_EQ(events, (std::vector<std::string>{"willClose", "closed"}));
}

TEST_F(GachaDialogTest, TheCollaborationBranch) {
    auto card = GachaResultDialog::open(m_core.session(), layer, 12, recorder(), true).lock();
    EXPECT_TRUE(showsText(card->panel(), "「おかんトルヴィ」獲得！"));
    // Takes the first card down by hand, without its closing animation, so that the second one
    // opens on an empty layer.
    card->panel().removeSelf();
    card->blocker().removeSelf();
    // For number 20 this branch has no rival to name: the card still opens, but its only texts may
    // be the heading and the OK label.
    auto none = GachaResultDialog::open(m_core.session(), layer, 20, recorder(), true).lock();
    for (const auto& t : dialog_test::textsOf(none->panel()))
        EXPECT_TRUE(t == "キャラガチャ" || t == "OK!") << t;
}

// The shine turns 60° a second at 30 and at 60 frames per second.
TEST(GachaShineTest, TurnsAtTheSameSpeedAtBothFrameRates) {
    for (const int fps : {30, 60}) {
        auto options = dialog_test::dialogOptions();
        options.fps = fps;
        // Each rate gets a runtime of its own, since the fixture is fixed at 30 fps. Content and
        // save are therefore set up again in each round.
        core_test::CoreRuntime core(options);
        model_test::loadContent();
        core.session().saveData().init();
        const engine::DisplayObject layer = engine::display::newGroup();
        auto card = GachaResultDialog::open(core.session(), layer, 5, {}, false).lock();
        const double start = card->shine().rotation();
        for (int i = 0; i < fps; ++i) core.rt().step();  // one second
        // Adding 360 before the modulo keeps the difference positive if the angle wraps: from 350
        // to 50 gives -300 + 360 = 60. An angle that keeps growing, 350 to 410, gives 420, which
        // is 60 as well.
        EXPECT_NEAR(std::fmod(card->shine().rotation() - start + 360, 360), 60, 1e-9) << fps;
        card->panel().removeSelf();
        card->blocker().removeSelf();
    }
}
