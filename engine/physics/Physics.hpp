#pragma once
// The physics world of the runtime: Box2D 2.4 behind the engine's own interface. The runtime
// owns one Physics (Runtime::physics(), made on first use) and calls stepFrame() once per frame
// after the per-frame listeners.
//
// Units (Units.hpp): positions and sizes in content units (30 per metre), linear velocities in
// content units per second, angles in degrees, angular velocities in degrees per second; gravity
// (m/s²), density (kg/m²), forces (N), impulses (N·s) and masses (kg) in physics units.
//
// World lifecycle: start() makes the world (or resumes a paused one); pause() stops stepping and
// keeps every body; stop() destroys the world with all its bodies and joints (no events are
// raised) and turns their handles stale. Gravity is a setting of the Physics and survives stop().
// One step per frame while running: dt = 1 / fps, 8 velocity and 3 position iterations,
// continuous collision on.
//
// Bodies: the world builds a body from a BodyDef on a display object of the runtime's tree and
// owns it; the game holds a BodyId (generational: a destroyed body's handle is stale and every
// call with it does nothing, reads give defaults). A display object carries at most one body.
// The body starts at the object's x, y and rotation. After every step the object follows its
// body (x, y, rotation); writing the object's x, y or rotation from game code moves the body
// there before the next step (a teleport that keeps the velocity and wakes the body; several
// writes in a row make one move). Positions are read through the display object. All bodies of
// one world must sit in groups that share one frame (the object's x and y are taken as world
// coordinates). Removing the display object destroys its body (raising Ended as removeBody does).
//
// Events (ContactEvents.hpp): per body one collision, one pre-collision and one post-collision
// listener. Inside any event — that is, during the step and while the Ended events of a body
// being destroyed are delivered — no body, fixture or joint may be created, destroyed or moved
// and the world may not be stopped or stepped: each such call asserts with a sentence that names
// it. Game code queues such changes and makes them after the step.
//
// Joints: pivot (revolute) joints between two bodies, named by generational handles that turn
// stale when the joint is removed or either body goes.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/SlotTable.hpp"
#include "engine/physics/BodyDef.hpp"
#include "engine/physics/ContactEvents.hpp"
#include "engine/physics/Units.hpp"

class b2World;
class b2Body;
class b2Joint;
class b2Fixture;

namespace engine {
namespace display { class DisplayTree; }
namespace physics {

class Physics {
public:
    using CollisionListener = std::function<void(const CollisionEvent&)>;
    using PreCollisionListener = std::function<void(PreCollisionEvent&)>;
    using PostCollisionListener = std::function<void(const PostCollisionEvent&)>;

    // Bodies follow and are removed with the nodes of `tree`; one step is 1 / fps seconds; ids
    // carry `serial`, the runtime's.
    Physics(display::DisplayTree& tree, int fps, RuntimeSerial serial);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // One step of the world (when started and not paused), then display objects follow bodies.
    // Called by the runtime once per frame; asserts when called inside an event.
    void stepFrame();

    // ---- world -----------------------------------------------------------------------------
    void start();
    void pause();
    void stop();  // asserts inside an event
    [[nodiscard]] bool isRunning() const { return m_world && !m_paused; }
    // Gravity in m/s² (y down). The default is (0, 9.8).
    void setGravity(double gx, double gy);
    [[nodiscard]] display::Vec2 gravity() const { return m_gravity; }

    // ---- bodies ----------------------------------------------------------------------------
    // Builds a body on `object`. Requires a started world (asserts otherwise) and asserts inside
    // an event. Refused with a log line and a null id: a stale object, an object that already has
    // a body, no fixtures, a non-positive radius, a degenerate polygon (fewer than three distinct
    // corners, no area, more than 8 corners), negative density, friction or bounce, or values
    // that are not finite.
    [[nodiscard]] BodyId addBody(NodeId object, const BodyDef& def);
    // Destroys `body` (raising Ended for its contacts) and builds a new one from `def` on the same
    // display object. The new body keeps the old one's listeners and payload (def.payload is
    // ignored) and starts at rest at the object's place; the old id turns
    // stale and so do the old body's joints. A stale `body` or a refused `def` gives a null id
    // (with a refused def the old body is kept). Asserts inside an event.
    [[nodiscard]] BodyId replaceBody(BodyId body, const BodyDef& def);
    // Destroys the body, after raising Ended for every contact it is touching in. The display
    // object stays where it is. False for a stale id. Asserts inside an event.
    bool removeBody(BodyId body);

    [[nodiscard]] bool isValid(BodyId body) const { return m_bodies.isValid(body); }
    [[nodiscard]] BodyId bodyOf(NodeId object) const;       // null when it has none
    [[nodiscard]] DisplayObject objectOf(BodyId body) const;  // empty for a stale id
    [[nodiscard]] std::size_t bodyCount() const { return m_bodies.size(); }

