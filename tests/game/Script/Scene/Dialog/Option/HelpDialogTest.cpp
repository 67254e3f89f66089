// The how-to-play pages: the arrows stop at the ends and the hint shows on page one only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../DialogTestSupport.hpp"
#include "Script/Scene/Dialog/Option/HelpDialog.hpp"

using dialog_test::DialogFixture;
using dialog_test::showsText;

namespace {

// Opens the pages with the session of the fixture's own core.
class HelpPagesTest : public DialogFixture {
protected:
    Session& session() { return m_core.session(); }
};

TEST_F(HelpPagesTest, StopAtTheirEndsAndTheHintIsOnPageOneOnly) {
    auto d = HelpDialog::open(session(), layer, recorder()).lock();
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(d->page(), 1);
    EXPECT_TRUE(showsText(d->panel(), "- 1 / 5 -"));
    EXPECT_TRUE(d->hint().node()->isVisible);
    // On page one the back arrow must do nothing, neither wrap round to page five nor go to page
    // zero.
    tapButton(d->backArrow());
    EXPECT_EQ(d->page(), 1);
    // Four taps lead from page 1 to page 5; the other two check that the page number stays there.
    for (int i = 0; i < 6; ++i) tapButton(d->nextArrow());
    EXPECT_EQ(d->page(), 5);
    EXPECT_EQ(d->picture().node()->imageName, "images/explanation_5.png");
    EXPECT_TRUE(showsText(d->panel(), "- 5 / 5 -"));
    EXPECT_FALSE(d->hint().node()->isVisible);
    // Exactly four taps lead back to page 1, where the hint must be visible again after having
    // been hidden.
    for (int i = 0; i < 4; ++i) tapButton(d->backArrow());
    EXPECT_EQ(d->page(), 1);
    EXPECT_TRUE(d->hint().node()->isVisible);
    backKey();
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(events, (std::vector<std::string>{"willClose", "closed"}));
}

}  // namespace
