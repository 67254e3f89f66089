/*
 * Builds a review prompt in which both the button and the check box write the same saved review
 * flag. The button goes through onRate, which sets the flag and then asks for the store page; the
 * box goes through onCheck, which stores whatever state the tap gave it.
 */
#include "Script/Scene/Dialog/Evaluation2Dialog.hpp"

#include "Script/Data/SaveData.hpp"
#include "Script/Data/StoreSettings.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "Script/Session.hpp"

namespace {
constexpr double BACK_W = 560, BACK_H = 700 * 1.4;

Dialog::Style reviewStyle() {
    Dialog::Style style;
    style.reportsWillClose = true;
    return style;
}
}  // namespace

Evaluation2Dialog::Evaluation2Dialog(Session& session, engine::DisplayObject parent, DialogListener listener)
    : Dialog(session, std::move(parent), std::move(listener), reviewStyle()) {}

DialogHandle<Evaluation2Dialog> Evaluation2Dialog::open(Session& session, engine::DisplayObject parent,
                                                        DialogListener listener) {
    GoogleAnalytics::sendScreenEasyTracker("evaluation2_dialog");
    return make<Evaluation2Dialog>(session, std::move(parent), std::move(listener));
}

void Evaluation2Dialog::buildContent() {
    using namespace DrawUtility;
    const engine::DisplayObject p = panel();
    newImage(p, "dialog_back.png", 0, 0, 1, 1.4);
    // With BACK_H at 980 this is (235, -445), just inside the top right corner.
    addCloseControl(newCircleButton(p, "close", BACK_W / 2 - 45, 45 - BACK_H / 2, 0.6, 0.6, closeAction()));
    newImage(p, "review.png", 0, -170, 1.2, 1.2);
    m_rate = addControl(newTextButton(p, "mydialog_button_black.png", "評価する", 0, 150, 1.2, 1, 0, 0, 25,
                                      act<Evaluation2Dialog>(&Evaluation2Dialog::onRate)));

    engine::widget::SwitchOptions o;
    o.x = -236;
    o.y = 300;
    o.width = o.height = 70;
    o.sheet = "images/widget-radio-checkbox.png";
    o.initiallyOn = false;
    // The switch is not registered through addControl, so onCheck has to test the dialog's state
    // itself.
    m_checkBox = std::make_unique<engine::widget::Switch>(session().runtime(), p, o);
    // The dialog owns the switch and the switch holds this listener; a shared pointer here would
    // form a cycle and keep the dialog alive.
    std::weak_ptr<Dialog> weak = weak_from_this();
    m_checkBox->setListener([weak](const engine::widget::SwitchEvent& e) {
        if (auto self = std::static_pointer_cast<Evaluation2Dialog>(weak.lock())) self->onCheck(e.isOn);
    });
    newTextWithShadow(p, REFUSE_TEXT, -193, 300, 30, 0).setFillColor(0, 0, 0);
}

// The flag is saved first and the result ignored, so a failed save does not keep the store page
// from being requested.
void Evaluation2Dialog::onRate() {
    SaveData& save = session().saveData();
    save.setEvalution(true);
    (void)save.save();
    engine::Runtime& rt = session().runtime();
    (void)StoreSettings::openStorePage(rt, StoreSettings::gameStoreUrl(rt.platform()));
}

void Evaluation2Dialog::onCheck(bool on) {
    if (state() != State::Open) {
        // Undoes the tap, leaving the box as it was and the saved flag untouched.
        m_checkBox->setState(!on);  // controls are off while the prompt opens and closes
        return;
    }
    SaveData& save = session().saveData();
    save.setEvalution(on);
    (void)save.save();
}
