/*
 * Builds a review invitation whose one action, onRate, asks for the platform's store page and
 * touches no saved data. The style passed to the base class makes the dialog report that it is
 * about to close as well as that it has closed.
 */
#include "Script/Scene/Dialog/EvaluationDialog.hpp"

#include "Script/Data/StoreSettings.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "Script/Session.hpp"

namespace {
constexpr double BACK_W = 560, BACK_H = 700 * 1.2;

Dialog::Style reviewStyle() {
    Dialog::Style style;
    style.reportsWillClose = true;
    return style;
}
}  // namespace

EvaluationDialog::EvaluationDialog(Session& session, engine::DisplayObject parent, DialogListener listener)
    : Dialog(session, std::move(parent), std::move(listener), reviewStyle()) {}

DialogHandle<EvaluationDialog> EvaluationDialog::open(Session& session, engine::DisplayObject parent,
                                                      DialogListener listener) {
    GoogleAnalytics::sendScreenEasyTracker("evaluation_dialog");
    return make<EvaluationDialog>(session, std::move(parent), std::move(listener));
}

void EvaluationDialog::buildContent() {
    using namespace DrawUtility;
    const engine::DisplayObject p = panel();
    newImage(p, "dialog_back.png", 0, 0, 1, 1.2);
    // With BACK_H at 840 this is (235, -375), just inside the top right corner.
    addCloseControl(newCircleButton(p, "close", BACK_W / 2 - 45, 45 - BACK_H / 2, 0.6, 0.6, closeAction()));
    newImage(p, "review.png", 0, -90, 1.2, 1.2);
    newImage(p, "lot_05.png", -190, 290, 0.5, 0.5);
    newImage(p, "lot_05.png", 190, 290, -0.5, 0.5);
    m_rate = addControl(newTextButton(p, "mydialog_button_black.png", "評価する", 0, 290, 1, 1, 0, 0, 25,
                                      act<EvaluationDialog>(&EvaluationDialog::onRate)));
}

// The result of opening the page is dropped, so the dialog looks the same whether or not it
// succeeded.
void EvaluationDialog::onRate() {
    engine::Runtime& rt = session().runtime();
    (void)StoreSettings::openStorePage(rt, StoreSettings::gameStoreUrl(rt.platform()));
}
