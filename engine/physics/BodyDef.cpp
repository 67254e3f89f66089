/*
 * Each maker sets only the shape fields, leaving density, friction, bounce and filter at their
 * defaults until with() changes them.
 */
#include "engine/physics/BodyDef.hpp"

#include <cmath>

#include "engine/physics/Units.hpp"

namespace engine::physics {

FixtureDef FixtureDef::circle(double radius, double cx, double cy) {
    FixtureDef f;
    f.shape = ShapeKind::Circle;
    f.radius = radius;
    f.centre = {cx, cy};
    return f;
}

FixtureDef FixtureDef::box(double w, double h, double cx, double cy, double angleDegrees) {
    const double a = toRadians(angleDegrees);
    const double c = std::cos(a), s = std::sin(a);
    const double hw = w / 2, hh = h / 2;
    FixtureDef f;
    f.shape = ShapeKind::Polygon;
    // Each corner is turned about the box's own centre, then shifted: for w = 60, h = 30 and 90
    // degrees, (-30, -15) lands at (cx + 15, cy - 30).
    for (const auto& [lx, ly] : {std::pair{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}}) {
        f.points.push_back({cx + c * lx - s * ly, cy + s * lx + c * ly});
    }
    return f;
}

FixtureDef FixtureDef::polygon(std::vector<display::Vec2> points) {
    FixtureDef f;
    f.shape = ShapeKind::Polygon;
    f.points = std::move(points);
    return f;
}

}  // namespace engine::physics
