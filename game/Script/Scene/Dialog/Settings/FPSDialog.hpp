#pragma once
// FPSDialog: the confirmation before the frame rate changes. The rate is read only when the
// application starts, so confirming ends it. Three red lines over "OK" and "今はやめる": "OK"
// reports "reboot" (the dialog stays on screen, its controls on, and does nothing more; its opener
// changes the rate and ends the application), "今はやめる" and the back key close it ("closed").
// No "willClose".
#include "Script/Scene/Dialog/Dialog.hpp"

class FPSDialog final : public Dialog {
public:
    static DialogHandle<FPSDialog> open(Session& session, engine::DisplayObject parent, DialogListener listener);

    [[nodiscard]] const DrawUtility::ButtonPtr& okButton() const { return m_ok; }

private:
    friend class Dialog;
    FPSDialog(Session& session, engine::DisplayObject parent, DialogListener listener)
        : Dialog(session, std::move(parent), std::move(listener)) {}
    void buildContent() override;
    void onOk() { report({DialogEventKind::Reboot}); }

    DrawUtility::ButtonPtr m_ok;
};
