/*
 * Shows the bonus notice and keeps a single one on screen. The static open only calls the
 * session's hook; LoginBonusNotices, which fills that hook, creates the dialog and collects the
 * listeners. Events cross the hook as names, so they are turned into strings on one side and back
 * into DialogEvent on the other.
 */
#include "Script/Scene/Dialog/LoginBonusDialog.hpp"

#include <string>
#include <utility>

#include "Script/Manager/GoogleAnalytics.hpp"
#include "Script/Scene/Dialog/RewardCard.hpp"

namespace {

constexpr double PANEL_X_SCALE = 0.85;
constexpr double PANEL_Y_SCALE = 0.8;

}  // namespace

std::string LoginBonusDialog::gemText(int amount) { return "デカ玉" + std::to_string(amount) + "個ゲット！"; }

// The hook reports plain event names; only the closed one is turned back into an event and passed
// on to the caller's listener.
void LoginBonusDialog::open(Session& session, engine::DisplayObject parent, int amount, DialogListener listener) {
    session.hooks().loginBonusDialogOpen.call(std::move(parent), amount,
                                              [listener = std::move(listener)](const std::string& name) {
                                                  if (name == dialogEventName(DialogEventKind::Closed))
                                                      listener(DialogEvent{DialogEventKind::Closed});
                                              });
}

LoginBonusDialog::LoginBonusDialog(Session& session, engine::DisplayObject parent, int amount, DialogListener listener)
    : Dialog(session, std::move(parent), std::move(listener)), m_amount(amount) {}

void LoginBonusDialog::buildContent() {
    using namespace DrawUtility;
    const engine::DisplayObject p = panel();
    newImage(p, "dialog_back.png", 0, 0, PANEL_X_SCALE, PANEL_Y_SCALE);
    newImage(p, "result_normal.png", 0, -225);
    newTextWithShadow(p, CAPTION, 0, -130, 38).setFillColor(0, 0, 0);
    newTextWithShadow(p, HEADLINE, 0, -75, 48).setFillColor(0.9, 0.2, 0.1);
    newImage(p, "gacha_ticket.png", -170, 10, 0.6, 0.6);
    newTextWithShadow(p, TICKET_TEXT, -125, 10, 34, 0).setFillColor(0, 0, 0);
    newImage(p, "item_score.png", -170, 85, 0.8, 0.8).setFillColor(0, 1, 1);
    newTextWithShadow(p, gemText(m_amount), -125, 85, 34, 0).setFillColor(0, 0, 0);
    addCloseControl(newTextButton(p, "mydialog_button_black.png", BUTTON_TEXT, 0, 190, 1, 1, 0, 0, 40, closeAction()));
    // Above the panel, at its centre, in the parent.
    m_shine = RewardCard::newShine(parent(), p.x(), p.y(), loops());
}

void LoginBonusDialog::onClosing() { removeShine(); }

// The shine stands in the parent, so removing the panel does not take it away. Both a normal close
// and a replacement by a newer notice therefore come through here; the loops are cleared first, so
// nothing turns the shine once it is gone.
void LoginBonusDialog::removeShine() {
    loops().clearAll();
    m_shine.removeSelf();
}

// The hook's callback captures this, which is why the class cannot be copied. m_hook is the last
// member, so it is destroyed first, before the state that open() uses.
LoginBonusNotices::LoginBonusNotices(Session& session)
    : m_session(session),
      m_hook(session.hooks().loginBonusDialogOpen.set(
          [this](engine::DisplayObject parent, int amount, Hooks::DialogListener listener) {
              open(std::move(parent), amount, DialogListener([listener = std::move(listener)](const DialogEvent& e) {
                       if (listener) listener(std::string(e.name()));
                   }));
          })) {}

// If A opens a notice and B opens another before it closes, A's notice is removed silently and the
// list holds A, B; closing B's notice then calls B and after it A.
void LoginBonusNotices::open(engine::DisplayObject parent, int amount, DialogListener listener) {
    if (auto shown = m_showing.lock()) {
        shown->removeShine();
        shown->removeAtOnce();
    }
    m_showing.reset();
    m_listeners.push_back(std::move(listener));
    GoogleAnalytics::sendScreenEasyTracker(LoginBonusDialog::SCREEN_NAME);
    m_showing = Dialog::make<LoginBonusDialog>(m_session, std::move(parent), amount, m_token.bind([this](const DialogEvent& e) {
        if (e.isClosed()) onClosed();
    }));
}

// The state is emptied before the listeners run, so one of them may open a new notice: it finds
// none showing, and its listener goes into the fresh list, not into the one being walked, where an
// insertion would invalidate the iterators.
void LoginBonusNotices::onClosed() {
    m_showing.reset();
    std::vector<DialogListener> listeners = std::move(m_listeners);
    m_listeners.clear();
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) (*it)(DialogEvent{DialogEventKind::Closed});
}
