#pragma once
// Definitions from which the physics world builds a body (Physics::addBody). They are plain
// values: the world copies what it needs and keeps no reference to them.
//
// Units: lengths and points in content units, in the body's own frame (its origin is the display
// object's position, its x axis turned by the object's rotation); density in kg/m², friction and
// bounce as Box2D's coefficients. A polygon is convex with 3 to 8 corners (the world uses their
// convex hull and refuses degenerate ones: see Physics::addBody).
#include <cstdint>
#include <vector>

#include "engine/display/DisplayTree.hpp"
#include "engine/physics/BodyPayload.hpp"

namespace engine::physics {

enum class BodyType { Static, Kinematic, Dynamic };

// Collision filter: two fixtures touch only when each one's category has a bit in common with
// the other's mask. The default touches everything.
struct Filter {
    std::uint16_t categoryBits = 0x0001;
    std::uint16_t maskBits = 0xFFFF;
    friend bool operator==(const Filter&, const Filter&) = default;
};

enum class ShapeKind { Circle, Polygon };

struct FixtureDef {
    ShapeKind shape = ShapeKind::Circle;
    double radius = 0;                   // circle
    display::Vec2 centre;                // circle centre
    std::vector<display::Vec2> points;   // polygon corners (3 to 8)
    double density = 1.0;                // kg/m²
    double friction = 0.2;
    double bounce = 0.0;                 // restitution
    Filter filter;
    bool isSensor = false;               // reports contacts, never pushes

    // A circle of `radius` centred at (cx, cy).
    [[nodiscard]] static FixtureDef circle(double radius, double cx = 0, double cy = 0);
    // A w × h rectangle centred at (cx, cy), turned by angleDegrees (clockwise on screen).
    [[nodiscard]] static FixtureDef box(double w, double h, double cx = 0, double cy = 0,
                                        double angleDegrees = 0);
    [[nodiscard]] static FixtureDef polygon(std::vector<display::Vec2> points);

    // Material and filter in one call, for chaining after a shape maker.
    FixtureDef& with(double density_, double friction_, double bounce_, Filter filter_ = {}) {
        density = density_;
        friction = friction_;
        bounce = bounce_;
        filter = filter_;
        return *this;
    }
};

struct BodyDef {
    BodyType type = BodyType::Dynamic;
    std::vector<FixtureDef> fixtures;    // at least one
    bool isFixedRotation = false;
    bool isSleepingAllowed = true;       // false for bodies that must never fall asleep (ones that move on their own)
    BodyPayload payload;                 // what other bodies read on contact (shared, not copied)
};

}  // namespace engine::physics
