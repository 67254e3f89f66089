#include "Script/Scene/MainMenu/TipPanel.hpp"

#include "Script/Data/SaveData.hpp"
#include "Script/Model/Challenge.hpp"
#include "Script/Scene/MainMenu/MenuTexts.hpp"
#include "Script/Util/DrawUtility.hpp"
#include "engine/app/Runtime.hpp"

namespace MainMenu {
namespace {
constexpr double CHARACTER_X = 100;
constexpr double BOX_LEFT = 200;
constexpr double BOX_ABOVE_CENTRE = 70;  // the box's top, above the character's centre
}  // namespace

void TipPanel::build() {
    engine::Runtime& rt = m_session.runtime();
    const double y = rt.screen().contentHeight * 4 / 5;
    DrawUtility::newImage(m_group, "quorrin_message.png", CHARACTER_X, y);

    std::string text = MainMenu::tip(static_cast<int>(rt.random().integer(1, TIP_COUNT)) - 1,
                           static_cast<int>(Challenge::get(Challenge::RIVALS).size()));
    if (!m_session.saveData().getEnableBoost() && rt.random().integer(1, 2) == 2) text = std::string(boostHint());

    m_box = {BOX_LEFT, y - BOX_ABOVE_CENTRE, BOX_LEFT + BOX_WIDTH, y - BOX_ABOVE_CENTRE + BOX_HEIGHT};
    // The text wraps at the box's width; the box clips it as well, so no text can run outside.
    const engine::DisplayObject box = engine::display::newGroup(m_group);
    box.setPosition(m_box.xMin, m_box.yMin);
    box.setClip(engine::display::Bounds{0, 0, BOX_WIDTH, BOX_HEIGHT});
    m_tip = engine::display::newText(box, text, 0, 0, DrawUtility::fontName(), FONT_SIZE, BOX_WIDTH,
                                     engine::display::Node::Align::Left);
    m_tip.setAnchor(0, 0);
    m_tip.setFillColor(0, 0, 0);
    m_tip.setName("tip");
}

}  // namespace MainMenu
