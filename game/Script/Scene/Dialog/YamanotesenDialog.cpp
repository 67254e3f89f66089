/*
 * Finds the station row that the player's saved distance reaches, stores it in the save and draws
 * a notice from that row's data. The row is settled in the constructor, so buildContent and
 * reachedRow work from the same stored m_row. Closing goes through the OK button, which is
 * registered as the close control.
 */
#include "Script/Scene/Dialog/YamanotesenDialog.hpp"
#include "Script/Session.hpp"

#include <string>

#include "Script/Data/SaveData.hpp"
#include "Script/Model/Station.hpp"
#include "engine/core/Log.hpp"

YamanotesenDialog::YamanotesenDialog(Session& session, engine::DisplayObject parent, DialogListener listener)
    : Dialog(session, std::move(parent), std::move(listener)) {
    // The saved row changes at opening, whatever the player does afterwards.
    m_row = Station::reached(session.saveData().getNoMissDistance());
    session.saveData().setStation(m_row);
    // A failed write is logged and nothing more: the notice still opens with the row found.
    if (!session.saveData().save()) engine::log::print("YamanotesenDialog: saving station " + std::to_string(m_row) + " failed");
}

DialogHandle<YamanotesenDialog> YamanotesenDialog::open(Session& session, engine::DisplayObject parent, DialogListener listener) {
    return make<YamanotesenDialog>(session, std::move(parent), std::move(listener));
}

void YamanotesenDialog::buildContent() {
    using namespace DrawUtility;
    const engine::DisplayObject p = panel();
    // A row without data becomes a default Row, so the notice can still be drawn; the bonus text
    // falls back to "0" in the same way.
    const Station::Row row = Station::getData(m_row).value_or(Station::Row{});
    newImage(p, "dialog_back.png", 0, 0);
    newTextWithShadow(p, "-山手線一周チャレンジ-", 0, -262, 40).setFillColor(0, 0, 0);
    newTextWithShadow(p, "NEO" + row.station + "まで到着", 0, -212, 40).setFillColor(1, 0, 0);
    const double scale = m_row == 0 ? 0.65 : 2.5;
    newImage(p, row.imagename, 0, -40, scale, scale);
    newImage(p, "badge.png", -240, -200, 2, 2);
    newTextWithShadow(p, "ミスせずに" + std::to_string(row.distance) + "m走った!", 0, 122, 36).setFillColor(0, 0, 0);
    newTextWithShadow(p, "スコアボーナス" + Station::percentText(m_row).value_or("0") + "%発生!", 0, 166, 36)
        .setFillColor(0, 0, 1);
    addCloseControl(newTextButton(p, "mydialog_button_black.png", "OK", 0, 240, 1, 1, 0, 0, 50, closeAction()));
}
