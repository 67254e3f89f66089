// The main menu hub: what open builds from the save, the lives display and its clock, the race
// start through the run action (the heart's flight, the race scene) and without a life (the
// out-of-lives screen), the back key, the tutorial's first race and the module functions' tokens.
#include <gtest/gtest.h>

#include <string>

#include "MenuTestSupport.hpp"
#include "Script/Data/GameData.hpp"
#include "Script/Scene/Dialog/DebugDialog.hpp"
#include "Script/Scene/Dialog/LifePresentDialog.hpp"
#include "Script/Scene/Dialog/RepairDialog.hpp"
#include "Script/Scene/Dialog/TutorialDialog.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "engine/backend/headless/RecordedAdsProvider.hpp"

using dialog_test::showsText;
using menu_test::MenuFixture;

namespace {

// Builds a real main menu from values put into the save first, then acts on it by touches, the
// back key and the MainMenu module functions. Those functions take only the session and find the
// menu through its hooks, so the order in which menus are opened and released matters. Results are
// read from the menu's parts (top bar, centre, boost, level panel), the save, the scene name and
// the recorded ads and ranking calls. Animations and clocks advance only with the frames a test
// runs.
class MainMenuTest : public MenuFixture {
protected:
    // Gives the image name behind a display object, or an empty string when the handle has no
    // node, so a missing picture fails the comparison instead of crashing the test.
    std::string imageOf(const engine::DisplayObject& o) { return o.node() ? o.node()->imageName : std::string(); }

