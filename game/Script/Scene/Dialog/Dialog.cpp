/*
 * Runs a modal panel from pop-in to removal, with m_state deciding which calls take effect.
 * present() builds the view, starts animateIn() and installs the back key; the tween's completion
 * calls shown(), and close() or closeAtOnce() leads through startClosing() and animateOut() to
 * closed(). Since completions and listeners can run after the state has moved on, these steps
 * check m_state before acting. The registries exist only if the constructor found a runtime, which
 * make() checks before it calls present().
 */
#include "Script/Scene/Dialog/Dialog.hpp"
#include "Script/Session.hpp"

#include <utility>

#include "engine/app/Runtime.hpp"
#include "engine/tween/Easing.hpp"

using engine::DisplayObject;
using engine::display::Prop;

namespace {
// The pop-out's end.
constexpr double END_SCALE = 0.5;
}  // namespace

Dialog::Dialog(Session& session, DisplayObject parent, DialogListener listener, Style style)
    : m_session(session), m_parent(std::move(parent)), m_listener(std::move(listener)), m_style(style) {
    // The dialog lives in its parent's runtime; without one, make() builds nothing.
    engine::Runtime* rt = engine::Runtime::issuerOf(m_parent.id());
    // Leaves m_transitions null, which runtime() reads as no runtime, so make() drops the object
    // before present() can touch the registries.
    if (!rt) return;
    m_runtime = rt->serial();
    m_transitions = std::make_unique<TransitionManager>(*rt);
    m_timers = std::make_unique<TimerManager>(*rt);
    m_loops = std::make_unique<LoopManager>(*rt);
}

Dialog::~Dialog() {
    // The registries' destructors cancel what is left; the back-key registration goes with them.
    m_backKey.reset();
}

engine::Runtime* Dialog::runtime() const { return m_transitions ? engine::Runtime::find(m_runtime) : nullptr; }

double Dialog::contentWidth() const {
    const engine::Runtime* rt = runtime();
    return rt ? rt->screen().contentWidth : 0;
}
double Dialog::contentHeight() const {
    const engine::Runtime* rt = runtime();
    return rt ? rt->screen().contentHeight : 0;
}

// Cannot be part of the constructor: shared_from_this() and weak_from_this() work only once make()
// has put the object into a shared_ptr.
void Dialog::present() {
    m_blocker = m_style.blockerAtOrigin ? DrawUtility::createBlockerWithXY(m_parent, m_style.blockerAlpha, 0, 0)
                                        : DrawUtility::createBlocker(m_parent, m_style.blockerAlpha);
    // The blocker holds the dialog: the dialog lives while its view is in the tree.
    m_blocker.setTouchHandler([self = shared_from_this()](const engine::TouchEvent&) { return true; });
    m_blocker.setName("dialogBlocker");

    m_panel = engine::display::newGroup(m_parent);
    m_panel.setName("dialogPanel");
    if (m_style.centred) m_panel.setPosition(contentWidth() / 2, contentHeight() / 2);
    if (m_style.hasChildLayer) {
        m_childLayer = engine::display::newGroup(m_parent);
        m_childLayer.setName("childLayer");
    }
    buildContent();
    setControlsEnabled(false);
    animateIn();

    // Weak because m_backKey is a member: a strong pointer in its handler would let the dialog
    // keep itself alive after its view has gone.
    std::weak_ptr<Dialog> weak = weak_from_this();
    m_backKey = m_session.backKeyListener().install([weak] {
        if (auto self = weak.lock()) self->onBackKey();
    });
}

void Dialog::animateIn() {
    m_panel.setScale(m_style.startScale, m_style.startScale);
    m_panel.setAlpha(m_style.startAlpha);
    std::weak_ptr<Dialog> weak = weak_from_this();
    engine::TweenParams params;
    params.timeMs = ANIMATION_MS;
    params.easing = engine::easing::outExpo;
    params.to = {{Prop::XScale, 1}, {Prop::YScale, 1}, {Prop::Alpha, 1}};
    params.onComplete = [weak](engine::NodeId) {
        if (auto self = weak.lock()) self->shown();
    };
    transitions().to(m_panel, std::move(params));
}

