/*
 * Builds the option hub: eight buttons in two rows of four, each opening its own dialog or the
 * leaderboards, with badges on the records and gacha buttons. The dialogs it opens go into its
 * child layer. The badges are drawn from the save at opening and again whenever other code calls
 * the two hooks that buildContent registers in the session.
 */
#include "Script/Scene/Dialog/Option/OptionDialog.hpp"

#include <string>

#include "Script/Manager/GoogleAnalytics.hpp"
#include "Script/Scene/Dialog/Gacha/GachaDialog.hpp"
#include "Script/Scene/Dialog/MailFAQDialog.hpp"
#include "Script/Scene/Dialog/NoticeDialog.hpp"
#include "Script/Scene/Dialog/Option/HelpDialog.hpp"
#include "Script/Scene/Dialog/Records/CollectionDialog.hpp"
#include "Script/Scene/Dialog/RiderSelect/UpdateTolviDialog.hpp"
#include "Script/Scene/Dialog/Settings/RenameDialog.hpp"
#include "engine/app/Runtime.hpp"

namespace {
constexpr double BUTTON_SCALE = 0.8;
constexpr double COLUMN_GAP = 130;
constexpr double ROW_Y[2] = {-80, 90};
constexpr double BACK_W = 560;
constexpr double BACK_H = 700 * 0.8;  // "dialog_back.png" at 1 × 0.8
// The button pictures' natural half size at the hub's scale: where the badges sit.
constexpr double BUTTON_HALF = 150 * BUTTON_SCALE / 2;

// The hub asks for a child layer because the button handlers open their dialogs in childLayer().
Dialog::Style hubStyle() {
    Dialog::Style s;
    s.hasChildLayer = true;
    return s;
}
}  // namespace

DialogHandle<OptionDialog> OptionDialog::open(Session& session, engine::DisplayObject parent, DialogListener listener) {
    return make<OptionDialog>(session, std::move(parent), std::move(listener));
}

OptionDialog::OptionDialog(Session& session, engine::DisplayObject parent, DialogListener listener)
    : Dialog(session, std::move(parent), std::move(listener), hubStyle()) {}

void OptionDialog::buildContent() {
    using namespace DrawUtility;
    session().online().ranking().asyncUpdateUserAccessPage("option");
    const engine::DisplayObject p = panel();
    newImage(p, "dialog_back.png", 0, 0, 1, 0.8);
    addCloseControl(newCircleButton(p, "close", BACK_W / 2 - 40, 40 - BACK_H / 2, 0.5, 0.5, closeAction()));

    using Handler = void (OptionDialog::*)();
    // The order here is the order on screen and of the pictures: entry i belongs to "button_top"
    // with the number i + 1. Moving an entry without its picture would make a button open the
    // wrong dialog.
    const Handler handlers[BUTTONS] = {&OptionDialog::onNotice, &OptionDialog::onLeaderboards, &OptionDialog::onRecords,
                                       &OptionDialog::onGacha,  &OptionDialog::onRiders,       &OptionDialog::onRename,
                                       &OptionDialog::onHelp,   &OptionDialog::onMail};
    for (int i = 0; i < BUTTONS; ++i) {
        // Centres four columns on the panel: i = 0 gives -1.5 × 130 = -195 and i = 3 gives 195.
        // The row is i / 4, so i = 7 lands at x 195, y 90; more than eight buttons would need a
        // third entry in ROW_Y.
        const double x = (i % 4 - 1.5) * COLUMN_GAP;
        const double y = ROW_Y[i / 4];
        m_buttons[static_cast<std::size_t>(i)] = addControl(newButton(p, "button_top" + std::to_string(i + 1) + ".png",
                                                                      x, y, BUTTON_SCALE, BUTTON_SCALE, act(handlers[i])));
    }
    // The badges sit on the top right corners of the third and fourth buttons: 65 + 60 = 125 and
    // 195 + 60 = 255 across, -80 - 60 = -140 down. The column numbers 2 and 3 must follow
    // onRecords and onGacha if the handlers are reordered.
    const double recordX = (2 - 1.5) * COLUMN_GAP + BUTTON_HALF, ticketX = (3 - 1.5) * COLUMN_GAP + BUTTON_HALF;
    m_recordBadge = newImage(p, "badge.png", recordX, ROW_Y[0] - BUTTON_HALF, 1.1, 1.1);
    m_ticketBadge = engine::display::newGroup(p);
    m_ticketBadge.setPosition(ticketX, ROW_Y[0] - BUTTON_HALF);
    newImage(m_ticketBadge, "bikabika.png", 0, 0, 0.4, 0.4);
    m_ticketCount = newTextWithShadow(m_ticketBadge, "0", 0, 0, 40);
    // Sets the first state of both badges; the hooks below take care of later changes.
    showRecordNewIcon();
    showGachaNumIcon();

    // The hooks belong to the session and can be called when the hub is gone, so they hold a weak
    // pointer and then do nothing.
    std::weak_ptr<Dialog> weak = weak_from_this();
    auto& hooks = session().hooks();
    m_recordHook = hooks.optionShowRecordNewIcon.set([weak] {
        if (auto self = weak.lock()) static_cast<OptionDialog&>(*self).showRecordNewIcon();
    });
    m_ticketHook = hooks.optionShowGachaNumIcon.set([weak] {
        if (auto self = weak.lock()) static_cast<OptionDialog&>(*self).showGachaNumIcon();
    });
}

