// The main menu's rules by table: hearts, the level bar's edges, the rival line (relief, the lap
// wrap and the ladder's end), the boost text's minutes, the auto-open order and the taunt bands.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../../Model/ModelTestSupport.hpp"
#include "Script/Model/Challenge.hpp"
#include "Script/Model/PlayerLevel.hpp"
#include "Script/Scene/MainMenu/MenuRules.hpp"
#include "Script/Scene/MainMenu/MenuTexts.hpp"

using namespace MainMenu;

// Calls the menu's rule functions with plain values and compares the returned pictures, texts and
// plans. No scene is opened and no frame is run. The level bar case fills the PlayerLevel table
// first and the rival cases load the content first, because their results depend on those tables.
// Limits are tested from both sides, the last input of one band beside the first of the next, so a
// limit moved by one fails a row. Table loops stream the input into the message to identify the
// failing row.
TEST(MainMenuRules, HeartsShowTheStageTypeOfTheRaceTheyWillBeSpentOn) {
    EXPECT_EQ(heartPicture(8, 0), "button_heart_selvan.png");
    // The first argument is a slot in the cycle of eight and the second counts forward from it:
    // slot 8 plus 1 wraps to slot 1, which has the plain heart.
    EXPECT_EQ(heartPicture(8, 1), "button_heart.png");
    EXPECT_EQ(heartPicture(8, 2), "button_heart.png");
    EXPECT_EQ(heartPicture(4, 0), "button_heart_dovrik.png");
    // Slot 1 plus 3 is slot 4, so this must match the row above, which starts on slot 4 directly.
    EXPECT_EQ(heartPicture(1, 3), "button_heart_dovrik.png");
    EXPECT_EQ(heartPicture(1, 7), "button_heart_selvan.png");
    EXPECT_EQ(heartPicture(1, 8), "button_heart.png");  // the cycle of eight wraps
    EXPECT_EQ(heartPicture(0, 3), "button_heart_dovrik.png");  // a slot outside 1-8 reads as 1
}

TEST(MainMenuRules, TheLevelBarPictureFollowsTheProgressTable) {
    // The bands are not evenly wide: 6 to 15 share one picture, while 92, 95 and 96 each have a
    // different one. 100 falls back to level_bar_0, so levelBar must not look up a full bar as
    // 100.
    const struct {
        int percent;
        const char* picture;
    } cases[] = {{0, "level_bar_0.png"},   {5, "level_bar_0.png"},   {6, "level_bar_10.png"}, {15, "level_bar_10.png"},
                 {16, "level_bar_20.png"}, {65, "level_bar_60.png"}, {66, "level_bar_70.png"}, {73, "level_bar_70.png"},
                 {74, "level_bar_75.png"}, {88, "level_bar_85.png"}, {89, "level_bar_90.png"}, {92, "level_bar_92.png"},
                 {95, "level_bar_95.png"}, {96, "level_bar_98.png"}, {99, "level_bar_98.png"}, {100, "level_bar_0.png"}};
    for (const auto& c : cases) EXPECT_EQ(levelBarPicture(c.percent), c.picture) << c.percent;
}

TEST(MainMenuRules, TheLevelBarNeverShowsAnEmptyBarAZeroOrANegativeCount) {
    // The thresholds below are read from this table, so it must be filled first.
    PlayerLevel::init();
    const double a = PlayerLevel::getData(5)->needexp;
    const double b = PlayerLevel::getData(6)->needexp;
    // Places the total a given fraction of the way from level 5's threshold to level 6's, so the
    // test holds whatever numbers the table has.
    const auto at = [&](double fraction) { return levelBar(5, a + (b - a) * fraction); };

    EXPECT_EQ(at(0.05).picture, "level_bar_0.png");
    EXPECT_EQ(at(0.065).picture, "level_bar_10.png");
    // Rounded to a whole percent, 99.5 would be 100 and pick level_bar_0; an almost full bar must
    // stay on the last step.
    EXPECT_EQ(at(0.995).picture, "level_bar_98.png");
    // The count is rounded up, so a part of a point still counts as one. The expectation repeats
    // the arithmetic of at(), which keeps both sides on the same floating-point value before the
    // ceil.
    EXPECT_EQ(at(0.5).remainingText, "あと" + std::to_string(static_cast<long long>(std::ceil(b - (a + (b - a) * 0.5)))) + "pt");

    // Exactly full, and past the next level's threshold (the race raises it at its end): the
    // bar's last step, no count.
    for (double over : {b, b + 500}) {
        const LevelBar full = levelBar(5, over);
        EXPECT_EQ(full.picture, "level_bar_98.png") << over;
        EXPECT_EQ(full.remaining, 0) << over;
        EXPECT_EQ(full.remainingText, "") << over;
    }
    // Below the level's floor the total is raised to it.
    const LevelBar low = levelBar(5, a - 40);
    EXPECT_DOUBLE_EQ(low.exp, a);
    EXPECT_EQ(low.picture, "level_bar_0.png");

    // The last level has no bar and no count; a level below 1 reads as 1.
    EXPECT_EQ(levelBar(120, 1e9).picture, "level_bar_0.png");
    EXPECT_EQ(levelBar(120, 1e9).remainingText, "");
    EXPECT_EQ(levelBar(0, 0).level, 1);
    EXPECT_EQ(levelBar(-3, 0).level, 1);
    // With a total of 0 the count is the whole of level 2's threshold.
    EXPECT_EQ(levelBar(0, 0).remaining, static_cast<long long>(std::ceil(PlayerLevel::getData(2)->needexp)));
}

