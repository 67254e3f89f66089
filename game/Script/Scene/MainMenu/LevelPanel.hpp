#pragma once
// The main menu's level panel: the level plate with its star, "レベル <level>", the level bar and
// the points still needed for the next level (MenuRules levelBar), the big-gem plate with a green
// gem and "でか玉:<gems>", and the settings button at the right.
#include <functional>

#include "Script/Session.hpp"
#include "Script/Util/DrawUtility.hpp"
#include "engine/display/Object.hpp"

namespace MainMenu {

class LevelPanel {
public:
    static constexpr double PANEL_Y = 150;

    LevelPanel(Session& session, engine::DisplayObject layer) : m_session(session), m_layer(std::move(layer)) {}

    // The panel without the settings button (the menu adds it later, in its own step).
    void build();
    // The settings button; `onPress` runs on its release.
    void buildSettingsButton(std::function<void()> onPress);
    // updateDekatama(): "でか玉:<main/gem>".
    void updateDekatama();

    [[nodiscard]] const DrawUtility::ButtonPtr& settingsButton() const { return m_settings; }
    [[nodiscard]] engine::DisplayObject levelText() const { return m_levelText; }
    [[nodiscard]] engine::DisplayObject bar() const { return m_bar; }
    [[nodiscard]] engine::DisplayObject remainingText() const { return m_remaining; }
    [[nodiscard]] engine::DisplayObject gemText() const { return m_gemText; }

private:
    Session& m_session;
    engine::DisplayObject m_layer;
    engine::DisplayObject m_group;
    engine::DisplayObject m_levelText;
    engine::DisplayObject m_bar;
    engine::DisplayObject m_remaining;
    engine::DisplayObject m_gemText;
    DrawUtility::ButtonPtr m_settings;
};

}  // namespace MainMenu
