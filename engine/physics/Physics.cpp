/*
 * Keeps a Box2D world and a display tree in step. In each frame, moves made on display objects are
 * first written into their bodies, then the world steps, then the new body positions are written
 * back to the objects. During the step Box2D's callbacks turn fixtures into body ids and pass them
 * to the deliver methods, which call the listeners of both bodies. m_eventDepth is above zero for
 * the length of the step, and methods that would move bodies or end the world assert that it is
 * zero.
 */
#include "engine/physics/Physics.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Assert.hpp"
#include "engine/core/Log.hpp"
#include "engine/display/DisplayTree.hpp"
#include "engine/physics/Box2dBridge.hpp"

// The world of the physics: its construction, Box2D's callbacks, the step with the display
// objects following their bodies, and the delivery of contact events to the bodies' listeners.
// Bodies: PhysicsBodies.cpp; joints: PhysicsJoints.cpp.

namespace engine::physics {

using namespace detail;

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

}  // namespace

// ---- Box2D callbacks ---------------------------------------------------------------------------

class Physics::Listener final : public b2ContactListener, public b2DestructionListener {
public:
    // Only stores the reference: the Physics is still being constructed at this point, and its
    // body and joint tables do not exist yet.
    explicit Listener(Physics& physics) : m_physics(physics) {}

    void BeginContact(b2Contact* contact) override {
        m_physics.deliverCollision(idOf(contact->GetFixtureA()), idOf(contact->GetFixtureB()),
                                   ContactPhase::Began);
    }

    void EndContact(b2Contact* contact) override {
        // A body being destroyed has raised its Ended events already (Physics::destroy).
        if (m_physics.m_destroying) return;
        m_physics.deliverCollision(idOf(contact->GetFixtureA()), idOf(contact->GetFixtureB()),
                                   ContactPhase::Ended);
    }

    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        if (!m_physics.deliverPreCollision(idOf(contact->GetFixtureA()),
                                           idOf(contact->GetFixtureB())))
            contact->SetEnabled(false);
    }

    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override {
        double force = 0;
        // A contact can have one or two points, so their impulses are added: 1.5 and 2.0 give a
        // force of 3.5.
        for (int i = 0; i < impulse->count; ++i) force += impulse->normalImpulses[i];
        m_physics.deliverPostCollision(idOf(contact->GetFixtureA()), idOf(contact->GetFixtureB()),
                                       force);
    }

    // A joint destroyed with one of its bodies: its handle turns stale.
    void SayGoodbye(b2Joint* joint) override {
        // Box2D frees the joint right after this call, so the record holding its pointer has to go
        // now.
        m_physics.m_joints.erase(unpack<JointTag>(joint->GetUserData().pointer, m_physics.m_serial));
    }
    void SayGoodbye(b2Fixture*) override {}

private:
    // User data 0x0000000200000005 comes back as index 5, generation 2, with this world's serial
    // added.
    [[nodiscard]] BodyId idOf(b2Fixture* fixture) const { return bodyIdOf(fixture, m_physics.m_serial); }

    Physics& m_physics;
};

// ---- construction ------------------------------------------------------------------------------

Physics::Physics(display::DisplayTree& tree, int fps, RuntimeSerial serial)
    : m_tree(tree),
      m_fps(fps),
      m_serial(serial),
      m_listener(std::make_unique<Listener>(*this)),
      m_bodies(serial),
      m_joints(serial) {
    // The null check comes before the assertion, so objects without a body may still be removed
    // inside an event.
    m_removalObserver = tree.addRemovalObserver([this](NodeId node) {
        const BodyId body = bodyOf(node);
        if (body.isNull()) return;
        assertOutsideEvent(
            "a display object with a body was removed inside a physics event: queue the removal "
            "and make it after the step");
        destroy(body);
    });
    m_transformObserver = tree.addTransformObserver([this](NodeId node) { teleport(node); });
}

Physics::~Physics() {
    auto& tree = m_tree;
    // Both observers capture this, so they must be gone before the object is. The tree therefore
    // has to be alive still when the Physics is destroyed.
    tree.removeObserver(m_removalObserver);
    tree.removeObserver(m_transformObserver);
    clearAll();
}

void Physics::assertOutsideEvent(const char* message) const { ENGINE_ASSERT(m_eventDepth == 0, message); }

// ---- world -------------------------------------------------------------------------------------

void Physics::start() {
    // An existing world is kept, so calling start() after pause() resumes with the same bodies and
    // velocities.
    if (!m_world) {
        m_world = std::make_unique<b2World>(b2Vec2(static_cast<float>(m_gravity.x), static_cast<float>(m_gravity.y)));
        // Box2D keeps the raw pointer. m_listener is declared before m_world and is therefore
        // destroyed after it.
        m_world->SetContactListener(m_listener.get());
        m_world->SetDestructionListener(m_listener.get());
        m_world->SetContinuousPhysics(true);
        m_world->SetAllowSleeping(true);
    }
    m_paused = false;
}

