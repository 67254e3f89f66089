/*
 * Lays out the notice from top to bottom: the level as headline, three reward lines and the OK
 * button. The level is read from the save once, while building, and also picks the third line.
 */
#include "Script/Scene/Dialog/LevelupDialog.hpp"
#include "Script/Session.hpp"

#include <cmath>
#include <string>

#include "Script/Data/SaveData.hpp"

DialogHandle<LevelupDialog> LevelupDialog::open(Session& session, engine::DisplayObject parent, DialogListener listener) {
    return make<LevelupDialog>(session, std::move(parent), std::move(listener));
}

const char* LevelupDialog::rewardText(int level) {
    // An exact match: level 3 names the ranking, while 2 and 4 both show the score bonus.
    return level == RANKING_LEVEL ? "ランキング開放" : "スコアボーナスアップ";
}

void LevelupDialog::buildContent() {
    using namespace DrawUtility;
    const engine::DisplayObject p = panel();
    // The stored level can have a fraction; 3.7 shows as LV 3 and also picks the ranking line.
    const int level = static_cast<int>(std::floor(session().saveData().getLevel()));

    newImage(p, "dialog_levelup.png", 0, 0, 1.2, 1.2);
    newTextWithShadow(p, "LV " + std::to_string(level), 0, -110, 80).setFillColor(1, 0, 0);

    newImage(p, "button_heart.png", -130, -20, 0.25, 0.25);
    newTextWithShadow(p, "体力全回復", -90, -20, 40, 0).setFillColor(0, 0, 0);

    newImage(p, "item_score.png", -130, 40, 0.8, 0.8).setFillColor(0, 1, 1);
    // The amount is fixed text, so a change to the gems granted has to be repeated here.
    newTextWithShadow(p, "でか玉+30個", -90, 40, 40, 0).setFillColor(0, 0, 0);

    newImage(p, "button_kind_run.png", -130, 100, 0.4, 0.4);
    newTextWithShadow(p, rewardText(level), -90, 100, 40, 0).setFillColor(0, 0, 0);

    addCloseControl(newTextButton(p, "mydialog_button_black.png", "OK", 0, 200, 1, 1, 0, 0, 50, closeAction()));
}
