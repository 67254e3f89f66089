// The title scene headless, with a fixed clock and seed: its riders' schedule and replacements,
// the bonus-time hours, the daily login bonus, the data-import button, the start button and the
// back key over its notices.
#include "Script/Scene/Title/TitleScene.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Script/Data/GameConst.hpp"
#include "Script/Scene/Dialog/BonustimeDialog.hpp"
#include "Script/Scene/MainMenu/MainMenu.hpp"
#include "Script/Scene/RunAction.hpp"
#include "TitleTestSupport.hpp"
#include "engine/backend/desktop/DesktopAdsProvider.hpp"

using title_test::TitleRun;
using title_test::named;
using title_test::showsImage;
using title_test::showsText;

namespace {

// Today's bonus already taken, so no login-bonus notice stands over the title.
void bonusTaken(TitleRun& run) { run.save().setFQLoginBonus(run.rt().wallClock().local().day); }

TEST(TitleScene, ShowsTheLogoStartVersionAndGameServiceButtonOverTheCourse) {
    TitleRun run;
    bonusTaken(run);
    run.go(Title::SCENE_NAME);
    ASSERT_NE(run.title(), nullptr);
    const engine::DisplayObject title = run.title()->titleGroup();
    EXPECT_TRUE(showsImage(title, "images/title_logo.jpg"));
    EXPECT_TRUE(showsText(title, "start"));
    EXPECT_TRUE(showsText(title, "ver 3.9.40"));
    EXPECT_TRUE(showsImage(title, "images/google80x80.png"));  // Android
    EXPECT_FALSE(showsText(title, "debug mode"));
    // The course and its layers below the title group.
    const auto& stage = run.title()->stage();
    // The stage pointer must exist before its layers are read, hence the assertion that stops the
    // test here.
    ASSERT_NE(stage.course(), nullptr);
    EXPECT_GT(stage.world()->courseLayer.numChildren(), 0u);
    // The world starts away from its resting height, so the position is compared only after the
    // easing has had 600 ms.
    run.ms(600);
    EXPECT_DOUBLE_EQ(stage.world()->group.y(), TitleStage::WORLD_Y) << "the world has eased in";

    TitleRun ios("2026-12-26T13:00:00+09:00", engine::Platform::IOS);
    bonusTaken(ios);
    ios.go(Title::SCENE_NAME);
    EXPECT_TRUE(showsImage(ios.title()->titleGroup(), "images/gamecenter80x80.png"));
}

TEST(TitleScene, RidersComeOnTheirScheduleAndEachCrashIsReplaced) {
    TitleRun run;
    bonusTaken(run);
    run.go(Title::SCENE_NAME);
    const TitleStage& stage = run.title()->stage();
    // Frames are counted from here, when the scene has just been entered, so the expected schedule
    // doesn't depend on how many frames came before.
    const long long shown = run.rt().frameCount();
    std::vector<long long> made, crashed;
    for (int f = 0; f < run.framesFor(40000); ++f) {
        // Both counters are read before the step and compared after it. The loops record one entry
        // for each increase, so two riders made in the same frame give two entries.
        const int m = stage.ridersMade(), c = stage.crashes();
        run.rt().step();
        for (int i = m; i < stage.ridersMade(); ++i) made.push_back(run.rt().frameCount() - shown);
        for (int i = c; i < stage.crashes(); ++i) crashed.push_back(run.rt().frameCount() - shown);
    }
    // The schedule: 1000 ms after "did", then every 3000 ms five times.
    const std::vector<long long> schedule = {60, 180, 360, 540, 720, 900};
    // A multiset keeps riders that share a frame as separate entries, and each match erases just
    // one of them. What is left after the schedule must be replacements.
    std::multiset<long long> rest(made.begin(), made.end());
    for (long long at : schedule) {
        // lower_bound with the check after it allows one frame either way: for 180, a rider at
        // 179, 180 or 181 matches.
        auto it = rest.lower_bound(at - 1);
        ASSERT_TRUE(it != rest.end() && *it <= at + 1) << "a rider at frame " << at;
        rest.erase(it);
    }
    // Every other rider replaces a crash, 3000 ms after it.
    ASSERT_FALSE(crashed.empty()) << "riders crash on the title course";
    std::multiset<long long> replacements;
    // At 60 frames a second 3000 ms is 180 frames, so a crash at frame 100 is due a new rider at
    // frame 280.
    for (long long c : crashed) replacements.insert(c + 180);
    for (long long at : rest) {
        auto it = replacements.lower_bound(at - 1);
        ASSERT_TRUE(it != replacements.end() && *it <= at + 1) << "a rider at frame " << at << " replaces no crash";
        replacements.erase(it);
    }
    // A crash near the end may leave a replacement due after the run has stopped. Only those may
    // remain; one due earlier means a rider never came.
    for (long long due : replacements) EXPECT_GT(due, run.framesFor(40000) - 2) << "a crash was never replaced";
}

struct BonusHourCase {
    const char* clock;
    int lives;
    bool notice;
    int livesAfter;
};

TEST(TitleScene, BonusHoursOpenTheNoticeAndRefillTheLives) {
    // The rows fix the edges of the hours: 12:00 and 12:59 are inside while 11:59 and 13:00 are
    // outside, and 19:00 is inside while 20:00 is not. The row with 7 lives shows that the notice
    // opens even when there is nothing to refill.
    const BonusHourCase cases[] = {
        {"2026-12-26T11:59:00+09:00", 3, false, 3}, {"2026-12-26T12:00:00+09:00", 3, true, 7},
        {"2026-12-26T12:59:00+09:00", 3, true, 7},  {"2026-12-26T19:00:00+09:00", 3, true, 7},
        {"2026-12-26T20:00:00+09:00", 3, false, 3}, {"2026-12-26T12:30:00+09:00", 7, true, 7},
        {"2026-12-26T13:00:00+09:00", 3, false, 3},
    };
    for (const BonusHourCase& c : cases) {
        SCOPED_TRACE(c.clock);
        TitleRun run(c.clock);
        bonusTaken(run);
        run.save().setLife(c.lives);
        // A running life clock is planted only when lives are short. The refill must put it back
        // to 0, and outside the hours the 1000 must stay untouched.
        const double clockBefore = c.lives < 7 ? 1000 : 0;
        run.save().setLifeTime(clockBefore);
        run.go(Title::SCENE_NAME);
        EXPECT_EQ(run.title()->noticeLayer().numChildren() > 0, c.notice);
        EXPECT_EQ(showsImage(run.title()->noticeLayer(), "images/tips_bonustime.png"), c.notice);
        EXPECT_EQ(run.save().getLife(), c.livesAfter);
        EXPECT_EQ(run.save().getLifeTime(), c.notice ? 0 : clockBefore);
    }
}

TEST(TitleScene, TheBackKeyDoesTheTitlesActionOverTheBonusTimeNoticeWhichClosesByItsButton) {
    TitleRun run("2026-12-26T12:30:00+09:00");
    bonusTaken(run);
    run.go(Title::SCENE_NAME);
    run.ms(600);  // the notice has popped in
    const auto blockers = named(run.title()->noticeLayer(), "dialogBlocker");
    ASSERT_EQ(blockers.size(), 1u);
    // The listener is called directly, as the key itself would do, and the following frames give a
    // wrong close time to show.
    run.core.session().backKeyListener().call();
    run.frames(30);
    EXPECT_EQ(named(run.title()->noticeLayer(), "dialogBlocker").size(), 1u) << "the back key leaves the notice";
    // It showed the title's interstitial instead, which the player closes.
    const std::string record =
        core_test::readFile(run.core.dir() / engine::services::DesktopAdsProvider::RECORD_FILE_NAME).value_or("");
    EXPECT_NE(record.find(R"("placement":"exchanger")"), std::string::npos) << record;
    // closePanel() is called on the desktop provider, so the general ads service has to be cast to
    // it first. The panel goes before the tap on the notice.
    auto* ads = dynamic_cast<engine::services::DesktopAdsProvider*>(&run.rt().services().ads());
    ASSERT_NE(ads, nullptr);
    ads->closePanel();
    run.frames(2);
    // Its close button (inside the picture's top right corner) closes it.
    const double cx = 320, cy = 568;
    // The picture is centred on (320, 568). Half its width to the right and half its height up
    // reach the corner, and 40 back on each axis lands on the button.
    run.tap(cx + BonustimeDialog::IMAGE_WIDTH / 2 - 40, cy - BonustimeDialog::IMAGE_HEIGHT / 2 + 40);
    run.ms(600);
    EXPECT_EQ(run.title()->noticeLayer().numChildren(), 0u);
}

TEST(TitleScene, TheLoginBonusIsGrantedOnceADayAndItsNoticeOpensInTheMenuGroup) {
    TitleRun run("2026-12-26T13:00:00+09:00");
    const int gems = run.save().getLotGemNum();
    run.go(Title::SCENE_NAME);
    // The grant is measured as a difference, so the test doesn't depend on how many gems a new
    // save holds. The amount varies, but it has to be one of the five steps from 10 to 50.
    const int amount = run.save().getLotGemNum() - gems;
    EXPECT_TRUE(amount == 10 || amount == 20 || amount == 30 || amount == 40 || amount == 50) << amount;
    EXPECT_EQ(run.save().getGachaTicketNum(), 1);
    // Despite its name this returns a day of the month, not a yes or no: 26 for December 26.
    EXPECT_EQ(run.save().isFQLoginBonus(), 26);
    auto notice = run.notices.showing().lock();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->amount(), amount);
    EXPECT_TRUE(showsText(run.title()->menuGroup(), LoginBonusDialog::gemText(amount)));
    ASSERT_TRUE(run.save().waitForSaves());

