/*
 * Builds the strip with level, experience and big gems from the values in the save. build() must
 * come first, as it creates the group and the gem text that the other two methods use. Level and
 * experience are read only there, while the gem count can be redrawn at any time.
 */
#include "Script/Scene/MainMenu/LevelPanel.hpp"

#include <string>

#include "Script/Data/SaveData.hpp"
#include "Script/Scene/MainMenu/MenuRules.hpp"

namespace MainMenu {

void LevelPanel::build() {
    using namespace DrawUtility;
    SaveData& save = m_session.saveData();
    m_group = engine::display::newGroup(m_layer);
    m_group.setName("levelPanel");
    m_group.setY(PANEL_Y);

    newImage(m_group, "level_plate.png", 160, 0);
    newImage(m_group, "level_star.png", 42, 0);
    // Label, remaining points and bar picture come from this one result, so they agree with each
    // other even when the experience is raised.
    const LevelBar lb = levelBar(save.getLevel(), save.getExp());
    // An experience total below the level's floor is raised to it (saved with the next save).
    if (lb.exp != save.getExp()) save.setExp(lb.exp);
    m_levelText = newText(m_group, "レベル " + std::to_string(lb.level), 82, -16, 26, 0);
    m_levelText.setFillColor(0, 0, 0);
    m_remaining = newText(m_group, lb.remainingText, 290, -16, 20, 1);
    m_remaining.setFillColor(0, 0, 0);
    m_bar = newImage(m_group, lb.picture, 186, 16);

    newImage(m_group, "dekatama_plate.png", 440, 0);
    newImage(m_group, "item_score_green.png", 352, 0, 0.42, 0.42);
    // The text stays empty until updateDekatama() fills it.
    m_gemText = newText(m_group, "", 382, 0, 25, 0);
    m_gemText.setFillColor(0, 0, 0);
}

void LevelPanel::buildSettingsButton(std::function<void()> onPress) {
    m_settings = DrawUtility::newButton(m_group, "button_setting.png", 598, 0, 0.8, 0.8,
                                        [onPress = std::move(onPress)](DrawUtility::Button&) {
                                            if (onPress) onPress();
                                        });
}

void LevelPanel::updateDekatama() { m_gemText.setText("でか玉:" + std::to_string(m_session.saveData().getLotGemNum())); }

}  // namespace MainMenu
