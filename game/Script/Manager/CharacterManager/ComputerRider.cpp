// The computer riders: feelers, jumps, speed rule, chase rules, run-ahead removal, contacts and
// stomps, crash and dispose.
#include "Script/Manager/CharacterManager/ComputerRider.hpp"
#include "Script/Session.hpp"

#include <cmath>
#include <numbers>

#include "Script/Data/GameConst.hpp"
#include "Script/Data/PhysicsConst.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/CharacterManager/RiderEffects.hpp"
#include "Script/Manager/Course/CourseManager.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/tween/Easing.hpp"

namespace Riders {

namespace {

// Runs the riders that steer themselves. Physics callbacks do little on their own: a feeler touch
// leaves a jump request and body contacts wait in queues, and step works through both on each
// frame event. Within a step the order is timers, feelers, jump, speed cap, chase, fall check and
// then the queued contacts, which set the ground, lock and cap flags that the next step reads.
// Several of these can end in gameover or dispose, so step holds a reference to the rider and
// tests m_disposed as it goes.
constexpr int RIVAL_PICTURES = 288;
constexpr double FEELER_STEP_DEG = 10;
constexpr double CRASH_DISPOSE_MS = 2000;
constexpr double CHASE_STEP = 50;
constexpr double RUN_AHEAD_MARGIN = 300;
constexpr double SLACK = 30;

double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

}  // namespace

// With feelers 10 degrees apart and the first one 90 degrees before the heading, the count sets
// how far the arc reaches: 21 feelers run from -90 to +110 degrees, 18 to +80 and 16 to +60.
int feelerCount(RiderKind kind) {
    switch (kind) {
    case RiderKind::Dokuro: return 16;
    case RiderKind::Friend: return 18;
    default: return 21;
    }
}

std::string computerPicture(RiderKind kind, int rivalNumber) {
    switch (kind) {
    case RiderKind::Enemy: return "enemy.png";
    case RiderKind::Dokuro: {
        // The number wraps by way of a zero-based value: 288 stays 288, 289 becomes 1. Numbers
        // below 1 are caught first, because % on a negative value would give a result outside
        // 1..288.
        const int n = rivalNumber < 1 ? 1 : (rivalNumber - 1) % RIVAL_PICTURES + 1;
        return "tolvi/tolvi" + std::to_string(n) + ".png";
    }
    default: return "rider.png";  // title riders; the companion shows the same picture
    }
}

// The position and rival number are copied out before params is moved away. create must run after
// make_shared, since weak_from_this and shared_from_this do not work until a shared pointer owns
// the rider.
std::shared_ptr<ComputerRider> ComputerRider::make(engine::Runtime& runtime, CourseRunState& run, Params params) {
    const double x = params.x, y = params.y;
    const int rivalNumber = params.rivalNumber;
    auto r = std::make_shared<ComputerRider>(Key{}, runtime, run, std::move(params));
    r->create(x, y, rivalNumber);
    return r;
}

// The base class is built first and moves some members out of p; spinFloor and target are not
// among them, so they can still be read afterwards.
ComputerRider::ComputerRider(Key, engine::Runtime& runtime, CourseRunState& run, Params p)
    : Rider(runtime, run, p.kind, p.kind == RiderKind::Dokuro ? "dokuro" : "rider", std::move(p.shared), std::move(p.world),
            std::move(p.course), std::move(p.onEvent)),
      m_spinFloor(p.spinFloor),
      m_target(std::move(p.target)) {}

// Cleans up the feelers of a rider that is destroyed without dispose. It does nothing once the
// runtime is gone, because the physics world and the display objects can no longer be reached.
ComputerRider::~ComputerRider() {
    if (m_disposed || !runtimeAlive()) return;
    for (std::size_t i = 0; i < m_feelers.size(); ++i) {
        physics().setCollisionListener(m_feelerBodies[i], {});
        m_feelers[i].removeSelf();
    }
}

double ComputerRider::fpsC() const { return SystemUtility::FPS_C(); }

void ComputerRider::create(double x, double y, int rivalNumber) {
    makeBody(x, y, PhysicsConst::ENEMY_FILTER);
    engine::DisplayObject picture = engine::display::newImage(
        m_world->charaLayer, std::string(GameConst::IMAGE_DIR) + computerPicture(m_kind, rivalNumber));
    makeSpriteGroup(picture);

    // The feeler listeners hold a weak pointer, so they do not keep the rider alive, and a touch
    // that arrives after its end is ignored.
    std::weak_ptr<Rider> weak = weak_from_this();
    const int n = feelerCount(m_kind);
    for (int i = 0; i < n; ++i) {
        engine::DisplayObject f = engine::display::newCircle(m_world->charaLayer, 0, 0, 1);
        f.setAlpha(0);
        engine::physics::BodyDef def;
        def.type = engine::physics::BodyType::Dynamic;
        // The feelers' speed is zeroed each frame, which looks like rest to the physics engine; a
        // sleeping feeler could miss a wall.
        def.isSleepingAllowed = false;
        def.fixtures.push_back(engine::physics::FixtureDef::circle(1).with(0.5, 1, 0.15, PhysicsConst::JUDGE_FILTER));
        const engine::physics::BodyId body = physics().addBody(f.id(), def);
        physics().setCollisionListener(body, [weak](const engine::physics::CollisionEvent& e) {
            if (auto self = std::static_pointer_cast<ComputerRider>(weak.lock())) self->onFeelerTouch(e);
        });
        // Both lists are filled together: index i in one and in the other means the same feeler,
        // which placeFeelers and dispose rely on.
        m_feelers.push_back(f);
        m_feelerBodies.push_back(body);
    }
    installQueueHandlers();
    m_loops.add([this](const engine::FrameEvent&) { step(); });
    if (std::shared_ptr<RiderShared> s = shared()) s->riders.push_back(shared_from_this());
}

// Leaves the jump itself to step, outside the physics callback. The wall id is remembered so that
// one obstacle gives one request: if ten feelers meet wall 7, the first asks for the jump and the
// rest are ignored until a different id is touched.
void ComputerRider::onFeelerTouch(const engine::physics::CollisionEvent& e) {
    if (m_isGameover || e.phase != engine::physics::ContactPhase::Began) return;
    const ContactAttributes& a = kindsOf(e.otherPayload);
    if (a.attr != Attr::Wall && a.attr != Attr::Cliff) return;
    if (a.id != m_lastWallId && !m_jumpRequest) {
        m_lastWallId = a.id;
        m_jumpRequest = true;
    }
}

void ComputerRider::step() {
    std::shared_ptr<Rider> keep = shared_from_this();
    if (!m_isGameover) {
        m_frameTimers.update();
        if (m_disposed) return;
        const engine::display::Vec2 v = velocity();
        placeFeelers(v.x, v.y);
        if (m_jumpRequest) {
            m_jumpRequest = false;
            jump();
        }
        speedRule(v.x, v.y);
        if (m_disposed) return;
        // In the air neither the spin floor nor the heading is applied, so the tilt of -30 set by
        // a jump stays until landing.
        if (m_onGround && !m_isGameover) {
            chase();
            if (physics().angularVelocity(m_bodyId) < m_spinFloor) physics().setAngularVelocity(m_bodyId, m_spinFloor);
            if (!m_spinHold) {
                // The velocity is read again because the speed rule may have changed it since the
                // start of the step.
                const engine::display::Vec2 now = velocity();
                setRotate(degrees(std::atan2(now.y, now.x)));
            }
        }
        // A title rider whose left edge comes within 300 of the world's right edge is moved back
        // by 640 and down to y 9999, where the fall check that follows can catch it if the camera
        // has a limit.
        if (m_kind == RiderKind::Cpu && !m_isGameover) {
            if (m_body.contentBounds().xMin > m_world->group.contentBounds().xMax - RUN_AHEAD_MARGIN)
                m_body.setPosition(m_body.x() - 640, 9999);
        }
        if (const std::optional<double> limit = cameraLimitY(); limit && !m_isGameover && y() > *limit + FALL_MARGIN)
            gameover();
        if (m_disposed) return;
    }
    // Going by index and copying the record keeps the loop valid if handling a contact adds to the
    // queue. Crashed riders still pass through here, which lets ramps throw them.
    for (std::size_t i = 0; i < m_queues.contacts.size(); ++i) {
        const ContactRecord record = m_queues.contacts[i];
        collision(record);
        if (m_disposed) return;
    }
    m_queues.contacts.clear();
    for (std::size_t i = 0; i < m_queues.afterContacts.size(); ++i) {
        const ContactRecord record = m_queues.afterContacts[i];
        postCollision(record);
        if (m_disposed) return;
    }
    m_queues.afterContacts.clear();
    followBody();
}

void ComputerRider::placeFeelers(double vx, double vy) {
    // The arc is tightest at a forward speed of 100 and widens away from it: 100 gives a radius of
    // 20, 300 gives 40, and standing still gives 30. A faster rider therefore feels a wall
    // earlier.
    const double radius = 20 + std::abs(vx - 100) / 10;
    double angle = degrees(std::atan2(vy, vx)) - 90;
    const double x0 = x(), y0 = y();
    for (std::size_t i = 0; i < m_feelers.size(); ++i) {
        const double a = angle * std::numbers::pi / 180.0;
        m_feelers[i].setPosition(x0 + std::cos(a) * radius, y0 + std::sin(a) * radius);
        // Placed anew each frame, a feeler must not build up speed under gravity between moves.
        physics().setLinearVelocity(m_feelerBodies[i], 0, 0);
        angle = std::fmod(angle + FEELER_STEP_DEG, 360.0);
    }
}

void ComputerRider::jump() {
    if (m_jumpCount >= FREE_JUMPS || m_jumpLock) return;
    // The lock lasts 50 ms, so a second request right after takeoff cannot spend another of the
    // free jumps.
    m_jumpLock = true;
    m_timers.set(50, [this](const engine::TimerEvent&) { m_jumpLock = false; }, 1);
    ++m_jumpCount;
    m_onGround = false;
    // For about 2 * fpsC frames collision ignores ground contacts; otherwise touching the ground
    // during takeoff would count as a landing and reset the jump count.
    m_groundLock = true;
    m_frameTimers.set(static_cast<int>(std::lround(2 * fpsC())), [this] { m_groundLock = false; });
    // Clearing the vertical speed first gives the same lift whether the rider was falling or
    // rising.
    setVelocity(velocity().x, 0);
    setRotate(-30);
    push(0, JUMP_IMPULSE * fpsC() * forceScale());
}

// With a cap of 300, a speed of 350 is cut to 300. A negative speed counts when the last contact
// was of a kind that throws back: with the clamp on the rider crashes, with it off the clamp
// returns and the rider is set to its cap.
void ComputerRider::speedRule(double vx, double vy) {
    if (m_speedClamp && vx > m_speedCap) {
        setVelocity(m_speedCap, vy);
    } else if (vx < m_speedCap - SLACK && throwsBack(m_lastType, m_lastType2) && vx < 0) {
        if (m_speedClamp) {
            gameover();
        } else {
            m_speedClamp = true;
            setVelocity(m_speedCap, vy);
        }
    }
}

// The cap changes at a crossing, not on each frame; m_aheadOfTarget remembers the side. With a
// target cap of 300 a rival gets 350 on falling behind and 250 on getting ahead. The flag starts
// as false, so a rider that starts behind keeps its given cap until it has been ahead once.
void ComputerRider::chase() {
    std::shared_ptr<Rider> target = m_target.lock();
    if (!target || target->isDisposed()) return;
    const std::optional<double> cap = target->targetSpeed();
    const double tx = target->x();
    const double rx = x();
    if (m_kind == RiderKind::Enemy || m_kind == RiderKind::Dokuro) {
        if (!cap) return;
        if (rx < tx && m_aheadOfTarget) {
            m_aheadOfTarget = false;
            m_speedCap = *cap + CHASE_STEP;
        } else if (rx >= tx && !m_aheadOfTarget) {
            m_aheadOfTarget = true;
            m_speedCap = *cap - CHASE_STEP;
        }
    } else if (m_kind == RiderKind::Friend) {
        // The companion counts as behind when it is more than 40 back. With the target at x 1000
        // and a cap of 300, it gets 300 at x 950, 350 at x 900 and 400 at x 850. The larger steps
        // need a gap that opened between two checks, for example while it was in the air.
        if (rx + 40 < tx) {
            if (m_aheadOfTarget) {
                m_aheadOfTarget = false;
                if (cap) m_speedCap = *cap + (rx + 120 < tx ? 100 : rx + 80 < tx ? 50 : 0);
            }
        } else if (!m_aheadOfTarget) {
            m_aheadOfTarget = true;
            if (cap) m_speedCap = *cap - CHASE_STEP;
        }
    }
}

// ---- queued contacts ----------------------------------------------------------------------------

void ComputerRider::collision(const ContactRecord& record) {
    if (record.phase != engine::physics::ContactPhase::Began) return;
    // The contact was queued earlier, so the other body may have been removed since.
    if (!physics().isValid(record.otherBody)) return;
    const ContactAttributes& a = record.attributes();
    // speedRule uses these later to judge a backward speed by the last thing touched.
    m_lastType = a.attr;
    m_lastType2 = a.attr2;
    switch (a.attr) {
    case Attr::Ground:
        if (m_groundLock || m_isGameover) break;
        m_onGround = true;
        m_jumpLock = false;
        m_jumpCount = 0;
        if (a.attr2 == Attr2::BridgeBom) {
            // Landing on this kind of ground breaks its joints. The list kept on the body is
            // emptied as well, so that a later contact does not try to remove the same joints
            // again.
            for (engine::physics::JointId joint : a.joints) physics().removeJoint(joint);
            if (ContactAttributes* live = contactAttributes(physics(), record.otherBody)) live->joints = {};
        }
        // The cannon switched the cap off; the first landing counted after the flight switches it
        // on again.
        if (m_cannonFlight) {
            m_speedClamp = true;
            m_cannonFlight = false;
        }
        break;
    case Attr::JumpRamp: rampLaunch(record); break;
    case Attr::Cannon:
        if (!m_isGameover) cannonLaunch(record);
        break;
    default: break;
    }
}

void ComputerRider::rampLaunch(const ContactRecord& record) {
    // The lock keeps the spring and the jump reset from restarting while contacts with the ramp
    // follow each other closely; the push below is still given each time.
    if (!m_rampLock) {
        m_jumpCount = 0;
        m_jumpLock = true;
        m_timers.set(50, [this](const engine::TimerEvent&) { m_jumpLock = false; }, 1);
        const engine::DisplayObject ramp = record.other;
        // The x scale serves as the rest size, as the spring leaves it alone: a ramp at 1 is
        // stretched to 1.2 in y and swings back to 1.
        const double xScale = ramp.xScale();
        ramp.setYScale(xScale + 0.2);
        engine::TweenParams spring;
        spring.timeMs = 1000;
        spring.easing = engine::easing::outElastic;
        spring.to = {{engine::display::Prop::YScale, xScale}};
        m_transitions.to(ramp, std::move(spring));
        m_onGround = false;
        setRotate(-30);
    }
    const double k = fpsC() * forceScale();
    setVelocity(0, 0);
    // A crashed rider is thrown four times as hard and without a cap.
    if (m_isGameover) {
        m_speedClamp = false;
        push(200 * k, -400 * k);
    } else {
        push(50 * k, -100 * k);
    }
    m_rampLock = true;
    m_timers.set(100, [this](const engine::TimerEvent&) { m_rampLock = false; }, 1);
}

void ComputerRider::cannonLaunch(const ContactRecord& record) {
    m_jumpCount = 0;
    m_jumpLock = true;  // until the next landing
    m_speedClamp = false;
    m_onGround = false;
    m_cannonFlight = false;
    // The flight flag is raised 50 ms late, so a contact at the moment of firing is not taken for
    // the landing that brings the cap back.
    m_timers.set(50, [this](const engine::TimerEvent&) { m_cannonFlight = true; }, 1);
    m_groundLock = true;
    m_frameTimers.set(static_cast<int>(std::lround(2 * fpsC())), [this] { m_groundLock = false; });
    const engine::DisplayObject cannon = record.other;
    m_body.setPosition(cannon.x() + 30, cannon.y() - 40);
    const double k = fpsC() * forceScale();
    setVelocity(0, 0);
    push(150 * k, -160 * k);
    setAngularVelocity(2000);
    // Ten puffs, 100 ms apart, trail the flight for one second, each turned to the velocity at
    // that moment.
    m_timers.set(
        100,
        [this](const engine::TimerEvent&) {
            const engine::display::Vec2 v = velocity();
            RiderEffects::cannonPuff(m_world->charaLayer, m_transitions, x(), y(), std::atan2(v.y, v.x));
        },
        10);
}

void ComputerRider::postCollision(const ContactRecord& record) {
    if (m_isGameover) return;
    if (record.attributes().attr == Attr::Ground && record.force >= 1)
        RiderEffects::smoke(m_world->charaLayer, m_transitions, x(), y() + 15);
    std::shared_ptr<Rider> other = riderOf(record.otherBody);
    if (!other || other.get() == this) return;
    // The pot is tested before the stomp, so a rider that comes down on a pot crashes instead of
    // bouncing off.
    if (other->type() == "rider" && other->isInPot()) {
        gameover();
        return;
    }
    const bool stomps = m_kind == RiderKind::Enemy || m_kind == RiderKind::Cpu;
    // y grows downwards, so a smaller y means that this rider is the higher one.
    if (stomps && other->type() == "rider" && record.force >= 1 && y() < other->y() - STOMP_HEIGHT) stomp(*other);
}

void ComputerRider::stomp(Rider& other) {
    // The sound, the experience point and the excitement loss apply when the stomped rider is this
    // one's target; others just take the bounce.
    if (std::shared_ptr<Rider> target = m_target.lock(); target && target.get() == &other) {
        Session::active().audio().playSE("stepon");
        m_run.updateTolviExp(1);
        if (std::shared_ptr<CourseManager> c = m_course.lock()) c->meters().exciteUp(-10);
    }
    const double k = fpsC() * forceScale();
    other.setVelocity(0, 0);
    other.push(-50 * k, 0);
    other.setAngularVelocity(-1500, 1000);
    setVelocity(0, 0);
    push(50 * k, -60 * k);
    m_jumpCount = 0;
}

// ---- crash and dispose --------------------------------------------------------------------------

void ComputerRider::gameover() {
    if (m_isGameover || m_disposed) return;
    std::shared_ptr<Rider> keep = shared_from_this();
    // The flag is set before the event goes out, so a listener that calls gameover again returns
    // at once.
    m_isGameover = true;
    m_onGround = false;
    // As a sensor the body no longer collides solidly and drops through the ground until the timer
    // disposes of it.
    physics().setSensor(m_bodyId, true);
    m_timers.set(CRASH_DISPOSE_MS, [this](const engine::TimerEvent&) { dispose(); }, 1);
    RiderEvent e;
    e.action = RiderAction::Gameover;
    e.charaType = toString(m_kind);
    emit(e);
    // The listener may already have disposed of the rider, and then there is no body left to spin.
    if (m_disposed) return;
    setAngularVelocity(-1500);
}

void ComputerRider::dispose() {
    if (m_disposed) return;
    // Keeps the rider alive to the end of the function, even if the cleanup releases its last
    // outside owner.
    std::shared_ptr<Rider> keep = shared_from_this();
    for (std::size_t i = 0; i < m_feelers.size(); ++i) {
        // The listener goes before the body, so removing the body cannot call back into a rider
        // that is being taken apart.
        physics().setCollisionListener(m_feelerBodies[i], {});
        physics().removeBody(m_feelerBodies[i]);
        m_feelers[i].removeSelf();
    }
    m_feelers.clear();
    m_feelerBodies.clear();
    disposeBodies();
}

}  // namespace Riders
