/*
 * Builds the big-gem offer's panel; the video button and its tap handling are inherited from
 * AdVideoOffer.
 */
#include "Script/Scene/Dialog/AdDekaDialog.hpp"

namespace {
// 700 × 0.9 = 630 follows the picture's height scale and puts the close circle at (235, -270).
constexpr double BACK_W = 560, BACK_H = 700 * 0.9;
}

DialogHandle<AdDekaDialog> AdDekaDialog::open(Session& session, engine::DisplayObject parent, DialogListener listener) {
    return make<AdDekaDialog>(session, std::move(parent), std::move(listener));
}

void AdDekaDialog::buildContent() {
    using namespace DrawUtility;
    const engine::DisplayObject p = panel();
    newImage(p, "dialog_back.png", 0, 0, 1, 0.9);
    newTextLine(p, TEXT, 0, -95, 38, 48).setFillColor(0, 0, 0);
    addVideoButton(150);
    addCloseControl(newCircleButton(p, "close", BACK_W / 2 - 45, 45 - BACK_H / 2, 0.6, 0.6, closeAction()));
}