void Physics::pause() { m_paused = true; }

void Physics::stop() {
    assertOutsideEvent("Physics::stop called inside a physics event: stop the world after the step");
    clearAll();
    m_paused = false;
}

void Physics::clearAll() {
    // Erasing one by one moves every slot's generation on, so old handles stay stale for good.
    std::vector<JointId> joints;
    // Ids are collected first so that the table is not changed while forEach walks it.
    m_joints.forEach([&](JointId id, JointRecord&) { joints.push_back(id); });
    for (JointId id : joints) m_joints.erase(id);
    std::vector<BodyId> bodies;
    m_bodies.forEach([&](BodyId id, BodyRecord&) { bodies.push_back(id); });
    for (BodyId id : bodies) m_bodies.erase(id);
    m_bodyByNode.clear();
    m_teleports.clear();
    if (m_world) {
        // The world goes without raising events.
        m_world->SetContactListener(nullptr);
        m_world->SetDestructionListener(nullptr);
        m_world.reset();
    }
}

void Physics::setGravity(double gx, double gy) {
    // Remembered as well as applied, so a world made later by start() begins with this gravity.
    m_gravity = {gx, gy};
    if (m_world) m_world->SetGravity(b2Vec2(static_cast<float>(gx), static_cast<float>(gy)));
}

void Physics::stepFrame() {
    assertOutsideEvent("Physics::stepFrame called inside a physics event");
    // Done before the running check, so an object moved during a pause has its body moved in that
    // frame too.
    applyTeleports();
    if (!isRunning()) return;
    // The step is fixed, not measured: at 60 fps it is 1/60 s however long the frame took. m_fps
    // must be above zero.
    const float dt = 1.0f / static_cast<float>(m_fps);
    {
        // Closed before followBodies, so the guard covers the step and the listeners it calls, and
        // nothing after.
        EventScope scope(m_eventDepth);
        m_world->Step(dt, kVelocityIterations, kPositionIterations);
    }
    followBodies();
}

void Physics::followBodies() {
    auto& tree = m_tree;
    for (b2Body* b = m_world->GetBodyList(); b; b = b->GetNext()) {
        if (b->GetType() == b2_staticBody) continue;  // only a teleport moves it, and that came from the object
        const BodyRecord* rec = m_bodies.get(bodyIdOf(b, m_serial));
        if (!rec) continue;
        const b2Vec2 p = b->GetPosition();
        // Box2D's metres and radians become content units and degrees: x = 2 m is written as 60,
        // and an angle of pi/2 as 90.
        tree.setFromBody(rec->node, toUnits(p.x), toUnits(p.y), toDegrees(b->GetAngle()));
    }
}

// Writing x and then y notifies twice; the body is moved once, with the object's final place,
// when the world next needs it (before a step or a joint). Box2D updates contacts only in the
// step, so nothing can observe the difference.
void Physics::teleport(NodeId object) {
    const BodyId id = bodyOf(object);
    if (id.isNull()) return;
    assertOutsideEvent(
        "a display object with a body was moved (x, y or rotation set) inside a physics event: queue "
        "the move and make it after the step");
    BodyRecord* rec = m_bodies.get(id);
    // The flag keeps a body in the queue once. Setting x = 10 and then y = 20 queues one entry,
    // and applyTeleports later reads (10, 20) from the node.
    if (rec->teleportPending) return;
    rec->teleportPending = true;
    m_teleports.push_back(id);
}

void Physics::applyTeleports() {
    auto& tree = m_tree;
    for (BodyId id : m_teleports) {
        BodyRecord* rec = m_bodies.get(id);
        if (!rec || !rec->teleportPending) continue;  // destroyed since
        rec->teleportPending = false;
        const display::Node* n = tree.get(rec->node);
        if (!n) continue;
        // The place is read from the node now, not when the move was queued, so the last write
        // counts. SetTransform leaves the velocities as they are.
        rec->body->SetTransform(toB2(n->x, n->y), static_cast<float>(toRadians(n->rotation)));
        // SetTransform does not wake a body, and a sleeping one moved into the air would hang
        // there. Static bodies are not simulated and need no waking.
        if (rec->body->GetType() != b2_staticBody) rec->body->SetAwake(true);
    }
    m_teleports.clear();
}

// ---- listeners ---------------------------------------------------------------------------------

