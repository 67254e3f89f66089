#pragma once
// Evaluation2Dialog: the periodic review prompt that the main menu opens by itself on some days.
// On "dialog_back.png" stretched to 1.4 times its height: the close circle at the top right, the
// picture "review.png" (1.2), the button "評価する" and a check box (the engine's switch, drawn
// from the two frames of "widget-radio-checkbox.png", off at start) with the shadowed text
// "断る、このダイアログを出さない". Standard dialog, "willClose" and "closed"; the back key acts as
// the close circle. Opening reports the screen "evaluation2_dialog".
//
//   "評価する"  the review flag (main/evalutionFlag) becomes true and is saved, and the game's store
//               page for the platform (StoreSettings.hpp, https only) goes to the URL opener; the
//               prompt stays open;
//   check box   each tap stores its new state as the review flag and saves (ticked stops the
//               prompt for good, unticked lets it come back); a tap while the prompt is not open
//               changes nothing.
#include <memory>

#include "Script/Scene/Dialog/Dialog.hpp"
#include "engine/widget/Switch.hpp"

class Evaluation2Dialog final : public Dialog {
public:
    static constexpr const char* REFUSE_TEXT = "断る、このダイアログを出さない";

    static DialogHandle<Evaluation2Dialog> open(Session& session, engine::DisplayObject parent, DialogListener listener);

    [[nodiscard]] const DrawUtility::ButtonPtr& rateButton() const { return m_rate; }
    [[nodiscard]] engine::widget::Switch* checkBox() const { return m_checkBox.get(); }

private:
    friend class Dialog;
    Evaluation2Dialog(Session& session, engine::DisplayObject parent, DialogListener listener);
    void buildContent() override;
    void onRate();
    void onCheck(bool on);

    DrawUtility::ButtonPtr m_rate;
    std::unique_ptr<engine::widget::Switch> m_checkBox;
};
