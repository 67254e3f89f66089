#pragma once
// The contact records a rider queues from its body's physics events and handles in its next
// per-frame step, and the reading of the other party's contact kinds.
//
// A record holds the other party by handles (its display object and its generational body id)
// and a copy of its contact attributes: a record that outlives its object does nothing, since
// every call on a stale handle does nothing.
#include <vector>

#include "engine/display/Object.hpp"
#include "engine/physics/ContactEvents.hpp"

namespace Riders {

using engine::physics::Attr;
using engine::physics::Attr2;
using engine::physics::ContactAttributes;

struct ContactRecord {
    engine::physics::ContactPhase phase = engine::physics::ContactPhase::Began;
    engine::DisplayObject other;
    engine::physics::BodyId otherBody;
    ContactAttributes attributes;  // the other party's, as they were at the event
    double force = 0;              // post-collision records: the contact's impulse
};

[[nodiscard]] ContactRecord recordOf(const engine::physics::CollisionEvent& event);
[[nodiscard]] ContactRecord recordOf(const engine::physics::PostCollisionEvent& event);

// The other party's kinds, as the course marks its objects.
[[nodiscard]] inline bool isGrowItem(const ContactAttributes& a) {
    return a.attr == Attr::ItemScore && a.attr2 == Attr2::None && a.dropColor == 3;
}
[[nodiscard]] inline bool isBigGem(const ContactAttributes& a) {
    return a.dropColor >= 1 && a.dropColor <= 3 && !isGrowItem(a);
}
// A wall, a cliff face, a falling piece or a rock: what may throw a rider back.
[[nodiscard]] inline bool throwsBack(Attr type, Attr2 type2) {
    return type == Attr::Wall || type == Attr::Cliff || type2 == Attr2::Drop || type2 == Attr2::Rockfall;
}

// The two queues of one rider: collisions and post-collisions, each first in, first out.
struct ContactQueues {
    std::vector<ContactRecord> contacts;
    std::vector<ContactRecord> afterContacts;
    void clear() {
        contacts.clear();
        afterContacts.clear();
    }
};

}  // namespace Riders
