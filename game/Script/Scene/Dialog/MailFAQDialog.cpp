/*
 * Shows how to contact support and opens a prepared mail in the device's composer. buildContent
 * examines the save file once and keeps the result in m_saveFile, which decides whether there is a
 * mail button and, in onMail, whether the save data is attached.
 */
#include "Script/Scene/Dialog/MailFAQDialog.hpp"

#include "Script/Data/StoreSettings.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "Script/Session.hpp"
#include "engine/services/Services.hpp"

namespace {
// The height is 840 and follows the vertical scale of 1.2 that buildContent gives the background;
// change both together. The close button then lands at (235, -375) and the mail button at y 345.
constexpr double BACK_W = 560, BACK_H = 700 * 1.2;
constexpr const char* EXPLANATION =
    "ゲームで気になることや不具合が\n"
    "ありましたら、下のボタンを押して\n"
    "いつもお使いのメールアプリを選び、\n"
    "内容を書いて送信してください。\n"
    "\n"
    "メールにはゲームのデータが\n"
    "添付されますので、\n"
    "サポートで確認いたします。\n"
    "\n"
    "お返事にはお時間をいただく\n"
    "場合がございます。\n"
    "\n"
    "※データが添付されない場合は、\n"
    "別のメールアプリでお送りください。";

Dialog::Style mailStyle() {
    Dialog::Style style;
    style.reportsWillClose = true;
    return style;
}
}  // namespace

MailFAQDialog::MailFAQDialog(Session& session, engine::DisplayObject parent, DialogListener listener)
    : Dialog(session, std::move(parent), std::move(listener), mailStyle()) {}

DialogHandle<MailFAQDialog> MailFAQDialog::open(Session& session, engine::DisplayObject parent, DialogListener listener) {
    return make<MailFAQDialog>(session, std::move(parent), std::move(listener));
}

void MailFAQDialog::buildContent() {
    using namespace DrawUtility;
    const engine::DisplayObject p = panel();
    newImage(p, "dialog_back.png", 0, 0, 1, 1.2);
    GoogleAnalytics::sendScreenEasyTracker("MailFAQ_dialog");
    addCloseControl(newCircleButton(p, "close", BACK_W / 2 - 45, 45 - BACK_H / 2, 0.6, 0.6, closeAction()));
    newTextLine(p, EXPLANATION, 0, -60, 28, 42, {.isShadow = true}).setFillColor(0, 0, 0);

    m_saveFile = SupportMail::saveFileState(session().runtime().documentsDir());
    // Without a save file the dialog keeps its text and close button but offers no mail button.
    if (m_saveFile.state == SupportMail::SaveFile::Missing) return;
    m_mailButton = addControl(newTextButton(p, "mydialog_button_black.png", "お問い合わせ", 0, BACK_H / 2 - 75, 1.2, 1, 0, 0,
                                            25, act<MailFAQDialog>(&MailFAQDialog::onMail)));
}

void MailFAQDialog::onMail() {
    engine::services::MailRequest mail;
    mail.recipients = {std::string(StoreSettings::supportMailAddress())};
    mail.subject = SupportMail::SUBJECT;
    mail.body = SupportMail::body(session().runtime().deviceModel());
    // A file that exists but is not Sound still lets the player write; the mail just goes out
    // without it.
    if (m_saveFile.state == SupportMail::SaveFile::Sound) {
        // A fresh copy at each tap, so the mail carries the file as it was tested.
        m_attachment = std::make_unique<SupportMail::Attachment>(SupportMail::withoutCode(m_saveFile.text));
        // An empty path also means a mail without attachment. The attachment is a member so that
        // it outlives this call; the next tap replaces it.
        if (!m_attachment->file().empty()) mail.attachments.push_back({m_attachment->file(), SupportMail::MIME_TYPE});
    }
    (void)session().runtime().services().mailComposer().compose(mail);
}