// Either flag is enough to show the badge. It is hidden through its alpha, not removed, so a later
// call can bring it back.
void OptionDialog::showRecordNewIcon() {
    SaveData& save = session().saveData();
    m_recordBadge.setAlpha(save.getFlgYamanotesen() || save.getFlgNankyoku() ? 1 : 0);
}

// The count is written even while the badge is hidden, so the number is right when it appears.
// With 0 tickets the whole group, picture and number, is transparent.
void OptionDialog::showGachaNumIcon() {
    const int tickets = session().saveData().getGachaTicketNum();
    m_ticketBadge.setAlpha(tickets > 0 ? 1 : 0);
    m_ticketCount.setText(std::to_string(tickets));
}

void OptionDialog::onNotice() { NoticeDialog::open(session(), childLayer(), {}); }

// On Android a player who is not signed in is logged in first, and the leaderboards follow from
// the login's callback. On other platforms the saved automatic-login setting decides: without it a
// tap only starts the login, with it the leaderboards open directly.
void OptionDialog::onLeaderboards() {
    Online::GameNetwork& network = session().online().gameNetwork();
    engine::Runtime* rt = runtime();
    if (!rt) return;
    if (rt->platform() == engine::Platform::Android) {
        if (network.isSignedIn() == 0) {
            // The callback holds the session and not the dialog, so it still works if the hub is
            // closed during the login. The session has to outlive the login for this.
            Session& s = session();
            network.login([&s] { s.online().gameNetwork().showLeaderboards(); });
        } else {
            network.showLeaderboards();
        }
        return;
    }
    if (!session().saveData().getAutoLoginSns())
        network.login({});
    else
        network.showLeaderboards();
}

// The dialog is opened first and the analytics event sent after it; onGacha keeps the same order.
void OptionDialog::onRecords() {
    CollectionDialog::open(session(), childLayer(), {});
    GoogleAnalytics::sendEvent("Option", "Achievement Record", "", 0);
}

void OptionDialog::onGacha() {
    GachaDialog::open(session(), childLayer(), {});
    GoogleAnalytics::sendEvent("Option", "Open Gatya", "", 0);
}

void OptionDialog::onRiders() { UpdateTolviDialog::open(session(), childLayer(), {}); }

void OptionDialog::onRename() { RenameDialog::open(session(), childLayer(), {}); }

void OptionDialog::onHelp() { HelpDialog::open(session(), childLayer(), {}); }

void OptionDialog::onMail() { MailFAQDialog::open(session(), childLayer(), {}); }
