/*
 * Draws the clay-pot tab once from the saved pot number and points. RecordTexts turns the two
 * values into the picture names and texts, and this code only places them in the group that came
 * with the context. Nothing is updated afterwards, so a changed save shows only when the tab is
 * built again.
 */
#include "Script/Scene/Dialog/Records/ClayPotTab.hpp"

#include <string>

#include "Script/Data/GameConst.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Scene/Dialog/Records/RecordTexts.hpp"
#include "Script/Session.hpp"
#include "Script/Util/DrawUtility.hpp"

using engine::DisplayObject;

namespace {
constexpr double CX = 40;  // the tab's column, right of the tab buttons
}  // namespace

ClayPotTab::ClayPotTab(RecordTabContext context) : RecordTab(context) {}

std::shared_ptr<ClayPotTab> ClayPotTab::build(RecordTabContext context) {
    // The constructor is private, so std::make_shared cannot reach it and the object is created
    // with new.
    std::shared_ptr<ClayPotTab> tab(new ClayPotTab(context));
    tab->buildContent();
    return tab;
}

void ClayPotTab::buildContent() {
    using namespace DrawUtility;
    SaveData& save = m_context.session.saveData();
    const DisplayObject g = group();
    const RecordTexts::Pot pot = RecordTexts::pot(save.getGoldNumber(), save.getGoldPoint());

    newImage(g, "donabematuri.png", CX, -320, 0.6, 0.6);
    newImage(g, pot.picture(), CX, -90, 1.8, 1.8).setName("potPicture");
    newImage(g, "bikabika.png", CX + 185, -245, 0.9, 0.9);
    // Shares the position of the image above and is created after it, so that the number lies on
    // top.
    newText(g, pot.roundText(), CX + 185, -245, 26);
    newText(g, pot.durabilityText(), CX, 100, 32).setFillColor(0, 0, 0);
    newText(g, "下の３種類の土鍋を回してお宝ゲット！", CX, 150, 24).setFillColor(0, 0, 0);
    // The three small pots stand 90 units apart around the column, at x -50, 40 and 130.
    newImage(g, pot.plainPicture(), CX - 90, 225, 0.3, 0.3);
    newImage(g, std::string(GameConst::SEASON_EVENT_IMAGE_TABLE[0]), CX, 225, 0.3, 0.3);
    newImage(g, std::string(GameConst::SEASON_EVENT_IMAGE_TABLE[1]), CX + 90, 225, 0.3, 0.3);
}
