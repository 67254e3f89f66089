/*
 * Creates and removes the joints that pin two bodies together at a point, each held as a record in
 * m_joints beside its Box2D joint. Both calls must come from outside physics events, and a refused
 * or stale request leaves the world as it was.
 */
#include "engine/physics/Physics.hpp"

#include "engine/core/Assert.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Box2dBridge.hpp"

// The world's joint table: pivot joints between two bodies.

namespace engine::physics {

using namespace detail;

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
    // The point is given in world space; Initialize turns it into an anchor local to each body and
    // takes their current angle difference as the reference angle.
    jd.Initialize(ba, bb, toB2(x, y));
    jd.userData.pointer = pack(id);
    m_joints.get(id)->joint = m_world->CreateJoint(&jd);
    return id;
}

bool Physics::removeJoint(JointId joint) {
    assertOutsideEvent("Physics::removeJoint called inside a physics event: queue the removal and make it after the step");
    JointRecord* rec = m_joints.get(joint);
    if (!rec) return false;
    // The Box2D joint goes first, since its pointer is held in the record that erase drops.
    m_world->DestroyJoint(rec->joint);
    m_joints.erase(joint);
    return true;
}

}  // namespace engine::physics
