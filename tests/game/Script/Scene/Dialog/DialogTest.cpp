// The dialog contract, through a small dialog built on the base: the states' timings, the back
// key, double taps, the blocker, the childLayer, and dialogs or openers that go away early.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DialogTestSupport.hpp"
#include "Script/Session.hpp"
#include "Script/Scene/Dialog/Dialog.hpp"

using dialog_test::DialogFixture;
using engine::TouchPhase;

namespace {

// A panel with one "OK" close control at (0, 200) and one other control at (0, −200).
class ProbeDialog final : public Dialog {
public:
    // Returns a weak handle: the opener does not own the dialog and must lock the handle before
    // use. It is already expired when no dialog could be made.
    static DialogHandle<ProbeDialog> open(Session& session, engine::DisplayObject parent, DialogListener listener,
                                          Style style = {}) {
        return make<ProbeDialog>(session, std::move(parent), std::move(listener), style);
    }
    // Kept so that the tests can tap the buttons and read whether they are enabled.
    DrawUtility::ButtonPtr ok, other;
    int otherTaps = 0;
    // Counts onShown calls, which must come to one per opening.
    int shownCalls = 0;
    using Dialog::childLayer;

private:
    // The constructor is private, so make in the base class needs this friendship to build the
    // dialog.
    friend class Dialog;
    ProbeDialog(Session& session, engine::DisplayObject parent, DialogListener listener, Style style)
        : Dialog(session, std::move(parent), std::move(listener), style) {}
    // Both buttons are registered with the base class, which switches them on and off with the
    // dialog's state. closeAction gives "OK" the same path as close(), while the other button runs
    // a member function through act.
    void buildContent() override {
        ok = addCloseControl(DrawUtility::newTextButton(panel(), "mydialog_button_black.png", "OK", 0, 200, 1, 1, 0, 0,
                                                        50, closeAction()));
        other = addControl(DrawUtility::newButton(panel(), "button_ok.png", 0, -200, 1, 1, act(&ProbeDialog::onOther)));
    }
    void onOther() { ++otherTaps; }
    void onShown() override { ++shownCalls; }
};

class DialogTest : public DialogFixture {};

}  // namespace

TEST_F(DialogTest, OpensBehindABlockerAndEnablesItsControlsOnlyWhenThePopInEnds) {
    auto handle = ProbeDialog::open(session(), layer, recorder());
    auto d = handle.lock();
    ASSERT_TRUE(d);
    // Blocker first, panel above it, centred on the content.
    ASSERT_EQ(layer.numChildren(), 2u);
    EXPECT_EQ(layer.child(0), d->blocker());
    EXPECT_EQ(layer.child(1), d->panel());
    EXPECT_DOUBLE_EQ(d->blocker().alpha(), 0.58);
    EXPECT_DOUBLE_EQ(d->panel().x(), 320);
    EXPECT_DOUBLE_EQ(d->panel().y(), 568);
    EXPECT_DOUBLE_EQ(d->panel().xScale(), 0.8);
    EXPECT_DOUBLE_EQ(d->panel().alpha(), 0.5);
    EXPECT_EQ(d->state(), Dialog::State::Opening);
    EXPECT_FALSE(d->ok->isEnabled());
    EXPECT_FALSE(d->other->isEnabled());

    // Stops one frame before the pop-in ends, to pin the exact frame at which the state changes.
    frames(ANIMATION_FRAMES - 1);
    EXPECT_EQ(d->state(), Dialog::State::Opening);
    // This tap lands on a disabled button and must not be counted later either.
    tapButton(d->other);
    EXPECT_EQ(d->otherTaps, 0);
    frames(1);
    EXPECT_EQ(d->state(), Dialog::State::Open);
    EXPECT_DOUBLE_EQ(d->panel().xScale(), 1);
    EXPECT_DOUBLE_EQ(d->panel().alpha(), 1);
    EXPECT_TRUE(d->ok->isEnabled());
    EXPECT_EQ(d->shownCalls, 1);
    tapButton(d->other);
    EXPECT_EQ(d->otherTaps, 1);
    EXPECT_TRUE(events.empty());
}

