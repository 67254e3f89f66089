// The program's entry: parses the command line and runs the game in a window or headless
// (engine/app/Run.hpp has the options and both loops).
#include "engine/app/Run.hpp"
#include "engine/app/Testbed.hpp"

namespace {

// Installs the game into the runtime before the first frame (its system and key handlers and
// its scenes).
void setup(engine::Runtime& rt, const engine::app::Options& options) {
    // PLACEHOLDER: the game's entry point lands here. Until then a run without --testbed shows
    // the engine's tween gallery.
    engine::app::runScenario(rt, "tweens");
}

}  // namespace

int main(int argc, char** argv) { return engine::app::run(argc, argv, setup); }
