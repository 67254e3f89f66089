// The review prompts: the check box and the button of the periodic prompt, the settings'
// invitation, the store address by platform, and the back key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogTestSupport.hpp"
#include "Script/Data/StoreSettings.hpp"
#include "Script/Scene/Dialog/Evaluation2Dialog.hpp"
#include "Script/Scene/Dialog/EvaluationDialog.hpp"

using dialog_test::DialogFixture;
using dialog_test::showsText;

namespace {

class EvaluationDialogsTest : public DialogFixture {
protected:
    SaveData& save() { return m_core.session().saveData(); }
    // Taps the middle of a plain display object, for controls such as the check box that are not a
    // ButtonPtr. The bounds are read at the moment of the tap, so the point follows the view's
    // current place and scale.
    void tapView(const engine::DisplayObject& view) {
        const auto box = view.contentBounds();
        tap((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
    }
};

TEST_F(EvaluationDialogsTest, TickingAndUntickingTheBoxBeforeClosingLeavesTheFlagFalse) {
    auto d = Evaluation2Dialog::open(m_core.session(), layer, recorder()).lock();
    EXPECT_TRUE(showsText(d->panel(), Evaluation2Dialog::REFUSE_TEXT));
    tapView(d->checkBox()->view());  // during the pop-in: nothing
    EXPECT_FALSE(d->checkBox()->isOn());
    EXPECT_FALSE(save().getEvalution());
    frames(ANIMATION_FRAMES);
    tapView(d->checkBox()->view());
    EXPECT_TRUE(save().getEvalution());
    // The flag follows the box in both directions and at once: the second tap writes false again
    // before the dialog closes.
    tapView(d->checkBox()->view());
    EXPECT_FALSE(save().getEvalution());
    EXPECT_TRUE(backKey());
    frames(ANIMATION_FRAMES);
    // This prompt reports twice, with willClose ahead of closed, and the order is part of the
    // check.
    EXPECT_EQ(events, (std::vector<std::string>{"willClose", "closed"}));
    EXPECT_TRUE(urlOpener->opened().empty());
}

TEST_F(EvaluationDialogsTest, RatingSetsTheFlagOpensTheStorePageAndTheBoxKeepsTheFlagTrue) {
    auto d = Evaluation2Dialog::open(m_core.session(), layer, recorder()).lock();
    frames(ANIMATION_FRAMES);
    tapButton(d->rateButton());
    EXPECT_TRUE(save().getEvalution());
    // The fixture runs as Android by default, so the Android page is the one expected, opened
    // exactly once.
    EXPECT_EQ(urlOpener->opened(), std::vector<std::string>{std::string(StoreSettings::gameStoreUrl(engine::Platform::Android))});
    EXPECT_EQ(d->state(), Dialog::State::Open);  // it stays open
    // The file is read only after pending saves have finished; otherwise the check could look at
    // older content. A file that cannot be read becomes an empty text, which lacks the key and
    // fails the check. Only the key is looked for, not its value.
    ASSERT_TRUE(save().waitForSaves());
    EXPECT_NE(core_test::readFile(m_core.dir() / std::string(SaveData::MAIN_FILE)).value_or("").find("\"evalutionFlag\""),
              std::string::npos);
}

TEST_F(EvaluationDialogsTest, TheSettingsInvitationOpensTheStorePageAndLeavesTheFlagAlone) {
    auto d = EvaluationDialog::open(m_core.session(), layer, recorder()).lock();
    frames(ANIMATION_FRAMES);
    tapButton(d->rateButton());
    // Unlike the periodic prompt, whose button sets the flag, this dialog must leave it false even
    // after the store page was opened.
    EXPECT_FALSE(save().getEvalution());
    EXPECT_EQ(urlOpener->opened().size(), 1u);
    tapButton(d->closeControl());
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(events, (std::vector<std::string>{"willClose", "closed"}));
}

TEST(StoreSettings, EachPlatformHasItsHttpsStorePageAndOnlyHttpsIsHandedOn) {
    EXPECT_NE(StoreSettings::gameStoreUrl(engine::Platform::Android), StoreSettings::gameStoreUrl(engine::Platform::IOS));
    // The simulator shares the iOS page.
    EXPECT_EQ(StoreSettings::gameStoreUrl(engine::Platform::Simulator), StoreSettings::gameStoreUrl(engine::Platform::IOS));
    for (auto p : {engine::Platform::Android, engine::Platform::IOS}) {
        EXPECT_TRUE(StoreSettings::isHttpsUrl(StoreSettings::gameStoreUrl(p)));
        EXPECT_TRUE(StoreSettings::isHttpsUrl(StoreSettings::siblingStoreUrl(p)));
    }
    EXPECT_FALSE(StoreSettings::isHttpsUrl("http://apps.example.com/app"));
    EXPECT_FALSE(StoreSettings::isHttpsUrl("market://details?id=x"));
    // A scheme with nothing after it is refused, so the prefix alone is not enough.
    EXPECT_FALSE(StoreSettings::isHttpsUrl("https://"));
    // The scheme is matched without regard to case.
    EXPECT_TRUE(StoreSettings::isHttpsUrl("HTTPS://apps.example.com/app"));
}

}  // namespace
