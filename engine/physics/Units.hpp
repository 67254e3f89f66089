#pragma once
// The one scale between content units and physics metres, fixed for the whole program, and the
// conversions the physics layer uses at its boundary.
//
// The physics interface speaks content units (positions, sizes, radii), content units per
// second (linear velocities), degrees and degrees per second (angles, angular velocities). The
// quantities whose values the game states in physics terms stay in physics units as they are:
// gravity (m/s²), density (kg/m²), forces (N), impulses (N·s), masses (kg) and the impulse
// reported after a contact.
#include <numbers>

namespace engine::physics {

// 30 content units are one physics metre.
inline constexpr double kUnitsPerMetre = 30.0;

inline constexpr double toMetres(double units) { return units / kUnitsPerMetre; }
inline constexpr double toUnits(double metres) { return metres * kUnitsPerMetre; }
inline constexpr double toRadians(double degrees) { return degrees * (std::numbers::pi / 180.0); }
inline constexpr double toDegrees(double radians) { return radians * (180.0 / std::numbers::pi); }

}  // namespace engine::physics
