// The after-race title scene headless: the menu at once, the riders' own schedule, the banner
// rule, and the title scene's removal at the first visit.
#include "Script/Scene/ReTitle.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Script/Scene/MainMenu/MainMenu.hpp"
#include "Title/TitleTestSupport.hpp"
#include "engine/backend/desktop/DesktopAdsProvider.hpp"

using title_test::TitleRun;
using title_test::named;

namespace {

std::string adsRecord(TitleRun& run) {
    return core_test::readFile(run.core.dir() / engine::services::DesktopAdsProvider::RECORD_FILE_NAME).value_or("");
}

TEST(ReTitleScene, OpensTheMenuAtOnceAndRidersComeEveryFourSeconds) {
    TitleRun run;
    run.go(ReTitle::SCENE_NAME);
    ASSERT_NE(run.retitle(), nullptr);
    EXPECT_EQ(named(run.retitle()->menuGroup(), "menuBlocker").size(), 1u) << "the main menu";
    const TitleStage& stage = run.retitle()->stage();
    const long long shown = run.rt().frameCount();
    std::vector<long long> made;
    for (int f = 0; f < run.framesFor(13500); ++f) {
        const int m = stage.ridersMade();
        run.rt().step();
        if (stage.ridersMade() > m && stage.crashes() == 0) made.push_back(run.rt().frameCount() - shown);
    }
    // 1000 ms after "did", then every 4000 ms three times (before any crash could add one).
    ASSERT_GE(made.size(), 2u);
    const std::vector<long long> schedule = {60, 240, 480, 720};
    for (std::size_t i = 0; i < made.size() && i < schedule.size(); ++i) EXPECT_NEAR(made[i], schedule[i], 1);
    EXPECT_LE(stage.ridersMade(), 4 + stage.crashes());
}

TEST(ReTitleScene, ShowsTheResultBannerOutsideAndroidAndMakesNoBannerCallOnAndroid) {
    TitleRun android;
    android.go(ReTitle::SCENE_NAME);
    EXPECT_EQ(adsRecord(android).find("banner"), std::string::npos) << adsRecord(android);

    TitleRun ios("2026-12-26T13:00:00+09:00", engine::Platform::IOS);
    ios.save().setBannerAdSelect(2, 1.0);
    ios.go(ReTitle::SCENE_NAME);
    const std::string record = adsRecord(ios);
    EXPECT_NE(record.find(R"("call":"hide")"), std::string::npos) << record;
    EXPECT_NE(record.find(R"("placement":"result_banner_adgene")"), std::string::npos) << record;
    EXPECT_LT(record.find(R"("call":"hide")"), record.find("result_banner_adgene")) << "hidden first";
}

TEST(ReTitleScene, TheFirstVisitAfterARaceRemovesAKeptTitleScene) {
    TitleRun run;
    run.save().setFQLoginBonus(26);
    run.rt().scenes().setRecycleOnSceneChange(false);  // scenes are kept hidden when left
    run.go(Title::SCENE_NAME);
    run.tap(320, Title::START_BUTTON_Y);
    ASSERT_TRUE(MainMenu::runAction(run.core.session(), std::string("nomal")));
    for (int f = 0; f < 240 && run.scene() != Game::SCENE_NAME; ++f) run.frames(1);  // the heart's flight
    ASSERT_EQ(run.scene(), Game::SCENE_NAME);
    ASSERT_NE(run.rt().scenes().findScene(Title::SCENE_NAME), nullptr) << "kept hidden during the race";
    run.go(ReTitle::SCENE_NAME);  // the race's end
    EXPECT_EQ(run.rt().scenes().findScene(Title::SCENE_NAME), nullptr) << "removed at the first visit";
}

TEST(ReTitleScene, ItsBackKeyShowsTheExchangeInterstitialAndNeverClosesTheApp) {
    TitleRun run;
    run.go(ReTitle::SCENE_NAME);
    // The scene's handler lies under the menu's, which does the same; the notices the menu opens
    // by itself take the key first and close.
    ASSERT_GE(run.core.session().backKeyListener().size(), 2u);
    for (int i = 0; i < 4; ++i) {
        run.frames(40);
        run.core.session().backKeyListener().call();
    }
    run.frames(1);
    EXPECT_FALSE(run.rt().exitRequested());
    EXPECT_EQ(run.scene(), ReTitle::SCENE_NAME);
    EXPECT_NE(adsRecord(run).find(R"("placement":"exchanger")"), std::string::npos) << adsRecord(run);
}

}  // namespace
