#include "engine/physics/Physics.hpp"

#include <box2d/box2d.h>

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Assert.hpp"
#include "engine/core/Log.hpp"
#include "engine/display/DisplayTree.hpp"

namespace engine::physics {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

static_assert(sizeof(std::uintptr_t) >= 8, "body and joint handles are packed into Box2D user data");

// Box2D's user data holds the index and generation of the record's handle, never a pointer; the
// runtime serial is the world's own and is put back on unpacking.
template <class Tag>
std::uintptr_t pack(Id<Tag> id) {
    return (static_cast<std::uintptr_t>(id.generation) << 32) | id.index;
}
template <class Tag>
Id<Tag> unpack(std::uintptr_t value, RuntimeSerial runtime) {
    return Id<Tag>{static_cast<std::uint32_t>(value & 0xFFFFFFFFu), static_cast<std::uint32_t>(value >> 32),
                   runtime};
}

BodyId bodyIdOf(b2Body* body, RuntimeSerial runtime) { return unpack<BodyTag>(body->GetUserData().pointer, runtime); }
BodyId bodyIdOf(b2Fixture* fixture, RuntimeSerial runtime) { return bodyIdOf(fixture->GetBody(), runtime); }

b2BodyType toBox2d(BodyType type) {
    switch (type) {
        case BodyType::Static: return b2_staticBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Dynamic: return b2_dynamicBody;
    }
    return b2_dynamicBody;
}

b2Vec2 toB2(double x, double y) {
    return b2Vec2(static_cast<float>(toMetres(x)), static_cast<float>(toMetres(y)));
}

// The corners of a polygon fixture as Box2D will keep them, or the reason it cannot. Mirrors the
// welding and gift wrapping of b2PolygonShape::Set, in the same float arithmetic, so that every
// polygon accepted here is one Box2D can hull (it aborts on the others).
bool polygonHull(const std::vector<display::Vec2>& points, std::vector<b2Vec2>& hull, std::string& why) {
    if (points.size() < 3 || points.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) {
        why = "has " + std::to_string(points.size()) + " corners (3 to " +
              std::to_string(b2_maxPolygonVertices) + " allowed)";
        return false;
    }
    std::vector<b2Vec2> ps;
    const float weld = (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop);
    for (const auto& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            why = "has a corner that is not finite";
            return false;
        }
        const b2Vec2 v = toB2(p.x, p.y);
        bool unique = true;
        for (const b2Vec2& q : ps) {
            if (b2DistanceSquared(v, q) < weld) {
                unique = false;
                break;
            }
        }
        if (unique) ps.push_back(v);
    }
    if (ps.size() < 3) {
        why = "has fewer than three distinct corners (" + std::to_string(ps.size()) + ")";
        return false;
    }
    // Gift wrapping from the rightmost (then lowest) point, as Box2D does.
    const int n = static_cast<int>(ps.size());
    int i0 = 0;
    float x0 = ps[0].x;
    for (int i = 1; i < n; ++i) {
        const float x = ps[i].x;
        if (x > x0 || (x == x0 && ps[i].y < ps[i0].y)) {
            i0 = i;
            x0 = x;
        }
    }
    std::vector<int> idx;
    int ih = i0;
    for (;;) {
        if (static_cast<int>(idx.size()) > n) break;  // cannot happen; guards the loop
        idx.push_back(ih);
        int ie = 0;
        for (int j = 1; j < n; ++j) {
            if (ie == ih) {
                ie = j;
                continue;
            }
            const b2Vec2 r = ps[ie] - ps[ih];
            const b2Vec2 v = ps[j] - ps[ih];
            const float c = b2Cross(r, v);
            if (c < 0.0f) ie = j;
            if (c == 0.0f && v.LengthSquared() > r.LengthSquared()) ie = j;
        }
        ih = ie;
        if (ie == i0) break;
    }
    if (idx.size() < 3 || static_cast<int>(idx.size()) > n) {
        why = "has its corners on one line (no area)";
        return false;
    }
    hull.clear();
    for (int i : idx) hull.push_back(ps[i]);
    // Box2D asserts every edge has a length and the polygon an area (b2ComputeCentroid).
    float area = 0;
    const b2Vec2 s = hull[0];
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const b2Vec2 e = hull[(i + 1) % hull.size()] - hull[i];
        if (e.LengthSquared() <= b2_epsilon * b2_epsilon) {
            why = "has an edge of no length";
            return false;
        }
        const b2Vec2 e1 = hull[i] - s;
        const b2Vec2 e2 = (i + 1 < hull.size() ? hull[i + 1] : s) - s;
        area += 0.5f * b2Cross(e1, e2);
    }
    if (!(area > 4.0f * b2_epsilon)) {
        why = "has no area";
        return false;
    }
    return true;
}

