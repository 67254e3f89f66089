#pragma once
// The contact records a rider queues from its body's physics events and handles in its next
// per-frame step, and the reading of the other party's contact kinds.
//
// A record holds the other party by handles (its display object and its generational body id)
// and a shared copy of its payload: a record that outlives its object does nothing, since every
// call on a stale handle does nothing.
#include <vector>

#include "Script/Model/ContactKinds.hpp"
#include "engine/display/Object.hpp"
#include "engine/physics/ContactEvents.hpp"

namespace Riders {

// The contact kinds of a body the course did not build (a rider): no attr, no attr2.
[[nodiscard]] const ContactAttributes& noAttributes();
// The contact kinds a payload carries, or noAttributes().
[[nodiscard]] inline const ContactAttributes& kindsOf(const engine::physics::BodyPayload& payload) {
    const ContactAttributes* a = contactAttributes(payload);
    return a ? *a : noAttributes();
}

struct ContactRecord {
    engine::physics::ContactPhase phase = engine::physics::ContactPhase::Began;
    engine::DisplayObject other;
    engine::physics::BodyId otherBody;
    engine::physics::BodyPayload otherPayload;  // shared with the body: later changes show
    double force = 0;                           // post-collision records: the contact's impulse

    [[nodiscard]] const ContactAttributes& attributes() const { return kindsOf(otherPayload); }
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