TEST(MainMenuRules, TheRivalLineShowsTheRelievedTargetAsAWholeNumber) {
    model_test::loadContent();
    // Rival 1's target is 10,000; 7 losses relieve it by 5 %; 21 losses by 12.5 %.
    EXPECT_EQ(shownTarget(0, 10000), 10000);
    EXPECT_EQ(shownTarget(7, 10000), 9500);
    EXPECT_EQ(shownTarget(21, 25000), 21875);
    EXPECT_EQ(shownTarget(5, 10001), 9751);  // 9750.975 shown as the whole number that beats it

    const RivalLine first = rivalLine(1, 7);
    EXPECT_EQ(first.picture, "rival/rival1.png");
    // The space before the number is part of the search, so a longer figure such as 19,500 would
    // not match.
    EXPECT_NE(first.line.find(" 9,500点"), std::string::npos) << first.line;
    EXPECT_EQ(first.background, "bg_top1.png");
}

TEST(MainMenuRules, TheSecondLapReusesTheFirstLapsPicturesAndTheEndShowsTheAllClearRival) {
    model_test::loadContent();
    // A lap has 288 rivals, so 289 is the first of lap two and shows rival 1's picture. The
    // prefecture row is not wrapped: with six rivals each, (289 - 1) / 6 + 1 = 49.
    const RivalLine lap2 = rivalLine(289, 0);
    EXPECT_EQ(lap2.picture, "rival/rival1.png");
    EXPECT_EQ(lap2.background, "bg_top1.png");
    EXPECT_EQ(lap2.prefecture, *Challenge::get(Challenge::PREFECTURES, 49));

    EXPECT_EQ(rivalLine(19, 0).background, "bg_top5.png");  // stage 4

    // 864 is the last rival; 865 is the first number past the end and 900 stands for one further
    // on. Both give the same masked score, whatever the losses.
    for (double n : {865.0, 900.0}) {
        const RivalLine end = rivalLine(n, 3);
        EXPECT_EQ(end.picture, "rival/rival289.png");
        EXPECT_EQ(end.line, "佐藤 ??,???,???点");
        EXPECT_EQ(end.prefecture, "東京都");
    }
    EXPECT_EQ(rivalLine(864, 0).prefecture, "東京都");
}

TEST(MainMenuRules, TheBoostTextCountsTheMinutesLeft) {
    // The third argument is the seconds since the boost began, and the minutes left are 60 less
    // the whole minutes gone: 59 s still shows 60, 60 s shows 59.
    EXPECT_EQ(boostText(true, 3, 0), "経験値3倍！ あと60分");
    EXPECT_EQ(boostText(true, 3, 59), "経験値3倍！ あと60分");
    EXPECT_EQ(boostText(true, 2, 60), "経験値2倍！ あと59分");
    EXPECT_EQ(boostText(true, 4, 59 * 60), "経験値4倍！ あと1分");
    // At 3599 s, 59 whole minutes have gone, so the last second still reads 1 and not 0.
    EXPECT_EQ(boostText(true, 4, 59 * 60 + 59), "経験値4倍！ あと1分");
    // Without a boost the ratio and the time are ignored and the invitation is shown.
    EXPECT_EQ(boostText(false, 4, 3600), "視察して経験値アップ！");
}

