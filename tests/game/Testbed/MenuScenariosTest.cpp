// The main menu's test-bed scenarios, run in-process and headless as the program runs them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../CoreTestSupport.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Session.hpp"
#include "Testbed/MenuScenarios.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/app/Testbed.hpp"
#include "main.hpp"

namespace {
// Counts depth first: the object itself scores one if its node has exactly this name, then each
// child adds the total of its own subtree. An object without a node scores nothing itself. Only
// names are compared, so a hidden node would count as well.
int countNamed(const engine::DisplayObject& o, const std::string& name) {
    int n = 0;
    if (const auto* node = o.node(); node && node->name == name) ++n;
    for (std::size_t i = 0; i < o.numChildren(); ++i) n += countNamed(o.child(i), name);
    return n;
}

// Each instance owns a fresh runtime. The listener is cleared after the load and before the
// scenario starts, so a back key handler found later was set from the scenario's start onwards.
// The checks here are EXPECTs because gtest's ASSERT macros return from the function and cannot be
// used in a constructor; a failed load is therefore reported, but the remaining steps still run.
struct ScenarioRun {
    core_test::CoreRuntime c;
    explicit ScenarioRun(const char* name) {
        registerMenuScenarios();
        EXPECT_TRUE(Main::load(c.rt(), Main::Start::Testbed));
        Session::active().backKeyListener().clear();
        EXPECT_TRUE(engine::app::hasScenario(name)) << name;
        EXPECT_TRUE(engine::app::runScenario(c.rt(), name)) << name;
        for (int i = 0; i < 60; ++i) c.rt().step();
    }
    int named(const std::string& n) { return countNamed(engine::DisplayObject(c.rt().display().root()), n); }
};
}  // namespace

TEST(MenuScenariosTest, EachMenuScenarioShowsTheMenuAsItsSaveSays) {
    {
        // Every run sits in its own block, so its runtime is destroyed before the next scenario
        // builds another.
        ScenarioRun r("menu");
        EXPECT_EQ(r.named("mainMenu"), 1);
        EXPECT_EQ(r.named("heart"), 5);
        EXPECT_EQ(r.named("lifeTimerBox"), 1);
        EXPECT_EQ(r.named("dialogPanel"), 0);
    }
    {
        ScenarioRun r("menu-new-player");
        EXPECT_EQ(r.named("dialogPanel"), 1);  // the tutorial
    }
    {
        ScenarioRun r("menu-no-lives");
        EXPECT_EQ(r.named("heart"), 0);
        EXPECT_EQ(r.named("noLivesButton"), 1);
    }
    {
        ScenarioRun r("menu-all-clear");
        EXPECT_EQ(r.named("heart"), 7);
        EXPECT_EQ(Session::active().saveData().getChallengeNo(), 865);
    }
}

TEST(MenuScenariosTest, EachDialogScenarioShowsItsDialogAndReopensItAfterTheBackKey) {
    for (const char* name : {"dialog-repair", "dialog-life-present", "dialog-debug"}) {
        ScenarioRun r(name);
        EXPECT_EQ(r.named("dialogPanel"), 1) << name;
        // A true result means a handler took the key. The 120 frames that follow leave time for
        // the dialog to close and open again, and a count of 1 also rules out a second panel
        // stacked on the first.
        EXPECT_TRUE(Session::active().backKeyListener().call()) << name;
        for (int i = 0; i < 60 * 2; ++i) r.c.rt().step();
        EXPECT_EQ(r.named("dialogPanel"), 1) << name;
        Session::active().backKeyListener().clear();
    }
    ScenarioRun r("dialog-tutorial");
    EXPECT_EQ(r.named("dialogPanel"), 1);
}
