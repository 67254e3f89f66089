// The online services as the game installs them, end to end: after a race at level 3 with the
// ranking service on, the desktop stand-ins' record files hold the score submission, the game
// service's reports and the banner calls.
#include <gtest/gtest.h>

#include <string>

#include "CoreTestSupport.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Scene/Game/Game.hpp"
#include "Script/Scene/MainMenu/MainMenu.hpp"
#include "Script/Scene/ReTitle.hpp"
#include "Script/Scene/Title/TitleScene.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "engine/backend/sdl/Metrics.hpp"
#include "engine/backend/desktop/DesktopAdsProvider.hpp"
#include "engine/backend/desktop/DesktopGameNetwork.hpp"
#include "engine/backend/desktop/DesktopNativeExtension.hpp"
#include "main.hpp"

namespace {

void tap(engine::Runtime& rt, double x, double y) {
    rt.post(engine::QueuedTouch{engine::TouchPhase::Began, x, y, 1});
    rt.step();
    rt.post(engine::QueuedTouch{engine::TouchPhase::Ended, x, y, 1});
    rt.step();
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(OnlineEndToEnd, ARaceAtLevelThreeSubmitsItsScoreReportsToTheGameServiceAndShowsBanners) {
    core_test::Options options = core_test::onPlatform(engine::Platform::IOS);
    options.clock = "2026-12-26T13:00:00+09:00";  // outside the bonus hours: no bonus-time notice
    core_test::CoreRuntime core(options);
    engine::Runtime& rt = core.rt();
    engine::backend::installMetrics(rt);
    // The save as a player at level 3 with the ranking service on has it.
    SaveData& prepared = core.session().saveData();
    prepared.init();
    prepared.setLevel(3);
    prepared.setIsLudaraOn(1.0);
    prepared.setFQLoginBonus(26);  // today's login bonus is taken: no notice over the title
    ASSERT_TRUE(prepared.save());
    ASSERT_TRUE(prepared.waitForSaves());  // on disk before the game's own session loads it
    auto session = Main::load(rt);
    ASSERT_TRUE(session);
    core.system(engine::SystemEventType::ApplicationStart);
    for (int f = 0; f < 60 * 5 && rt.scenes().currentSceneName() != Title::SCENE_NAME; ++f) rt.step();
    ASSERT_EQ(rt.scenes().currentSceneName(), Title::SCENE_NAME);
    core.steps(2);
    tap(rt, 320, Title::START_BUTTON_Y);
    ASSERT_TRUE(MainMenu::runAction(*session, std::string("nomal")));
    for (int f = 0; f < 240 && rt.scenes().currentSceneName() != Game::SCENE_NAME; ++f) rt.step();
    ASSERT_EQ(rt.scenes().currentSceneName(), Game::SCENE_NAME);
    for (int f = 0; f < 60 * 300 && rt.scenes().currentSceneName() == Game::SCENE_NAME; ++f) {
        if (f >= 40 && f % 20 == 0) tap(rt, 320, 700);
        if (f % 60 == 59) session->backKeyListener().call();
        rt.step();
    }
    ASSERT_EQ(rt.scenes().currentSceneName(), ReTitle::SCENE_NAME);

    const auto native = core_test::readFile(core.dir() / engine::services::DesktopNativeExtension::RECORD_FILE_NAME);
    ASSERT_TRUE(native);
    EXPECT_TRUE(contains(*native, R"("kind":"async","name":"init")")) << *native;
    EXPECT_TRUE(contains(*native, R"("name":"getDisplayName")"));
    EXPECT_TRUE(contains(*native, R"("kind":"async","name":"asyncSendScoreWithStage")"));
    EXPECT_TRUE(contains(*native, R"("kind":"async","name":"getRankingCurrentWithStageSize")"));

    const auto network = core_test::readFile(core.dir() / engine::services::DesktopGameNetwork::RECORD_FILE_NAME);
    ASSERT_TRUE(network);
    EXPECT_TRUE(contains(*network, R"("board":"com.kestrune.zandoru3rdrace.distance","call":"submitScore")")) << *network;
    EXPECT_TRUE(contains(*network, R"("board":"com.kestrune.zandoru3rdrace.hiscore","call":"submitScore")"));

    const auto ads = core_test::readFile(core.dir() / engine::services::DesktopAdsProvider::RECORD_FILE_NAME);
    ASSERT_TRUE(ads);
    EXPECT_TRUE(contains(*ads, R"("call":"init")"));
    EXPECT_TRUE(contains(*ads, R"("placement":"playing_banner_adgene")")) << *ads;
    EXPECT_TRUE(contains(*ads, R"("placement":"result_banner_adgene")"));

    // The score is on the local board, so the ranking list answers with the player's own row.
    const auto board = core_test::readFile(core.dir() / "ranking_board.json");
    ASSERT_TRUE(board);
    EXPECT_TRUE(contains(*board, R"("isSelf": true)")) << *board;
}

}  // namespace
