// The dialogs' test-bed scenarios, run in-process and headless as the program runs them: each
// opens its dialog over the stand-in race, and the back key closes it and opens it again.
#include <gtest/gtest.h>

#include <string>

#include "../CoreTestSupport.hpp"
#include "Script/Session.hpp"
#include "Script/Model/Content.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "Testbed/DialogScenarios.hpp"
#include "main.hpp"
#include "engine/app/Testbed.hpp"
#include "engine/app/Runtime.hpp"

namespace {
// The group named "dialogLayer" under the current scene's view, and how many dialog panels it holds.
int panelsIn(const engine::DisplayObject& o) {
    int n = 0;
    if (const auto* node = o.node(); node && node->name == "dialogPanel") ++n;
    for (std::size_t i = 0; i < o.numChildren(); ++i) n += panelsIn(o.child(i));
    return n;
}
}  // namespace

TEST(DialogScenariosTest, EachScenarioShowsItsDialogAndReopensItAfterTheBackKey) {
    const char* names[] = {"dialog-levelup",     "dialog-pause",       "dialog-charity",      "dialog-result",
                           "dialog-next-challenge", "dialog-next-stage", "dialog-yamanotesen", "dialog-nankyoku",
                           "dialog-donabe-event", "dialog-donabe-explain"};
    registerDialogScenarios();
    registerDialogScenarios();  // a second registration changes nothing
    for (const char* name : names) {
        core_test::CoreRuntime c;
        ASSERT_TRUE(Main::load(c.rt(), Main::Start::Testbed));  // as the program sets up a test bed
        Session::active().backKeyListener().clear();
        ASSERT_TRUE(engine::app::hasScenario(name)) << name;
        ASSERT_TRUE(engine::app::runScenario(c.rt(), name)) << name;
        for (int i = 0; i < 60 * 2; ++i) c.rt().step();
        const engine::DisplayObject root(c.rt().display().root());
        EXPECT_EQ(panelsIn(root), 1) << name;
        if (std::string(name) == "dialog-donabe-event")
            for (int i = 0; i < 60 * 7; ++i) c.rt().step();  // the break animation ends before the button is pressed
        EXPECT_TRUE(Session::active().backKeyListener().call()) << name;
        for (int i = 0; i < 60 * 2; ++i) c.rt().step();
        EXPECT_EQ(panelsIn(root), 1) << name;  // open again
        Session::active().backKeyListener().clear();
    }
}