// Checks a whole definition; on success `hulls[i]` holds the corners of polygon fixture i.
bool validate(const BodyDef& def, std::vector<std::vector<b2Vec2>>& hulls, std::string& why) {
    if (def.fixtures.empty()) {
        why = "the body has no fixtures";
        return false;
    }
    hulls.assign(def.fixtures.size(), {});
    for (std::size_t i = 0; i < def.fixtures.size(); ++i) {
        const FixtureDef& f = def.fixtures[i];
        const std::string name = "fixture " + std::to_string(i);
        if (!std::isfinite(f.density) || f.density < 0 || !std::isfinite(f.friction) || f.friction < 0 ||
            !std::isfinite(f.bounce) || f.bounce < 0) {
            why = name + " has a negative or non-finite density (" + std::to_string(f.density) +
                  "), friction (" + std::to_string(f.friction) + ") or bounce (" + std::to_string(f.bounce) + ")";
            return false;
        }
        if (f.shape == ShapeKind::Circle) {
            if (!std::isfinite(f.radius) || !(f.radius > 0) || !std::isfinite(f.centre.x) ||
                !std::isfinite(f.centre.y)) {
                why = name + " is a circle of radius " + std::to_string(f.radius) + " (must be positive)";
                return false;
            }
        } else {
            std::string reason;
            if (!polygonHull(f.points, hulls[i], reason)) {
                why = name + " is a degenerate polygon: it " + reason;
                return false;
            }
        }
    }
    return true;
}

// Marks the span of a step or of a destroy's Ended events (no structural change allowed).
class EventScope {
public:
    explicit EventScope(int& depth) : m_depth(depth) { ++m_depth; }
    ~EventScope() { --m_depth; }
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;

private:
    int& m_depth;
};

}  // namespace

// ---- Box2D callbacks ---------------------------------------------------------------------------

class Physics::Listener final : public b2ContactListener, public b2DestructionListener {
public:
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
        for (int i = 0; i < impulse->count; ++i) force += impulse->normalImpulses[i];
        m_physics.deliverPostCollision(idOf(contact->GetFixtureA()), idOf(contact->GetFixtureB()),
                                       force);
    }

    // A joint destroyed with one of its bodies: its handle turns stale.
    void SayGoodbye(b2Joint* joint) override {
        m_physics.m_joints.erase(unpack<JointTag>(joint->GetUserData().pointer, m_physics.m_serial));
    }
    void SayGoodbye(b2Fixture*) override {}

private:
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
    tree.removeObserver(m_removalObserver);
    tree.removeObserver(m_transformObserver);
    clearAll();
}

void Physics::assertOutsideEvent(const char* message) const { ENGINE_ASSERT(m_eventDepth == 0, message); }

// ---- world -------------------------------------------------------------------------------------

