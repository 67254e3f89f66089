// The player's speed cap: the race's setting, the speed rule, the motor's and the sea's steps.
#include "Script/Manager/CharacterManager/PlayerSpeed.hpp"
#include "Script/Session.hpp"

#include <algorithm>
#include <cmath>

#include "Script/Data/GameData.hpp"
#include "Script/Manager/CharacterManager/Rider.hpp"
#include "Script/Manager/CharacterManager/RiderContact.hpp"
#include "engine/physics/Physics.hpp"

namespace Riders {

namespace {

// The speed rule lets the rider fall this far below its cap before pushing it back up.
constexpr double SPEED_SLACK = 30;
constexpr double MOTOR_SPEED = 600;

}  // namespace

// The skill's value is a percentage: a speed of 200 with a value of 10 gives a cap of 220. The
// force scale and the gravity are derived from the cap after that increase.
void PlayerSpeed::set(double speed) {
    if (m_l.run.riders.inSea) {
        m_cap = SEA_MAX_SPEED;
        return;
    }
    m_cap = speed;
    if (GameData::active().tolviSkillName == "TROVANEL_SPEED_UP") m_cap += m_cap * GameData::active().tolviSkillValue / 100;
    const double r = m_cap / BASIC_SPEED;
    // Gravity grows with r but the force scale with about its square root, so a scaled jump rises
    // to nearly the same height at any cap: at r = 4 gravity is 4 times as strong and the push
    // about 2 times.
    if (std::shared_ptr<RiderShared> s = m_shared.lock()) s->forceScale = std::sqrt(r + 0.02);
    m_l.physics().setGravity(0, BASE_GRAVITY * r);
}

// With a cap of 300, a vx of 350 is cut to 300 and one of 250 is raised to 270. If the last
// contact throws back, 250 is left alone and only a negative vx matters: a crash with the clamp
// on, otherwise the clamp returns and vx becomes 300.
bool PlayerSpeed::rule(double& vx, double vy) {
    const double cap = m_cap;
    if (m_clamp && vx > cap) {
        vx = cap;
        m_l.body.setVelocity(vx, vy);
    } else if (vx < cap - SPEED_SLACK) {
        if (!throwsBack(m_lastType, m_lastType2)) {
            vx = cap - SPEED_SLACK;
            m_l.body.setVelocity(vx, vy);
        } else if (vx < 0) {
            if (m_clamp) return true;
            m_clamp = true;
            vx = cap;
            m_l.body.setVelocity(vx, vy);
            m_l.body.push(0, 0);
        }
    }
    return false;
}

// From a cap of 200 the steps give 250, 300 and then 600. They write m_cap directly, so the
// gravity and force scale stay as set() left them.
void PlayerSpeed::startMotor() {
    m_savedCap = m_cap;
    auto raise = [this](double by) { return [this, by](const engine::TimerEvent&) { m_cap += by; }; };
    m_steps.push_back(m_l.timers.set(100, raise(50), 1));
    m_steps.push_back(m_l.timers.set(500, raise(50), 1));
    m_steps.push_back(m_l.timers.set(1000, [this](const engine::TimerEvent&) { m_cap = MOTOR_SPEED; }, 1));
    m_savedSpinFloor = m_spinFloor;
    m_spinFloor = MOTOR_SPIN_FLOOR;
}

// Pending steps are not cancelled here; one firing later would change the restored cap, so
// stopSteps has to come first.
void PlayerSpeed::endMotor() {
    m_cap = m_savedCap;
    m_spinFloor = m_savedSpinFloor;
}

// The saved cap and spin floor share their fields with the motor, so the two modes must not
// overlap.
void PlayerSpeed::startSea() {
    m_savedCap = m_cap;
    auto lower = [this](const engine::TimerEvent&) { m_cap -= 50; };
    m_steps.push_back(m_l.timers.set(100, lower, 1));
    m_steps.push_back(m_l.timers.set(500, lower, 1));
    m_steps.push_back(m_l.timers.set(1000, [this](const engine::TimerEvent&) { m_cap = SEA_MAX_SPEED; }, 1));
    m_savedSpinFloor = m_spinFloor;
    m_spinFloor = SEA_SPIN_FLOOR;
}

double PlayerSpeed::endSea() {
    const double cap = std::max(m_savedCap, BASIC_SPEED);
    m_cap = cap;
    m_spinFloor = m_savedSpinFloor;
    return cap;
}

void PlayerSpeed::stopSteps() {
    for (const TimerHandle& t : m_steps) t.cancel();
    m_steps.clear();
}

}  // namespace Riders
