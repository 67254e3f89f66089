// The boost roulette card: its texts for the ratio, the spin-in, "OK!" enabled only when the spin
// has ended, and "willClose" then "closed".
#include "Script/Scene/Dialog/BoostGatyaDialog.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogTestSupport.hpp"
#include "engine/backend/desktop/DesktopAnalytics.hpp"

using dialog_test::DialogFixture;
using dialog_test::showsText;

namespace {

// Opens the boost card for a ratio and checks its contents, then steps its spin frame by frame up
// to the close. One frame is a thirtieth of a second, so 9 frames make 300 ms and the whole spin
// takes 27. Until then neither the button nor the back key may close the card.
class BoostGatyaDialogTest : public DialogFixture {};

// Searches the object itself first and then its children, depth first, stopping at the first
// match. An object without a node is passed over.
bool showsImage(const engine::DisplayObject& o, const std::string& name) {
    if (const auto* n = o.node(); n && n->imageName == name) return true;
    for (std::size_t i = 0; i < o.numChildren(); ++i)
        if (showsImage(o.child(i), name)) return true;
    return false;
}

TEST_F(BoostGatyaDialogTest, TheCardForEachRatioShowsItsWheelHeadlineAndLine) {
    // The cards are not closed between rounds and pile up in one layer, so each check searches
    // that card's own panel.
    for (int ratio : {2, 3, 4}) {
        SCOPED_TRACE(ratio);
        auto d = BoostGatyaDialog::open(m_core.session(), layer, ratio, recorder()).lock();
        ASSERT_TRUE(d);
        const std::string n = std::to_string(ratio);
        EXPECT_TRUE(showsImage(d->panel(), "images/roulette/r" + n + ".png"));
        EXPECT_TRUE(showsText(d->panel(), "ブースト.." + n + "倍！！"));
        EXPECT_TRUE(showsText(d->panel(), "60分間、経験値が" + n + "倍になります"));
        EXPECT_TRUE(showsText(d->panel(), "OK!"));
        EXPECT_EQ(d->panel().child(0).node()->name, "shine") << "the shine is the panel group's first child";
    }
    const std::string record =
        core_test::readFile(m_core.dir() / engine::services::DesktopAnalytics::RECORD_FILE_NAME).value_or("");
    EXPECT_NE(record.find(R"("name":"boostGatya_result_dialog/")"), std::string::npos) << record;
}

TEST_F(BoostGatyaDialogTest, SpinsInAndEnablesOkOnlyWhenTheSpinHasEnded) {
    auto d = BoostGatyaDialog::open(m_core.session(), layer, 4, recorder()).lock();
    ASSERT_TRUE(d);
    const engine::DisplayObject card = d->panel();
    // No frame has run yet, so these are the values the spin starts from.
    EXPECT_DOUBLE_EQ(card.xScale(), 0.25);
    EXPECT_DOUBLE_EQ(card.alpha(), 0.25);
    EXPECT_DOUBLE_EQ(d->blocker().alpha(), BoostGatyaDialog::BLOCKER_ALPHA);
    frames(9);  // 300 ms: the turn has ended
    EXPECT_NEAR(card.rotation(), 360, 1e-9);
    frames(9);  // 600 ms: grown
    // The card grows past its final size, to 2, and settles at 1 in the last 300 ms.
    EXPECT_NEAR(card.xScale(), 2, 1e-9);
    EXPECT_FALSE(d->closeControl()->isEnabled());
    backKey();
    // 9 + 9 + 8 frames make 26, one short of the end.
    frames(8);  // 866 ms: still spinning
    EXPECT_FALSE(d->closeControl()->isEnabled());
    EXPECT_TRUE(events.empty()) << "the back key did nothing during the spin";
    frames(1);  // 900 ms
    EXPECT_TRUE(d->closeControl()->isEnabled());
    EXPECT_NEAR(card.xScale(), 1, 1e-9);
    EXPECT_NEAR(card.alpha(), 1, 1e-9);

    tapButton(d->closeControl());
    // "willClose" arrives with the tap itself, before another frame runs.
    EXPECT_EQ(events, (std::vector<std::string>{"willClose"}));
    // The panel still exists during the closing animation, so its first child can be read here.
    EXPECT_NE(card.child(0).node()->name, "shine") << "the shine goes when closing starts";
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(events, (std::vector<std::string>{"willClose", "closed"}));
    EXPECT_EQ(layer.numChildren(), 0u);
}

}  // namespace