TEST_F(DialogTest, TheBackKeyActsOnlyWhileOpenAndThenReturnsToTheOpener) {
    // The opener's handler is installed first, so the dialog's handler lies over it and takes the
    // key until the dialog has closed.
    int openerBack = 0;
    auto opener = session().backKeyListener().install([&] { ++openerBack; });
    auto handle = ProbeDialog::open(session(), layer, recorder());

    // Too early: during the pop-in the back key reaches the dialog's handler, which does nothing.
    backKey();
    frames(5);
    backKey();
    EXPECT_EQ(openerBack, 0);
    frames(ANIMATION_FRAMES - 5);
    ASSERT_EQ(handle.lock()->state(), Dialog::State::Open);

    // Open: it does what "OK" does.
    backKey();
    EXPECT_EQ(handle.lock()->state(), Dialog::State::Closing);
    // The blocker turns transparent as soon as closing starts, but it stays in place until the
    // view is removed.
    EXPECT_DOUBLE_EQ(handle.lock()->blocker().alpha(), 0);
    // Closing: nothing, neither to the dialog nor to the opener.
    backKey();
    frames(ANIMATION_FRAMES - 1);
    backKey();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(openerBack, 0);

    // After "closed" the opener's handler is the active one again.
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
    EXPECT_TRUE(opener.isActive());
    backKey();
    EXPECT_EQ(openerBack, 1);
    frames(ANIMATION_FRAMES);
    // More frames must not bring a second "closed".
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(layer.numChildren(), 0u);
}

TEST_F(DialogTest, TheOpenerHoldsTheBackKeyAgainInsideItsClosedListener) {
    // The back key has to be handed back before "closed" is reported, because a listener may react
    // to the key or open another dialog at once.
    int openerBack = 0;
    auto opener = session().backKeyListener().install([&] { ++openerBack; });
    bool activeInListener = false;
    ProbeDialog::open(session(), layer, DialogListener([&](const DialogEvent& e) {
        if (e.isClosed()) {
            activeInListener = opener.isActive();
            // This press, made inside the listener, is the one counted in openerBack. The press
            // that closes the dialog goes to the dialog and not to the opener.
            backKey();
        }
    }));
    frames(ANIMATION_FRAMES);
    backKey();
    frames(ANIMATION_FRAMES);
    EXPECT_TRUE(activeInListener);
    EXPECT_EQ(openerBack, 1);
}

// The first tap moves the dialog to Closing; the second tap, the back key and the tap three frames
// later all arrive in that state and are ignored. The locked pointer keeps the object alive, so
// its state can still be read after the view has gone.
TEST_F(DialogTest, TwoQuickTapsOnOkCloseOnceAndReportClosedOnce) {
    auto d = ProbeDialog::open(session(), layer, recorder()).lock();
    frames(ANIMATION_FRAMES);
    tapButton(d->ok);
    tapButton(d->ok);
    backKey();
    frames(3);
    tapButton(d->ok);
    frames(ANIMATION_FRAMES * 2);
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
    EXPECT_EQ(d->state(), Dialog::State::Closed);
}

TEST_F(DialogTest, ClosingShrinksThePanelAndReportsClosedAfterTheViewIsGone) {
    // Declared before the listener, which captures it by reference and reads it when "closed"
    // arrives. It is filled in once the dialog stands.
    engine::DisplayObject panel;
    bool viewGoneOnClosed = false;
    auto handle = ProbeDialog::open(session(), layer, DialogListener([&](const DialogEvent& e) {
        if (e.isClosed()) viewGoneOnClosed = !panel.isValid() && layer.numChildren() == 0;
    }));
    frames(ANIMATION_FRAMES);
    panel = handle.lock()->panel();
    // Locked just for this call: a pointer kept here would hold the dialog and the handle could
    // not expire below.
    handle.lock()->close();
    // One frame before the end the panel still exists, small and nearly transparent, and nothing
    // has been reported.
    frames(ANIMATION_FRAMES - 1);
    EXPECT_TRUE(panel.isValid());
    EXPECT_LT(panel.xScale(), 0.6);
    EXPECT_LT(panel.alpha(), 0.2);
    EXPECT_FALSE(viewGoneOnClosed);
    frames(1);
    EXPECT_TRUE(viewGoneOnClosed);
    frames(1);  // the blocker's hold goes with the collected view
    EXPECT_TRUE(handle.expired());
}

