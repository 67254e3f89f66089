#pragma once
// The main menu's experience boost: the boost button (a rewarded video, "ad_boost"), its pulse
// while no boost runs, the plate "movieBoostDis.png" and the boost text (MenuRules boostText),
// which refreshes itself once a minute while a boost runs.
//
// The refresh timer is the panel's own registry: it ends with the menu. (A refresh of a menu
// that is gone would change nothing on screen, so nothing is lost.)
#include <functional>

#include "Script/Session.hpp"
#include "Script/Util/DrawUtility.hpp"
#include "Script/Util/TimerManager.hpp"
#include "Script/Util/TransitionManager.hpp"
#include "engine/display/Object.hpp"

namespace MainMenu {

class BoostPanel {
public:
    static constexpr double BUTTON_SCALE = 0.4;
    static constexpr double REFRESH_MS = 60000;
    static constexpr double PULSE_MS = 500;

    BoostPanel(Session& session, engine::DisplayObject group, TransitionManager& tweens)
        : m_session(session), m_group(std::move(group)), m_tweens(tweens), m_timers(session.runtime()) {}

    // The button (`onPress` on its release), the pulse when no boost runs, the plate and the
    // text, then SetBoostDescription().
    void build(std::function<void()> onPress);
    // SetBoostDescription(): cancels the pending refresh; while a boost runs the text counts the
    // minutes left and a refresh is due in 60 s; otherwise the invitation, and no refresh.
    void SetBoostDescription();

    [[nodiscard]] const DrawUtility::ButtonPtr& button() const { return m_button; }
    [[nodiscard]] engine::DisplayObject text() const { return m_text; }
    [[nodiscard]] bool refreshPending() const { return m_refresh.isLive(); }

private:
    void pulse();

    Session& m_session;
    engine::DisplayObject m_group;
    TransitionManager& m_tweens;
    TimerManager m_timers;
    TimerHandle m_refresh;
    DrawUtility::ButtonPtr m_button;
    engine::DisplayObject m_text;
};

}  // namespace MainMenu
