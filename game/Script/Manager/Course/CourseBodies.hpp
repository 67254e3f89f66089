#pragma once
// The static bodies the course's builders and realiser put on their display objects: one
// fixture, no motion, a contact payload the riders read.
#include "engine/display/Object.hpp"
#include "engine/physics/Physics.hpp"

namespace CourseBodies {

// A static body of one fixture on `object`.
engine::physics::BodyId addStatic(engine::physics::Physics& physics, engine::DisplayObject object,
                                  engine::physics::FixtureDef fixture, engine::physics::BodyPayload payload);

// A static w × h box on the normal collision filter with the given material; a sensor reports
// its contacts and pushes nothing.
engine::physics::BodyId staticBox(engine::physics::Physics& physics, engine::DisplayObject object, double w, double h,
                                  double density, double friction, double bounce,
                                  engine::physics::BodyPayload payload, bool isSensor = false);

}  // namespace CourseBodies