    // The back key closes the notice once it stands.
    run.ms(600);
    run.core.session().backKeyListener().call();
    run.ms(600);
    // showing() hands out a weak pointer, so an empty lock means that the closed notice has really
    // been released and isn't kept alive elsewhere.
    EXPECT_FALSE(run.notices.showing().lock());
    EXPECT_EQ(run.title()->menuGroup().numChildren(), 0u);

    // Later launches: the same day, and the same day number a month later, grant nothing.
    for (const char* clock : {"2026-12-26T20:00:00+09:00", "2027-01-26T13:00:00+09:00"}) {
        SCOPED_TRACE(clock);
        TitleRun later(clock);
        // The taken day is set by hand in each new run. Only the day number is compared, so 26
        // January counts as the day already taken on 26 December.
        later.save().setFQLoginBonus(26);
        const int before = later.save().getLotGemNum();
        later.go(Title::SCENE_NAME);
        EXPECT_EQ(later.save().getLotGemNum(), before);
        EXPECT_FALSE(later.notices.showing().lock());
    }
}

TEST(TitleScene, TheDataImportButtonShowsOnlyWhileNoRaceHasScored) {
    TitleRun fresh;
    bonusTaken(fresh);
    fresh.go(Title::SCENE_NAME);
    EXPECT_EQ(named(fresh.title()->titleGroup(), "dataImportButton").size(), 1u);
    EXPECT_TRUE(showsText(fresh.title()->titleGroup(), Title::DATA_IMPORT_TEXT));
    // A press opens the data import into the title group.
    fresh.tap(320, Title::DATA_IMPORT_Y);
    EXPECT_EQ(named(fresh.title()->titleGroup(), "dialogBlocker").size(), 1u);

    TitleRun scored;
    bonusTaken(scored);
    // Any recorded score should be enough to hide the button; 120 stands for a save with one race
    // behind it.
    scored.save().setBestScore(120);
    scored.go(Title::SCENE_NAME);
    EXPECT_TRUE(named(scored.title()->titleGroup(), "dataImportButton").empty());
}