TEST(MainMenuRules, TheMenuOpensTheMapThenAtMostOneNotice) {
    AutoOpenState newPlayer;
    newPlayer.dayNoticeOpen = 0;
    newPlayer.dayOfMonth = 5;
    // The page is due because the day stored, 4, differs from today's, 5.
    AutoOpenState noticeDay;
    noticeDay.tutorialDone = true;
    noticeDay.exp = 10;
    noticeDay.dayNoticeOpen = 4;
    noticeDay.dayOfMonth = 5;
    // The stored day now equals today, so the notice page is out of the way and the review prompt
    // can be seen alone. Level 7 is the lowest that gets it; lowLevel checks 6.
    AutoOpenState reviewDay = noticeDay;
    reviewDay.dayNoticeOpen = 5;
    reviewDay.level = 7;
    reviewDay.reviewDayType = 2;  // (5 + 2) mod 7 = 0
    AutoOpenState mapReturn = reviewDay;
    mapReturn.autoSceStage = true;
    mapReturn.level = 3;
    AutoOpenState reviewed = reviewDay;
    reviewed.reviewed = true;
    AutoOpenState lowLevel = reviewDay;
    lowLevel.level = 6;
    // Tutorial, notice page and review prompt are all due here, which shows that the tutorial
    // wins.
    AutoOpenState newPlayerOnReviewDay = reviewDay;
    newPlayerOnReviewDay.tutorialDone = false;
    newPlayerOnReviewDay.exp = 0;
    newPlayerOnReviewDay.dayNoticeOpen = 1;
    AutoOpenState mapAndNotice = noticeDay;
    mapAndNotice.autoSceStage = true;

    const struct {
        const char* name;
        AutoOpenState state;
        bool map;
        AutoNotice notice;
    } cases[] = {
        {"new player", newPlayer, false, AutoNotice::Tutorial},
        {"notice day", noticeDay, false, AutoNotice::NoticePage},
        {"review day", reviewDay, false, AutoNotice::ReviewPrompt},
        {"map return", mapReturn, true, AutoNotice::None},
        {"reviewed already", reviewed, false, AutoNotice::None},
        {"level 6", lowLevel, false, AutoNotice::None},
        {"new player on a notice and review day", newPlayerOnReviewDay, false, AutoNotice::Tutorial},
        {"map return on a notice day", mapAndNotice, true, AutoNotice::NoticePage},
    };
    // The map and the notice are separate answers: the last row opens both, while the notice is a
    // single value, so two notices cannot come together.
    for (const auto& c : cases) {
        const AutoOpenPlan plan = autoOpenPlan(c.state);
        EXPECT_EQ(plan.stageMap, c.map) << c.name;
        EXPECT_EQ(plan.notice, c.notice) << c.name;
    }
}

TEST(MainMenuRules, TheRivalsTauntGrowsByBandsOfFiveLosses) {
    // From the first loss on, the band is (tries - 1) / 5 in whole numbers, held at 18: 10 gives
    // 1, 11 gives 2, 91 gives 18 and so does 500.
    const struct {
        int tries;
        int band;
    } cases[] = {{0, 0}, {5, 0}, {6, 1}, {10, 1}, {11, 2}, {85, 16}, {86, 17}, {90, 17}, {91, 18}, {500, 18}};
    for (const auto& c : cases) {
        EXPECT_EQ(tauntBand(c.tries), c.band) << c.tries;
        const auto comment = getRivalComment(c.tries);
        // Band 0 has no taunt, so the result is empty up to five losses.
        EXPECT_EQ(comment.has_value(), c.band > 0) << c.tries;
        if (comment) EXPECT_EQ(*comment, taunt(c.band)) << c.tries;
    }
    // If these two texts were equal, the comparison in the loop could not tell the last two bands
    // apart.
    EXPECT_NE(taunt(17), taunt(18));
}

TEST(MainMenuRules, OneTipCountsTheRivalsOfTheList) {
    int counting = 0;
    for (int i = 0; i < TIP_COUNT; ++i) {
        EXPECT_FALSE(tip(i, 864).empty()) << i;
        if (tip(i, 864).find("864人") != std::string::npos) ++counting;
        // Asks for the same tip with another count. A number written into the text itself would
        // match 864 but not 12, so this proves the count is filled in.
        EXPECT_EQ(tip(i, 864).find("864人") != std::string::npos, tip(i, 12).find("12人") != std::string::npos) << i;
    }
    EXPECT_EQ(counting, 1);
}