    // The dialog of type D opened last in `g`, found through its panel (dialogs own themselves).
    int dialogsIn(const engine::DisplayObject& g) { return panelsIn(g); }
};

// Hearts stand 50 apart starting at x 165, so the third is at 165 + 2 * 50 = 265. With stage index
// 8 the first heart carries the selvan picture, while the last one is plain.
TEST_F(MainMenuTest, OpenDrawsOneHeartPerLifeShowingTheNextRacesStageTypes) {
    save().setStageIndex(8);
    save().setLife(3);
    auto menu = openMenu();
    const auto& bar = menu->topBar();
    EXPECT_EQ(bar.heartCount(), 3);
    EXPECT_EQ(imageOf(bar.firstHeart()), "images/button_heart_selvan.png");
    EXPECT_EQ(imageOf(bar.lastHeart()), "images/button_heart.png");
    EXPECT_DOUBLE_EQ(bar.lastHeart().x(), 265);
    EXPECT_FALSE(bar.noLivesButton());
    // The bar slides in to y 58; its hearts then stand at y 60 of the screen.
    frames(ANIMATION_FRAMES);
    // The heart's own y is relative to the bar. localToContent turns it into a screen position,
    // which is right only after the slide-in has ended.
    EXPECT_NEAR(bar.firstHeart().localToContent(0, 0).y, 60, 0.5);
}

// Opening the menu also writes to the save: the cleared flag is taken back and rival number 900
// becomes 865. The pictures and texts must come from the corrected number, which has question
// marks in place of a score.
TEST_F(MainMenuTest, OpenResetsTheStageClearedFlagAndReadsARivalPastTheEndAs865) {
    save().setIsBossClear(true);
    save().setChallengeNo(900);
    auto menu = openMenu();
    EXPECT_FALSE(save().getIsBossClear());
    EXPECT_EQ(save().getChallengeNo(), 865);
    EXPECT_EQ(imageOf(menu->centre().rivalPicture()), "images/rival/rival289.png");
    EXPECT_TRUE(showsText(menu->centre().group(), "佐藤 ??,???,???点"));
    EXPECT_TRUE(showsText(menu->centre().group(), "東京都"));
    EXPECT_EQ(ranking.pages, std::vector<std::string>{"mainmenu"});
}

TEST_F(MainMenuTest, WithoutLivesTheNoLivesButtonPulsesAndTheTimerBoxStandsAt225) {
    save().setLife(0);
    // 100 s of the 600 s a life takes have passed, so 500 s remain, shown as 8:20.
    save().setLifeTime(static_cast<double>(m_core.now() - 100));
    auto menu = openMenu();
    const auto& bar = menu->topBar();
    EXPECT_EQ(bar.heartCount(), 0);
    ASSERT_TRUE(bar.timerBox());
    EXPECT_DOUBLE_EQ(bar.timerBox().x(), 225);
    EXPECT_EQ(bar.timerText().text(), "+1 8:20");
    ASSERT_TRUE(bar.noLivesButton());
    frames(21);  // 700 ms: grown to 0.46
    EXPECT_NEAR(bar.noLivesButton().xScale(), 0.46, 1e-6);
    // 21 + 30 = 51 frames, or 1700 ms: the pulse has shrunk back to its starting scale of 0.4.
    frames(30);  // 1700 ms
    EXPECT_NEAR(bar.noLivesButton().xScale(), 0.4, 1e-6);
}

TEST_F(MainMenuTest, TheNoLivesButtonOpensTheOfferOnceUntilItsLockOpensAgain) {
    save().setLife(0);
    auto menu = openMenu();
    frames(ANIMATION_FRAMES);
    // The position is measured once, before the first tap, so that the second tap hits the very
    // same point after the offer has opened.
    const auto box = menu->topBar().noLivesButton().contentBounds();
    const double x = (box.xMin + box.xMax) / 2, y = (box.yMin + box.yMax) / 2;
    tap(x, y);
    EXPECT_EQ(dialogsIn(menu->offerLayer()), 1);
    // False means the lock is shut: the button opens no further offer.
    EXPECT_FALSE(menu->topBar().offerLock());
    tap(x, y);  // the offer's blocker covers the button now; even so the lock holds
    EXPECT_EQ(dialogsIn(menu->offerLayer()), 1);
    // movieAdHide() removes the button.
    MainMenu::movieAdHide(session());
    EXPECT_FALSE(menu->topBar().noLivesButton());
}

TEST_F(MainMenuTest, SixLivesAndTheClockAddingTheSeventh) {
    save().setLife(6);
    // 599 of the 600 s have passed, so the seventh life is about one second away.
    save().setLifeTime(static_cast<double>(m_core.now() - 599));
    // The lives clock has to run, or no tick would ever add the life and tell the top bar about
    // it.
    session().lives().start();
    auto menu = openMenu();
    const auto& bar = menu->topBar();
    EXPECT_EQ(bar.heartCount(), 6);
    // The sixth heart stands at 165 + 5 * 50 = 415, and the timer box 110 to the right of the last
    // heart.
    EXPECT_DOUBLE_EQ(bar.timerBox().x(), 415 + 110);
    EXPECT_TRUE(bar.listensToLifeTimer());
    // 45 frames are 1.5 s, enough for the missing second and the tick that notices it.
    frames(45);  // the next ticks bring the seventh life
    EXPECT_EQ(save().getLife(), 7);
    EXPECT_EQ(bar.heartCount(), 7);
    EXPECT_EQ(bar.timerText().text(), "Ready!");
    // With full lives there is nothing left to count, so the bar drops its listener; one kept on
    // would go on changing a timer box that is leaving the screen.
    EXPECT_FALSE(bar.listensToLifeTimer());
    // Half a second later the box has slid out above the screen and faded, and the new heart has
    // settled at its normal scale.
    frames(15);
    EXPECT_NEAR(bar.timerBox().y(), -50, 1e-6);
    EXPECT_NEAR(bar.timerBox().alpha(), 0, 1e-6);
    EXPECT_NEAR(bar.lastHeart().xScale(), 0.25, 1e-6);
}

TEST_F(MainMenuTest, TheRunActionFliesTheFirstHeartAndThenEntersTheRace) {
    save().setLife(2);
    save().setChallengeNo(12);
    auto menu = openMenu();
    frames(ANIMATION_FRAMES);
    // A different type is set beforehand to show that the argument of runAction() replaces it.
    session().gameData().stageType = "selvan";
    EXPECT_TRUE(MainMenu::runAction(session(), std::string("nomal")));
    EXPECT_TRUE(menu->raceStarted());
    EXPECT_EQ(session().gameData().stageType, "nomal");
    // The settings button is switched off as soon as the race is started, before the heart has
    // arrived.
    EXPECT_FALSE(menu->levelPanel().settingsButton()->isEnabled());
    // Every touch is blocked during the flight; the back key does nothing.
    ads.interstitials.clear();
    // The key is reported as handled but shows no interstitial, which is what it would do in an
    // idle menu.
    EXPECT_TRUE(backKey());
    EXPECT_TRUE(ads.interstitials.empty());
    // After 15 frames, 500 ms, the heart is at its target: the middle of the screen across and 58
    // below the middle.
    frames(15);
    const auto& screen = rt().screen();
    EXPECT_NEAR(menu->topBar().firstHeart().x(), screen.contentWidth / 2, 1e-6);
    EXPECT_NEAR(menu->topBar().firstHeart().localToContent(0, 0).y, screen.contentHeight / 2 + 58, 0.5);
    // A second call during the flight changes nothing more.
    EXPECT_TRUE(MainMenu::runAction(session()));
    EXPECT_EQ(session().gameData().stageType, "nomal");
    EXPECT_NE(scene(), Game::SCENE_NAME);
    // 15 + 31 = 46 frames, a little over 1.5 s from the start. The scene changes only after the
    // heart has rested at its target.
    frames(31);
    EXPECT_EQ(scene(), Game::SCENE_NAME);
    // One read although runAction() was called twice: the second call did not start the race
    // again.
    EXPECT_EQ(ranking.nameReads, 1);
    EXPECT_EQ(save().getLife(), 2);  // the race takes the life
}

TEST_F(MainMenuTest, WithoutALifeTheRunActionOpensTheOutOfLivesScreenAndItsCloseStartsTheTitleMusic) {
    save().setLife(0);
    auto menu = openMenu();
    frames(ANIMATION_FRAMES);
    // True means that a menu took the call, not that a race began; without a life it opens the
    // out-of-lives screen instead. Once no menu is left the same call gives false.
    EXPECT_TRUE(MainMenu::runAction(session(), std::string("nomal")));
    EXPECT_FALSE(menu->raceStarted());
    EXPECT_EQ(dialogsIn(menu->dialogLayer()), 1);
    EXPECT_EQ(ranking.pages.back(), "lifezero");
    frames(ANIMATION_FRAMES);
    EXPECT_TRUE(backKey());  // the screen's close action
    frames(ANIMATION_FRAMES + 1);
    EXPECT_EQ(dialogsIn(menu->dialogLayer()), 0);
    // Closing the screen runs the menu's listener, which switches the music to track 1.
    EXPECT_EQ(session().audio().getCurentBGMTrack(), 1);
    // The back key is the menu's again.
    EXPECT_TRUE(backKey());
    // A single entry: the earlier key press closed the screen and did not also reach the menu
    // below it.
    EXPECT_EQ(ads.interstitials, std::vector<std::string>{"exchanger"});
}

TEST_F(MainMenuTest, TheBackKeyReturnsToTheMenuWhenTheLifeOfferCloses) {
    save().setLife(0);
    auto menu = openMenu();
    EXPECT_TRUE(backKey());
    EXPECT_EQ(ads.interstitials.size(), 1u);
    // Opened directly and with an empty listener, so the key's way back to the menu cannot depend
    // on anything done in a close callback.
    auto offer = LifePresentDialog::open(session(), menu->offerLayer(), {}).lock();
    frames(ANIMATION_FRAMES);
    EXPECT_TRUE(backKey());  // closes the offer
    EXPECT_EQ(ads.interstitials.size(), 1u);
    frames(ANIMATION_FRAMES + 1);
    // The handle locked above keeps the dialog alive, so its final state can be read after it has
    // left the screen.
    EXPECT_EQ(offer->state(), Dialog::State::Closed);
    EXPECT_TRUE(backKey());
    EXPECT_EQ(ads.interstitials.size(), 2u);
}

TEST_F(MainMenuTest, TheBackKeyReturnsToTheMenuWhenTheBoostVideoCloses) {
    auto recorded = std::make_unique<engine::services::RecordedAdsProvider>();
    // One prepared video makes the boost button open the video dialog instead of only telling the
    // player that there is none.
    recorded->setPrepared(1);
    rt().services().setAds(std::move(recorded));
    auto menu = openMenu();
    frames(ANIMATION_FRAMES);
    tapButton(menu->boost().button());
    EXPECT_EQ(dialogsIn(menu->dialogLayer()), 1);  // the video dialog
    frames(ANIMATION_FRAMES);
    // Clears what the menu may have recorded so far, so that the checks below count only the key
    // presses that follow.
    ads.interstitials.clear();
    EXPECT_TRUE(backKey());  // closes the video
    EXPECT_TRUE(ads.interstitials.empty());
    frames(ANIMATION_FRAMES + 1);
    EXPECT_EQ(dialogsIn(menu->dialogLayer()), 0);
    EXPECT_TRUE(backKey());
    EXPECT_EQ(ads.interstitials, std::vector<std::string>{"exchanger"});
}

TEST_F(MainMenuTest, ANewPlayerMeetsTheTutorialWhoseEndStartsTheFirstRace) {
    save().setTutorialA(false);
    save().setExp(0);
    // Day 0 is no day of a month, so it never equals today and the notice page counts as due. The
    // tutorial must win over it, and the stored day must stay untouched.
    save().setDayNoticeOpen(0);  // the notice page would be due too
    auto menu = openMenu();
    EXPECT_TRUE(menu->noticeFlag());
    EXPECT_EQ(dialogsIn(menu->dialogLayer()), 1);
    EXPECT_EQ(save().getDayNoticeOpen(), 0);  // the notice page did not open
    // The back key over the tutorial does what the menu's does.
    EXPECT_TRUE(backKey());
    EXPECT_EQ(ads.interstitials.size(), 1u);

    // Find the tutorial through the handle the hook cannot give: tap its buttons where they are.
    const auto tapNamed = [&](const char* name) {
        // Depth-first search by node name that gives an empty object when nothing matches. It is a
        // std::function captured by reference because a lambda cannot name itself in its own body.
        std::function<engine::DisplayObject(engine::DisplayObject)> find = [&](engine::DisplayObject o) {
            if (o.node() && o.node()->name == name) return o;
            for (std::size_t i = 0; i < o.numChildren(); ++i)
                if (auto f = find(o.child(i))) return f;
            return engine::DisplayObject();
        };
        const auto button = find(menu->dialogLayer());
        // A failed ASSERT leaves only this lambda, not the test, so the steps after it would still
        // run; the name in the message tells which button was not found.
        ASSERT_TRUE(button) << name;
        const auto box = button.contentBounds();
        tap((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
    };
    frames(ANIMATION_FRAMES);
    tapNamed("tutorialNext");
    // 13 frames are about 433 ms, just past the 400 ms after which a new page gets its button.
    frames(13);
    tapNamed("tutorialNext");
    frames(13);
    tapNamed("tutorialNext");
    // The last tap does not mark the tutorial as done at once; that comes 300 ms later, together
    // with the start of the race.
    EXPECT_FALSE(save().getTutorialA());
    frames(9);  // 300 ms
    EXPECT_TRUE(save().getTutorialA());
    ASSERT_TRUE(save().waitForSaves());
    // Reads the file itself, since the getter above proves only the value in memory. The wait
    // before it makes sure the write has ended.
    const auto saved = nlohmann::json::parse(*core_test::readFile(save().documentsDir() / std::string(SaveData::MAIN_FILE)));
    EXPECT_EQ(saved["main"]["help_no_a"], 1);
    EXPECT_TRUE(menu->raceStarted());
    EXPECT_EQ(session().gameData().stageType, "normal");
    // 9 + 7 = 16 frames, about 533 ms after the last tap and so past the closing animation. The
    // race had already started at 300 ms, while the dialog was still closing.
    frames(7);
    EXPECT_FALSE(menu->noticeFlag());  // "closed" came at 500 ms
    frames(FLIGHT_FRAMES);
    EXPECT_EQ(scene(), Game::SCENE_NAME);
}

TEST_F(MainMenuTest, TheNoticePageOpensOnceADayAndTheReviewPromptOnItsDay) {
    const int day = rt().wallClock().local().day;
    // Picks a day that is certainly not today: 2 on the first of the month, 1 on every other day.
    save().setDayNoticeOpen(day == 1 ? 2 : 1);
    {
        auto menu = openMenu();
        EXPECT_TRUE(menu->noticeFlag());
        EXPECT_EQ(save().getDayNoticeOpen(), day);
    }
    // Each menu gets a fresh layer, so parts of the previous one can neither cover it nor keep
    // running under it.
    layer.removeSelf();
    layer = engine::display::newGroup();
    save().setLevel(7);
    // Makes day plus type divisible by 7, whatever day the test runs on. On the 10th, 10 % 7 = 3
    // gives type 4 and a sum of 14; on the 14th the outer % 7 turns 7 into 0.
    save().setEvalutionType((7 - day % 7) % 7);
    auto menu = openMenu();
    EXPECT_TRUE(menu->noticeFlag());  // the review prompt's turn
    // With the review marked as given and today's notice already shown, nothing is due, so the
    // flag stays down.
    save().setEvalution(true);
    layer.removeSelf();
    layer = engine::display::newGroup();
    EXPECT_FALSE(openMenu()->noticeFlag());
}

TEST_F(MainMenuTest, ModuleFunctionsActOnTheMenuBuiltLastAndDoNothingOnceItIsGone) {
    save().setLife(3);
    save().setLotGemNum(40);
    auto first = openMenu();
    // Keeps a handle on the first layer, because `layer` is about to point to a new group and the
    // first menu must be removed later.
    const engine::DisplayObject firstLayer = layer;
    layer = engine::display::newGroup();
    auto second = openMenu();
    save().setLotGemNum(70);
    MainMenu::updateDekatama(session());
    EXPECT_EQ(second->levelPanel().gemText().text(), "でか玉:70");
    // The first menu keeps its old text: opening the second one took over the hook.
    EXPECT_EQ(first->levelPanel().gemText().text(), "でか玉:40");
    // The first menu going does not empty the slots the second one filled.
    std::weak_ptr<MainMenu::Menu> weakFirst = first;
    // Both steps are needed to free the menu: the test gives up its own pointer and the layer that
    // shows it is removed. The weak pointer then tells whether anything else still holds it.
    first.reset();
    firstLayer.removeSelf();
    frames(1);
    EXPECT_TRUE(weakFirst.expired());
    EXPECT_TRUE(session().hooks().mainMenuUpdateDekatama.isSet());

    std::weak_ptr<MainMenu::Menu> weakSecond = second;
    second.reset();
    layer.removeSelf();
    frames(1);
    EXPECT_TRUE(weakSecond.expired());
    // With no menu left the functions must find empty hooks and return quietly: no race starts, no
    // life is added, and the back key is reported as not handled.
    EXPECT_FALSE(MainMenu::runAction(session()));
    MainMenu::addLifeAndToast(session());
    EXPECT_EQ(save().getLife(), 3);
    EXPECT_FALSE(session().hooks().mainMenuSetBoostDescription.isSet());
    EXPECT_FALSE(backKey());
}

TEST_F(MainMenuTest, AddLifeAndToastRefillsEveryLifeAndDrawsTheMissingHearts) {
    save().setLife(2);
    // A refill is under way when the call comes; filling every life must also end it, hence the 0
    // checked below.
    save().setLifeTime(static_cast<double>(m_core.now() - 10));
    auto menu = openMenu();
    MainMenu::addLifeAndToast(session());
    EXPECT_EQ(save().getLife(), 7);
    EXPECT_EQ(save().getLifeTime(), 0);
    EXPECT_EQ(menu->topBar().heartCount(), 7);
    EXPECT_DOUBLE_EQ(menu->topBar().lastHeart().x(), 165 + 6 * 50);
}

TEST_F(MainMenuTest, TheBonusBubbleIsReplacedOnlyWhileBonusLivesAreHeld) {
    save().setBonusLife(2);
    auto menu = openMenu();
    // A handle on the present bubble, kept to tell apart a bubble left alone and one that was
    // replaced.
    const engine::DisplayObject bubble = menu->topBar().bubble();
    EXPECT_TRUE(showsText(bubble, "+2"));
    save().setBonusLife(0);
    MainMenu::showPlusLife(session());
    // With no bonus lives the function leaves everything as it is, so the old bubble stays up and
    // is not removed.
    EXPECT_EQ(menu->topBar().bubble(), bubble);
    save().setBonusLife(3);
    MainMenu::showPlusLife(session());
    // A handle to a removed object reads as false, which shows that the old bubble was taken away
    // and not just covered by the new one.
    EXPECT_FALSE(bubble);
    EXPECT_TRUE(showsText(menu->topBar().bubble(), "+3"));
}

TEST_F(MainMenuTest, TheOptionButtonsBadgesFollowTheTicketsAndRecords) {
    save().setGachaTicketNum(2);
    auto menu = openMenu();
    EXPECT_EQ(menu->centre().ticketBadge().alpha(), 1);
    EXPECT_EQ(menu->centre().ticketCount().text(), "2");
    EXPECT_EQ(menu->centre().recordBadge().alpha(), 0);
    save().setGachaTicketNum(0);
    save().setFlgNankyoku(true);
    // The badges are drawn from the save when the menu opens. After that a changed save shows only
    // once the matching module function is called.
    MainMenu::updateGachaAble(session());
    MainMenu::showRecordNewIcon(session());
    EXPECT_EQ(menu->centre().ticketBadge().alpha(), 0);
    EXPECT_EQ(menu->centre().ticketCount().text(), "0");
    EXPECT_EQ(menu->centre().recordBadge().alpha(), 1);
}

TEST_F(MainMenuTest, TheRiderButtonFollowsTheCurrentRider) {
    save().setTolviCurrentNo(0);
    auto menu = openMenu();
    // Rider number 0 is replaced by 1 on opening, in the save as well as on the button.
    EXPECT_EQ(save().getTolviCurrentNo(), 1);
    EXPECT_EQ(imageOf(menu->centre().riderPicture()), "images/player1.png");
    EXPECT_DOUBLE_EQ(menu->centre().riderButton()->group.xScale(), 1.1);
    // Numbers above 1000 stand for rivals: 1005 shows rival picture 5. Its button is drawn at
    // 0.55, half the scale used for player 1.
    save().setTolviCurrentNo(1005);
    save().setTolviHaveNo(1005, 1);
    MainMenu::updateTolvi(session());
    EXPECT_EQ(imageOf(menu->centre().riderPicture()), "images/rival/rival5.png");
    EXPECT_DOUBLE_EQ(menu->centre().riderButton()->group.xScale(), 0.55);
    EXPECT_EQ(menu->centre().riderLevel().text(), "Lv1");
}

TEST_F(MainMenuTest, TheBoostTextRefreshesEveryMinuteWhileABoostRuns) {
    save().setBoostRatio(3);
    save().setBoostTime();
    auto menu = openMenu();
    EXPECT_EQ(menu->boost().text().text(), "経験値3倍！ あと60分");
    EXPECT_TRUE(menu->boost().refreshPending());
    // 30 frames a second for 60 seconds: exactly one refresh, from 60 to 59 minutes.
    frames(30 * 60);
    EXPECT_EQ(menu->boost().text().text(), "経験値3倍！ あと59分");
    // A call between two refreshes works the text out anew from the time left, so it must not
    // count a minute twice.
    MainMenu::SetBoostDescription(session());
    EXPECT_EQ(menu->boost().text().text(), "経験値3倍！ あと59分");
}

TEST_F(MainMenuTest, TheBoostButtonWithoutAVideoTellsThePlayer) {
    auto recorded = std::make_unique<engine::services::RecordedAdsProvider>();
    recorded->setPrepared(0);
    rt().services().setAds(std::move(recorded));
    auto menu = openMenu();
    EXPECT_EQ(menu->boost().text().text(), "視察して経験値アップ！");
    // Without a running boost there is no time to count down, so no refresh may be waiting.
    EXPECT_FALSE(menu->boost().refreshPending());
    frames(ANIMATION_FRAMES);
    tapButton(menu->boost().button());
    EXPECT_EQ(dialogsIn(menu->dialogLayer()), 0);
}

TEST_F(MainMenuTest, EveryTipStaysInsideItsBox) {
    // Runs one round past the last tip on purpose: the extra round, i equal to TIP_COUNT, measures
    // the boost hint, which has to fit the same box.
    for (int i = 0; i <= MainMenu::TIP_COUNT; ++i) {
        const std::string text = i < MainMenu::TIP_COUNT ? MainMenu::tip(i, 864) : std::string(MainMenu::boostHint());
        const engine::DisplayObject t = engine::display::newText(layer, text, 0, 0, DrawUtility::fontName(),
                                                                 MainMenu::TipPanel::FONT_SIZE,
                                                                 MainMenu::TipPanel::BOX_WIDTH, engine::display::Node::Align::Left);
        EXPECT_LE(t.width(), MainMenu::TipPanel::BOX_WIDTH) << i;
        EXPECT_LE(t.height(), MainMenu::TipPanel::BOX_HEIGHT) << i;
        // Taller than one font size means that the text was really laid out; an empty or failed
        // text would pass the two upper limits unnoticed.
        EXPECT_GT(t.height(), MainMenu::TipPanel::FONT_SIZE) << i;
        t.removeSelf();
    }
    auto menu = openMenu();
    // The loop measures texts on their own. This part checks the tip as the menu places it, with
    // half a unit allowed for rounding.
    const auto box = menu->tips().box();
    const auto b = menu->tips().tip().contentBounds();
    EXPECT_GE(b.xMin, box.xMin - 0.5);
    EXPECT_LE(b.xMax, box.xMax + 0.5);
    EXPECT_GE(b.yMin, box.yMin - 0.5);
    EXPECT_LE(b.yMax, box.yMax + 0.5);
}

TEST_F(MainMenuTest, TheDebugButtonExistsOnlyInADebugBuild) {
    auto menu = openMenu();
    // Without the debug mode the button is never made, and its empty handle reads as false.
    EXPECT_EQ(static_cast<bool>(menu->debugButton()), SystemUtility::DEBUG_MODE);
}

}  // namespace