TEST(TitleScene, TheStartButtonOpensTheMenuOnceAndTheMenusRunActionStartsTheRace) {
    TitleRun run;
    bonusTaken(run);
    // The flag is set beforehand so that its reset by the menu can be seen; on a save where it was
    // already false the check would prove nothing.
    run.save().setIsBossClear(true);
    run.go(Title::SCENE_NAME);
    run.tap(320, Title::START_BUTTON_Y);
    EXPECT_EQ(run.title()->menuOpens(), 1);
    EXPECT_DOUBLE_EQ(run.title()->titleGroup().alpha(), 0);
    EXPECT_FALSE(run.save().getIsBossClear()) << "the menu's open resets the stage-cleared flag";
    EXPECT_EQ(named(run.title()->menuGroup(), "menuBlocker").size(), 1u);
    // The title group is transparent now but the same spot is tapped again, so an unchanged count
    // shows that the press didn't reach the start button a second time.
    run.tap(320, Title::START_BUTTON_Y);  // the menu's blocker takes it
    EXPECT_EQ(run.title()->menuOpens(), 1);
    EXPECT_EQ(named(run.title()->menuGroup(), "menuBlocker").size(), 1u);

    // The stage type travels as this exact string into the game data, where the last check reads
    // it back. Its spelling has to match on both sides.
    ASSERT_TRUE(MainMenu::runAction(run.core.session(), std::string("nomal")));
    // The wait ends as soon as the race scene is reached and gives up after 240 frames, so a start
    // that never happens fails the next check instead of hanging.
    for (int f = 0; f < 240 && run.scene() != Game::SCENE_NAME; ++f) run.frames(1);  // the heart's flight
    EXPECT_EQ(run.scene(), Game::SCENE_NAME);
    EXPECT_EQ(run.core.session().gameData().stageType, "nomal");
}

