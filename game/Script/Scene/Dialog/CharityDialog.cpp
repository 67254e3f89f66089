/*
 * Tells the player, after a low-scoring race, that it cost no life, using texts looked up in
 * MultiLanguage. Opening reports the screen before the dialog is made.
 */
#include "Script/Scene/Dialog/CharityDialog.hpp"

#include "Script/Data/MultiLanguage.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"

DialogHandle<CharityDialog> CharityDialog::open(Session& session, engine::DisplayObject parent, DialogListener listener) {
    GoogleAnalytics::sendScreenEasyTracker("under10000_dialog");
    return make<CharityDialog>(session, std::move(parent), std::move(listener));
}

void CharityDialog::buildContent() {
    using namespace DrawUtility;
    const engine::DisplayObject p = panel();
    newImage(p, "dialog_back.png", 0, 0, 0.85, 0.45);
    newImage(p, "result_normal.png", 0, -183);
    // A missing label becomes an empty text, so the notice still opens.
    newTextLine(p, MultiLanguage::get("label_charity").value_or(""), 0, -60, 30, 30, {.isShadow = true})
        .setFillColor(0, 0, 0);
    // The same fallback leaves the button without a caption, but it is still built and still
    // closes the dialog.
    addCloseControl(newTextButton(p, "mydialog_button_black.png", MultiLanguage::get("button_thanks").value_or(""), 0,
                                  60, 1, 1, 0, 0, 50, closeAction()));
}