void Physics::setCollisionListener(BodyId body, CollisionListener listener) {
    // An empty function is stored as a null pointer, so the deliver methods need to test only the
    // pointer. A stale id is ignored.
    if (BodyRecord* rec = m_bodies.get(body))
        rec->onCollision = listener ? std::make_shared<const CollisionListener>(std::move(listener)) : nullptr;
}

void Physics::setPreCollisionListener(BodyId body, PreCollisionListener listener) {
    if (BodyRecord* rec = m_bodies.get(body))
        rec->onPreCollision = listener ? std::make_shared<const PreCollisionListener>(std::move(listener)) : nullptr;
}

void Physics::setPostCollisionListener(BodyId body, PostCollisionListener listener) {
    if (BodyRecord* rec = m_bodies.get(body))
        rec->onPostCollision = listener ? std::make_shared<const PostCollisionListener>(std::move(listener)) : nullptr;
}

namespace {
// Copies everything into the event before the listener runs, so a listener that replaces a payload
// on the body does not alter the event it is reading.
void fillParties(ContactParties& e, BodyId selfId, const BodyPayload& selfPayload, NodeId selfNode,
                 BodyId otherId, const BodyPayload& otherPayload, NodeId otherNode) {
    e.self = DisplayObject(selfNode);
    e.other = DisplayObject(otherNode);
    e.selfBody = selfId;
    e.otherBody = otherId;
    e.selfPayload = selfPayload;
    e.otherPayload = otherPayload;
}
}  // namespace

// Each delivery calls a's listener, then b's. A listener is held by a shared pointer for its
// call, so replacing it from inside itself is safe; b's listener is read after a's returns.
void Physics::deliverCollision(BodyId a, BodyId b, ContactPhase phase) {
    const BodyRecord* ra = m_bodies.get(a);
    const BodyRecord* rb = m_bodies.get(b);
    // With no listener on either side no event is built, which keeps unobserved contacts cheap.
    if (!ra || !rb || (!ra->onCollision && !rb->onCollision)) return;
    if (auto listener = ra->onCollision) {
        CollisionEvent e;
        e.phase = phase;
        fillParties(e, a, ra->payload, ra->node, b, rb->payload, rb->node);
        (*listener)(e);
    }
    // a's listener has run game code by now, so the records are looked up again instead of
    // trusting the earlier pointers.
    ra = m_bodies.get(a);
    rb = m_bodies.get(b);
    if (!ra || !rb) return;
    if (auto listener = rb->onCollision) {
        CollisionEvent e;
        e.phase = phase;
        // The roles are swapped and the event is new, so b sees any payload that a's listener has
        // just set.
        fillParties(e, b, rb->payload, rb->node, a, ra->payload, ra->node);
        (*listener)(e);
    }
}

bool Physics::deliverPreCollision(BodyId a, BodyId b) {
    const BodyRecord* ra = m_bodies.get(a);
    const BodyRecord* rb = m_bodies.get(b);
    // True leaves the contact enabled, the result when nobody listens.
    if (!ra || !rb || (!ra->onPreCollision && !rb->onPreCollision)) return true;
    bool enabled = true;
    if (auto listener = ra->onPreCollision) {
        PreCollisionEvent e;
        fillParties(e, a, ra->payload, ra->node, b, rb->payload, rb->node);
        (*listener)(e);
        enabled = e.isEnabled;
    }
    ra = m_bodies.get(a);
    rb = m_bodies.get(b);
    if (!ra || !rb) return enabled;
    if (auto listener = rb->onPreCollision) {
        PreCollisionEvent e;
        fillParties(e, b, rb->payload, rb->node, a, ra->payload, ra->node);
        // b starts from a's decision and has the last word: if a sets false and b leaves it, the
        // contact is off; if b sets true, it is on again.
        e.isEnabled = enabled;
        (*listener)(e);
        enabled = e.isEnabled;
    }
    return enabled;
}

void Physics::deliverPostCollision(BodyId a, BodyId b, double force) {
    const BodyRecord* ra = m_bodies.get(a);
    const BodyRecord* rb = m_bodies.get(b);
    if (!ra || !rb || (!ra->onPostCollision && !rb->onPostCollision)) return;
    if (auto listener = ra->onPostCollision) {
        PostCollisionEvent e;
        e.force = force;
        fillParties(e, a, ra->payload, ra->node, b, rb->payload, rb->node);
        (*listener)(e);
    }
    ra = m_bodies.get(a);
    rb = m_bodies.get(b);
    if (!ra || !rb) return;
    if (auto listener = rb->onPostCollision) {
        PostCollisionEvent e;
        // Both parties get the same value, since it is a magnitude with no direction.
        e.force = force;
        fillParties(e, b, rb->payload, rb->node, a, ra->payload, ra->node);
        (*listener)(e);
    }
}

}  // namespace engine::physics
