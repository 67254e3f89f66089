// The race's test-bed scenario, run in-process and headless as the program runs it: a race on
// taps, the after-race title after the crash, and the next race on a tap; it saves into the
// documents directory it is given.
#include <gtest/gtest.h>

#include <string>

#include "../CoreTestSupport.hpp"
#include "Script/Session.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Scene/Game/Game.hpp"
#include "Script/Scene/MainMenu/MainMenu.hpp"
#include "Script/Scene/ReTitle.hpp"
#include "Testbed/RaceScenarios.hpp"
#include "main.hpp"
#include "engine/app/Testbed.hpp"
#include "engine/backend/sdl/Metrics.hpp"

namespace {

TEST(RaceScenarios, RacesOnTapsReachesTheAfterRaceTitleAndStartsTheNextRace) {
    core_test::CoreRuntime core;
    engine::Runtime& rt = core.rt();
    engine::backend::installMetrics(rt);
    ASSERT_TRUE(Main::load(rt, Main::Start::Testbed));  // as the program sets up a test bed
    registerRaceScenarios();
    registerRaceScenarios();  // a second registration changes nothing
    ASSERT_TRUE(engine::app::runScenario(rt, "race"));
    rt.step();
    ASSERT_EQ(rt.scenes().currentSceneName(), Game::SCENE_NAME);
    auto* race = dynamic_cast<Game::RaceScene*>(rt.scenes().currentScene());
    ASSERT_NE(race, nullptr);
    EXPECT_TRUE(race->setup().challengeRace);

    for (int f = 0; f < 60 * 300 && rt.scenes().currentSceneName() == Game::SCENE_NAME; ++f) {
        if (f >= 40 && f % 20 == 0) {
            rt.post(engine::QueuedTouch{engine::TouchPhase::Began, 320, 700, 1});
            rt.step();
            rt.post(engine::QueuedTouch{engine::TouchPhase::Ended, 320, 700, 1});
        }
        // The back key closes the game's notices once they stand (the others close at once).
        if (f % 60 == 59) Session::active().backKeyListener().call();
        rt.step();
    }
    ASSERT_EQ(rt.scenes().currentSceneName(), ReTitle::SCENE_NAME);
    EXPECT_GT(SaveData::active().getBestScore(), 0);
    ASSERT_TRUE(SaveData::active().waitForSaves());
    EXPECT_TRUE(core_test::readFile(core.dir() / std::string(SaveData::MAIN_FILE)));

    // The after-race menu's run action.
    ASSERT_TRUE(MainMenu::runAction(Session::active(), std::string("nomal")));
    for (int f = 0; f < 240 && rt.scenes().currentSceneName() != Game::SCENE_NAME; ++f) rt.step();
    EXPECT_EQ(rt.scenes().currentSceneName(), Game::SCENE_NAME);
}

}  // namespace
