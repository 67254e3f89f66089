/*
 * Shows a text given by the caller in a box with a close button and an OK button, both of which
 * run the same close action. The box is sized and its close button placed by RankingPanelGeometry,
 * so a change there moves this box too.
 */
#include "Script/Scene/Dialog/LudaraMessageDialog.hpp"

#include "Script/Scene/Dialog/RankingPanelGeometry.hpp"

namespace {
Dialog::Style boxStyle() {
    Dialog::Style s;
    s.centred = false;
    s.blockerAtOrigin = true;
    return s;
}
}  // namespace

DialogHandle<LudaraMessageDialog> LudaraMessageDialog::open(Session& session, engine::DisplayObject parent,
                                                            std::string text, DialogListener listener) {
    return make<LudaraMessageDialog>(session, std::move(parent), std::move(text), std::move(listener));
}

LudaraMessageDialog::LudaraMessageDialog(Session& session, engine::DisplayObject parent, std::string text,
                                         DialogListener listener)
    : Dialog(session, std::move(parent), std::move(listener), boxStyle()), m_text(std::move(text)) {}

void LudaraMessageDialog::buildContent() {
    using namespace DrawUtility;
    using namespace RankingPanelGeometry;
    const engine::DisplayObject p = panel();
    newImage(p, BACKGROUND, 0, 0, BACK_X_SCALE, BACK_Y_SCALE);
    addCloseControl(newCircleButton(p, "close", closeButtonX(), closeButtonY(), 0.5, 0.5, closeAction()));
    newText(p, m_text, 0, -40, 32).setFillColor(0, 0, 0);
    // OK is added as an ordinary control; the round button above is the one registered as the
    // close control.
    m_ok = addControl(newTextButton(p, "mydialog_button_black.png", "OK", 0, 120, 1, 1, 0, 0, 36, closeAction()));
}
