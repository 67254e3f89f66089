// The player's contact table, keyed by the contact attributes the course puts on its objects.
// Gems are taken inside the pre-collision event (they only switch off the contact's response,
// turn into sensors and hide); everything else is queued and handled in the next per-frame step.
#include <cmath>

#include "Script/Data/GameConst.hpp"
#include "Script/Data/GameData.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/CharacterManager/PlayerRider.hpp"
#include "Script/Manager/CharacterManager/RiderEffects.hpp"
#include "Script/Manager/CharacterManager/RiderLinks.hpp"
#include "Script/Manager/Course/CourseManager.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/tween/Easing.hpp"

namespace Riders {

namespace {

constexpr double RAMP_LOCK_MS = 100;
constexpr double RAMP_JUMP_LOCK_MS = 50;
constexpr double CANNON_JUMP_LOCK_MS = 500;
constexpr double CANNON_ARM_MS = 50;
constexpr double CANNON_SPIN = 2000;
constexpr double CANNON_ZOOM_OUT = 0.2;
constexpr double STOMP_SPIN = -1500;
constexpr double STOMP_SPIN_MS = 1000;

// The bonus of a fully taken line by its grade.
int linePoints(int grade) {
    switch (grade) {
    case 1: return 1;
    case 2: return 5;
    case 3: return 15;
    case 4: return 30;
    default: return 100;
    }
}

TermCounter bigGemCounter(int colour) {
    switch (colour) {
    case 1: return TermCounter::DKGreen;
    case 2: return TermCounter::DKOrange;
    default: return TermCounter::DKGold;
    }
}

}  // namespace

engine::physics::Physics& PlayerContacts::physics() const { return m_p.physics(); }

// ---- pre-collision: gems ------------------------------------------------------------------------

void PlayerContacts::preCollision(engine::physics::PreCollisionEvent& event) {
    if (kindsOf(event.otherPayload).attr != Attr::ItemScore || m_p.m_isGameover) return;
    event.isEnabled = false;
    takeGem(event);
}

void PlayerContacts::takeGem(engine::physics::PreCollisionEvent& event) {
    const engine::DisplayObject gem = event.other;
    if (!gem.isVisible()) return;  // taken already: the response stays off, nothing more
    PlayerState& s = m_p.m_s;
    const ContactAttributes& a = kindsOf(event.otherPayload);
    physics().setSensor(event.otherBody, true);
    gem.setVisible(false);
    s.takenGems.insert(gem.id());

    std::shared_ptr<CourseManager> course = m_p.course();
    const CourseObject* record = course ? course->findObject(gem.id()) : nullptr;

    RiderEvent e;
    e.action = RiderAction::GetDrop;
    if (a.attr2 != Attr2::Big) {
        ++GameData::itemConnectGetNum;
        if (GameData::itemConnectGetNum % GameConst::GEM_CONNECT_BONUS_LINE == 0) {
            e.connectBonus = GameData::itemConnectGetNum / GameConst::GEM_CONNECT_BONUS_LINE;
            e.getDropNum += *e.connectBonus * GameConst::GEM_CONNECT_BONUS;
        }
    }
    if (a.attr2 == Attr2::Normal) {
        e.getDropNum += 1;
        RiderLinks::addTermsCount(TermCounter::BeeDama);
    } else if (a.attr2 == Attr2::Last) {
        e.getDropNum += 5;
        RiderLinks::addTermsCount(TermCounter::BeeDama);
        bool all = true;
        std::size_t n = 0;
        if (record) {
            n = record->scoreObjs.size();
            for (const engine::DisplayObject& other : record->scoreObjs)
                if (!s.takenGems.count(other.id())) all = false;
        }
        if (all) {
            e.isAllGet = true;
            e.getNum = n >= 10 ? static_cast<int>(n / 10) + 1 : 1;
            e.getPoint = linePoints(e.getNum);
            e.getDropNum += e.getPoint;
            if (course) course->exciteUp(e.getPoint);
        }
    } else if (isGrowItem(a)) {
        CourseManager::updateTolviExp(1);  // the growth itself comes with the collision
    } else {
        if (GameData::superDropNum < GameConst::MAX_BIG_GEM) {
            ++GameData::superDropNum;
            const int slot = GameData::superDropNum;
            if (slot == GameConst::MAX_BIG_GEM) {
                e.isMaxBigGem = true;
                if (course) {
                    course->exciteUp(100);
                    course->setDBAppearFlg(true);
                    course->setDBGoldStartFlg(true);
                }
            }
            s.bigGemColours[static_cast<std::size_t>(slot - 1)] = a.dropColor;
            if (course) {
                if (slot == 1) course->setSuperDropNumColor1(a.dropColor);
                else if (slot == 2) course->setSuperDropNumColor2(a.dropColor);
                else course->setSuperDropNumColor3(a.dropColor);
            }
            e.getDropNum += 40;
        }
        CourseManager::updateTolviExp(3);
        ++GameData::superDropCnt;
    }
    if (a.attr2 != Attr2::None) e.type = toString(a.attr2);
    if (record && record->color && a.attr2 != Attr2::None) e.color = record->color;
    m_p.emit(e);
}

// ---- queued collisions ------------------------------------------------------------------------

void PlayerContacts::collision(const ContactRecord& record) {
    PlayerState& s = m_p.m_s;
    const ContactAttributes& a = record.attributes();
    if (record.phase == engine::physics::ContactPhase::Ended) {
        if (a.attr != Attr::Ground || a.id != s.landingGroundId) return;
        std::shared_ptr<CourseManager> course = m_p.course();
        const GroundPiece* piece = course ? course->findPiece(a.id) : nullptr;
        if (!(piece && piece->continueGround)) s.onGround = false;
        return;
    }
    // A record whose object has gone since the event does nothing.
    if (!physics().isValid(record.otherBody)) return;
    s.lastType = a.attr;
    s.lastType2 = a.attr2;
    const bool crashed = m_p.m_isGameover;

    if (a.attr == Attr::Item && !s.isModel && !crashed) {
        static const char* const ITEMS[] = {"motor", "sea", "propeller", "rockfall", "cave", "db", "db2"};
        bool known = false;
        for (const char* item : ITEMS) known = known || a.item == item;
        if (known) {
            std::shared_ptr<CourseManager> course = m_p.course();
            if (course) {
                if (const CourseObject* sign = course->findObject(record.other.id())) sign->itemGroup.setAlpha(0);
            }
            physics().removeBody(record.otherBody);
            m_p.m_models.startModel(a.item);
            if (a.item == "db2" && course) course->setDBTimer();
            if (m_p.m_disposed) return;
        }
    }
    if (isGrowItem(a)) {
        if (!crashed) {
            physics().removeBody(record.otherBody);
            m_p.m_growth.grow();
        }
    } else if (isBigGem(a)) {
        RiderLinks::addTermsCount(bigGemCounter(a.dropColor));
    }

    switch (a.attr) {
    case Attr::Ground:
        if (!s.groundLock && !m_p.m_isGameover) landing(record);
        break;
    case Attr::JumpRamp: rampLaunch(record); break;
    case Attr::Cannon:
        if (!m_p.m_isGameover) cannonLaunch(record);
        break;
    default: break;
    }
}

void PlayerContacts::landing(const ContactRecord& record) {
    PlayerState& s = m_p.m_s;
    const ContactAttributes& a = record.attributes();
    if (a.attr2 == Attr2::Bird && m_p.holds("propeller")) m_p.deleteModelAll();
    if (a.attr2 == Attr2::KillFish) m_p.gameover();  // the landing's other steps still run
    if (m_p.m_disposed) return;
    s.onGround = true;
    s.jumpLock = false;
    s.landingGroundId = a.id;
    m_p.m_jumps.landed();
    if (m_p.holds("propeller")) m_p.m_models.stopWing();
    if (a.attr2 == Attr2::BridgeBom) {
        for (engine::physics::JointId joint : a.joints) physics().removeJoint(joint);
        if (ContactAttributes* live = contactAttributes(physics(), record.otherBody)) live->joints = {};
    }
    if (s.cannonFlight) {
        s.speedClamp = true;
        s.cannonFlight = false;
        if (!m_p.holdsPot() && m_p.m_world->defaultScale) m_p.zoomTo(*m_p.m_world->defaultScale);
    }
}

void PlayerContacts::rampLaunch(const ContactRecord& record) {
    PlayerState& s = m_p.m_s;
    if (!s.rampLock) {
        CourseManager::updateTolviExp(1);
        s.jumpCount = 0;
        s.jumpLock = true;
        m_p.m_timers.set(RAMP_JUMP_LOCK_MS, [this](const engine::TimerEvent&) { m_p.m_s.jumpLock = false; }, 1);
        const engine::DisplayObject ramp = record.other;
        const double xScale = ramp.xScale();
        ramp.setYScale(xScale + 0.2);
        engine::TweenParams spring;
        spring.timeMs = 1000;
        spring.easing = engine::easing::outElastic;
        spring.to = {{engine::display::Prop::YScale, xScale}};
        m_p.m_transitions.to(ramp, std::move(spring));
        AudioManager::playSE("jumpramp");
        s.onGround = false;
        if (s.landingCount < 3) m_p.setRotate(-30);
    }
    const double k = m_p.fpsC() * m_p.forceScale();
    m_p.setVelocity(0, 0);
    if (m_p.m_isGameover) {
        s.speedClamp = false;
        m_p.push(200 * k, -400 * k);
    } else {
        m_p.push(50 * k, -100 * k);
    }
    s.rampLock = true;
    m_p.m_timers.set(RAMP_LOCK_MS, [this](const engine::TimerEvent&) { m_p.m_s.rampLock = false; }, 1);
}

void PlayerContacts::cannonLaunch(const ContactRecord& record) {
    PlayerState& s = m_p.m_s;
    RiderLinks::addTermsCount(TermCounter::Cannon);
    s.jumpCount = 0;
    s.jumpLock = true;
    m_p.m_timers.set(CANNON_JUMP_LOCK_MS, [this](const engine::TimerEvent&) { m_p.m_s.jumpLock = false; }, 1);
    s.speedClamp = false;
    s.onGround = false;
    s.cannonFlight = false;
    m_p.m_timers.set(CANNON_ARM_MS, [this](const engine::TimerEvent&) { m_p.m_s.cannonFlight = true; }, 1);
    s.groundLock = true;
    m_p.m_frameTimers.set(static_cast<int>(std::lround(2 * m_p.fpsC())), [this] { m_p.m_s.groundLock = false; });

    const engine::DisplayObject cannon = record.other;
    m_p.body().setPosition(cannon.x() + 30, cannon.y() - 40);
    const double k = m_p.fpsC() * m_p.forceScale();
    m_p.setVelocity(0, 0);
    m_p.push(150 * k, -160 * k);
    m_p.setAngularVelocity(CANNON_SPIN);
    m_p.m_timers.set(
        100,
        [this](const engine::TimerEvent&) {
            const engine::display::Vec2 v = m_p.velocity();
            RiderEffects::cannonPuff(m_p.m_world->charaLayer, m_p.m_transitions, m_p.x(), m_p.y(), std::atan2(v.y, v.x));
        },
        10);
    AudioManager::playSE("cannon");
    if (m_p.m_world->scale && m_p.m_world->defaultScale && *m_p.m_world->scale == *m_p.m_world->defaultScale)
        m_p.zoomTo(*m_p.m_world->defaultScale - CANNON_ZOOM_OUT);
    CourseManager::updateTolviExp(1);
}

// ---- queued post-collisions ---------------------------------------------------------------------

void PlayerContacts::postCollision(const ContactRecord& record) {
    if (m_p.m_isGameover) return;
    if (record.attributes().attr == Attr::Ground && record.force >= 1) smoke();
    std::shared_ptr<Rider> other = m_p.riderOf(record.otherBody);
    if (!other || other.get() == &m_p) return;
    if (other->type() == "dokuro") {
        if (!other->isGameover()) other->gameover();
    } else if (other->type() == "rider" && record.force >= 1 && m_p.y() < other->y() - STOMP_HEIGHT) {
        stomp(*other);
    }
}

void PlayerContacts::smoke() {
    double y = m_p.y() + 15;
    if (m_p.holds("db")) y += 30;
    if (m_p.holds("db2")) y += 80;
    RiderEffects::smoke(m_p.m_world->charaLayer, m_p.m_transitions, m_p.x(), y);
}

void PlayerContacts::stomp(Rider& other) {
    AudioManager::playSE("stepon");
    CourseManager::updateTolviExp(5);
    if (m_p.m_jumps.isSparkling() && !other.isGameover()) other.gameover();
    if (std::shared_ptr<CourseManager> c = m_p.course()) c->exciteUp(5);
    const double k = m_p.fpsC() * m_p.forceScale();
    if (!other.isGameover()) {
        other.setVelocity(0, 0);
        other.push(-50 * k, 0);
        other.setAngularVelocity(STOMP_SPIN, STOMP_SPIN_MS);
    }
    m_p.setVelocity(0, 0);
    m_p.push(50 * k, -60 * k);
    m_p.m_s.jumpCount = 0;
}

}  // namespace Riders
