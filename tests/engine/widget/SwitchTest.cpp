// The switch: a tap flips it and reports the new state; a touch released elsewhere does not;
// setState shows a state without a report; the sheet's frame follows the state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Script.hpp"
#include "engine/widget/Switch.hpp"

using namespace engine;

TEST(Switch, ATapFlipsItAndReportsTheNewState) {
    Runtime rt{RuntimeConfig{}};
    Runtime::Scope scope(rt);
    widget::SwitchOptions o;
    o.x = 100;
    o.y = 100;
    o.sheet = "images/widget-radio-checkbox.png";
    widget::Switch sw(rt, DisplayObject(), o);
    std::vector<bool> reports;
    sw.setListener([&](const widget::SwitchEvent& e) { reports.push_back(e.isOn); });
    EXPECT_FALSE(sw.isOn());
    EXPECT_EQ(sw.view().node()->frame, 1);
    EXPECT_EQ(sw.view().width(), 100);

    auto parsed = app::Script::parse(
        "1 tap 100 100\n"                                    // on
        "4 tap 140 60\n"                                     // off (inside the 100 x 100 box)
        "7 touch began 100 100\n8 touch moved 300 300\n9 touch ended 300 300\n"  // released elsewhere
        "11 tap 300 300\n");                                 // outside: nothing
    ASSERT_TRUE(parsed.script);
    for (long long f = 1; f <= 13; ++f) {
        parsed.script->postFrame(rt, f);
        rt.step();
        if (f == 2) {
            EXPECT_EQ(sw.view().node()->frame, 2);
        }
    }
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
    EXPECT_FALSE(sw.isOn());

    sw.setState(true);
    EXPECT_TRUE(sw.isOn());
    EXPECT_EQ(sw.view().node()->frame, 2);
    EXPECT_EQ(reports.size(), 2u);
}
