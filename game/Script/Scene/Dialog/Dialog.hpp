#pragma once
// Dialog: the behaviour every modal panel shares, written once. A dialog builds itself into the
// parent group its opener gives it — a full-screen Blocker, then its panel above it (and, for
// dialogs that open further dialogs, an empty `childLayer` above the panel) — and tells the
// opener's listener when it closes.
//
// States, in order:
//   Opening  from open(): every control disabled, the back key does nothing, the panel pops in
//            (scale 0.8 and opacity 0.5 to 1 and 1 over 500 ms, exponential ease-out, unless
//            the dialog animates otherwise);
//   Open     from the pop-in's completion: controls enabled, the back key does what the close
//            control does;
//   Closing  from close() (the close control, the back key, or a dialog's own step): controls
//            disabled, the blocker transparent but still swallowing touches, "willClose" where
//            the dialog reports it, the panel pops out (to scale 0.5 and opacity 0 over 500 ms);
//   Closed   from the pop-out's completion: panel and blocker removed, every registry
//            cancelled, the back-key registration dropped, and then "closed" reported (last).
// close() outside Open does nothing, so two quick taps close once and report "closed" once.
//
// Back key: the dialog installs its handler on its session's backKeyListener() when it opens and
// drops the registration when it has closed (or is destroyed), so the opener's own handler is the
// active one again by the time "closed" arrives — nobody has to put it back.
//
// Ownership: a dialog owns itself through its blocker: the blocker's touch handler holds it, so it
// lives while its view is in the tree and goes away with it — after closing, or when the opener's
// scene removes the parent mid-animation. Its timer, tween and per-frame registries are members;
// their destructors cancel whatever is left, and the back-key registration goes with them, so a
// destroyed dialog can run nothing. Openers keep a DialogHandle (a weak pointer) and bind their
// listener to a ListenerToken of their own (DialogEvent.hpp). A dialog removed before closing
// reports nothing.
//
// Session and runtime: a dialog is made with the session it works on (its first constructor
// argument; the session outlives the dialog) and takes the runtime its parent belongs to and
// keeps it (by its serial, so a runtime that is gone is seen as gone). A parent whose runtime is
// gone (or a null parent) makes no dialog: make() returns an expired handle and nothing is built
// or reported.
//
// Writing a dialog: derive, build the content into panel() in buildContent() with the controls
// made by addControl()/addCloseControl(), and make it through Dialog::make<D>(…), which builds the
// whole dialog and starts the opening. Variants override animateIn()/animateOut() (a slide, a
// drop), Style (blocker opacity, pop-in start, "willClose", a childLayer, a panel placed at (0, 0))
// and onShown() (work that waits for the panel to stand).
#include <functional>
#include <memory>
#include <vector>

#include "Script/Scene/Dialog/DialogEvent.hpp"
#include "Script/Session.hpp"
#include "Script/Util/DrawUtility.hpp"
#include "Script/Util/LoopManager.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "Script/Util/TimerManager.hpp"
#include "Script/Util/TransitionManager.hpp"
#include "engine/display/Object.hpp"

class Dialog;
template <class D = Dialog>
using DialogHandle = std::weak_ptr<D>;

class Dialog : public std::enable_shared_from_this<Dialog> {
public:
    enum class State { Opening, Open, Closing, Closed };

    // Options a dialog chooses once.
    struct Style {
        double blockerAlpha = 0.58;
        double startScale = 0.8;    // the pop-in's start
        double startAlpha = 0.5;
        bool reportsWillClose = false;
        bool hasChildLayer = false;
        bool centred = true;        // false: the panel stands at (0, 0) of the parent
        bool blockerAtOrigin = false;  // the blocker centred on (0, 0) of the parent (an overlay
                                       // inside a panel that stands at the screen centre)
    };

    // The pop-in and pop-out: 500 ms each.
    static constexpr double ANIMATION_MS = 500;
    static constexpr double DEFAULT_BLOCKER_ALPHA = 0.58;

    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] bool isShown() const { return m_state == State::Open; }
    // Starts closing (only while Open; otherwise nothing).
    void close();

    [[nodiscard]] engine::DisplayObject panel() const { return m_panel; }
    [[nodiscard]] DrawUtility::Blocker blocker() const { return m_blocker; }
    // The group where this dialog opens further dialogs (empty unless the style asks for it).
    [[nodiscard]] engine::DisplayObject childLayer() const { return m_childLayer; }
    [[nodiscard]] const std::vector<DrawUtility::ButtonPtr>& controls() const { return m_controls; }
    [[nodiscard]] const DrawUtility::ButtonPtr& closeControl() const { return m_closeControl; }

    // Builds a whole dialog of type D (constructed from `args`) and starts its opening. The
    // caller keeps the returned handle (or drops it); the dialog lives through its view.
    template <class D, class... Args>
    static DialogHandle<D> make(Args&&... args) {
        std::shared_ptr<D> dialog(new D(std::forward<Args>(args)...));
        if (!dialog->runtime()) return {};
        dialog->present();
        return dialog;
    }