void Physics::start() {
    if (!m_world) {
        m_world = std::make_unique<b2World>(b2Vec2(static_cast<float>(m_gravity.x), static_cast<float>(m_gravity.y)));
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
    m_gravity = {gx, gy};
    if (m_world) m_world->SetGravity(b2Vec2(static_cast<float>(gx), static_cast<float>(gy)));
}

void Physics::stepFrame() {
    assertOutsideEvent("Physics::stepFrame called inside a physics event");
    applyTeleports();
    if (!isRunning()) return;
    const float dt = 1.0f / static_cast<float>(m_fps);
    {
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
        rec->body->SetTransform(toB2(n->x, n->y), static_cast<float>(toRadians(n->rotation)));
        if (rec->body->GetType() != b2_staticBody) rec->body->SetAwake(true);
    }
    m_teleports.clear();
}

// ---- bodies ------------------------------------------------------------------------------------

BodyId Physics::addBody(NodeId object, const BodyDef& def) {
    assertOutsideEvent("Physics::addBody called inside a physics event: queue the body and add it after the step");
    ENGINE_ASSERT(m_world != nullptr, "Physics::addBody called before Physics::start(): start the world first");
    BodyRecord record;
    record.payload = def.payload;
    return build(object, def, std::move(record));
}

BodyId Physics::build(NodeId object, const BodyDef& def, BodyRecord record) {
    const display::Node* node = m_tree.get(object);
    if (!node) {
        log::print("physics: addBody refused: the display object is gone (index " +
                   std::to_string(object.index) + ")");
        return {};
    }
    if (!bodyOf(object).isNull()) {
        log::print("physics: addBody refused: the display object already has a body (index " +
                   std::to_string(object.index) + ")");
        return {};
    }
    std::vector<std::vector<b2Vec2>> hulls;
    std::string why;
    if (!validate(def, hulls, why)) {
        log::print("physics: addBody refused: " + why);
        return {};
    }

    record.node = object;
    const BodyId id = m_bodies.emplace(std::move(record));
    BodyRecord& rec = *m_bodies.get(id);

    b2BodyDef bd;
    bd.type = toBox2d(def.type);
    bd.position = toB2(node->x, node->y);
    bd.angle = static_cast<float>(toRadians(node->rotation));
    bd.fixedRotation = def.isFixedRotation;
    bd.allowSleep = def.isSleepingAllowed;
    bd.userData.pointer = pack(id);
    rec.body = m_world->CreateBody(&bd);

    for (std::size_t i = 0; i < def.fixtures.size(); ++i) {
        const FixtureDef& f = def.fixtures[i];
        b2FixtureDef fd;
        fd.density = static_cast<float>(f.density);
        fd.friction = static_cast<float>(f.friction);
        fd.restitution = static_cast<float>(f.bounce);
        fd.filter.categoryBits = f.filter.categoryBits;
        fd.filter.maskBits = f.filter.maskBits;
        fd.isSensor = f.isSensor;
        b2CircleShape circle;
        b2PolygonShape polygon;
        if (f.shape == ShapeKind::Circle) {
            circle.m_radius = static_cast<float>(toMetres(f.radius));
            circle.m_p = toB2(f.centre.x, f.centre.y);
            fd.shape = &circle;
        } else {
            polygon.Set(hulls[i].data(), static_cast<int32>(hulls[i].size()));
            fd.shape = &polygon;
        }
        rec.fixtures.push_back(rec.body->CreateFixture(&fd));
    }

    if (m_bodyByNode.size() <= object.index) m_bodyByNode.resize(object.index + 1);
    m_bodyByNode[object.index] = id;
    return id;
}

BodyId Physics::replaceBody(BodyId body, const BodyDef& def) {
    assertOutsideEvent("Physics::replaceBody called inside a physics event: queue the replacement and make it after the step");
    const BodyRecord* old = m_bodies.get(body);
    if (!old) return {};
    std::vector<std::vector<b2Vec2>> hulls;
    std::string why;
    if (!validate(def, hulls, why)) {
        log::print("physics: replaceBody refused: " + why);
        return {};
    }
    BodyRecord kept;
    kept.payload = old->payload;
    kept.onCollision = old->onCollision;
    kept.onPreCollision = old->onPreCollision;
    kept.onPostCollision = old->onPostCollision;
    const NodeId node = old->node;
    destroy(body);
    return build(node, def, std::move(kept));
}

bool Physics::removeBody(BodyId body) {
    assertOutsideEvent("Physics::removeBody called inside a physics event: queue the removal and make it after the step");
    if (!m_bodies.isValid(body)) return false;
    destroy(body);
    return true;
}

void Physics::destroy(BodyId id) {
    BodyRecord* rec = m_bodies.get(id);
    if (!rec) return;
    b2Body* b = rec->body;
    // Box2D ends these contacts inside DestroyBody; they are raised here instead, while the body
    // and its record are whole, and Box2D's own calls are ignored.
    std::vector<std::pair<BodyId, BodyId>> touching;
    for (b2ContactEdge* ce = b->GetContactList(); ce; ce = ce->next) {
        if (ce->contact->IsTouching())
            touching.emplace_back(bodyIdOf(ce->contact->GetFixtureA(), m_serial),
                                  bodyIdOf(ce->contact->GetFixtureB(), m_serial));
    }
    if (!touching.empty()) {
        EventScope scope(m_eventDepth);
        for (const auto& [a, c] : touching) deliverCollision(a, c, ContactPhase::Ended);
    }
    rec = m_bodies.get(id);  // listeners cannot add bodies, but do not lean on it
    const NodeId node = rec->node;
    m_destroying = true;
    m_world->DestroyBody(b);
    m_destroying = false;
    if (node.index < m_bodyByNode.size() && m_bodyByNode[node.index] == id) m_bodyByNode[node.index] = {};
    m_bodies.erase(id);
}

BodyId Physics::bodyOf(NodeId object) const {
    if (object.index >= m_bodyByNode.size()) return {};
    const BodyId id = m_bodyByNode[object.index];
    const BodyRecord* rec = m_bodies.get(id);
    return rec && rec->node == object ? id : BodyId{};
}

DisplayObject Physics::objectOf(BodyId body) const {
    const BodyRecord* rec = m_bodies.get(body);
    return DisplayObject(rec ? rec->node : NodeId{});
}

BodyPayload Physics::payload(BodyId body) const {
    const BodyRecord* rec = m_bodies.get(body);
    return rec ? rec->payload : BodyPayload{};
}

bool Physics::setPayload(BodyId body, BodyPayload payload) {
    BodyRecord* rec = m_bodies.get(body);
    if (!rec) return false;
    rec->payload = std::move(payload);
    return true;
}

b2Body* Physics::bodyPtr(BodyId body) const {
    const BodyRecord* rec = m_bodies.get(body);
    return rec ? rec->body : nullptr;
}

// ---- motion ------------------------------------------------------------------------------------

display::Vec2 Physics::linearVelocity(BodyId body) const {
    const b2Body* b = bodyPtr(body);
    if (!b) return {};
    const b2Vec2 v = b->GetLinearVelocity();
    return {toUnits(v.x), toUnits(v.y)};
}

void Physics::setLinearVelocity(BodyId body, double vx, double vy) {
    b2Body* b = bodyPtr(body);
    if (!b || b->GetType() == b2_staticBody) return;
    b->SetLinearVelocity(toB2(vx, vy));
    b->SetAwake(true);
}

double Physics::angularVelocity(BodyId body) const {
    const b2Body* b = bodyPtr(body);
    return b ? toDegrees(b->GetAngularVelocity()) : 0.0;
}

void Physics::setAngularVelocity(BodyId body, double degreesPerSecond) {
    b2Body* b = bodyPtr(body);
    if (!b || b->GetType() == b2_staticBody) return;
    b->SetAngularVelocity(static_cast<float>(toRadians(degreesPerSecond)));
    b->SetAwake(true);
}

void Physics::applyForce(BodyId body, double fx, double fy) {
    if (b2Body* b = bodyPtr(body))
        b->ApplyForceToCenter(b2Vec2(static_cast<float>(fx), static_cast<float>(fy)), true);
}

void Physics::applyLinearImpulse(BodyId body, double ix, double iy) {
    if (b2Body* b = bodyPtr(body))
        b->ApplyLinearImpulseToCenter(b2Vec2(static_cast<float>(ix), static_cast<float>(iy)), true);
}

double Physics::mass(BodyId body) const {
    const b2Body* b = bodyPtr(body);
    return b ? b->GetMass() : 0.0;
}

bool Physics::isAwake(BodyId body) const {
    const b2Body* b = bodyPtr(body);
    return b && b->IsAwake();
}

void Physics::setFixedRotation(BodyId body, bool fixed) {
    if (b2Body* b = bodyPtr(body)) b->SetFixedRotation(fixed);
}

void Physics::setSleepingAllowed(BodyId body, bool allowed) {
    if (b2Body* b = bodyPtr(body)) b->SetSleepingAllowed(allowed);
}

void Physics::setSensor(BodyId body, bool isSensor, std::optional<std::size_t> fixture) {
    BodyRecord* rec = m_bodies.get(body);
    if (!rec) return;
    if (fixture) {
        if (*fixture < rec->fixtures.size()) rec->fixtures[*fixture]->SetSensor(isSensor);
        return;
    }
    for (b2Fixture* f : rec->fixtures) f->SetSensor(isSensor);
}

// ---- listeners ---------------------------------------------------------------------------------

void Physics::setCollisionListener(BodyId body, CollisionListener listener) {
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
    if (!ra || !rb || (!ra->onCollision && !rb->onCollision)) return;
    if (auto listener = ra->onCollision) {
        CollisionEvent e;
        e.phase = phase;
        fillParties(e, a, ra->payload, ra->node, b, rb->payload, rb->node);
        (*listener)(e);
    }
    ra = m_bodies.get(a);
    rb = m_bodies.get(b);
    if (!ra || !rb) return;
    if (auto listener = rb->onCollision) {
        CollisionEvent e;
        e.phase = phase;
        fillParties(e, b, rb->payload, rb->node, a, ra->payload, ra->node);
        (*listener)(e);
    }
}

bool Physics::deliverPreCollision(BodyId a, BodyId b) {
    const BodyRecord* ra = m_bodies.get(a);
    const BodyRecord* rb = m_bodies.get(b);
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
        e.force = force;
        fillParties(e, b, rb->payload, rb->node, a, ra->payload, ra->node);
        (*listener)(e);
    }
}

