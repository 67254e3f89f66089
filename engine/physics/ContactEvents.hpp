#pragma once
// Contact events of the physics world. Each contact between two fixtures is delivered to both
// bodies' listeners, once with each body as `self` (which body hears it first is unspecified).
//
// The records are plain values, so a listener may keep (queue) a record for later: both parties'
// payloads are shared copies of the bodies' payloads (no value is copied per event; a kept record
// keeps the values alive and sees later changes their owner makes); the handles in it may be
// stale by then, which every call that takes them tolerates.
//
// Inside a listener no body, fixture or joint may be created, destroyed or moved (teleported)
// and the world may not be stopped: the engine asserts it. Velocities, forces, sensor switches,
// payload and listener changes are allowed. Game code queues its structural changes itself.
#include "engine/display/Object.hpp"
#include "engine/physics/BodyPayload.hpp"
#include "engine/physics/PhysicsIds.hpp"

namespace engine::physics {

// The two parties of a contact, seen from the body whose listener receives the event.
struct ContactParties {
    DisplayObject self, other;
    BodyId selfBody, otherBody;
    BodyPayload selfPayload, otherPayload;
};

enum class ContactPhase { Began, Ended };

// Two fixtures began or ended touching (sensors included). A body that is destroyed while it
// touches others raises Ended for each such contact before it goes.
struct CollisionEvent : ContactParties {
    ContactPhase phase = ContactPhase::Began;
};

// Raised before the solver handles a touching, non-sensor contact, every step while it touches.
// Setting isEnabled to false switches this contact's response off for the current step only
// (the body passes through). Both parties see the same flag: when the first listener turns it
// off, the second receives false.
struct PreCollisionEvent : ContactParties {
    bool isEnabled = true;
};

// Raised after the solver handled a touching, enabled, non-sensor contact. `force` is the sum of
// the contact's normal impulses over its points in this step (N·s), the measure of how hard the
// bodies met: a landing gives a larger value than resting.
struct PostCollisionEvent : ContactParties {
    double force = 0;
};

}  // namespace engine::physics
