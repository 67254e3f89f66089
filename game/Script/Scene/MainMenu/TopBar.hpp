#pragma once
// The main menu's top bar: the heart frame with one heart per life held, the life-timer box that
// counts down to the next life while lives regenerate, the animated no-lives button shown when
// no life is left (it opens the life-present offer), and the bubble that tells the bonus lives.
//
// Hearts sit in one row 50 units apart from x 165, at scale 0.25, each showing the stage type of
// the race it will be spent on (MenuRules heartPicture); the first heart drawn is always in
// front of the others (it flies into the race at the start, Menu::runAction). The bar slides in
// from y −100 to y 58 over 500 ms; its contents stand 2 units below its origin, so the hearts
// stand at y 60 of the screen once it is in.
//
// Ownership: the menu owns its top bar; the bar's timers and tweens are its own or the menu's
// registries, which end with the menu. The no-lives button's actions go to the callback the
// menu gives, which checks the menu is alive.
#include <functional>
#include <memory>

#include "Script/Manager/LifeTimer.hpp"
#include "Script/Session.hpp"
#include "Script/Util/ButtonPulse.hpp"
#include "Script/Util/TimerManager.hpp"
#include "Script/Util/TransitionManager.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/display/Object.hpp"

namespace MainMenu {

class TopBar {
public:
    static constexpr double SLIDE_FROM_Y = -100;
    static constexpr double BAR_Y = 58;
    static constexpr double ROW_Y = 2;            // in the bar: y 60 on the screen
    static constexpr double FIRST_HEART_X = 165;
    static constexpr double HEART_STEP = 50;
    static constexpr double HEART_SCALE = 0.25;
    static constexpr double GROW_MS = 500;
    static constexpr double BOX_MOVE_MS = 250;
    static constexpr double BOX_OFFSET = 110;     // from the last heart
    static constexpr double BOX_X_WITHOUT_HEARTS = 225;
    static constexpr double BUTTON_SCALE = 0.4;
    static constexpr double OFFER_LOCK_MS = 2000;

    TopBar(Session& session, engine::DisplayObject layer, TransitionManager& tweens);
    TopBar(const TopBar&) = delete;
    TopBar& operator=(const TopBar&) = delete;

    // What opens the life-present offer (the no-lives button's release while the offer lock is
    // open); set before build().
    void setOfferAction(std::function<void()> openOffer) { m_openOffer = std::move(openOffer); }
    // Builds the bar as the menu's open does: frame, bubble, one heart per life (no growth), the
    // timer box while the lives clock runs (and the menu as its listener), the no-lives button at
    // 0 lives; then the slide.
    void build();

    // showPlusLife(): a new bubble "+<bonus lives>" when bonus lives are held; else unchanged.
    void showPlusLife();
    void removeBubble();
    // addLife(n): n more hearts, each growing in; at 7 lives the timer box flies up and fades and
    // the lives clock no longer reports to the menu; else the box moves right by 50 × n.
    void addLife(int n);
    // movieAdHide(): removes the no-lives button.
    void removeNoLivesButton();
    // The race start: the lives clock no longer reports to the menu.
    void stopListening() { m_lifeListener.reset(); }

    // The offer lock: true when the no-lives button may open the offer.
    [[nodiscard]] bool offerLock() const { return m_offerLock; }

    [[nodiscard]] engine::DisplayObject group() const { return m_group; }
    [[nodiscard]] engine::DisplayObject firstHeart() const { return m_firstHeart; }
    [[nodiscard]] engine::DisplayObject lastHeart() const { return m_lastHeart; }
    [[nodiscard]] int heartCount() const { return m_hearts; }
    [[nodiscard]] engine::DisplayObject timerBox() const { return m_box; }
    [[nodiscard]] engine::DisplayObject timerText() const { return m_boxText; }
    [[nodiscard]] engine::DisplayObject noLivesButton() const { return m_noLives; }
    [[nodiscard]] engine::DisplayObject bubble() const { return m_bubble; }
    [[nodiscard]] bool listensToLifeTimer() const { return m_lifeListener.isActive(); }

private:
    void drawHeart(double x, bool grow);
    void buildTimerBox();
    void buildNoLivesButton();
    bool onNoLivesTouch(const engine::TouchEvent& e);
    void onLifeTimer(const LifeTimer::LifeTimerEvent& e);

    Session& m_session;
    engine::DisplayObject m_layer;
    TransitionManager& m_tweens;
    std::function<void()> m_openOffer;
    TimerManager m_timers;  // the offer-lock timers
    engine::DisplayObject m_group;
    engine::DisplayObject m_hearts_group;
    engine::DisplayObject m_firstHeart;
    engine::DisplayObject m_lastHeart;
    int m_hearts = 0;
    engine::DisplayObject m_box;
    engine::DisplayObject m_boxText;
    double m_boxTargetX = 0;
    engine::DisplayObject m_noLives;
    std::unique_ptr<ButtonPulse> m_pulse;
    int m_noLivesTouch = 0;  // the touch id pressing the button, 0 when none
    engine::DisplayObject m_bubble;
    bool m_offerLock = true;
    LifeTimer::ListenerRegistration m_lifeListener;
    engine::Lifetime m_alive;  // the touch handler left in the display tree checks it
};

}  // namespace MainMenu
