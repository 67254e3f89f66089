#pragma once
// PlayerLinks: what a part of the player rider may use of its rider, handed to the part when it
// is made. The parts (PlayerSpeed, PlayerJumps, ItemModels, PlayerGrowth, PlayerContacts) each
// own their slice of the player's state and reach the rider only through these links: the
// body's public face, the rider's registries, its world group and course, and three actions the
// rider keeps to itself (its force scale, its event sink, the body swap), and the run's state.
//
// Lifetime: the rider owns its parts and their links, so every reference here outlives the
// part; a part made on its own (a test) is given links that outlive it.
#include <functional>
#include <memory>

#include "Script/Manager/CharacterManager/RiderTypes.hpp"
#include "Script/Manager/Course/CourseInterfaces.hpp"
#include "Script/Manager/Course/CourseRunState.hpp"

class CourseManager;
class TimerManager;
class FrameTimerManager;
class TransitionManager;

namespace engine {
class Runtime;
namespace physics {
class Physics;
}
}  // namespace engine

namespace Riders {

class Rider;

// The player's bodies (radius px, density).
inline constexpr double NORMAL_RADIUS = 10, NORMAL_DENSITY = 0.5;
inline constexpr double BIG_RADIUS = 40, BIG_DENSITY = 0.032;
inline constexpr double POT_RADIUS = 50, POT_DENSITY = 1;
inline constexpr double BIG_POT_RADIUS = 100, BIG_POT_DENSITY = 1;

struct PlayerLinks {
    // The rider's public face: its body and picture, velocity, pushes, rotation, crash and
    // dispose state.
    Rider& body;
    engine::Runtime& runtime;  // physics and the random generator
    TimerManager& timers;
    FrameTimerManager& frameTimers;
    TransitionManager& transitions;
    WorldGroup& world;
    std::weak_ptr<CourseManager> course;
    // The run's state: the rider flags, the run experience, the stage-term counters.
    CourseRunState& run;
    // The rider manager's force scale (1 without a manager).
    std::function<double()> forceScale;
    // Hands a record to the rider's owner.
    std::function<void(const RiderEvent&)> emit;
    // The body is replaced by a circle of (radius, density), at rest at the same place.
    std::function<void(double, double)> replaceBody;

    [[nodiscard]] engine::physics::Physics& physics() const;
    [[nodiscard]] std::shared_ptr<CourseManager> lockCourse() const { return course.lock(); }
    // The frame-rate factor of the pushes (SystemUtility::FPS_C).
    [[nodiscard]] static double fpsC();
    // The world group's zoom target becomes `scale` and the course starts a new zoom.
    void zoomTo(double scale) const;
};

}  // namespace Riders