TEST(TitleScene, TheRunActionRefusesWithoutALife) {
    TitleRun run;
    bonusTaken(run);
    run.save().setLife(0);
    run.go(Title::SCENE_NAME);
    EXPECT_FALSE(RunAction::start(run.core.session(), "nomal"));
    // A scene change could take effect a little later than the call, so two frames pass before the
    // scene is compared.
    run.frames(2);
    EXPECT_EQ(run.scene(), Title::SCENE_NAME);
}

TEST(TitleScene, TheTitleBannerWaitsForTheTutorialAndFollowsThePlatformsChoice) {
    struct Case {
        engine::Platform platform;
        bool tutorialDone;
        const char* placement;  // nothing shown: ""
    };
    const Case cases[] = {
        {engine::Platform::Android, false, ""},
        {engine::Platform::Android, true, "title_banner_fluct"},   // banner_ad_select_android1 = 2
        {engine::Platform::IOS, true, "title_banner_adgene"},      // banner_ad_select1 = 1
    };
    for (const Case& c : cases) {
        TitleRun run("2026-12-26T13:00:00+09:00", c.platform);
        bonusTaken(run);
        run.save().setTutorialA(c.tutorialDone);
        // Both platforms' settings are written in every case, with different values, so reading
        // the wrong one would pick the wrong placement.
        run.save().setBannerAdSelectAndroid(1, 2.0);
        run.save().setBannerAdSelect(1, 1.0);
        run.go(Title::SCENE_NAME);
        const std::string record =
            core_test::readFile(run.core.dir() / engine::services::DesktopAdsProvider::RECORD_FILE_NAME).value_or("");
        SCOPED_TRACE(record);
        // The search for the common prefix catches any title banner, which is what the case before
        // the tutorial must not have. The check below then looks for the quoted placement as a
        // whole, so a longer name can't match.
        EXPECT_EQ(record.find("title_banner") != std::string::npos, *c.placement != '\0');
        if (*c.placement) {
            EXPECT_NE(record.find(std::string("\"placement\":\"") + c.placement + "\""), std::string::npos);
        }
    }
}

}  // namespace
