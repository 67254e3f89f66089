// The race's test-bed scenario: the real race scene, entered as the run action enters it.
#include "Testbed/RaceScenarios.hpp"
#include "Testbed/ScenarioSetup.hpp"

#include "Script/Data/SaveData.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Model/GoldItem.hpp"
#include "Script/Model/Nankyoku.hpp"
#include "Script/Model/PlayerLevel.hpp"
#include "Script/Model/Skill.hpp"
#include "Script/Model/Station.hpp"
#include "Script/Scene/Game/Game.hpp"
#include "Script/Scene/RunAction.hpp"
#include "Script/Util/Toast.hpp"
#include "engine/app/Testbed.hpp"
#include "engine/app/Runtime.hpp"

namespace {

constexpr const char* RACE_SCENARIO = "race";

// The program has loaded the content, made the run's session and installed the entry point's
// handlers and scenes (Main::load); the scenario does the rest of what the start sequence and the
// loading scene do.
void startRace(engine::Runtime& rt) {
    Session& session = ScenarioSetup::sessionOf(rt);
    SaveData& saveData = session.saveData();
    if (!saveData.load()) saveData.init();
    session.audio().init();
    rt.scenes().setRecycleOnSceneChange(true);
    // The loading scene's model set-up, which the race reads.
    Station::init();
    Nankyoku::init();
    Skill::init();
    PlayerLevel::init();
    GoldItem::init();
    Toast::createLayer();
    // Without a life the run action refuses (a toast) and nothing is shown; after the race the
    // after-race title follows and its menu starts the next one.
    (void)RunAction::start(session, "nomal");
}

}  // namespace

void registerRaceScenarios() {
    if (engine::app::hasScenario(RACE_SCENARIO)) return;
    engine::app::registerScenario(RACE_SCENARIO, startRace,
                                  "a whole race: HUD, taps, pause, the crash, the result and its chain, the next race");
}
