// The program's entry: parses the command line and runs the game in a window or headless
// (engine/app/Run.hpp has the options and both loops; --testbed NAME runs a developer scenario
// instead of the game).
#include "Testbed/CourseScenarios.hpp"
#include "Testbed/DialogScenarios.hpp"
#include "Testbed/MenuScenarios.hpp"
#include "Testbed/OnlineDialogScenarios.hpp"
#include "Testbed/OnlineScenarios.hpp"
#include "Testbed/OptionScenarios.hpp"
#include "Testbed/RankingScenarios.hpp"
#include "Testbed/RaceScenarios.hpp"
#include "Testbed/RiderMenuScenarios.hpp"
#include "Testbed/RiderScenarios.hpp"
#include "Testbed/TitleScenarios.hpp"
#include "Testbed/StageMapScenarios.hpp"
#include "config.hpp"
#include "engine/app/Run.hpp"
#include "main.hpp"

namespace {

// Installs the game into the runtime before the first frame: the authored content, the entry
// point's system and key handlers (which keep the run's session) and its scenes. The start event
// that follows runs the start sequence — or, under --testbed, the scenario stands in for it.
// False (the message printed) when the content cannot be loaded.
bool setup(engine::Runtime& rt, const engine::app::Options& options) {
    return Main::load(rt, options.testbed.empty() ? Main::Start::Game : Main::Start::Testbed) != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    registerCourseScenarios();
    registerRiderScenarios();
    registerDialogScenarios();
    registerRaceScenarios();
    registerOnlineScenarios();
    registerMenuScenarios();
    registerRiderMenuScenarios();
    registerTitleScenarios();
    registerOnlineDialogScenarios();
    registerRankingScenarios();
    registerOptionScenarios();
    registerStageMapScenarios();
    return engine::app::run(argc, argv, Config::programSettings(), setup);
}
