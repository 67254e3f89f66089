// The lives flow's dialogs: the out-of-lives screen (its heal button's guard and hand-over to the
// life-present offer, the back key during and after the pop-in), the life-present offer (the
// video-ready test, the banner, the close hook) and the debug dialog's limits.
#include <gtest/gtest.h>

#include <string>

#include "MenuTestSupport.hpp"
#include "Script/Scene/Dialog/DebugDialog.hpp"
#include "Script/Scene/Dialog/LifePresentDialog.hpp"
#include "Script/Scene/Dialog/RepairDialog.hpp"
#include "Script/Scene/Dialog/TutorialDialog.hpp"
#include "engine/backend/headless/RecordedAdsProvider.hpp"
#include "engine/backend/headless/RecordedAnalytics.hpp"

using dialog_test::showsText;
using menu_test::MenuFixture;

namespace {

// Opens each lives dialog in the fixture's layer and drives it by touches, back keys and counted
// frames, then reads back its state, the reported events and the save. The recorder collects the
// events a dialog reports, while the recorded ads and analytics stand in for the real services.
// Time moves only as frames are run, so a frame count decides whether a dialog is still opening,
// open or closing when the next input arrives.
class LivesDialogsTest : public MenuFixture {
protected:
    // Taps the middle of the object's bounds on the screen, so the tests need no coordinates. The
    // touch goes to a point and not to the object: anything lying above it there can take the tap.
    void tapObject(const engine::DisplayObject& o) {
        const auto box = o.contentBounds();
        tap((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
    }
    // Installs an ads provider that reports `prepared` videos. The reference is taken before the
    // move and stays good after it, because moving a unique_ptr leaves the object in place; it
    // ends when another provider is installed.
    engine::services::RecordedAdsProvider& provider(int prepared) {
        auto recorded = std::make_unique<engine::services::RecordedAdsProvider>();
        recorded->setPrepared(prepared);
        auto& ref = *recorded;
        rt().services().setAds(std::move(recorded));
        return ref;
    }
};

TEST_F(LivesDialogsTest, TheRepairScreenTakesTheBackKeyOnlyAfterItsPopIn) {
    auto d = RepairDialog::open(session(), layer, recorder()).lock();
    EXPECT_TRUE(showsText(d->panel(), "修理中"));
    EXPECT_TRUE(showsText(d->panel(), "おめぇさんのトルヴィは修理中じゃ。"));
    EXPECT_EQ(ranking.pages, std::vector<std::string>{"lifezero"});
    backKey();
    frames(ANIMATION_FRAMES - 1);
    // One frame before the end of the pop-in the state is still Opening, which shows that the back
    // key pressed at the start was dropped and not kept for later.
    EXPECT_EQ(d->state(), Dialog::State::Opening);
    frames(1);
    backKey();
    EXPECT_EQ(d->state(), Dialog::State::Closing);
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
    // The childLayer stays in the parent.
    EXPECT_TRUE(d->childLayer());
}

// The heal button does two things at one release: it closes this screen and opens the offer in
// childLayer. The screen stays visible while closing, so a second release can still arrive, and
// tapGuard() must already be false by then.
TEST_F(LivesDialogsTest, TwoQuickReleasesOfTheHealButtonOpenTheOfferOnce) {
    auto d = RepairDialog::open(session(), layer, recorder()).lock();
    frames(ANIMATION_FRAMES);
    EXPECT_TRUE(d->pulsing());
    tapObject(d->healButton());
    EXPECT_FALSE(d->pulsing());
    EXPECT_FALSE(d->tapGuard());
    EXPECT_EQ(d->state(), Dialog::State::Closing);
    EXPECT_EQ(panelsIn(d->childLayer()), 1);
    // The second tap comes during the closing animation; the panel count staying at 1 proves that
    // no second offer was stacked on the first.
    tapObject(d->healButton());
    EXPECT_EQ(panelsIn(d->childLayer()), 1);
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
    // The offer stays open in the childLayer, and holds the back key.
    EXPECT_EQ(panelsIn(d->childLayer()), 1);
    // The closed repair screen no longer takes this key: the offer does, and its panel is gone one
    // animation later.
    backKey();
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(panelsIn(d->childLayer()), 0);
}

TEST_F(LivesDialogsTest, TheHealButtonShrinksWhilePressedAndItsPulseBeats) {
    auto d = RepairDialog::open(session(), layer, recorder()).lock();
    // A frame lasts a thirtieth of a second, so 21 frames are 700 ms.
    frames(21);  // 700 ms: grown to 1.1 at the end of its first step
    EXPECT_NEAR(d->healButton().xScale(), 1.1, 1e-6);
    frames(ANIMATION_FRAMES);
    const auto box = d->healButton().contentBounds();
    touch(engine::TouchPhase::Began, (box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
    EXPECT_NEAR(d->healButton().xScale(), 0.9, 1e-6);
    // Cancelled ends the press without a release on the button. The scale is back at 1 with no
    // frame run in between, so it is set at once and not animated.
    touch(engine::TouchPhase::Cancelled, (box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
    EXPECT_NEAR(d->healButton().xScale(), 1, 1e-6);
}

TEST_F(LivesDialogsTest, TheOfferOpensTheVideoOnlyWhenOneIsReady) {
    // Zero prepared videos, set before the dialog opens, so the tap on the video button further
    // down meets the case where none is ready.
    provider(0);
    auto d = LifePresentDialog::open(session(), layer, recorder()).lock();
    EXPECT_EQ(ads.banners, std::vector<std::string>{"dialog_rectangle"});
    EXPECT_TRUE(showsText(d->panel(), LifePresentDialog::BALLOON_TEXT));
    EXPECT_TRUE(showsText(d->panel(), LifePresentDialog::BUTTON_LABEL));
    EXPECT_DOUBLE_EQ(d->panel().xScale(), 1);  // it only fades in
    EXPECT_DOUBLE_EQ(d->panel().alpha(), 0.5);
    backKey();  // nothing during the fade-in
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(d->state(), Dialog::State::Open);
    auto recorded = std::make_unique<engine::services::RecordedAnalytics>();
    // The recorder is installed after the dialog has opened and is read through a reference taken
    // before the move. It therefore holds only calls made from here on.
    const auto& analytics = *recorded;
    rt().services().setAnalytics(std::move(recorded));
    tapButton(d->videoButton());
    EXPECT_EQ(d->state(), Dialog::State::Open);
    // Searches for one matching call instead of comparing the whole list, so further analytics
    // calls made by the tap do not fail the test.
    bool notPrepared = false;
    for (const auto& call : analytics.calls())
        if (call.value("action", "") == "Not Prepared" && call.value("label", "") == "ad_life") notPrepared = true;
    EXPECT_TRUE(notPrepared);
    // The video dialog closes the offer through the hook after a life video.
    EXPECT_TRUE(session().hooks().lifePresentDialogClose.call());
    EXPECT_EQ(d->state(), Dialog::State::Closing);
    // The listener hears twice of a close: "willClose" as soon as it begins, together with hiding
    // the banner, and "closed" once the animation has ended.
    EXPECT_EQ(events, std::vector<std::string>{"willClose"});
    EXPECT_EQ(ads.hides, 1);
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(events, (std::vector<std::string>{"willClose", "closed"}));
    // The hook must be empty after the close, or a later call would still reach for a dialog that
    // is gone.
    EXPECT_FALSE(session().hooks().lifePresentDialogClose.isSet());
}

TEST_F(LivesDialogsTest, TheDebugDialogWithoutTheSwitchShowsOnlyItsPanelAndClose) {
    auto d = DebugDialog::open(session(), layer, recorder(), false).lock();
    EXPECT_TRUE(d->buttons().empty());
    // The one control left is the close, and the back key below still works with it.
    EXPECT_EQ(d->controls().size(), 1u);
    frames(ANIMATION_FRAMES);
    backKey();
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
}

TEST_F(LivesDialogsTest, TheDebugDialogOpensTheBigGemLotteryOverItself) {
    auto d = DebugDialog::open(session(), layer, recorder(), true).lock();
    frames(ANIMATION_FRAMES);
    ASSERT_TRUE(d->lotteryButton());
    // The lottery is built only on the tap; before it childLayer is empty.
    EXPECT_EQ(d->childLayer().numChildren(), 0u);
    tapObject(d->lotteryButton()->group);
    frames(ANIMATION_FRAMES);
    EXPECT_GT(d->childLayer().numChildren(), 0u);
    backKey();  // the lottery's
    frames(ANIMATION_FRAMES * 2);
    // The key went to the lottery on top. The debug dialog neither changed state nor reported
    // anything to its listener.
    EXPECT_EQ(d->state(), Dialog::State::Open);
    EXPECT_TRUE(events.empty());
}

// The methods are called directly, so neither the pop-in nor the button positions matter. Gems
// move by 30: 40 becomes 10, then 10 - 30 would be -20 and is held at 0, and adding gives 30. The
// level goes from 119 to 120 and stays there on the second step up.
TEST_F(LivesDialogsTest, TheDebugDialogKeepsGemsAtZeroAndTheLevelBetweenOneAnd120) {
    auto d = DebugDialog::open(session(), layer, recorder(), true).lock();
    ASSERT_EQ(d->buttons().size(), 6u);
    EXPECT_TRUE(showsText(d->panel(), "でか玉30個マイナス"));
    save().setLotGemNum(40);
    d->removeGems();
    EXPECT_EQ(save().getLotGemNum(), 10);
    d->removeGems();
    EXPECT_EQ(save().getLotGemNum(), 0);
    d->addGems();
    EXPECT_EQ(save().getLotGemNum(), 30);
    save().setLevel(1);
    d->levelDown();
    EXPECT_EQ(save().getLevel(), 1);
    save().setLevel(119);
    d->levelUp();
    d->levelUp();
    EXPECT_EQ(save().getLevel(), 120);
    ASSERT_TRUE(save().waitForSaves());
}

TEST_F(LivesDialogsTest, TheDebugDialogsLifeButtons) {
    save().setLife(3);
    save().setLifeTime(static_cast<double>(m_core.now() - 100));
    // The menu is opened first because the dialog's life buttons act on its hearts as well as on
    // the save.
    auto menu = MainMenu::open(session(), layer).lock();
    auto d = DebugDialog::open(session(), menu->debugDialogLayer() ? menu->debugDialogLayer() : layer, recorder(), true).lock();
    d->recoverLives();
    EXPECT_EQ(save().getLife(), 7);
    // A life time of 0 goes with full lives: no refill is being timed any more.
    EXPECT_EQ(save().getLifeTime(), 0);
    EXPECT_EQ(menu->topBar().heartCount(), 7);
    // At 7, 1 and 0 lives "one life less" changes nothing and saves nothing.
    for (int lives : {7, 1, 0}) {
        // Lets earlier saves finish before the file is read. Otherwise one of them could land
        // between the two reads and look like a write by loseLife().
        ASSERT_TRUE(save().waitForSaves());
        save().setLife(lives);
        const auto file = save().documentsDir() / std::string(SaveData::MAIN_FILE);
        const auto before = core_test::readFile(file);
        d->loseLife();
        EXPECT_EQ(save().getLife(), lives);
        ASSERT_TRUE(save().waitForSaves());
        EXPECT_EQ(core_test::readFile(file), before) << lives;
    }
    // 4 is neither full nor one of the refused low values, so here a life really goes.
    save().setLife(4);
    d->loseLife();
    EXPECT_EQ(save().getLife(), 3);
    EXPECT_EQ(menu->topBar().heartCount(), 7);  // the hearts are not redrawn
}

TEST_F(LivesDialogsTest, TheTutorialsButtonsAppear400MsAfterEachPage) {
    auto d = TutorialDialog::open(session(), layer, recorder()).lock();
    EXPECT_EQ(d->page(), 1);
    EXPECT_TRUE(showsText(d->panel(), "ザンドルの世界へようこそ!!"));
    // 11 frames are about 367 ms, still short of the 400 ms; the twelfth reaches them.
    frames(11);
    EXPECT_FALSE(d->nextButton());
    frames(1);
    ASSERT_TRUE(d->nextButton());
    frames(ANIMATION_FRAMES);
    tapButton(d->nextButton());
    EXPECT_EQ(d->page(), 2);
    // Page 2 makes the blocker fully transparent, leaving the menu visible behind the copied PLAY
    // button; page 3 darkens it again to 0.58.
    EXPECT_DOUBLE_EQ(d->blocker().alpha(), 0);
    ASSERT_TRUE(d->playCopy());
    // The PLAY copy stands where the menu's PLAY does.
    const auto box = d->playCopy()->group.contentBounds();
    EXPECT_NEAR((box.xMin + box.xMax) / 2, rt().screen().contentWidth / 2 + 230, 1);
    EXPECT_NEAR((box.yMin + box.yMax) / 2, rt().screen().contentHeight / 2 + 160, 1);
    // Each page starts its own 400 ms wait, so the button of page 1 must not be left over on page
    // 2.
    EXPECT_FALSE(d->nextButton());
    frames(12);
    tapButton(d->nextButton());
    EXPECT_EQ(d->page(), 3);
    EXPECT_DOUBLE_EQ(d->blocker().alpha(), 0.58);
    // The back key does nothing to the tutorial: it has no close control.
    backKey();
    EXPECT_EQ(d->state(), Dialog::State::Open);
}

}  // namespace
