/*
 * Lets the player spend a ticket on a character draw. buildContent shows the ticket count and a
 * banner; drawOnce lets GachaDraw decide the outcome from the save, then on a win refreshes the
 * count, calls the hooks of other screens and opens the result card in the child layer. The banner
 * is hidden when a draw starts and again when the dialog closes.
 */
#include "Script/Scene/Dialog/Gacha/GachaDialog.hpp"

#include <string>
#include <utility>

#include "Script/Data/SaveData.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "Script/Manager/Online/OnlineServices.hpp"
#include "Script/Scene/Dialog/Gacha/GachaResultDialog.hpp"
#include "Script/Session.hpp"
#include "Script/Util/Toast.hpp"

using engine::DisplayObject;

namespace {
constexpr int BANNER_NETWORK = 1;
constexpr const char* TICKET_LABEL = "キャラガチャ券：";

std::string ticketLabel(int tickets) { return TICKET_LABEL + std::to_string(tickets); }
}  // namespace

GachaDialog::GachaDialog(Session& session, DisplayObject parent, DialogListener listener)
    : Dialog(session, std::move(parent), std::move(listener), Style{.blockerAlpha = BLOCKER_ALPHA, .hasChildLayer = true}) {}

DialogHandle<GachaDialog> GachaDialog::open(Session& session, DisplayObject parent, DialogListener listener) {
    session.online().ranking().asyncUpdateUserAccessPage(PAGE);
    return make<GachaDialog>(session, std::move(parent), std::move(listener));
}

void GachaDialog::buildContent() {
    using namespace DrawUtility;
    const DisplayObject p = panel();
    newImage(p, "dialog_back.png", 0, 0);
    addCloseControl(newCircleButton(p, "close", 245, -315, 0.7, 0.7, closeAction()));
    newImage(p, "gacha_title.png", 0, -140, 2.1, 2.1);
    const int tickets = session().saveData().getGachaTicketNum();
    m_tickets = newText(p, ticketLabel(tickets), 0, 60, 40);
    m_tickets.setFillColor(1, 0, 0);
    m_tickets.setName("ticketText");
    // Label and action are chosen once, here. Opened without tickets, the button has an empty
    // action for as long as the dialog lives.
    const bool canDraw = tickets > 0;
    m_button = addControl(newTextButton(p, "mydialog_button_black.png", canDraw ? "まわす！" : "チケット不足", 0, 200,
                                        1, 1, 0, 0, 40, canDraw ? act(&GachaDialog::drawOnce) : Button::Action{}));
    m_button->group.setName("drawButton");

    // Any banner already showing is taken down before this dialog's own is requested.
    session().online().ads().hideBanner();
    session().online().ads().showBanner(BANNER, BANNER_NETWORK);
}

void GachaDialog::drawOnce() {
    engine::Runtime* rt = runtime();
    if (!rt || state() != State::Open) return;
    Session& s = session();
    // Needed because the button keeps its action after the last ticket is spent: opened with 1
    // ticket, a second tap gets this far and stops.
    if (s.saveData().getGachaTicketNum() <= 0) return;  // the label stays; the button does nothing
    session().online().ads().hideBanner();
    const GachaDraw::Outcome outcome =
        GachaDraw::draw(s.saveData(), [rt](std::int64_t count) { return rt->random().integer(1, count); });
    // This outcome ends here with a message at most: the ticket text, the hooks and the result
    // card are left alone. The toast needs a layer to appear in, so it is skipped when there is
    // none.
    if (outcome.kind == GachaDraw::Outcome::Kind::Complete) {
        GoogleAnalytics::sendScreenEasyTracker("tolviGacha_complete");
        if (Toast::hasLayer(*rt)) Toast::show(*rt, COMPLETE_TEXT);
        return;
    }
    if (outcome.kind != GachaDraw::Outcome::Kind::Won) return;
    // Uses the count the draw returned, so the text matches the outcome.
    m_tickets.setText(ticketLabel(outcome.ticketsLeft));
    s.hooks().mainMenuUpdateGachaAble.call();
    s.hooks().optionShowGachaNumIcon.call();
    GoogleAnalytics::sendEvent("Option", "Play Gatya", "ID:" + std::to_string(outcome.rival), 0);
    // The card's back-key registration sits above this screen's until the card has closed.
    m_card = GachaResultDialog::open(s, childLayer(), outcome.rival, DialogListener{}, false);
}

void GachaDialog::onClosing() { session().online().ads().hideBanner(); }