TEST_F(DialogTest, TheBlockerSwallowsTapsEvenWhenTransparentDuringThePopOut) {
    int below = 0;
    // Covers the whole 640 × 1136 content beneath the dialog, so a tap that gets past the blocker
    // is counted wherever it lands.
    engine::DisplayObject under = engine::display::newRect(layer, 320, 568, 640, 1136);
    under.setTouchHandler([&](const engine::TouchEvent& e) {
        // Counts the start of a touch alone, so one tap adds one.
        if (e.phase == TouchPhase::Began) ++below;
        return true;
    });
    auto d = ProbeDialog::open(session(), layer, recorder()).lock();
    // The three taps before the count is checked fall in the Opening, Open and Closing states, and
    // the blocker must take them all.
    tap(40, 40);
    frames(ANIMATION_FRAMES);
    tap(40, 40);
    d->close();
    frames(2);
    // At alpha 0 the blocker must still receive touches; without that, a tap during the pop-out
    // would reach the screen below.
    EXPECT_DOUBLE_EQ(d->blocker().alpha(), 0);
    tap(40, 40);
    EXPECT_EQ(below, 0);
    frames(ANIMATION_FRAMES);
    tap(40, 40);
    EXPECT_EQ(below, 1);  // the blocker is gone with the dialog
}

TEST_F(DialogTest, WillCloseComesFirstWhenTheDialogReportsIt) {
    Dialog::Style style;
    // Off by default in this probe: the other tests here see "closed" alone.
    style.reportsWillClose = true;
    auto d = ProbeDialog::open(session(), layer, recorder(), style).lock();
    frames(ANIMATION_FRAMES);
    d->close();
    // Reported inside close(), with no frame in between.
    EXPECT_EQ(events, (std::vector<std::string>{"willClose"}));
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(events, (std::vector<std::string>{"willClose", "closed"}));
}

TEST_F(DialogTest, ADialogRemovedMidAnimationReportsNothingAndLeavesNothingRunning) {
    // With 3 the scene is removed during the pop-in. With ANIMATION_FRAMES + 4 the dialog opens
    // fully, is closed, runs two frames of its pop-out and is then removed.
    for (int removeAt : {3, ANIMATION_FRAMES + 4}) {  // during the pop-in, during the pop-out
        events.clear();
        int openerBack = 0;
        auto opener = session().backKeyListener().install([&] { ++openerBack; });
        // The dialog gets a group of its own as parent, so removing that group takes the whole
        // view away without calling close().
        engine::DisplayObject scene = engine::display::newGroup(layer);
        auto handle = ProbeDialog::open(session(), scene, recorder());
        const std::size_t tweensAtOpen = rt().tweens().liveCount();
        // Makes sure that an animation really runs, so the count of 0 further down means it was
        // stopped.
        EXPECT_GE(tweensAtOpen, 1u);
        frames(removeAt);
        if (removeAt > ANIMATION_FRAMES) handle.lock()->close();
        frames(removeAt > ANIMATION_FRAMES ? 2 : 0);
        scene.removeSelf();  // the opener's scene goes away
        // The removed view is collected in the next frame, and with it goes the last hold on the
        // dialog.
        frames(1);
        EXPECT_TRUE(handle.expired()) << removeAt;
        EXPECT_EQ(rt().tweens().liveCount(), 0u) << removeAt;
        // The opener gets the key back although the dialog did not close in the regular way.
        backKey();
        EXPECT_EQ(openerBack, 1) << removeAt;
        // Runs well past both animations, so a late completion would show up as an event.
        frames(ANIMATION_FRAMES * 2);
        EXPECT_TRUE(events.empty()) << removeAt;
    }
}

