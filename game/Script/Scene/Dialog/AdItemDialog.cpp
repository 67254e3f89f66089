/*
 * Lays out the notice for one stage item from its number and the gems it needs; the video button
 * and its tap handling are inherited from AdVideoOffer.
 */
#include "Script/Scene/Dialog/AdItemDialog.hpp"

#include "Script/Model/Skill.hpp"

namespace {
constexpr double BACK_W = 560, BACK_H = 700;
}

DialogHandle<AdItemDialog> AdItemDialog::open(Session& session, engine::DisplayObject parent, int gemsNeeded,
                                              int itemNo, DialogListener listener) {
    return make<AdItemDialog>(session, std::move(parent), gemsNeeded, itemNo, std::move(listener));
}

std::string AdItemDialog::itemImage(int itemNo) { return "lot_item" + std::to_string(itemNo) + ".png"; }

void AdItemDialog::buildContent() {
    using namespace DrawUtility;
    const engine::DisplayObject p = panel();
    newImage(p, "dialog_back.png", 0, 0);
    newTextLine(p, TITLE, 0, -275, 40, 46).setFillColor(0, 0, 0);
    // The dialog picture again, squeezed into a frame; it is added before the item's picture so
    // that it lies under it.
    newImage(p, "dialog_back.png", 0, -105, 0.8, 0.36);
    newImage(p, itemImage(m_itemNo), 0, -140);
    const auto row = Skill::getData(m_itemNo);
    // An item number without a Skill row leaves the name empty, and the rest of the notice is
    // still built.
    newText(p, row ? row->name : std::string(), 0, -45, 28).setFillColor(0, 0, 0);
    newImage(p, "item_score_green.png", -190, 50, 0.5, 0.5);
    newText(p, "必要なでか玉数：" + std::to_string(m_gemsNeeded) + "個", -150, 50, 30, 0).setFillColor(1, 0, 0);
    addVideoButton(160);
    addCloseControl(newCircleButton(p, "close", BACK_W / 2 - 45, 45 - BACK_H / 2, 0.6, 0.6, closeAction()));
}
