// The bonus-time notice: its picture, its close button in the top right corner and the back key.
#include "Script/Scene/Dialog/BonustimeDialog.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogTestSupport.hpp"

using dialog_test::DialogFixture;

namespace {

// Opens the bonus-time notice twice in the same layer and closes it once by its corner button and
// once by the back key. Both ways must report a single "closed", and neither works before the
// opening animation has ended.
class BonustimeDialogTest : public DialogFixture {};

TEST_F(BonustimeDialogTest, ClosesByItsCornerButtonOrTheBackKeyOnceItStands) {
    auto d = BonustimeDialog::open(m_core.session(), layer, recorder()).lock();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->panel().child(0).node()->imageName, "images/tips_bonustime.png");
    const auto box = d->closeControl()->group.contentBounds();
    EXPECT_GT(box.xMin, 320) << "in the right half";
    // The content's centre is at y 568 and y grows downwards, so the button must end in the top
    // quarter of the picture.
    EXPECT_LT(box.yMax, 568 - BonustimeDialog::IMAGE_HEIGHT / 4) << "near the top";
    // Pressed before any frame has run, so it must have no effect.
    backKey();
    frames(ANIMATION_FRAMES);
    EXPECT_TRUE(events.empty());
    tapButton(d->closeControl());
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));

    BonustimeDialog::open(m_core.session(), layer, recorder());
    frames(ANIMATION_FRAMES);
    backKey();
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(events, (std::vector<std::string>{"closed", "closed"}));
}

}  // namespace