TEST_F(DialogTest, AListenerBoundToADeadTokenNeverRuns) {
    // Held by pointer so that the test can destroy the token while the dialog is still closing.
    // The bound listener captures calls by reference, which outlives both dialogs.
    auto token = std::make_unique<ListenerToken>();
    int calls = 0;
    auto d = ProbeDialog::open(session(), layer, token->bind([&](const DialogEvent&) { ++calls; })).lock();
    frames(ANIMATION_FRAMES);
    d->close();
    token.reset();  // the opener is gone before the pop-out ends
    frames(ANIMATION_FRAMES);
    // The dialog finishes its closing as usual; the dead token silences just the listener.
    EXPECT_EQ(d->state(), Dialog::State::Closed);
    EXPECT_EQ(calls, 0);

    // The counterpart: with a token that stays alive, the same kind of listener runs once, so the
    // 0 above is due to the token.
    ListenerToken live;
    auto e = ProbeDialog::open(session(), layer, live.bind([&](const DialogEvent&) { ++calls; })).lock();
    frames(ANIMATION_FRAMES);
    e->close();
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(calls, 1);
}

TEST_F(DialogTest, AChildDialogLiesAboveThePanelAndGivesTheBackKeyBackWhenClosed) {
    Dialog::Style style;
    // Adds a third object to the opener's layer, above the blocker and the panel, for dialogs
    // opened from this one.
    style.hasChildLayer = true;
    std::vector<std::string> parentEvents;
    auto parent = ProbeDialog::open(session(), layer, DialogListener([&](const DialogEvent& e) {
                      parentEvents.emplace_back(e.name());
                  }),
                                    style)
                      .lock();
    ASSERT_EQ(layer.numChildren(), 3u);
    EXPECT_EQ(layer.child(2), parent->childLayer());
    frames(ANIMATION_FRAMES);

    // The child is an ordinary dialog whose parent is that layer, so its blocker lies above the
    // parent's panel.
    auto child = ProbeDialog::open(session(), parent->childLayer(), recorder()).lock();
    frames(ANIMATION_FRAMES);
    // The child's blocker covers the parent's controls.
    tapButton(parent->other);
    EXPECT_EQ(parent->otherTaps, 0);
    // The handler installed last gets the key, so the child closes and the parent stays open.
    backKey();  // closes the child only
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
    EXPECT_EQ(parent->state(), Dialog::State::Open);
    // The child removes what it put into the layer, which leaves it ready for another dialog.
    EXPECT_EQ(parent->childLayer().numChildren(), 0u);
    backKey();  // now the parent's
    EXPECT_EQ(parent->state(), Dialog::State::Closing);
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(parentEvents, (std::vector<std::string>{"closed"}));
    // The child layer stays in the parent, empty.
    ASSERT_EQ(layer.numChildren(), 1u);
    EXPECT_EQ(layer.child(0), parent->childLayer());
}

TEST_F(DialogTest, AParentWhoseRuntimeIsGoneMakesNoDialog) {
    engine::DisplayObject stale;
    {
        // This second runtime is destroyed at the end of the block, which leaves stale pointing to
        // a display that no longer exists.
        engine::Runtime other{engine::RuntimeConfig{}};
        stale = engine::display::newGroup(engine::DisplayObject(other.display().root()));
        ASSERT_TRUE(stale);
    }
    // Taken before the attempts, so that anything built in the live runtime instead would change
    // the count.
    const std::size_t rootChildren = engine::DisplayObject(rt().display().root()).numChildren();
    // Covers both a handle that was once valid and one that never referred to anything.
    for (const engine::DisplayObject& parent : {stale, engine::DisplayObject{}}) {
        auto handle = ProbeDialog::open(session(), parent, recorder());
        EXPECT_TRUE(handle.expired());
        frames(ANIMATION_FRAMES * 2);
        // No dialog means no installed handler: the key must cause no event.
        backKey();
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(rt().tweens().liveCount(), 0u);
        EXPECT_EQ(engine::DisplayObject(rt().display().root()).numChildren(), rootChildren);  // nothing built
    }
}
