/*
 * Builds static physics bodies for display objects: staticBox prepares a box fixture and passes it
 * to addStatic, which wraps it in a body definition and registers that under the object's id.
 */
#include "Script/Manager/Course/CourseBodies.hpp"

#include <utility>

#include "Script/Data/PhysicsConst.hpp"

namespace CourseBodies {

engine::physics::BodyId addStatic(engine::physics::Physics& physics, engine::DisplayObject object,
                                  engine::physics::FixtureDef fixture, engine::physics::BodyPayload payload) {
    engine::physics::BodyDef def;
    def.type = engine::physics::BodyType::Static;
    def.fixtures.push_back(std::move(fixture));
    def.payload = std::move(payload);
    // Callers create the picture or rectangle first, then keep the returned id in the piece's or
    // gem's record.
    return physics.addBody(object.id(), def);
}

engine::physics::BodyId staticBox(engine::physics::Physics& physics, engine::DisplayObject object, double w, double h,
                                  double density, double friction, double bounce,
                                  engine::physics::BodyPayload payload, bool isSensor) {
    engine::physics::FixtureDef fixture =
        engine::physics::FixtureDef::box(w, h).with(density, friction, bounce, PhysicsConst::NORMAL_FILTER);
    // Must be set before the move below hands the fixture over; road segments and spikes keep the
    // default false.
    fixture.isSensor = isSensor;
    return addStatic(physics, object, std::move(fixture), std::move(payload));
}

}  // namespace CourseBodies
