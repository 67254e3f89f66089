// The player's jumps: free jumps, apex-window extra jumps, the propeller flap, the sea stroke,
// the landing chain and the sparkle.
#include <algorithm>
#include <cmath>

#include "Script/Data/GameData.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/CharacterManager/PlayerRider.hpp"
#include "Script/Manager/CharacterManager/RiderEffects.hpp"
#include "Script/Manager/CharacterManager/RiderLinks.hpp"
#include "Script/Manager/Course/CourseManager.hpp"
#include "Script/Model/Skill.hpp"
#include "engine/app/Runtime.hpp"

namespace Riders {

namespace {

constexpr double JUMP_LOCK_MS = 50;
constexpr double CHAIN_WINDOW_MS = 150;
// The apex window: |vy| ≤ APEX_WINDOW − k, with k = min(jumps beyond the free ones, APEX_K_MAX).
constexpr double APEX_WINDOW = 50;
constexpr int APEX_K_MAX = 45;
constexpr double FIXED_JUMP = -70;  // HIGHER_JUMPS and the rider skill "JUMPUP"
constexpr double JUMP_ROTATION = -30;
constexpr double CHAIN_SPIN = 2000;
constexpr double FLAP_PUSH = -30;
constexpr int FLAP_PUSHES = 6;
constexpr double FLAP_INTERVAL_MS = 25;
constexpr double STROKE_PUSH = -6.4;
constexpr int STROKE_PUSHES = 4;
constexpr double STROKE_INTERVAL_MS = 10;
constexpr double STAR_INTERVAL_MS = 25;

}  // namespace

std::pair<bool, int> PlayerJumps::jump() {
    PlayerState& s = m_p.m_s;
    if (m_p.m_isGameover || m_p.m_disposed) return {false, s.jumpCount};
    std::shared_ptr<Rider> keep = m_p.shared_from_this();
    if (s.jumpCount < FREE_JUMPS) {
        if (s.jumpLock) return {false, s.jumpCount};
        s.jumpLock = true;
        m_p.m_timers.set(JUMP_LOCK_MS, [this](const engine::TimerEvent&) { m_p.m_s.jumpLock = false; }, 1);
        ++s.jumpCount;
        if (m_p.holds("propeller")) flap();
        else if (m_p.holds("sea")) stroke();
        else normalJump();
        return {true, s.jumpCount};
    }
    if (m_p.holds("sea")) {
        stroke();
        return {false, 1};
    }
    const int k = std::min(s.jumpCount - FREE_JUMPS, APEX_K_MAX);
    if (std::abs(m_p.velocity().y) <= APEX_WINDOW - k) {
        ++s.jumpCount;
        sparkle(1000 + 1000.0 * k);
        normalJump();
        if (std::shared_ptr<CourseManager> c = m_p.course()) c->exciteUp(1);
        return {true, s.jumpCount};
    }
    return {false, s.jumpCount};
}

void PlayerJumps::groundLockFor2Frames() {
    m_p.m_s.groundLock = true;
    m_p.m_frameTimers.set(static_cast<int>(std::lround(2 * m_p.fpsC())), [this] { m_p.m_s.groundLock = false; });
}

void PlayerJumps::normalJump() {
    PlayerState& s = m_p.m_s;
    RiderLinks::addTermsCount(TermCounter::Jump);
    s.onGround = false;
    groundLockFor2Frames();
    if (s.jumpCount == 1) s.landingCount = s.chainWindow ? s.landingCount + 1 : 0;
    m_p.setVelocity(m_p.velocity().x, 0);
    const int bonus = s.landingCount > 0 ? std::min(5 * s.landingCount, 10) : 0;
    if (s.landingCount >= 3) {
        m_p.setAngularVelocity(CHAIN_SPIN);
        sparkle(1000 + 1000.0 * std::min(s.landingCount - 3, 3));
        if (std::shared_ptr<CourseManager> c = m_p.course()) c->exciteUp(3);
    } else {
        m_p.setRotate(JUMP_ROTATION);
    }
    if (s.jumpCount == 1) {
        AudioManager::playSE("jump1");
    } else if (s.jumpCount == 2) {
        AudioManager::playSE("jump2");
    } else {
        AudioManager::playSE("jump3");
        CourseManager::updateTolviExp(1);
    }
    const double scale = m_p.fpsC() * m_p.forceScale();
    double y = (JUMP_IMPULSE - bonus) * scale;
    if (static_cast<int>(SaveData::getSkillNo()) == Skill::HIGHER_JUMPS || GameData::tolviSkillName == "JUMPUP")
        y = FIXED_JUMP * scale;
    if (GameData::tolviSkillName == "TROVANEL_JUMP_UP") y += y * GameData::tolviSkillValue / 100;
    m_p.push(0, y);
}

void PlayerJumps::flap() {
    PlayerState& s = m_p.m_s;
    s.jumpCount = 1;
    m_p.setVelocity(m_p.velocity().x, 0);
    m_p.m_timers.set(
        FLAP_INTERVAL_MS,
        [this](const engine::TimerEvent&) {
            if (!m_p.m_isGameover) m_p.push(0, FLAP_PUSH * m_p.fpsC() * m_p.forceScale());
        },
        FLAP_PUSHES);
    m_p.m_models.startWing(100, 500);
    groundLockFor2Frames();
}

void PlayerJumps::stroke() {
    PlayerState& s = m_p.m_s;
    s.jumpCount = 1;
    m_p.setVelocity(m_p.velocity().x, 0);
    m_p.m_timers.set(
        STROKE_INTERVAL_MS,
        [this](const engine::TimerEvent&) {
            if (!m_p.m_isGameover) m_p.push(0, STROKE_PUSH * m_p.fpsC() * m_p.forceScale());
        },
        STROKE_PUSHES);
    groundLockFor2Frames();
}

void PlayerJumps::landed() {
    PlayerState& s = m_p.m_s;
    if (s.jumpCount <= 0) return;
    s.chainWindow = true;
    m_p.m_timers.set(CHAIN_WINDOW_MS, [this](const engine::TimerEvent&) { m_p.m_s.chainWindow = false; }, 1);
    s.jumpCount = 0;
}

void PlayerJumps::sparkle(double durationMs) {
    stopSparkle();
    m_p.m_s.starEffect = m_p.m_timers.set(
        STAR_INTERVAL_MS,
        [this](const engine::TimerEvent&) {
            RiderEffects::star(m_p.m_world->charaLayer, m_p.m_transitions, m_p.runtime().random(), m_p.x(),
                               m_p.y());
        },
        0);
    // A later sparkle does not withdraw this stop: the first stop to fire ends whatever runs.
    m_p.m_timers.set(durationMs, [this](const engine::TimerEvent&) { stopSparkle(); }, 1);
}

bool PlayerJumps::isSparkling() const { return m_p.m_s.starEffect.isLive(); }

void PlayerJumps::stopSparkle() {
    m_p.m_s.starEffect.cancel();
    m_p.m_s.starEffect = TimerHandle{};
}

}  // namespace Riders
