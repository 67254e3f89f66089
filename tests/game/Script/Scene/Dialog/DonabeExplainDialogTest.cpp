// The clay-pot explanation: page turning with its ends, page 2's animation stopping and starting
// again, and the controls during the pop-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogTestSupport.hpp"
#include "Script/Scene/Dialog/DonabeExplainDialog.hpp"

using dialog_test::DialogFixture;
using dialog_test::showsText;

namespace {
class DonabeExplainDialogTest : public DialogFixture {
protected:
    // Reads the image name from the pot's display node, which tells the tests which animation
    // frame is showing. A pot without a node gives an empty string, so a comparison fails instead
    // of dereferencing null.
    std::string potImage(const DonabeExplainDialog& d) {
        const auto* n = d.pot().node();
        return n ? n->imageName : std::string();
    }
};
}  // namespace

TEST_F(DonabeExplainDialogTest, ArrowsTurnThePagesAndDoNothingAtTheEnds) {
    auto d = DonabeExplainDialog::open(session(), layer, recorder()).lock();
    // During the pop-in nothing reacts.
    tapButton(d->nextArrow());
    backKey();
    EXPECT_EQ(d->page(), 1);
    frames(ANIMATION_FRAMES);
    EXPECT_TRUE(showsText(d->panel(), "- 1 / 3 -"));
    EXPECT_TRUE(showsText(d->pageGroup(), "土鍋モードとは！？"));
    // Page 1 is the lower end: the tap must neither wrap round to page 3 nor count down to 0.
    tapButton(d->backArrow());
    EXPECT_EQ(d->page(), 1);
    tapButton(d->nextArrow());
    tapButton(d->nextArrow());
    EXPECT_EQ(d->page(), 3);
    EXPECT_TRUE(showsText(d->panel(), "- 3 / 3 -"));
    EXPECT_TRUE(showsText(d->pageGroup(), "↓"));
    tapButton(d->nextArrow());
    EXPECT_EQ(d->page(), 3);
    backKey();  // the close circle
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
}

TEST_F(DonabeExplainDialogTest, LeavingPageTwoStopsItsAnimationAndComingBackStartsItOver) {
    auto d = DonabeExplainDialog::open(session(), layer, recorder()).lock();
    frames(ANIMATION_FRAMES);
    tapButton(d->nextArrow());
    ASSERT_EQ(d->page(), 2);
    EXPECT_EQ(potImage(*d), "images/item_db_gold0_1.png");
    // Ten frames of 33⅓ ms reach 333 ms, when the second picture is already showing.
    frames(10);  // 333 ms
    EXPECT_EQ(potImage(*d), "images/item_db_gold0_2.png");
    tapButton(d->nextArrow());
    // With page 2 left, no timer may remain alive, so the animation is really stopped and not just
    // hidden.
    EXPECT_EQ(rt().timers().liveCount(), 0u);
    tapButton(d->backArrow());
    EXPECT_EQ(potImage(*d), "images/item_db_gold0_1.png");
    // Nine frames are 300 ms, still the first picture: the time spent on the page before leaving
    // it is not carried over.
    frames(9);
    EXPECT_EQ(potImage(*d), "images/item_db_gold0_1.png");
    frames(1);
    EXPECT_EQ(potImage(*d), "images/item_db_gold0_2.png");
    frames(80);  // past frame 6: the pot breaks open and the rider comes out
    EXPECT_DOUBLE_EQ(d->pot().alpha(), 0);
    bool rider = false;
    // The rider is recognised by its image name among the page group's direct children.
    for (std::size_t i = 0; i < d->pageGroup().numChildren(); ++i)
        if (d->pageGroup().child(i).node()->imageName == "images/rider2.png") rider = true;
    EXPECT_TRUE(rider);
}