// ---- joints ------------------------------------------------------------------------------------

JointId Physics::addPivotJoint(BodyId a, BodyId b, double x, double y) {
    assertOutsideEvent("Physics::addPivotJoint called inside a physics event: queue the joint and add it after the step");
    b2Body* ba = bodyPtr(a);
    b2Body* bb = bodyPtr(b);
    if (!ba || !bb) {
        log::print("physics: addPivotJoint refused: a body is gone");
        return {};
    }
    if (ba == bb) {
        log::print("physics: addPivotJoint refused: both ends are the same body");
        return {};
    }
    applyTeleports();  // the joint's local anchors are taken from where the bodies are now
    const JointId id = m_joints.emplace();
    b2RevoluteJointDef jd;
    jd.Initialize(ba, bb, toB2(x, y));
    jd.userData.pointer = pack(id);
    m_joints.get(id)->joint = m_world->CreateJoint(&jd);
    return id;
}

bool Physics::removeJoint(JointId joint) {
    assertOutsideEvent("Physics::removeJoint called inside a physics event: queue the removal and make it after the step");
    JointRecord* rec = m_joints.get(joint);
    if (!rec) return false;
    m_world->DestroyJoint(rec->joint);
    m_joints.erase(joint);
    return true;
}

}  // namespace engine::physics
