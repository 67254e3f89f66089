// The ranking service's three small dialogs: the message box's two closing controls, the tip's
// listener list across a second opening, and the wait overlay's closing in any state.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DialogTestSupport.hpp"
#include "Script/Scene/Dialog/LodingDialog.hpp"
#include "Script/Scene/Dialog/LudaraMessageDialog.hpp"
#include "Script/Scene/Dialog/LudaraRankingHelpDialog.hpp"

using dialog_test::DialogFixture;
using dialog_test::showsText;

namespace {

// Checks three small dialogs on one layer, mainly through the events their openers hear. The
// message box closes by either of two controls, the tip keeps its waiting openers in a `Slot`
// owned by the caller, and the overlay can be closed at any moment with `closeNow`. Frames are
// stepped by hand, so a test can act in the middle of a pop-in or a closing.
class RankingSmallDialogs : public DialogFixture {
protected:
    Session& session() { return m_core.session(); }
    DialogListener named(const std::string& name) {
        return DialogListener([this, name](const DialogEvent& e) { events.push_back(name + ":" + std::string(e.name())); });
    }
};

TEST_F(RankingSmallDialogs, TheMessageBoxClosesByEitherControlOnce) {
    for (int which = 0; which < 2; ++which) {
        // Each round compares the whole list, so the "closed" of the round before has to go first.
        events.clear();
        auto d = LudaraMessageDialog::open(session(), layer, "ランキング取得できませんでした", recorder()).lock();
        ASSERT_TRUE(d);
        EXPECT_TRUE(showsText(d->panel(), "ランキング取得できませんでした"));
        // It stands at its parent's origin, over the ranking panel.
        EXPECT_DOUBLE_EQ(d->panel().x(), 0);
        EXPECT_DOUBLE_EQ(d->panel().y(), 0);
        frames(ANIMATION_FRAMES);
        const auto& control = which == 0 ? d->okButton() : d->closeControl();
        tapButton(control);
        // This tap finds the box already closing and must not bring a second report.
        tapButton(control);
        frames(ANIMATION_FRAMES);
        EXPECT_EQ(events, (std::vector<std::string>{"closed"})) << which;
    }
}

TEST_F(RankingSmallDialogs, ASecondTipRemovesTheFirstSilentlyAndBothOpenersHearTheNewestFirst) {
    LudaraRankingHelpDialog::Slot slot;
    auto first = LudaraRankingHelpDialog::open(session(), slot, layer, named("first"));
    backKey();  // during the pop-in: nothing
    frames(5);
    // Holding the first tip keeps its object readable after the replacement, so its state and its
    // emptied panel can be checked.
    auto firstShown = first.lock();
    auto second = LudaraRankingHelpDialog::open(session(), slot, layer, named("second")).lock();
    EXPECT_EQ(firstShown->state(), Dialog::State::Closed);
    EXPECT_FALSE(firstShown->panel().node());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(slot.waiting(), 2u);
    backKey();  // the new tip is still opening
    frames(ANIMATION_FRAMES);
    EXPECT_TRUE(events.empty());
    backKey();
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(events, (std::vector<std::string>{"second:closed", "first:closed"}));
    EXPECT_EQ(slot.waiting(), 0u);
    EXPECT_EQ(layer.numChildren(), 0u);
}

TEST_F(RankingSmallDialogs, TheTipClosingWhenASecondOpensNeverReports) {
    LudaraRankingHelpDialog::Slot slot;
    auto first = LudaraRankingHelpDialog::open(session(), slot, layer, named("first")).lock();
    frames(ANIMATION_FRAMES);
    tapButton(first->okButton());  // closing under way
    // Three frames into its closing the first tip has not reported yet. The second opening cuts it
    // off, and its opener is answered when the second tip closes.
    frames(3);
    LudaraRankingHelpDialog::open(session(), slot, layer, named("second"));
    frames(ANIMATION_FRAMES * 2);
    EXPECT_TRUE(events.empty());
    backKey();
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(events, (std::vector<std::string>{"second:closed", "first:closed"}));
}

TEST_F(RankingSmallDialogs, TheOverlayClosesAtOnceInAnyStateAndReportsOnce) {
    auto d = LodingDialog::open(session(), layer, recorder()).lock();
    frames(3);
    // The key takes the spinner away without waiting for an animation; the two `closeNow` calls
    // after it find the overlay closed and add no event.
    backKey();  // during the pop-in
    EXPECT_FALSE(d->spinner());
    d->closeNow();
    frames(ANIMATION_FRAMES);
    d->closeNow();
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
    EXPECT_EQ(layer.numChildren(), 0u);
}

TEST_F(RankingSmallDialogs, TheSpinnerTurnsBackwardsByTheFrameRate) {
    // The step goes back 12 degrees at 30 fps and 27 at 60, and the result wraps at 360: 0 − 12
    // gives 348, 0 − 27 gives 333 and 10 − 12 gives 358.
    EXPECT_DOUBLE_EQ(LodingDialog::spinStep(0, 30), 348);
    EXPECT_DOUBLE_EQ(LodingDialog::spinStep(0, 60), 333);
    EXPECT_DOUBLE_EQ(LodingDialog::spinStep(10, 30), 358);
    EXPECT_DOUBLE_EQ(LodingDialog::spinStep(359, 30), 347);
    auto d = LodingDialog::open(session(), layer, recorder()).lock();
    frames(1);
    const double a = d->spinner().rotation();
    frames(1);
    EXPECT_DOUBLE_EQ(d->spinner().rotation(), LodingDialog::spinStep(a, 30));
    // Adding 360 keeps the difference positive across the wrap: from 4 to 352 it is 4 − 352 + 360
    // = 12.
    EXPECT_DOUBLE_EQ(std::fmod(a - d->spinner().rotation() + 360, 360), 12);
}

}  // namespace
