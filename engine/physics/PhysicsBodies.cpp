/*
 * Pairs each physics body with one display object, through a record in m_bodies and a slot in
 * m_bodyByNode. addBody and replaceBody both end in build, which checks everything before it adds
 * anything; removeBody and replaceBody go through destroy, which raises the end of open contacts
 * before the Box2D body goes. Adding, replacing and removing assert that no physics event is being
 * delivered. The velocity and force calls resolve their handle through bodyPtr and do nothing, or
 * return zero, once it is stale.
 */
#include "engine/physics/Physics.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Assert.hpp"
#include "engine/core/Log.hpp"
#include "engine/display/DisplayTree.hpp"
#include "engine/physics/BodyValidation.hpp"
#include "engine/physics/Box2dBridge.hpp"

// The world's body table: building bodies from their definitions, replacing and destroying them,
// what a body carries, and its motion.

namespace engine::physics {

using namespace detail;

// ---- bodies ------------------------------------------------------------------------------------

BodyId Physics::addBody(NodeId object, const BodyDef& def) {
    assertOutsideEvent("Physics::addBody called inside a physics event: queue the body and add it after the step");
    ENGINE_ASSERT(m_world != nullptr, "Physics::addBody called before Physics::start(): start the world first");
    BodyRecord record;
    record.payload = def.payload;
    return build(object, def, std::move(record));
}

// Every refusal comes before the record is emplaced, so a null id means that neither the table nor
// the Box2D world has changed. The record arrives with its payload and, on a replacement, its
// listeners; node, body and fixtures are filled in here.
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
    // The id must exist before the body is created: packed into the user data, it leads from a
    // Box2D body back to its record.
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
        // These shapes live for one pass of the loop, which is enough because CreateFixture clones
        // the shape it is given. A radius of 45 units becomes 1.5 m.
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
        // Kept in definition order, so a fixture index given to setSensor means the same entry of
        // def.fixtures.
        rec.fixtures.push_back(rec.body->CreateFixture(&fd));
    }

    // Slots are addressed by node index and grow on demand: index 7 with 3 slots present resizes
    // to 8.
    if (m_bodyByNode.size() <= object.index) m_bodyByNode.resize(object.index + 1);
    m_bodyByNode[object.index] = id;
    return id;
}

// The new body starts at rest where the display object is now; velocities are not carried over,
// only the payload and the three listeners. The old id turns stale, so callers must keep the
// returned one.
BodyId Physics::replaceBody(BodyId body, const BodyDef& def) {
    assertOutsideEvent("Physics::replaceBody called inside a physics event: queue the replacement and make it after the step");
    const BodyRecord* old = m_bodies.get(body);
    if (!old) return {};
    std::vector<std::vector<b2Vec2>> hulls;
    std::string why;
    // Checked here as well as in build, because by then the old body is gone; a bad definition
    // must be refused while it can still be kept.
    if (!validate(def, hulls, why)) {
        log::print("physics: replaceBody refused: " + why);
        return {};
    }
    BodyRecord kept;
    kept.payload = old->payload;
    kept.onCollision = old->onCollision;
    kept.onPreCollision = old->onPreCollision;
    kept.onPostCollision = old->onPostCollision;
    // Copied out because destroy erases the record that old points to.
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
        // Delivery counts as a physics event, so a listener that tries to add or remove a body
        // hits assertOutsideEvent. The pairs were collected beforehand, so no listener runs while
        // the contact list is being walked.
        EventScope scope(m_eventDepth);
        for (const auto& [a, c] : touching) deliverCollision(a, c, ContactPhase::Ended);
    }
    rec = m_bodies.get(id);  // listeners cannot add bodies, but do not lean on it
    const NodeId node = rec->node;
    m_destroying = true;
    m_world->DestroyBody(b);
    m_destroying = false;
    // The slot is cleared only if it still names this body; an entry written since for another
    // body stays.
    if (node.index < m_bodyByNode.size() && m_bodyByNode[node.index] == id) m_bodyByNode[node.index] = {};
    m_bodies.erase(id);
}

// The slot is found by index alone, so the record's full node handle is compared too: a different
// object with the same index gets a null id, not this body.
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
    // Box2D holds metres per second: 2 m/s is returned as 60 units per second.
    const b2Vec2 v = b->GetLinearVelocity();
    return {toUnits(v.x), toUnits(v.y)};
}

void Physics::setLinearVelocity(BodyId body, double vx, double vy) {
    b2Body* b = bodyPtr(body);
    if (!b || b->GetType() == b2_staticBody) return;
    b->SetLinearVelocity(toB2(vx, vy));
    // Box2D wakes a body by itself only for a non-zero velocity; this wakes it for zero as well.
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

// Newtons go in unscaled, unlike velocities. Box2D accumulates the force for the next step, wakes
// the body, and ignores bodies that are not dynamic.
void Physics::applyForce(BodyId body, double fx, double fy) {
    if (b2Body* b = bodyPtr(body))
        b->ApplyForceToCenter(b2Vec2(static_cast<float>(fx), static_cast<float>(fy)), true);
}

// Changes the velocity at once by impulse over mass: 6 N·s on a 2 kg body adds 3 m/s, which
// linearVelocity reports as 90 units per second.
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

// Box2D also zeroes the angular velocity and recomputes the mass data when this changes.
void Physics::setFixedRotation(BodyId body, bool fixed) {
    if (b2Body* b = bodyPtr(body)) b->SetFixedRotation(fixed);
}

// Disallowing sleep also wakes a sleeping body.
void Physics::setSleepingAllowed(BodyId body, bool allowed) {
    if (b2Body* b = bodyPtr(body)) b->SetSleepingAllowed(allowed);
}

// Without an index the change applies to every fixture of the body; an index past the end, such as
// 2 on a body with two fixtures, changes nothing.
void Physics::setSensor(BodyId body, bool isSensor, std::optional<std::size_t> fixture) {
    BodyRecord* rec = m_bodies.get(body);
    if (!rec) return;
    if (fixture) {
        if (*fixture < rec->fixtures.size()) rec->fixtures[*fixture]->SetSensor(isSensor);
        return;
    }
    for (b2Fixture* f : rec->fixtures) f->SetSensor(isSensor);
}

}  // namespace engine::physics
