#pragma once
// What the physics world's source files share about Box2D (only they include it): body and
// joint handles packed into Box2D's user data, the engine's types and units in Box2D's terms,
// and the marker of an event's span. Not part of the engine's interface.
#include <box2d/box2d.h>

#include <cstdint>

#include "engine/physics/Physics.hpp"

namespace engine::physics::detail {

static_assert(sizeof(std::uintptr_t) >= 8, "body and joint handles are packed into Box2D user data");

// Box2D's user data holds the index and generation of the record's handle, never a pointer; the
// runtime serial is the world's own and is put back on unpacking.
template <class Tag>
inline std::uintptr_t pack(Id<Tag> id) {
    return (static_cast<std::uintptr_t>(id.generation) << 32) | id.index;
}
template <class Tag>
inline Id<Tag> unpack(std::uintptr_t value, RuntimeSerial runtime) {
    return Id<Tag>{static_cast<std::uint32_t>(value & 0xFFFFFFFFu), static_cast<std::uint32_t>(value >> 32),
                   runtime};
}

inline BodyId bodyIdOf(b2Body* body, RuntimeSerial runtime) { return unpack<BodyTag>(body->GetUserData().pointer, runtime); }
inline BodyId bodyIdOf(b2Fixture* fixture, RuntimeSerial runtime) { return bodyIdOf(fixture->GetBody(), runtime); }

inline b2BodyType toBox2d(BodyType type) {
    switch (type) {
        case BodyType::Static: return b2_staticBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Dynamic: return b2_dynamicBody;
    }
    return b2_dynamicBody;
}

inline b2Vec2 toB2(double x, double y) {
    return b2Vec2(static_cast<float>(toMetres(x)), static_cast<float>(toMetres(y)));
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

}  // namespace engine::physics::detail
