// The player's jumps: free jumps, apex-window extra jumps, the propeller flap, the sea stroke,
// the landing chain and the sparkle; the footing; ramps, cannons and the stomp bounce.
#include "Script/Manager/CharacterManager/PlayerJumps.hpp"

#include <algorithm>
#include <cmath>

#include "Script/Data/GameData.hpp"
#include "Script/Session.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/CharacterManager/ItemModels.hpp"
#include "Script/Manager/CharacterManager/Rider.hpp"
#include "Script/Manager/CharacterManager/RiderEffects.hpp"
#include "Script/Manager/CharacterManager/RiderLinks.hpp"
#include "Script/Manager/Course/CourseManager.hpp"
#include "Script/Model/Skill.hpp"
#include "Script/Util/FrameTimerManager.hpp"
#include "Script/Util/TransitionManager.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/tween/Easing.hpp"

namespace Riders {

namespace {

constexpr double JUMP_LOCK_MS = 50;
constexpr double CHAIN_WINDOW_MS = 150;
// The apex window: |vy| ≤ APEX_WINDOW − k, with k = min(jumps beyond the free ones, APEX_K_MAX).
constexpr double APEX_WINDOW = 50;
// Keeps the window from closing: at k = 45 it is still 50 - 45 = 5 wide on either side of zero.
constexpr int APEX_K_MAX = 45;
constexpr double FIXED_JUMP = -70;  // HIGHER_JUMPS and the rider skill "JUMPUP"
constexpr double JUMP_ROTATION = -30;
constexpr double CHAIN_SPIN = 2000;
constexpr double FLAP_PUSH = -30;
// Six pushes of -30 add up to -180 before scaling, spread over 6 * 25 = 150 ms.
constexpr int FLAP_PUSHES = 6;
constexpr double FLAP_INTERVAL_MS = 25;
constexpr double STROKE_PUSH = -6.4;
constexpr int STROKE_PUSHES = 4;
constexpr double STROKE_INTERVAL_MS = 10;
constexpr double STAR_INTERVAL_MS = 25;
constexpr double RAMP_LOCK_MS = 100;
constexpr double RAMP_JUMP_LOCK_MS = 50;
constexpr double CANNON_JUMP_LOCK_MS = 500;
constexpr double CANNON_ARM_MS = 50;
constexpr double CANNON_SPIN = 2000;
constexpr double CANNON_ZOOM_OUT = 0.2;
constexpr double STOMP_SPIN = -1500;
constexpr double STOMP_SPIN_MS = 1000;

}  // namespace

// The flag says whether the call counted as a new jump, the number is the jump count to show for
// it. A sea stroke past the free jumps reports false although it does push.
std::pair<bool, int> PlayerJumps::jump() {
    Rider& p = m_l.body;
    if (p.isGameover() || p.isDisposed()) return {false, m_s.jumpCount};
    // Holds the rider alive until the call returns; it needs the rider to be owned by a shared_ptr
    // already.
    std::shared_ptr<Rider> keep = p.shared_from_this();
    if (m_s.jumpCount < FREE_JUMPS) {
        if (m_s.jumpLock) return {false, m_s.jumpCount};
        m_s.jumpLock = true;
        m_l.timers.set(JUMP_LOCK_MS, [this](const engine::TimerEvent&) { m_s.jumpLock = false; }, 1);
        // flap() and stroke() set the count back to 1 after this, so with FREE_JUMPS above 1 a
        // propeller or sea rider keeps coming through this branch and is held back just by the 50
        // ms lock.
        ++m_s.jumpCount;
        if (m_models.holds("propeller")) flap();
        else if (m_models.holds("sea")) stroke();
        else normalJump();
        return {true, m_s.jumpCount};
    }
    if (m_models.holds("sea")) {
        stroke();
        return {false, 1};
    }
    // The first jump past the free ones has k = 0: |vy| may be up to 50 and the sparkle lasts 1000
    // ms. The fifth has k = 4: the limit is 46 and the sparkle 5000 ms. Each success therefore
    // makes the next one harder but longer lit.
    const int k = std::min(m_s.jumpCount - FREE_JUMPS, APEX_K_MAX);
    if (std::abs(p.velocity().y) <= APEX_WINDOW - k) {
        ++m_s.jumpCount;
        sparkle(1000 + 1000.0 * k);
        normalJump();
        if (std::shared_ptr<CourseManager> c = m_l.lockCourse()) c->meters().exciteUp(1);
        return {true, m_s.jumpCount};
    }
    // A press outside the window changes nothing, so the player may try again nearer the apex.
    return {false, m_s.jumpCount};
}

void PlayerJumps::groundLockFor2Frames() {
    m_s.groundLock = true;
    m_l.frameTimers.set(static_cast<int>(std::lround(2 * PlayerLinks::fpsC())), [this] { m_s.groundLock = false; });
}

void PlayerJumps::normalJump() {
    Rider& p = m_l.body;
    m_l.run.terms.addTermsCount(TermCounter::Jump);
    m_s.onGround = false;
    groundLockFor2Frames();
    // The chain moves on just with the first jump after a landing: inside the chain window it
    // grows by one, later it falls back to 0. Jumps in the air leave it as it is.
    if (m_s.jumpCount == 1) m_s.landingCount = m_s.chainWindow ? m_s.landingCount + 1 : 0;
    // Clears the fall or rise first, so the push gives the same height whatever the vertical speed
    // was.
    p.setVelocity(p.velocity().x, 0);
    // One chained landing gives 5, two or more give 10. Up is negative, so subtracting the bonus
    // below makes the jump stronger.
    const int bonus = m_s.landingCount > 0 ? std::min(5 * m_s.landingCount, 10) : 0;
    if (m_s.landingCount >= 3) {
        p.setAngularVelocity(CHAIN_SPIN);
        // The third chained landing sparkles for 1000 ms, the fourth for 2000, and from the sixth
        // on it stays at 4000.
        sparkle(1000 + 1000.0 * std::min(m_s.landingCount - 3, 3));
        if (std::shared_ptr<CourseManager> c = m_l.lockCourse()) c->meters().exciteUp(3);
    } else {
        p.setRotate(JUMP_ROTATION);
    }
    if (m_s.jumpCount == 1) {
        Session::active().audio().playSE("jump1");
    } else if (m_s.jumpCount == 2) {
        Session::active().audio().playSE("jump2");
    } else {
        Session::active().audio().playSE("jump3");
        m_l.run.updateTolviExp(1);
    }
    const double scale = pushScale();
    double y = (JUMP_IMPULSE - bonus) * scale;
    // The fixed value replaces the impulse together with the chain bonus, so chaining adds no
    // height here, though its spin and sparkle remain.
    if (static_cast<int>(SaveData::active().getSkillNo()) == Skill::HIGHER_JUMPS || GameData::active().tolviSkillName == "JUMPUP")
        y = FIXED_JUMP * scale;
    // A percentage on top of whichever push was chosen: a value of 10 turns -70 into -77.
    if (GameData::active().tolviSkillName == "TROVANEL_JUMP_UP") y += y * GameData::active().tolviSkillValue / 100;
    p.push(0, y);
}

void PlayerJumps::flap() {
    Rider& p = m_l.body;
    m_s.jumpCount = 1;
    p.setVelocity(p.velocity().x, 0);
    m_l.timers.set(
        FLAP_INTERVAL_MS,
        [this](const engine::TimerEvent&) {
            // The crash state and the scale are read at each push, so a crash stops the remaining
            // lift and a change of size halfway applies to the pushes still to come.
            if (!m_l.body.isGameover()) m_l.body.push(0, FLAP_PUSH * pushScale());
        },
        FLAP_PUSHES);
    m_models.startWing(100, 500);
    groundLockFor2Frames();
}

void PlayerJumps::stroke() {
    Rider& p = m_l.body;
    m_s.jumpCount = 1;
    p.setVelocity(p.velocity().x, 0);
    m_l.timers.set(
        STROKE_INTERVAL_MS,
        [this](const engine::TimerEvent&) {
            if (!m_l.body.isGameover()) m_l.body.push(0, STROKE_PUSH * pushScale());
        },
        STROKE_PUSHES);
    groundLockFor2Frames();
}

void PlayerJumps::landed() {
    // Ground contacts without a jump before them open no chain window. The launches zero the count
    // as well, so coming down from a ramp or cannon without jumping in the air does not feed the
    // chain.
    if (m_s.jumpCount <= 0) return;
    m_s.chainWindow = true;
    m_l.timers.set(CHAIN_WINDOW_MS, [this](const engine::TimerEvent&) { m_s.chainWindow = false; }, 1);
    m_s.jumpCount = 0;
}

void PlayerJumps::sparkle(double durationMs) {
    // Ends the running star timer before its handle is overwritten; otherwise that timer could no
    // longer be cancelled and two would draw stars.
    stopSparkle();
    m_s.starEffect = m_l.timers.set(
        STAR_INTERVAL_MS,
        [this](const engine::TimerEvent&) {
            RiderEffects::star(m_l.world.charaLayer, m_l.transitions, m_l.runtime.random(), m_l.body.x(),
                               m_l.body.y());
        },
        0);
    // A later sparkle does not withdraw this stop: the first stop to fire ends whatever runs.
    m_l.timers.set(durationMs, [this](const engine::TimerEvent&) { stopSparkle(); }, 1);
}

bool PlayerJumps::isSparkling() const { return m_s.starEffect.isLive(); }

void PlayerJumps::stopSparkle() {
    m_s.starEffect.cancel();
    m_s.starEffect = TimerHandle{};
}

// ---- footing ------------------------------------------------------------------------------------

void PlayerJumps::touchDown(int groundId) {
    m_s.onGround = true;
    m_s.jumpLock = false;
    m_s.landingGroundId = groundId;
    // Runs on each landing, but it resets the count just when there was a jump to end.
    landed();
}

void PlayerJumps::groundEnded(int groundId) {
    // Rolling from piece 4 to piece 5 may report the new touch before the old end. The end of 4
    // then no longer matches the landing id and the footing is kept.
    if (groundId == m_s.landingGroundId) m_s.onGround = false;
}

bool PlayerJumps::endCannonFlight() {
    // Reading the flag clears it, so one flight yields true once and later landings get false.
    if (!m_s.cannonFlight) return false;
    m_s.cannonFlight = false;
    return true;
}

// ---- launches -----------------------------------------------------------------------------------

bool PlayerJumps::rampLaunch(const engine::DisplayObject& ramp) {
    Rider& p = m_l.body;
    // The lock covers the one-time part (experience, spring, sound, rotation). The push further
    // down is given on each call, and each call starts another 100 ms lock.
    if (!m_s.rampLock) {
        m_l.run.updateTolviExp(1);
        m_s.jumpCount = 0;
        m_s.jumpLock = true;
        m_l.timers.set(RAMP_JUMP_LOCK_MS, [this](const engine::TimerEvent&) { m_s.jumpLock = false; }, 1);
        // The horizontal scale serves as the rest height, so a ramp hit again while still
        // springing returns to its true size instead of the stretched one.
        const double xScale = ramp.xScale();
        ramp.setYScale(xScale + 0.2);
        engine::TweenParams spring;
        spring.timeMs = 1000;
        spring.easing = engine::easing::outElastic;
        spring.to = {{engine::display::Prop::YScale, xScale}};
        m_l.transitions.to(ramp, std::move(spring));
        Session::active().audio().playSE("jumpramp");
        m_s.onGround = false;
        // From the third chained landing the rider is spinning, and setting a fixed rotation would
        // cut across that.
        if (m_s.landingCount < 3) p.setRotate(-30);
    }
    const double k = pushScale();
    p.setVelocity(0, 0);
    const bool thrown = p.isGameover();
    // A crashed rider is thrown four times as hard in both directions, and the return value tells
    // the caller which push it was.
    if (thrown) p.push(200 * k, -400 * k);
    else p.push(50 * k, -100 * k);
    m_s.rampLock = true;
    m_l.timers.set(RAMP_LOCK_MS, [this](const engine::TimerEvent&) { m_s.rampLock = false; }, 1);
    return thrown;
}

void PlayerJumps::cannonLaunch(const engine::DisplayObject& cannon) {
    Rider& p = m_l.body;
    m_l.run.terms.addTermsCount(TermCounter::Cannon);
    m_s.jumpCount = 0;
    m_s.jumpLock = true;
    m_l.timers.set(CANNON_JUMP_LOCK_MS, [this](const engine::TimerEvent&) { m_s.jumpLock = false; }, 1);
    m_s.onGround = false;
    // The flag is armed 50 ms later, so contacts right at the muzzle make endCannonFlight() return
    // false and do not end the flight before it has begun.
    m_s.cannonFlight = false;
    m_l.timers.set(CANNON_ARM_MS, [this](const engine::TimerEvent&) { m_s.cannonFlight = true; }, 1);
    m_s.groundLock = true;
    m_l.frameTimers.set(static_cast<int>(std::lround(2 * PlayerLinks::fpsC())), [this] { m_s.groundLock = false; });

    // Moves the rider 30 to the right of and 40 above the cannon's position before speed and push
    // are set, so each shot starts from the same point.
    p.body().setPosition(cannon.x() + 30, cannon.y() - 40);
    const double k = pushScale();
    p.setVelocity(0, 0);
    p.push(150 * k, -160 * k);
    p.setAngularVelocity(CANNON_SPIN);
    // Ten puffs, one each 100 ms, trail the first second of flight. Position and angle are taken
    // at each puff, so they follow the curve and not the launch direction.
    m_l.timers.set(
        100,
        [this](const engine::TimerEvent&) {
            const engine::display::Vec2 v = m_l.body.velocity();
            RiderEffects::cannonPuff(m_l.world.charaLayer, m_l.transitions, m_l.body.x(), m_l.body.y(),
                                     std::atan2(v.y, v.x));
        },
        10);
    Session::active().audio().playSE("cannon");
    // Zooms out just from the default scale, so a zoom already in effect from elsewhere is left as
    // it is.
    if (m_l.world.scale && m_l.world.defaultScale && *m_l.world.scale == *m_l.world.defaultScale)
        m_l.zoomTo(*m_l.world.defaultScale - CANNON_ZOOM_OUT);
    m_l.run.updateTolviExp(1);
}

void PlayerJumps::stomp(Rider& other) {
    Rider& p = m_l.body;
    Session::active().audio().playSE("stepon");
    m_l.run.updateTolviExp(5);
    // A sparkling player crashes the rider under it. The state is asked again below, so the shove
    // and spin go to a rider that is still riding.
    if (isSparkling() && !other.isGameover()) other.gameover();
    if (std::shared_ptr<CourseManager> c = m_l.lockCourse()) c->meters().exciteUp(5);
    const double k = pushScale();
    if (!other.isGameover()) {
        other.setVelocity(0, 0);
        other.push(-50 * k, 0);
        other.setAngularVelocity(STOMP_SPIN, STOMP_SPIN_MS);
    }
    p.setVelocity(0, 0);
    p.push(50 * k, -60 * k);
    // Gives the free jumps back after the bounce, without going through landed(), so a stomp opens
    // no chain window.
    m_s.jumpCount = 0;
}

}  // namespace Riders
