// The online services' test-bed scenes.
#include "Testbed/OnlineScenarios.hpp"

#include <memory>

#include "Script/Data/SaveData.hpp"
#include "Script/Manager/DesktopStandInTables.hpp"
#include "Script/Manager/GameService.hpp"
#include "Script/Util/DrawUtility.hpp"
#include "Testbed/ScenarioSetup.hpp"
#include "engine/app/Testbed.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/services/Services.hpp"

void registerOnlineScenarios() {
    if (engine::app::hasScenario("game-network")) return;
    engine::app::registerSceneScenario(
        "game-network",
        [](engine::Runtime& rt, engine::DisplayObject view) {
            SaveData& save = ScenarioSetup::sessionOf(rt).saveData();
            save.init();
            // The desktop stand-ins learn the game's names, as the entry point has them do.
            DesktopStandInTables::install(rt);
            const auto& screen = rt.screen();
            auto back = engine::display::newRect(view, screen.contentWidth / 2, screen.contentHeight / 2,
                                                 screen.contentWidth, screen.contentHeight);
            back.setFillColor(0.45, 0.6, 0.75);
            DrawUtility::newText(view, "game-network: tap to list the achievements", screen.contentWidth / 2,
                                 screen.contentHeight - 60, 24);
            // The service belongs to the scene: a shared owner held by the background's handler.
            auto service = std::make_shared<GameService>(rt, save);
            // On iOS the game network itself signs in; on Android the extension's sign-in does.
            auto& network = rt.services().gameNetwork();
            (void)network.init({});
            if (rt.platform() == engine::Platform::Android) {
                save.setIsGameServiceLoginTry(false);
                service->login({});
            }
            service->sendHiscore(123456);
            service->sendDistance(2345);
            service->unlockLongRideAchievement(2345, GameService::LONG_RIDE_STAGE_TYPE);
            service->showLeaderboards();
            back.setTouchHandler([service](const engine::TouchEvent& e) {
                if (e.phase == engine::TouchPhase::Ended) service->showAchievements();
                return true;
            });
        },
        "the game service's desktop leaderboard and achievement lists");
}
