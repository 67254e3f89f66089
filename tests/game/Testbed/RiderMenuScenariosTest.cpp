// The rider screens' and the records screen's test-bed scenarios, run in-process and headless as
// the program runs them: each shows its screen, and the back key closes it and opens it again.
#include <gtest/gtest.h>

#include <string>

#include "../CoreTestSupport.hpp"
#include "Script/Session.hpp"
#include "Testbed/RiderMenuScenarios.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/app/Testbed.hpp"
#include "main.hpp"

namespace {
int panelsIn(const engine::DisplayObject& o) {
    int n = 0;
    if (const auto* node = o.node(); node && node->name == "dialogPanel") ++n;
    for (std::size_t i = 0; i < o.numChildren(); ++i) n += panelsIn(o.child(i));
    return n;
}
}  // namespace

TEST(RiderMenuScenariosTest, EachScenarioShowsItsScreenAndReopensItAfterTheBackKey) {
    const char* names[] = {"rider-select", "rider-select-fresh", "gacha",          "gacha-empty",
                           "gacha-result", "records",            "records-nankyoku", "records-donabe"};
    registerRiderMenuScenarios();
    registerRiderMenuScenarios();  // a second registration changes nothing
    for (const char* name : names) {
        core_test::CoreRuntime c;
        ASSERT_TRUE(Main::load(c.rt(), Main::Start::Testbed));
        Session::active().backKeyListener().clear();
        ASSERT_TRUE(engine::app::runScenario(c.rt(), name)) << name;
        for (int i = 0; i < 60 * 2; ++i) c.rt().step();
        const engine::DisplayObject root(c.rt().display().root());
        EXPECT_EQ(panelsIn(root), 1) << name;
        EXPECT_TRUE(Session::active().backKeyListener().call()) << name;
        for (int i = 0; i < 60 * 2; ++i) c.rt().step();
        EXPECT_EQ(panelsIn(root), 1) << name;  // open again
        Session::active().backKeyListener().clear();
    }
}
