#pragma once
// MailFAQDialog: the support-mail screen, opened by the option hub's eighth button. It explains
// how to report a problem and offers "お問い合わせ", which opens the system's mail composer to the
// support address (StoreSettings.hpp) with the subject "Zandoru3rd お問い合わせ", the device model
// in the body and, while the main save file is sound, the save attached as "text/plain" with its
// transfer code left out (SupportMail.hpp).
//
// On "dialog_back.png" stretched to 1.2 times its height: the close circle at the top right, the
// 14-line shadowed explanation and the button. The save-file test is made once, at opening: a
// file that cannot be read gives no button at all; a file that is not sound gives a button that
// sends no attachment. The screen stays open after the composer; each tap opens it again. Standard
// dialog, "willClose" and "closed"; the back key acts as the close circle. Opening reports the
// screen "MailFAQ_dialog". It saves nothing.
#include <memory>

#include "Script/Scene/Dialog/Dialog.hpp"
#include "Script/Scene/Dialog/SupportMail.hpp"

class MailFAQDialog final : public Dialog {
public:
    static DialogHandle<MailFAQDialog> open(Session& session, engine::DisplayObject parent, DialogListener listener);

    // The mail button (null when the save file could not be read).
    [[nodiscard]] const DrawUtility::ButtonPtr& mailButton() const { return m_mailButton; }
    [[nodiscard]] SupportMail::SaveFile saveFile() const { return m_saveFile.state; }

private:
    friend class Dialog;
    MailFAQDialog(Session& session, engine::DisplayObject parent, DialogListener listener);
    void buildContent() override;
    void onMail();

    SupportMail::SaveFileTest m_saveFile;
    DrawUtility::ButtonPtr m_mailButton;
    std::unique_ptr<SupportMail::Attachment> m_attachment;
};
