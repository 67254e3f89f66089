/*
 * Shows the boost button and a text that follows the boost state in the save. Two independent
 * cycles run here: the pulse repeats itself while no boost runs, and the text renews itself while
 * one does. Each reads the save again at every round and stops by not starting the next.
 */
#include "Script/Scene/MainMenu/BoostPanel.hpp"

#include "Script/Data/SaveData.hpp"
#include "Script/Scene/MainMenu/MenuRules.hpp"

using engine::display::Prop;

namespace MainMenu {
namespace {
constexpr double BUTTON_X = -235;
constexpr double PLATE_X = 70;
constexpr double ROW_Y = 40;
// The beat swings 0.02 to either side of the resting BUTTON_SCALE of 0.4.
constexpr double PULSE_UP = 0.42;
constexpr double PULSE_DOWN = 0.38;
}  // namespace

void BoostPanel::build(std::function<void()> onPress) {
    m_button = DrawUtility::newButton(m_group, "movieBoost.png", BUTTON_X, ROW_Y, BUTTON_SCALE, BUTTON_SCALE,
                                      [onPress = std::move(onPress)](DrawUtility::Button&) {
                                          if (onPress) onPress();
                                      });
    m_button->group.setName("boostButton");
    if (!m_session.saveData().getEnableBoost()) pulse();
    DrawUtility::newImage(m_group, "movieBoostDis.png", PLATE_X, ROW_Y);
    m_text = DrawUtility::newText(m_group, "", PLATE_X, ROW_Y, 22);
    m_text.setFillColor(0, 0, 0);
    m_text.setName("boostText");
    SetBoostDescription();
}

// One beat: up in 500 ms, down in 500 ms; again while no boost runs.
void BoostPanel::pulse() {
    // The state is tested only after a full beat, so a boost that starts midway lets the beat
    // finish and the button rests at 0.38. The callbacks hold a plain this: the panel must outlive
    // its tweens.
    const engine::DisplayObject g = m_button->group;
    m_tweens.to(g, {.timeMs = PULSE_MS,
                    .to = {{Prop::XScale, PULSE_UP}, {Prop::YScale, PULSE_UP}},
                    .onComplete = [this, g](engine::NodeId) {
                        m_tweens.to(g, {.timeMs = PULSE_MS,
                                        .to = {{Prop::XScale, PULSE_DOWN}, {Prop::YScale, PULSE_DOWN}},
                                        .onComplete = [this](engine::NodeId) {
                                            if (!m_session.saveData().getEnableBoost()) pulse();
                                        }});
                    }});
}

void BoostPanel::SetBoostDescription() {
    // Calls come from the timer and from outside; cancelling first keeps a single refresh pending,
    // since each timer fires once and is set anew here.
    m_refresh.cancel();
    SaveData& save = m_session.saveData();
    const bool active = save.getEnableBoost();
    m_text.setText(boostText(active, save.getBoostRatio(), save.getSabunTime()));
    if (active) m_refresh = m_timers.set(REFRESH_MS, [this](const engine::TimerEvent&) { SetBoostDescription(); }, 1);
}

}  // namespace MainMenu
