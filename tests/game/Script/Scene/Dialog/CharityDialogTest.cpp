// The low-score notice: its screen report, texts and close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogTestSupport.hpp"
#include "Script/Scene/Dialog/CharityDialog.hpp"
#include "engine/backend/desktop/DesktopAnalytics.hpp"

using dialog_test::DialogFixture;
using dialog_test::showsText;

namespace {
// Opens the low-score notice, checks what it reports and shows, and closes it with its thanks
// button. The notice sends its screen report while opening, and it reports "closed" once after the
// closing animation.
class CharityDialogTest : public DialogFixture {};
}  // namespace

TEST_F(CharityDialogTest, TheCharityNoticeReportsItsScreenAndClosesWithItsThanksButton) {
    auto d = CharityDialog::open(session(), layer, recorder()).lock();
    // Read before any frame runs, so the report must already be in the record file when open
    // returns.
    const std::string record =
        core_test::readFile(m_core.dir() / engine::services::DesktopAnalytics::RECORD_FILE_NAME).value_or("");
    EXPECT_NE(record.find(R"("kind":"screen","name":"under10000_dialog")"), std::string::npos) << record;
    EXPECT_TRUE(showsText(d->panel(), "トルヴィをひとつ免除!"));
    EXPECT_TRUE(showsText(d->panel(), "ありがとう!"));
    // The button takes taps only after the opening animation.
    frames(ANIMATION_FRAMES);
    tapButton(d->closeControl());
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
}
