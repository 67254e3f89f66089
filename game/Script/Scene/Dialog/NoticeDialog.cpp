/*
 * Shows the server's notice page in a web popup and turns the filter's verdict on each address
 * into an action. buildContent creates the close button and then the popup, whose filter calls
 * judge(); that may close the notice, let the popup go on, or replace it with the offline panel.
 * onShown and onClosing tie the popup's life to that of the dialog.
 */
#include "Script/Scene/Dialog/NoticeDialog.hpp"

#include "Script/Data/GameConst.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "Script/Session.hpp"

namespace {
Dialog::Style noticeStyle() {
    Dialog::Style style;
    style.reportsWillClose = true;
    return style;
}
constexpr const char* OFFLINE_TEXT = "電波のよい場所で\n再度お試しください。\n\nゲームの重要なお知らせが\n表示されます";
}  // namespace

NoticeDialog::NoticeDialog(Session& session, engine::DisplayObject parent, DialogListener listener)
    : Dialog(session, std::move(parent), std::move(listener), noticeStyle()) {}

DialogHandle<NoticeDialog> NoticeDialog::open(Session& session, engine::DisplayObject parent, DialogListener listener) {
    return make<NoticeDialog>(session, std::move(parent), std::move(listener));
}

void NoticeDialog::buildContent() {
    using namespace DrawUtility;
    GoogleAnalytics::sendScreenEasyTracker("notice_dialog");
    const engine::DisplayObject p = panel();
    // Near the screen's top right corner, above the popup's top edge (panel at the centre).
    addCloseControl(newButton(p, "button_close.png", contentWidth() / 2 - 45, POPUP_Y - 40 - contentHeight() / 2, 0.45,
                              0.45, closeAction()));

    engine::Runtime& rt = session().runtime();
    // The same base address builds the page's URL and is handed to the filter later, so the page
    // is judged against the server it came from.
    m_serverBase = GameConst::serverHostUrl(rt.config().serverUrl);
    m_url = m_serverBase + NoticeFilter::PAGE_PATH;
    engine::native::WebPopupOptions o;
    // The popup is placed in the parent, so its content coordinates are converted to the parent's
    // own before use.
    const auto corner = parent().contentToLocal(POPUP_X, POPUP_Y);
    o.x = corner.x;
    o.y = corner.y;
    o.width = POPUP_W;
    o.height = POPUP_H;
    o.url = m_url;
    o.background = false;
    o.font = fontName();
    // The popup's callback must not keep the dialog alive, so it holds a weak pointer; once the
    // dialog is gone, a request is answered with Close.
    std::weak_ptr<Dialog> weak = weak_from_this();
    o.filter = [weak](const engine::native::UrlRequest& request) {
        auto self = std::static_pointer_cast<NoticeDialog>(weak.lock());
        return self ? self->judge(request) : engine::native::UrlVerdict::Close;
    };
    m_popup = std::make_unique<engine::native::WebPopup>(rt, parent(), std::move(o));
}

// Runs for each address the popup asks about. Both Close and Offline end the popup, but only Close
// also ends the notice; Offline leaves it standing with the message and the close button.
engine::native::UrlVerdict NoticeDialog::judge(const engine::native::UrlRequest& request) {
    using engine::native::UrlVerdict;
    switch (NoticeFilter::classify(request.url, request.isError, m_serverBase)) {
        case NoticeFilter::Verdict::Close:
            // Asked during the pop-in: the popup goes now, the notice as soon as it stands.
            if (state() == State::Opening) m_closeWhenShown = true;
            close();
            return UrlVerdict::Close;
        case NoticeFilter::Verdict::Load: return UrlVerdict::Load;
        case NoticeFilter::Verdict::Browser: return UrlVerdict::OpenExternally;
        case NoticeFilter::Verdict::Block: return UrlVerdict::Block;
        case NoticeFilter::Verdict::Offline:
            showOffline();
            return UrlVerdict::Close;
    }
    return UrlVerdict::Block;
}

void NoticeDialog::showOffline() {
    // Repeated load errors add a single panel, and an error that arrives during or after the exit
    // adds none.
    if (m_offline || state() == State::Closing || state() == State::Closed) return;
    using namespace DrawUtility;
    m_offline = engine::display::newGroup(panel());
    newImage(m_offline, "dialog_back.png", 0, 0, 0.85, 0.45);
    newImage(m_offline, "result_normal.png", 0, -700 * 0.45 / 2);
    newTextLine(m_offline, OFFLINE_TEXT, 0, 20, 30, 30, {.isShadow = true}).setFillColor(0, 0, 0);
    // The offline panel was added after the close button and would lie over it, so the button is
    // brought to the front again.
    closeControl()->group.toFront();
}

// Carries out a close request that the page made during the pop-in, which judge() noted in
// m_closeWhenShown.
void NoticeDialog::onShown() {
    if (m_closeWhenShown) close();
}

void NoticeDialog::onClosing() {
    // The popup never outlives the notice; the close button goes with it.
    if (m_popup) {
        // Moving the pointer out first leaves m_popup null, so popup() already reports no popup
        // while this one closes.
        auto popup = std::move(m_popup);
        popup->close();
    }
    if (closeControl()) closeControl()->group.removeSelf();
}