void Dialog::animateOut() {
    std::weak_ptr<Dialog> weak = weak_from_this();
    engine::TweenParams params;
    params.timeMs = ANIMATION_MS;
    params.easing = engine::easing::outExpo;
    params.to = {{Prop::XScale, END_SCALE}, {Prop::YScale, END_SCALE}, {Prop::Alpha, 0}};
    params.onComplete = [weak](engine::NodeId) {
        if (auto self = weak.lock()) self->closed();
    };
    transitions().to(m_panel, std::move(params));
}

void Dialog::shown() {
    // A completion that arrives after closeAtOnce() or removeAtOnce() must not enable the controls
    // of a leaving dialog.
    if (m_state != State::Opening) return;
    m_state = State::Open;
    setControlsEnabled(true);
    onShown();
}

void Dialog::close() {
    if (m_state != State::Open) return;
    startClosing();
}

void Dialog::closeAtOnce() {
    if (m_state != State::Opening && m_state != State::Open) return;
    // Otherwise the pop-in would go on pulling scale and opacity towards 1 while animateOut()
    // pulls them towards 0.5 and 0.
    if (m_state == State::Opening) m_transitions->cancelAll();  // the pop-in stops where it is
    startClosing();
}

void Dialog::removeAtOnce() {
    if (m_state == State::Closed) return;
    const std::shared_ptr<Dialog> keep = shared_from_this();  // removing the blocker drops its hold
    // Set before the teardown, so a later shown() or closed() returns at its state check and
    // nothing is reported.
    m_state = State::Closed;
    setControlsEnabled(false);
    m_panel.removeSelf();
    m_blocker.removeSelf();
    m_childLayer.removeSelf();
    cancelRegistries();
    m_backKey.reset();
}

void Dialog::startClosing() {
    // Set first, so a listener that calls close() during willClose finds the state no longer Open
    // and cannot start a second pop-out.
    m_state = State::Closing;
    setControlsEnabled(false);
    m_blocker.setAlpha(0);
    onClosing();
    if (m_style.reportsWillClose) report({DialogEventKind::WillClose});
    if (m_state != State::Closing) return;  // the listener removed the dialog
    animateOut();
}

void Dialog::closed() {
    if (m_state != State::Closing) return;
    const std::shared_ptr<Dialog> keep = shared_from_this();  // removing the blocker drops its hold
    m_state = State::Closed;
    m_panel.removeSelf();
    m_blocker.removeSelf();
    cancelRegistries();
    m_backKey.reset();
    // Comes after the teardown, so the listener finds the view and the back-key handler already
    // gone. The local keep holds this object, and with it m_listener, until the call returns.
    report({DialogEventKind::Closed});
}

void Dialog::cancelRegistries() {
    if (!m_transitions) return;
    m_transitions->cancelAll();
    m_timers->cancelAll();
    m_loops->clearAll();
}

void Dialog::onBackKey() { onBackKeyPressed(); }

void Dialog::onBackKeyPressed() {
    // The enabled check covers a dialog that switches its close control off while it is Open.
    if (m_state == State::Open && m_closeControl && m_closeControl->isEnabled()) onCloseControl();
}

DrawUtility::ButtonPtr Dialog::addControl(DrawUtility::ButtonPtr button) {
    // A null button never enters m_controls, which lets setControlsEnabled() dereference each
    // entry without a check.
    if (!button) return button;
    m_controls.push_back(button);
    // A control made later (a close button that waits for a count-up) follows the state.
    if (m_state != State::Open) button->setEnabled(false);
    return button;
}

DrawUtility::ButtonPtr Dialog::addCloseControl(DrawUtility::ButtonPtr button) {
    m_closeControl = addControl(std::move(button));
    return m_closeControl;
}

DrawUtility::Button::Action Dialog::closeAction() {
    std::weak_ptr<Dialog> weak = weak_from_this();
    return [weak](DrawUtility::Button&) {
        if (auto self = weak.lock(); self && self->m_state == State::Open) self->onCloseControl();
    };
}

void Dialog::setControlsEnabled(bool enabled) {
    for (const auto& control : m_controls) control->setEnabled(enabled);
}
