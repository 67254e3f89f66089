#pragma once
// EvaluationDialog: the settings' review invitation ("アプリの評価について"): on "dialog_back.png"
// stretched to 1.2 times its height, the close circle, the picture "review.png" (1.2) and, at the
// bottom, the button "評価する" between two "lot_05.png" at 0.5, the right one mirrored. "評価する"
// hands the game's store page for the platform (https only) to the URL opener and leaves the
// review flag alone; the dialog stays open. Standard dialog, "willClose" and "closed"; the back
// key acts as the close circle. Opening reports the screen "evaluation_dialog".
#include "Script/Scene/Dialog/Dialog.hpp"

class EvaluationDialog final : public Dialog {
public:
    static DialogHandle<EvaluationDialog> open(Session& session, engine::DisplayObject parent, DialogListener listener);

    [[nodiscard]] const DrawUtility::ButtonPtr& rateButton() const { return m_rate; }

private:
    friend class Dialog;
    EvaluationDialog(Session& session, engine::DisplayObject parent, DialogListener listener);
    void buildContent() override;
    void onRate();

    DrawUtility::ButtonPtr m_rate;
};
