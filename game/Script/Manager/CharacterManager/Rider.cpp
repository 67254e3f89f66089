// The body, picture group, spin and registries every rider shares.
#include "Script/Manager/CharacterManager/Rider.hpp"

#include <algorithm>
#include <utility>

#include "Script/Data/PhysicsConst.hpp"
#include "Script/Manager/Course/CourseManager.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/physics/Physics.hpp"

namespace Riders {

namespace {

// Builds a rider from two display objects with physics bodies, a dynamic circle that does the
// moving and a picture group that does the spinning, and steers both through their body ids.
// makeBody must run before makeSpriteGroup, which copies the circle's position, and before
// installQueueHandlers, which needs its body id. Physics events become records in m_queues, to be
// handled later. Teardown stops the registries first, then leaves the shared list, and removes
// listeners and bodies last.
constexpr double RETURN_ROTATION = -30;

}  // namespace

const char* toString(RiderKind kind) {
    switch (kind) {
    case RiderKind::Player: return "player";
    case RiderKind::Enemy: return "enemy";
    case RiderKind::Cpu: return "cpu";
    case RiderKind::Dokuro: return "dokuro";
    case RiderKind::Friend: return "friend";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer. Leaving
    // out a default case lets compilers warn when a new kind has no text.
    return "player";
}

const char* toString(RiderAction action) {
    switch (action) {
    case RiderAction::GetDrop: return "getDrop";
    case RiderAction::Gameover: return "gameover";
    case RiderAction::StartDonabe: return "startDonabe";
    case RiderAction::EndDonabe: return "endDonabe";
    }
    return "getDrop";
}

// Built on the first call and kept from then on, so kindsOf can hand out a reference to it without
// the referent going out of scope.
const ContactAttributes& noAttributes() {
    static const ContactAttributes none;
    return none;
}

ContactRecord recordOf(const engine::physics::CollisionEvent& event) {
    ContactRecord r;
    r.phase = event.phase;
    r.other = event.other;
    r.otherBody = event.otherBody;
    r.otherPayload = event.otherPayload;
    return r;
}

// The phase stays at its default, Began, so it says nothing about a record in afterContacts.
ContactRecord recordOf(const engine::physics::PostCollisionEvent& event) {
    ContactRecord r;
    r.other = event.other;
    r.otherBody = event.otherBody;
    r.otherPayload = event.otherPayload;
    r.force = event.force;
    return r;
}

Rider::Rider(engine::Runtime& runtime, CourseRunState& run, RiderKind kind, std::string type,
             std::weak_ptr<RiderShared> shared, std::shared_ptr<WorldGroup> world, std::weak_ptr<CourseManager> course,
             RiderListener onEvent)
    : m_runtime(runtime),
      m_runtimeLife(runtime.lifetime()),
      m_run(run),
      m_kind(kind),
      m_type(std::move(type)),
      m_shared(std::move(shared)),
      m_world(std::move(world)),
      m_course(std::move(course)),
      m_onEvent(std::move(onEvent)),
      m_loops(runtime),
      m_timers(runtime),
      m_transitions(runtime) {}

// Does nothing once m_disposed is set, or when the runtime is gone and m_runtime would dangle. The
// steps are written out because disposeBodies calls shared_from_this, which throws once the last
// shared pointer has let go.
Rider::~Rider() {
    if (!m_disposed && runtimeAlive()) {
        // A rider dropped without dispose (its manager went first): take its objects with it.
        m_loops.clearAll();
        m_timers.cancelAll();
        m_transitions.cancelAll();
        physics().setCollisionListener(m_bodyId, {});
        physics().setPostCollisionListener(m_bodyId, {});
        physics().setPreCollisionListener(m_bodyId, {});
        m_sprite.removeSelf();
        m_body.removeSelf();
    }
}

engine::physics::Physics& Rider::physics() const { return m_runtime.physics(); }

engine::physics::BodyDef Rider::bodyDef(double radius, double density, engine::physics::Filter filter) {
    engine::physics::BodyDef def;
    def.type = engine::physics::BodyType::Dynamic;
    // A sleeping body is left out of the simulation until something wakes it; this one stays
    // simulated even at rest.
    def.isSleepingAllowed = false;
    def.fixtures.push_back(engine::physics::FixtureDef::circle(radius).with(density, 1, 0, filter));
    return def;
}

void Rider::makeBody(double x, double y, engine::physics::Filter filter) {
    m_body = engine::display::newCircle(m_world->charaLayer, x, y, BODY_RADIUS);
    m_body.setAlpha(0);
    m_body.setName(std::string(toString(m_kind)) + "Body");
    m_bodyId = physics().addBody(m_body.id(), bodyDef(BODY_RADIUS, BODY_DENSITY, filter));
}

// An empty pictureObject is accepted: the group and its sensor body are still made, so spin and
// position calls keep working with nothing to show.
void Rider::makeSpriteGroup(engine::DisplayObject pictureObject) {
    m_sprite = engine::display::newGroup(m_world->charaLayer);
    m_sprite.setName(std::string(toString(m_kind)) + "Sprite");
    m_sprite.setPosition(m_body.x(), m_body.y());
    m_picture = pictureObject;
    if (m_picture) {
        m_sprite.insert(m_picture);
        // Set after the insert so that (0, 0) is read in the group's coordinates, which puts the
        // picture on the point the group turns about.
        m_picture.setPosition(0, 0);
        m_picture.setScale(PICTURE_SCALE, PICTURE_SCALE);
    }
    engine::physics::BodyDef def;
    // Gravity and forces don't act on a kinematic body, so the spin keeps its set rate and the
    // group doesn't fall away from the rider between followBody calls.
    def.type = engine::physics::BodyType::Kinematic;
    def.isSleepingAllowed = false;
    engine::physics::FixtureDef fixture =
        engine::physics::FixtureDef::circle(1).with(1, 1, 0, PhysicsConst::NONE_FILTER);
    fixture.isSensor = true;
    def.fixtures.push_back(fixture);
    m_spriteBody = physics().addBody(m_sprite.id(), def);
}

// Call this only once a shared pointer owns the rider. From a constructor weak_from_this gives an
// empty pointer, so every lock would fail and contacts would be dropped silently.
void Rider::installQueueHandlers() {
    // The handlers capture a weak reference: the physics world never calls into a rider that has
    // gone, even if a listener outlived it.
    std::weak_ptr<Rider> weak = weak_from_this();
    physics().setCollisionListener(m_bodyId, [weak](const engine::physics::CollisionEvent& e) {
        if (auto self = weak.lock()) self->m_queues.contacts.push_back(recordOf(e));
    });
    physics().setPostCollisionListener(m_bodyId, [weak](const engine::physics::PostCollisionEvent& e) {
        if (auto self = weak.lock()) self->m_queues.afterContacts.push_back(recordOf(e));
    });
}

void Rider::followBody() {
    if (m_body) m_sprite.setPosition(m_body.x(), m_body.y());
}

engine::display::Vec2 Rider::velocity() const { return physics().linearVelocity(m_bodyId); }
void Rider::setVelocity(double vx, double vy) { physics().setLinearVelocity(m_bodyId, vx, vy); }
void Rider::push(double fx, double fy) { physics().applyForce(m_bodyId, fx, fy); }

void Rider::setRotate(double degrees) {
    // The spin is stopped first; otherwise the body would go on turning away from the angle set
    // next.
    physics().setAngularVelocity(m_spriteBody, 0);
    m_sprite.setRotation(degrees);
}

// Without a duration m_spinHold is left as it was and no timer starts. With 1500 degrees per
// second and 240 ms the group makes one full turn (1500 × 0.24 = 360), then the timer lifts the
// hold and setRotate stops the spin at -30.
void Rider::setAngularVelocity(double degreesPerSecond, std::optional<double> durationMs) {
    physics().setAngularVelocity(m_spriteBody, degreesPerSecond);
    if (!durationMs) return;
    m_spinHold = true;
    m_timers.set(
        *durationMs,
        [this](const engine::TimerEvent&) {
            m_spinHold = false;
            setRotate(RETURN_ROTATION);
        },
        1);
}

// A repeated call returns at once, so the registries see one pauseAll for each resumeAll. The
// physics body isn't touched here: its velocity stays as it was.
void Rider::pause() {
    if (m_disposed || m_paused) return;
    m_paused = true;
    m_timers.pauseAll();
    m_loops.pauseAll();
    m_transitions.pauseAll();
}

void Rider::resume() {
    if (m_disposed || !m_paused) return;
    m_paused = false;
    m_timers.resumeAll();
    m_loops.resumeAll();
    m_transitions.resumeAll();
}

// The repeat guard lives here and not in disposeBodies, so a direct caller of that method has to
// make the check itself.
void Rider::dispose() {
    if (m_disposed) return;
    disposeBodies();
}

void Rider::disposeBodies() {
    // Keeps the object alive to the end even when the list held its last reference.
    std::shared_ptr<Rider> keep = shared_from_this();
    // Set before the rest of the teardown, so that riderOf no longer returns this rider and pause
    // and resume do nothing.
    m_disposed = true;
    m_loops.clearAll();
    m_timers.cancelAll();
    m_transitions.cancelAll();
    m_queues.clear();
    // When the manager's state is already gone there is no list to leave. Erasing moves the later
    // riders down one place and invalidates iterators, so a loop that disposes riders can't walk
    // this vector directly.
    if (std::shared_ptr<RiderShared> s = m_shared.lock()) {
        auto it = std::find(s->riders.begin(), s->riders.end(), keep);
        if (it != s->riders.end()) s->riders.erase(it);
    }
    physics().setCollisionListener(m_bodyId, {});
    physics().setPostCollisionListener(m_bodyId, {});
    physics().setPreCollisionListener(m_bodyId, {});
    physics().removeBody(m_spriteBody);
    m_sprite.removeSelf();
    physics().removeBody(m_bodyId);
    m_body.removeSelf();
    m_queues.clear();  // the removals raised Ended records for nobody
}

double Rider::forceScale() const {
    std::shared_ptr<RiderShared> s = m_shared.lock();
    return s ? s->forceScale : 1.0;
}

// A linear search that yields nothing for bodies that aren't riders, such as walls. A null id is
// refused first, so it can't match a rider whose body id is still unset.
std::shared_ptr<Rider> Rider::riderOf(engine::physics::BodyId body) const {
    std::shared_ptr<RiderShared> s = m_shared.lock();
    if (!s || body.isNull()) return nullptr;
    for (const std::shared_ptr<Rider>& r : s->riders)
        if (r->m_bodyId == body && !r->m_disposed) return r;
    return nullptr;
}

std::optional<double> Rider::cameraLimitY() const {
    std::shared_ptr<CourseManager> course = m_course.lock();
    if (!course) return std::nullopt;
    return course->camera().cameraLimitY();
}

// The listener runs inside this call, so whatever it does to the rider has happened by the time
// emit returns. An empty listener is allowed.
void Rider::emit(const RiderEvent& event) const {
    if (m_onEvent) m_onEvent(event);
}

}  // namespace Riders