    // The body's payload (a shared copy: its value is the body's own); empty for a stale id.
    [[nodiscard]] BodyPayload payload(BodyId body) const;
    // Gives the body another payload, allowed inside events; false for a stale id.
    bool setPayload(BodyId body, BodyPayload payload);

    // ---- motion (all do nothing on a stale id; reads give 0 / false) -----------------------
    [[nodiscard]] display::Vec2 linearVelocity(BodyId body) const;  // content units / s
    void setLinearVelocity(BodyId body, double vx, double vy);     // wakes the body
    [[nodiscard]] double angularVelocity(BodyId body) const;        // degrees / s
    void setAngularVelocity(BodyId body, double degreesPerSecond); // wakes the body
    // A force (N) at the body's centre of mass for the next step (forces are cleared after each
    // step): a "one-step push". Wakes the body.
    void applyForce(BodyId body, double fx, double fy);
    // An impulse (N·s) at the body's centre of mass: the velocity changes at once. Wakes the body.
    void applyLinearImpulse(BodyId body, double ix, double iy);
    [[nodiscard]] double mass(BodyId body) const;  // kg; 0 for static and kinematic bodies
    [[nodiscard]] bool isAwake(BodyId body) const;
    void setFixedRotation(BodyId body, bool fixed);
    void setSleepingAllowed(BodyId body, bool allowed);
    // Makes every fixture of the body (or only fixture `fixture`, in BodyDef order) a sensor or
    // a solid one. Allowed inside events; takes effect from the next contact update.
    void setSensor(BodyId body, bool isSensor, std::optional<std::size_t> fixture = std::nullopt);

    // ---- listeners (one of each kind per body; an empty function removes it) ----------------
    // Allowed at any time, inside events too; the listener that is running stays alive until it
    // returns even when it replaces itself.
    void setCollisionListener(BodyId body, CollisionListener listener);
    void setPreCollisionListener(BodyId body, PreCollisionListener listener);
    void setPostCollisionListener(BodyId body, PostCollisionListener listener);

    // ---- joints ----------------------------------------------------------------------------
    // A pivot joint holding bodies a and b together at the world point (x, y) in content units;
    // the two bodies do not collide with each other. Null id (with a log line) for a stale body
    // or a = b. Asserts inside an event.
    [[nodiscard]] JointId addPivotJoint(BodyId a, BodyId b, double x, double y);
    // Removes the joint; a stale handle does nothing and gives false. Asserts inside an event.
    bool removeJoint(JointId joint);
    [[nodiscard]] bool isValid(JointId joint) const { return m_joints.isValid(joint); }
    [[nodiscard]] std::size_t jointCount() const { return m_joints.size(); }

private:
    class Listener;  // Box2D's contact and destruction callbacks
    friend class Listener;

    struct BodyRecord {
        b2Body* body = nullptr;
        std::vector<b2Fixture*> fixtures;  // in BodyDef order
        NodeId node;
        BodyPayload payload;
        std::shared_ptr<const CollisionListener> onCollision;
        std::shared_ptr<const PreCollisionListener> onPreCollision;
        std::shared_ptr<const PostCollisionListener> onPostCollision;
        bool teleportPending = false;  // the object was moved; the body follows before the step
    };
    struct JointRecord {
        b2Joint* joint = nullptr;
    };

    void assertOutsideEvent(const char* message) const;
    [[nodiscard]] b2Body* bodyPtr(BodyId body) const;
    BodyId build(NodeId object, const BodyDef& def, BodyRecord record);
    void destroy(BodyId body);  // raises Ended, destroys the Box2D body, drops the record
    void followBodies();
    void deliverCollision(BodyId a, BodyId b, ContactPhase phase);
    bool deliverPreCollision(BodyId a, BodyId b);  // false: the contact is switched off
    void deliverPostCollision(BodyId a, BodyId b, double force);
    void teleport(NodeId object);
    void applyTeleports();
    void clearAll();

    display::DisplayTree& m_tree;
    int m_fps;
    RuntimeSerial m_serial;
    display::Vec2 m_gravity{0, 9.8};
    std::unique_ptr<Listener> m_listener;
    std::unique_ptr<b2World> m_world;
    bool m_paused = false;
    int m_eventDepth = 0;          // > 0 while the step runs or Ended events of a destroy go out
    bool m_destroying = false;     // Box2D's own EndContact calls during DestroyBody are ignored
    SlotTable<BodyTag, BodyRecord> m_bodies;
    SlotTable<JointTag, JointRecord> m_joints;
    std::vector<BodyId> m_bodyByNode;  // indexed by NodeId::index; checked against the record
    std::vector<BodyId> m_teleports;   // bodies whose objects were moved since the last step
    ListenerId m_removalObserver;
    ListenerId m_transformObserver;
};

}  // namespace physics
}  // namespace engine
