// The links a player part has to its rider.
#include "Script/Manager/CharacterManager/PlayerLinks.hpp"

#include "Script/Manager/Course/CourseManager.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "engine/app/Runtime.hpp"

namespace Riders {

engine::physics::Physics& PlayerLinks::physics() const { return runtime.physics(); }

double PlayerLinks::fpsC() { return SystemUtility::FPS_C(); }

void PlayerLinks::zoomTo(double scale) const {
    world.scale = scale;
    if (std::shared_ptr<CourseManager> c = course.lock()) c->camera().changeScale(false);
}

}  // namespace Riders
