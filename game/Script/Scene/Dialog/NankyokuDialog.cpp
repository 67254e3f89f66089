/*
 * Works out which distance milestone the player has reached, records it in the save and then shows
 * it with its score bonus. The constructor does the lookup and the saving, and buildContent only
 * reads the stored row, so the notice on screen and the row in the save agree.
 */
#include "Script/Scene/Dialog/NankyokuDialog.hpp"
#include "Script/Session.hpp"

#include <cstdio>
#include <string>

#include "Script/Data/SaveData.hpp"
#include "Script/Model/Nankyoku.hpp"
#include "engine/core/Log.hpp"

namespace {
// Kilometres with at most 14 significant digits: 600 m → "0.6", 16000 m → "16".
std::string kilometres(int metres) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", metres / 1000.0);
    return buf;
}
}  // namespace

NankyokuDialog::NankyokuDialog(Session& session, engine::DisplayObject parent, DialogListener listener)
    : Dialog(session, std::move(parent), std::move(listener)) {
    // The row is fixed before any drawing, since buildContent reads m_row. It must also be set in
    // the save data before save() is called, or the file would be written without it. A failed
    // save is only logged, and the notice still opens.
    m_row = Nankyoku::reached(session.saveData().getTotalDistance());
    session.saveData().setNankyoku(m_row);
    if (!session.saveData().save()) engine::log::print("NankyokuDialog: saving milestone " + std::to_string(m_row) + " failed");
}

DialogHandle<NankyokuDialog> NankyokuDialog::open(Session& session, engine::DisplayObject parent, DialogListener listener) {
    return make<NankyokuDialog>(session, std::move(parent), std::move(listener));
}

void NankyokuDialog::buildContent() {
    using namespace DrawUtility;
    const engine::DisplayObject p = panel();
    // A row number without data falls back to a default Row, and the bonus text below falls back
    // to "0", so the notice can still be drawn.
    const Nankyoku::Row row = Nankyoku::getData(m_row).value_or(Nankyoku::Row{});
    newImage(p, "dialog_back.png", 0, 0);
    newTextWithShadow(p, "-目指せ南極への道のり-", 0, -262, 40).setFillColor(0, 0, 0);
    newTextWithShadow(p, row.comment, 0, -212, 40).setFillColor(1, 0, 0);
    newTextWithShadow(p, "距離達成!", 0, -160, 40).setFillColor(1, 0, 0);
    newImage(p, "achievement_ja.png", 0, -20, 1.4, 1.4);
    newTextWithShadow(p, "累計で" + kilometres(row.distance) + "kmを走った!", 0, 120, 36).setFillColor(0, 0, 0);
    newTextWithShadow(p, "スコアボーナス" + Nankyoku::percentText(m_row).value_or("0") + "%発生!", 0, 170, 36)
        .setFillColor(0, 0, 1);
    addCloseControl(newTextButton(p, "mydialog_button_black.png", "OK", 0, 240, 1, 1, 0, 0, 50, closeAction()));
}
