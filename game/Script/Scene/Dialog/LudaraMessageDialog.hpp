#pragma once
// LudaraMessageDialog: the ranking service's message box — one text in black on the ranking
// panel's background, a close circle at its top right and "OK" below; both close it. The ranking
// panel tells a failed fetch in it.
//
// Placement: panel and blocker (opacity 0.58) at the origin of the parent (the ranking panel's
// group, whose origin is the screen centre), so the box stands over the panel. The standard
// pop-in and pop-out; the back key closes it while its controls are enabled. Events: "closed" only.
#include <string>

#include "Script/Scene/Dialog/Dialog.hpp"

class LudaraMessageDialog final : public Dialog {
public:
    static DialogHandle<LudaraMessageDialog> open(Session& session, engine::DisplayObject parent, std::string text,
                                                  DialogListener listener);

    [[nodiscard]] const DrawUtility::ButtonPtr& okButton() const { return m_ok; }

private:
    friend class Dialog;
    LudaraMessageDialog(Session& session, engine::DisplayObject parent, std::string text, DialogListener listener);
    void buildContent() override;

    std::string m_text;
    DrawUtility::ButtonPtr m_ok;
};
