// The login-bonus notice: its texts and shine, the back key during and after its pop-in, and two
// notices in one run (one remains, every opener hears "closed", the newest first).
#include "Script/Scene/Dialog/LoginBonusDialog.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogTestSupport.hpp"
#include "Script/Scene/Dialog/RewardCard.hpp"
#include "engine/backend/desktop/DesktopAnalytics.hpp"

using dialog_test::DialogFixture;
using dialog_test::showsText;

namespace {

// Drives the login-bonus notice through the `notices` state, which knows the notice now showing
// and holds the listeners of its openers. Each test opens a notice on the fixture's layer, steps
// frames to get through the pop-in or the closing, and reads the result from the panel, the
// layer's children and `events`. The state has to exist and be registered before `open` is called,
// since a notice is shown only through it.
class LoginBonusDialogTest : public DialogFixture {
protected:
    LoginBonusNotices notices{m_core.session()};

    // Puts the opener's name before the event, so that a test with two openers can tell who heard
    // it and in which order: "closed" for "title" is kept as "title:closed".
    DialogListener named(const std::string& who) {
        return DialogListener([this, who](const DialogEvent& e) { events.push_back(who + ":" + std::string(e.name())); });
    }
    std::size_t shinesInLayer() const {
        std::size_t n = 0;
        // The shine is a child of the layer and not of the panel, so it is found here by its node
        // name; each match adds 1.
        for (std::size_t i = 0; i < layer.numChildren(); ++i) n += layer.child(i).node()->name == "shine";
        return n;
    }
};

TEST_F(LoginBonusDialogTest, ShowsTheTicketAndTheGemsUnderATurningShineAndReportsItsScreen) {
    LoginBonusDialog::open(m_core.session(), layer, 40, recorder());
    auto d = notices.showing().lock();
    ASSERT_TRUE(d);
    for (const char* text : {"シーズン3開始記念", "毎日もらえるボーナス", "チケット１枚ゲット！", "デカ玉40個ゲット！", "ありがとう！"})
        EXPECT_TRUE(showsText(d->panel(), text)) << text;
    const std::string record =
        core_test::readFile(m_core.dir() / engine::services::DesktopAnalytics::RECORD_FILE_NAME).value_or("");
    EXPECT_NE(record.find(R"("kind":"screen","name":"login_bonus_dialog")"), std::string::npos) << record;

    // The shine sits in the parent right above the panel, at its centre, and turns 2 degrees a
    // frame at 30 fps (60 a second).
    ASSERT_EQ(shinesInLayer(), 1u);
    const engine::DisplayObject shine = layer.child(layer.numChildren() - 1);
    EXPECT_EQ(shine.node()->name, "shine");
    EXPECT_DOUBLE_EQ(shine.x(), d->panel().x());
    EXPECT_DOUBLE_EQ(shine.xScale(), RewardCard::SHINE_SCALE);
    frames(30);
    EXPECT_NEAR(shine.rotation(), 60, 1e-9);
    EXPECT_DOUBLE_EQ(RewardCard::shineStep(2), 1) << "one degree a frame at 60 fps";

    tapButton(d->closeControl());
    EXPECT_EQ(shinesInLayer(), 0u) << "the shine goes when closing starts";
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
    EXPECT_EQ(layer.numChildren(), 0u);
}

TEST_F(LoginBonusDialogTest, TheBackKeyDoesNothingDuringThePopInAndClosesAfterIt) {
    LoginBonusDialog::open(m_core.session(), layer, 10, recorder());
    // Five frames leave the pop-in unfinished. The press is dropped and not kept for later: after
    // the full animation the notice still shows and no event has come.
    frames(5);
    backKey();
    frames(ANIMATION_FRAMES);
    EXPECT_TRUE(events.empty());
    ASSERT_TRUE(notices.showing().lock());
    backKey();
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
    EXPECT_FALSE(Session::active().backKeyListener().isSet()) << "the notice's registration went with it";
}

TEST_F(LoginBonusDialogTest, ASecondNoticeReplacesTheFirstAndBothOpenersHearClosedNewestFirst) {
    LoginBonusDialog::open(m_core.session(), layer, 20, named("title"));
    frames(ANIMATION_FRAMES);
    LoginBonusDialog::open(m_core.session(), layer, 50, named("resume"));
    // The first opener's listener stays although its notice is replaced, so that one closing can
    // answer both.
    EXPECT_EQ(notices.listenerCount(), 2u);
    auto d = notices.showing().lock();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->amount(), 50);
    frames(1);
    EXPECT_EQ(shinesInLayer(), 1u);
    std::size_t panels = 0;
    for (std::size_t i = 0; i < layer.numChildren(); ++i) panels += layer.child(i).node()->name == "dialogPanel";
    EXPECT_EQ(panels, 1u) << "one notice remains";
    EXPECT_TRUE(showsText(d->panel(), "デカ玉50個ゲット！"));
    EXPECT_TRUE(events.empty()) << "the replaced notice reports nothing";
    // The replaced notice has to give up its back-key registration, or two takers would be counted
    // here.
    EXPECT_EQ(Session::active().backKeyListener().size(), 1u);

    frames(ANIMATION_FRAMES);
    backKey();
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(events, (std::vector<std::string>{"resume:closed", "title:closed"}));
    EXPECT_EQ(notices.listenerCount(), 0u);
}

TEST_F(LoginBonusDialogTest, WithoutTheNoticesStateNothingOpens) {
    {
        LoginBonusNotices gone{m_core.session()};
    }  // its hook registration went with it (and took the fixture's with it: the slot is one)
    // The fixture's `notices` object is still alive, but `open` reaches it only through the hook,
    // so the opening is dropped without a panel or an event.
    LoginBonusDialog::open(m_core.session(), layer, 30, recorder());
    EXPECT_EQ(layer.numChildren(), 0u);
    frames(ANIMATION_FRAMES);
    EXPECT_TRUE(events.empty());
}

}  // namespace
