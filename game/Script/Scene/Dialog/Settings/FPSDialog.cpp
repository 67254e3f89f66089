/*
 * Lays out a confirmation whose two buttons only pass on a choice: one reports an event to the
 * listener given to open(), the other closes through the base class, and the frame rate itself is
 * left to that listener.
 */
#include "Script/Scene/Dialog/Settings/FPSDialog.hpp"

#include "Script/Data/MultiLanguage.hpp"

DialogHandle<FPSDialog> FPSDialog::open(Session& session, engine::DisplayObject parent, DialogListener listener) {
    return make<FPSDialog>(session, std::move(parent), std::move(listener));
}

void FPSDialog::buildContent() {
    using namespace DrawUtility;
    const engine::DisplayObject p = panel();
    newImage(p, "dialog_back.png", 0, 0, 0.85, 0.95);
    newTextLine(p, MultiLanguage::get("label_fps_change").value_or(""), 0, -90, 30, 45, {.isShadow = true})
        .setFillColor(1, 0, 0);
    m_ok = addControl(newTextButton(p, "mydialog_button_black.png", MultiLanguage::get("button_ok").value_or("OK"), 0,
                                    60, 1, 1, 0, 0, 50, act(&FPSDialog::onOk)));
    // Being the close control, this button takes the place of the round one that the name and
    // settings dialogs have.
    addCloseControl(newTextButton(p, "mydialog_button_black.png", MultiLanguage::get("button_not_now").value_or(""), 0,
                                  180, 1, 1, 0, 0, 50, closeAction()));
}
