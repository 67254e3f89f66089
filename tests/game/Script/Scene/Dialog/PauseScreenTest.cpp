// The pause overlay: its slide, its back key and its own registry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogTestSupport.hpp"
#include "Script/Session.hpp"
#include "Script/Scene/Dialog/PauseScreen.hpp"
#include "Script/Util/TransitionManager.hpp"

using dialog_test::DialogFixture;
using dialog_test::showsText;

namespace {
// The first test follows the panel's position and the back key through opening and closing. The
// second shows that the overlay still moves while another transition registry stands still.
class PauseScreenTest : public DialogFixture {};
}  // namespace

TEST_F(PauseScreenTest, ThePauseButtonRisesFromOneScreenBelowAndTheRaceResumesOnlyOnClosed) {
    int openerBack = 0;
    // Stands for the screen below. Its handler must stay silent for the two back keys pressed
    // while the overlay is up, and be called again by the one after closing, hence a final count
    // of 1.
    auto opener = Session::active().backKeyListener().install([&] { ++openerBack; });
    auto d = PauseScreen::open(session(), layer, recorder()).lock();
    const engine::DisplayObject group = d->panel();
    EXPECT_DOUBLE_EQ(group.x(), 0);
    // The panel starts 1136 down, one full screen height, and slides up to 0.
    EXPECT_DOUBLE_EQ(group.y(), 1136);
    EXPECT_DOUBLE_EQ(d->closeControl()->group.x(), 320);
    EXPECT_DOUBLE_EQ(d->closeControl()->group.y(), 568);
    EXPECT_EQ(d->closeControl()->group.child(1).node()->imageName, "images/button_kind_next.png");
    backKey();  // still rising: nothing
    frames(ANIMATION_FRAMES);
    EXPECT_DOUBLE_EQ(group.y(), 0);
    EXPECT_EQ(d->state(), Dialog::State::Open);

    backKey();
    frames(ANIMATION_FRAMES - 1);
    // One frame before the end the panel is almost back below the screen, yet closed has not been
    // reported.
    EXPECT_GT(group.y(), 1000);
    EXPECT_TRUE(events.empty());
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
    backKey();
    EXPECT_EQ(openerBack, 1);
}

TEST_F(PauseScreenTest, ThePauseScreenMovesWhileTheRaceRegistriesArePaused) {
    TransitionManager race;
    auto box = engine::display::newRect(layer, 0, 0, 10, 10);
    // A move of 10 seconds from 0 to 100. If opening or closing the overlay resumed this registry,
    // the box would have left 0 by the last check.
    race.to(box, {.timeMs = 10000, .to = {{engine::display::Prop::X, 100}}});
    race.pauseAll();
    auto d = PauseScreen::open(session(), layer, recorder()).lock();
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(d->state(), Dialog::State::Open);
    tapButton(d->closeControl());
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
    EXPECT_DOUBLE_EQ(box.x(), 0);
}
