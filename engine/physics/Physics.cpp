#include "engine/physics/Physics.hpp"

namespace engine::physics {
// PLACEHOLDER until the physics layer lands.
Physics::Physics(Runtime& runtime) : m_runtime(runtime) {}
Physics::~Physics() = default;
void Physics::stepFrame() {}
}  // namespace engine::physics
