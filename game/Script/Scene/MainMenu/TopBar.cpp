/*
 * Draws the menu's life display and keeps it in step with the lives clock. build() lays everything
 * out in one group that starts above the screen and slides in, so the children's positions are
 * relative to the bar. Afterwards clock events reach onLifeTimer(), which rewrites the box's text
 * or passes new lives to addLife(). New hearts are placed from m_lastHeart and the box from
 * m_boxTargetX, so the hearts must be drawn before the timer box is built.
 */
#include "Script/Scene/MainMenu/TopBar.hpp"

#include <string>

#include "Script/Data/GameConst.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "Script/Scene/MainMenu/MenuRules.hpp"
#include "Script/Util/DrawUtility.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/tween/Easing.hpp"

using engine::display::Prop;

namespace MainMenu {
namespace {
// The middle of a full row: seven hearts stand from x 165 to 165 + 6 × 50 = 465, and (165 + 465) /
// 2 = 315.
constexpr double FRAME_X = 315;
constexpr double FRAME_X_SCALE = 1.3;
constexpr double BUBBLE_X = 592;
constexpr double BOX_WIDTH = 124;
constexpr double BOX_HEIGHT = 40;
constexpr double BOX_RADIUS = 15;
// In bar coordinates: with the bar at y 58 the box ends at y 8 of the screen, faded out by then.
constexpr double BOX_FLY_Y = -50;
constexpr double PRESSED = 0.9;  // of the resting size
// The no-lives button's two frames of 737 × 150.
constexpr int BUTTON_FRAME_W = 737;
constexpr int BUTTON_FRAME_H = 150;
}  // namespace

TopBar::TopBar(Session& session, engine::DisplayObject layer, TransitionManager& tweens)
    : m_session(session), m_layer(std::move(layer)), m_tweens(tweens), m_timers(session.runtime()) {}

void TopBar::build() {
    SaveData& save = m_session.saveData();
    m_group = engine::display::newGroup(m_layer);
    m_group.setName("topBar");
    m_group.setY(SLIDE_FROM_Y);
    DrawUtility::newImage(m_group, "frame_heart.png", FRAME_X, ROW_Y, FRAME_X_SCALE, 1);
    m_hearts_group = engine::display::newGroup(m_group);
    showPlusLife();
    const int lives = save.getLife();
    for (int i = 0; i < lives; ++i) drawHeart(FIRST_HEART_X + HEART_STEP * i, false);
    if (m_session.lives().isEnabled()) buildTimerBox();
    if (lives <= 0) buildNoLivesButton();
    m_tweens.to(m_group, {.timeMs = 500, .easing = engine::easing::outExpo, .to = {{Prop::Y, BAR_Y}}});
}

void TopBar::drawHeart(double x, bool grow) {
    // m_hearts is still this heart's own index here, 0 for the first, so it may be raised only
    // after the picture is chosen.
    const engine::DisplayObject heart = DrawUtility::newImage(
        m_hearts_group, heartPicture(m_session.saveData().getStageIndex(), m_hearts), x, ROW_Y, HEART_SCALE, HEART_SCALE);
    heart.setName("heart");
    if (grow) {
        heart.setScale(0, 0);
        m_tweens.to(heart, {.timeMs = GROW_MS, .to = {{Prop::XScale, HEART_SCALE}, {Prop::YScale, HEART_SCALE}}});
    }
    ++m_hearts;
    if (!m_firstHeart) m_firstHeart = heart;
    m_lastHeart = heart;
    // Repeated for each heart, because a heart added later would otherwise lie over the first one.
    m_firstHeart.toFront();
}

void TopBar::buildTimerBox() {
    // Three hearts end at x 265, which puts the box at 375. With no heart the box stands at 225,
    // one step short of 165 + 110, so the first life gained moves it to its usual distance.
    const double x = m_lastHeart ? m_lastHeart.x() + BOX_OFFSET : BOX_X_WITHOUT_HEARTS;
    m_boxTargetX = x;
    m_box = DrawUtility::newRoudRectDouble(m_group, x, ROW_Y, BOX_WIDTH, BOX_HEIGHT, BOX_RADIUS);
    m_box.setName("lifeTimerBox");
    m_boxText = DrawUtility::newText(m_box, m_session.lives().getString(), 0, 0, 24);
    m_boxText.setFillColor(0, 0, 0);
    // The handler captures this bar, and the registration is kept in a member so that addLife() or
    // stopListening() can end the reports.
    m_lifeListener = m_session.lives().setEventListener([this](const LifeTimer::LifeTimerEvent& e) { onLifeTimer(e); });
}

void TopBar::onLifeTimer(const LifeTimer::LifeTimerEvent& e) {
    if (e.name == LifeTimer::EventName::UpdatedTime) {
        m_boxText.setText(m_session.lives().getString());
        return;
    }
    // Any event other than a time update is taken as lives gained. "Ready!" stays until the next
    // time update overwrites it.
    m_boxText.setText("Ready!");
    addLife(e.added);
}

void TopBar::addLife(int n) {
    // drawHeart() moves m_lastHeart on, so each pass starts from the heart just added: after x
    // 265, two lives go to 315 and 365.
    for (int i = 0; i < n; ++i) drawHeart(m_lastHeart ? m_lastHeart.x() + HEART_STEP : FIRST_HEART_X, true);
    // The limit is checked against the saved life count, not the hearts drawn, so the save must
    // already include the new lives when this runs.
    if (m_session.saveData().getLife() >= GameConst::MAX_LIFE_NUM) {
        m_tweens.to(m_box, {.timeMs = BOX_MOVE_MS, .to = {{Prop::Y, BOX_FLY_Y}, {Prop::Alpha, 0}}});
        m_lifeListener.reset();
        return;
    }
    // The target is summed up in a member instead of read from the box, which may still be on its
    // way. Two single lives in quick succession from 375 aim at 425 and then 475, wherever the box
    // is at that moment.
    m_boxTargetX += HEART_STEP * n;
    m_tweens.to(m_box, {.timeMs = BOX_MOVE_MS, .to = {{Prop::X, m_boxTargetX}}});
}

void TopBar::showPlusLife() {
    const int bonus = m_session.saveData().getBonusLife();
    if (bonus <= 0) return;
    // The old bubble goes only once a new one is certain; with no bonus lives the return above
    // leaves it as it was.
    m_bubble.removeSelf();
    m_bubble = engine::display::newGroup(m_group);
    m_bubble.setName("bonusLifeBubble");
    m_bubble.setPosition(BUBBLE_X, ROW_Y);
    DrawUtility::newImage(m_bubble, "life_fukidashi.png", 0, 0);
    DrawUtility::newText(m_bubble, "+" + std::to_string(bonus), 0, -4, 30).setFillColor(0.9, 0.15, 0.15);
}

void TopBar::removeBubble() { m_bubble.removeSelf(); }

void TopBar::buildNoLivesButton() {
    engine::display::SpriteSequence seq;
    seq.frameWidth = BUTTON_FRAME_W;
    seq.frameHeight = BUTTON_FRAME_H;
    // Both frames lie side by side in one sheet, 1474 × 150 in all.
    seq.sheetWidth = 2 * BUTTON_FRAME_W;
    seq.sheetHeight = BUTTON_FRAME_H;
    seq.count = 2;
    seq.timeMs = 1000;
    m_noLives = engine::display::newSprite(m_group, std::string(GameConst::IMAGE_DIR) + "button_repair_heal1.png", seq);
    m_noLives.setName("noLivesButton");
    m_noLives.setPosition(FRAME_X, ROW_Y);
    m_noLives.setScale(BUTTON_SCALE, BUTTON_SCALE);
    m_noLives.play();
    m_noLives.setTouchHandler(m_alive.guard([this](const engine::TouchEvent& e) { return onNoLivesTouch(e); }, true));
    m_pulse = std::make_unique<ButtonPulse>(m_session.runtime(), m_noLives, BUTTON_SCALE, 0.46, 0.37);
    m_pulse->start();
}

bool TopBar::onNoLivesTouch(const engine::TouchEvent& e) {
    // Any touch opens the lock again a while later, so a quick second tap cannot open a second
    // offer over the first.
    m_timers.set(OFFER_LOCK_MS, [this](const engine::TimerEvent&) { m_offerLock = true; }, 1);
    engine::Runtime& rt = m_session.runtime();
    switch (e.phase) {
        case engine::TouchPhase::Began:
            m_noLivesTouch = e.id;
            rt.input().setFocus(m_noLives.id(), e.id);
            m_noLives.setScale(BUTTON_SCALE * PRESSED, BUTTON_SCALE * PRESSED);
            break;
        case engine::TouchPhase::Moved: break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            // Only the touch that pressed the button may release it; another finger's release, or
            // one without a press, changes nothing.
            if (m_noLivesTouch != e.id) break;
            m_noLivesTouch = 0;
            rt.input().setFocus({}, e.id);
            m_noLives.setScale(BUTTON_SCALE, BUTTON_SCALE);
            // The pulse ends with the first completed press, even when the lock keeps the offer
            // shut, and nothing in this class starts it again.
            if (m_pulse) m_pulse->stop();
            if (m_offerLock) {
                // Closed before the callback runs, so the lock is already shut while the offer
                // opens.
                m_offerLock = false;
                if (m_openOffer) m_openOffer();
                GoogleAnalytics::sendScreenEasyTracker("ad_life");
            }
            break;
    }
    return true;
}

void TopBar::removeNoLivesButton() {
    // Stopped before the button goes, since the pulse works on that object. There is no pulse when
    // the menu opened with lives left.
    if (m_pulse) m_pulse->stop();
    m_noLives.removeSelf();
}

}  // namespace MainMenu