protected:
    Dialog(Session& session, engine::DisplayObject parent, DialogListener listener, Style style);
    Dialog(Session& session, engine::DisplayObject parent, DialogListener listener)
        : Dialog(session, std::move(parent), std::move(listener), Style{}) {}

    // Fills panel(); called once while opening, before the controls are disabled.
    virtual void buildContent() = 0;
    // After the opening animation, once the controls are enabled.
    virtual void onShown() {}
    // Closing has started (controls disabled, blocker cleared), before "willClose" and the
    // closing animation: stop what must not run on while the panel leaves.
    virtual void onClosing() {}
    // What the close control and the back key do while Open (close() unless a dialog says
    // otherwise).
    virtual void onCloseControl() { close(); }
    // What the back key does, in any state: by default the close control's action, only while
    // Open and the close control is enabled. A dialog that answers the key otherwise (at once,
    // also while opening) overrides it.
    virtual void onBackKeyPressed();
    // The opening animation: it must call shown() when it ends. The default pop-in.
    virtual void animateIn();
    // The closing animation: it must call closed() when it ends. The default pop-out.
    virtual void animateOut();

    // Controls: every control is disabled while the dialog opens and from the start of closing
    // (also one added after opening: it is enabled only while the dialog is Open). The close
    // control is also what the back key presses; before a dialog has one the key does nothing.
    DrawUtility::ButtonPtr addControl(DrawUtility::ButtonPtr button);
    DrawUtility::ButtonPtr addCloseControl(DrawUtility::ButtonPtr button);
    // A button action that calls `fn` on this dialog while it still exists.
    template <class D>
    DrawUtility::Button::Action act(void (D::*fn)()) {
        std::weak_ptr<Dialog> weak = weak_from_this();
        return [weak, fn](DrawUtility::Button&) {
            if (auto self = weak.lock()) (static_cast<D&>(*self).*fn)();
        };
    }
    // The action of the close control: onCloseControl() while Open.
    DrawUtility::Button::Action closeAction();
    void setControlsEnabled(bool enabled);

    // Starts closing also while Opening (the pop-in stops where it is); otherwise as close().
    void closeAtOnce();
    // Takes the dialog away at once in any state: controls off, panel and blocker removed, the
    // registries cancelled, the back-key registration dropped, and nothing reported (a dialog
    // replaced by a new one of its kind).
    void removeAtOnce();

    void shown();   // ends the opening animation
    void closed();  // ends the closing animation: removes the view and reports "closed"
    void report(const DialogEvent& event) const { m_listener(event); }

    [[nodiscard]] engine::DisplayObject parent() const { return m_parent; }
    // The session the dialog works on.
    [[nodiscard]] Session& session() const { return m_session; }
    TransitionManager& transitions() { return *m_transitions; }
    TimerManager& timers() { return *m_timers; }
    LoopManager& loops() { return *m_loops; }
    [[nodiscard]] const Style& style() const { return m_style; }
    // The runtime the dialog was made in, while it exists (else nullptr).
    [[nodiscard]] engine::Runtime* runtime() const;
    // The content area's size (0 once the runtime is gone).
    [[nodiscard]] double contentWidth() const;
    [[nodiscard]] double contentHeight() const;

private:
    void present();
    void onBackKey();
    void startClosing();
    void cancelRegistries();

    Session& m_session;
    engine::DisplayObject m_parent;
    engine::RuntimeSerial m_runtime{};
    DialogListener m_listener;
    Style m_style;
    State m_state = State::Opening;
    DrawUtility::Blocker m_blocker;
    engine::DisplayObject m_panel;
    engine::DisplayObject m_childLayer;
    std::vector<DrawUtility::ButtonPtr> m_controls;
    DrawUtility::ButtonPtr m_closeControl;
    std::unique_ptr<TransitionManager> m_transitions;
    std::unique_ptr<TimerManager> m_timers;
    std::unique_ptr<LoopManager> m_loops;
    Session::HandlerRegistration m_backKey;
};
