#pragma once
// Handles of the physics world: generational ids that turn stale when their body or joint goes
// (every call taking a stale handle tolerates it).
#include "engine/core/Handle.hpp"

namespace engine::physics {

struct BodyTag;
using BodyId = Id<BodyTag>;    // a body of the physics world (see Physics::addBody)
struct JointTag;
using JointId = Id<JointTag>;  // a joint of the physics world (see Physics::addPivotJoint)

}  // namespace engine::physics
