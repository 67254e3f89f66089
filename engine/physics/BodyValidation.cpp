/*
 * Turns a body definition into the corner lists its polygons will have in Box2D, or into a
 * sentence naming the first fixture that cannot be built. validate takes the fixtures in order and
 * hands each polygon to polygonHull, which converts the corners to metres, welds near duplicates,
 * wraps a hull round the rest and measures it. Each step relies on the one before: wrapping needs
 * distinct points, and the area sum needs corners in hull order.
 */
#include "engine/physics/BodyValidation.hpp"

#include <cmath>

#include "engine/physics/Box2dBridge.hpp"

namespace engine::physics::detail {
namespace {

// The corners of a polygon fixture as Box2D will keep them, or the reason it cannot. Mirrors the
// welding and gift wrapping of b2PolygonShape::Set, in the same float arithmetic, so that every
// polygon accepted here is one Box2D can hull (it aborts on the others).
bool polygonHull(const std::vector<display::Vec2>& points, std::vector<b2Vec2>& hull, std::string& why) {
    // The limit applies to the corners as given, before welding, so nine corners are refused even
    // when two of them coincide.
    if (points.size() < 3 || points.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) {
        why = "has " + std::to_string(points.size()) + " corners (3 to " +
              std::to_string(b2_maxPolygonVertices) + " allowed)";
        return false;
    }
    std::vector<b2Vec2> ps;
    // Squared, to compare with squared distances. With Box2D's stock slop of 0.005 m, corners
    // closer than 0.0025 m (0.075 content units) become one.
    const float weld = (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop);
    for (const auto& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            why = "has a corner that is not finite";
            return false;
        }
        const b2Vec2 v = toB2(p.x, p.y);
        bool unique = true;
        for (const b2Vec2& q : ps) {
            if (b2DistanceSquared(v, q) < weld) {
                unique = false;
                break;
            }
        }
        // The first corner of a cluster is the one kept; later ones near it are dropped.
        if (unique) ps.push_back(v);
    }
    if (ps.size() < 3) {
        why = "has fewer than three distinct corners (" + std::to_string(ps.size()) + ")";
        return false;
    }
    // Gift wrapping from the rightmost (then lowest) point, as Box2D does.
    const int n = static_cast<int>(ps.size());
    // An extreme point is sure to be a hull corner, so the walk below can end when it comes back
    // to it.
    int i0 = 0;
    float x0 = ps[0].x;
    for (int i = 1; i < n; ++i) {
        const float x = ps[i].x;
        if (x > x0 || (x == x0 && ps[i].y < ps[i0].y)) {
            i0 = i;
            x0 = x;
        }
    }
    std::vector<int> idx;
    int ih = i0;
    for (;;) {
        if (static_cast<int>(idx.size()) > n) break;  // cannot happen; guards the loop
        idx.push_back(ih);
        int ie = 0;
        for (int j = 1; j < n; ++j) {
            if (ie == ih) {
                ie = j;
                continue;
            }
            const b2Vec2 r = ps[ie] - ps[ih];
            const b2Vec2 v = ps[j] - ps[ih];
            const float c = b2Cross(r, v);
            // A negative cross product puts j clockwise of the candidate edge, so j takes over.
            // The edge left at the end has no point on that side, which makes the hull run
            // counter-clockwise.
            if (c < 0.0f) ie = j;
            // Of points in one direction the farthest wins, so a point in the middle of a straight
            // edge is left out of the hull.
            if (c == 0.0f && v.LengthSquared() > r.LengthSquared()) ie = j;
        }
        ih = ie;
        if (ie == i0) break;
    }
    // Points on one line give a walk to the far end and back: (0,0), (1,0), (2,0) yields two
    // indices.
    if (idx.size() < 3 || static_cast<int>(idx.size()) > n) {
        why = "has its corners on one line (no area)";
        return false;
    }
    hull.clear();
    for (int i : idx) hull.push_back(ps[i]);
    // Box2D asserts every edge has a length and the polygon an area (b2ComputeCentroid).
    float area = 0;
    const b2Vec2 s = hull[0];
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const b2Vec2 e = hull[(i + 1) % hull.size()] - hull[i];
        if (e.LengthSquared() <= b2_epsilon * b2_epsilon) {
            why = "has an edge of no length";
            return false;
        }
        const b2Vec2 e1 = hull[i] - s;
        const b2Vec2 e2 = (i + 1 < hull.size() ? hull[i + 1] : s) - s;
        // Sums a fan of triangles from hull[0]; the first and last terms are zero. A unit square
        // gives 0.5 + 0.5 = 1.
        area += 0.5f * b2Cross(e1, e2);
    }
    // Written as a negated comparison so that a NaN area is refused too.
    if (!(area > 4.0f * b2_epsilon)) {
        why = "has no area";
        return false;
    }
    return true;
}

}  // namespace

bool validate(const BodyDef& def, std::vector<std::vector<b2Vec2>>& hulls, std::string& why) {
    if (def.fixtures.empty()) {
        why = "the body has no fixtures";
        return false;
    }
    // One entry per fixture keeps the indices aligned; a circle's entry stays empty.
    hulls.assign(def.fixtures.size(), {});
    for (std::size_t i = 0; i < def.fixtures.size(); ++i) {
        const FixtureDef& f = def.fixtures[i];
        const std::string name = "fixture " + std::to_string(i);
        // Zero is accepted for all three; only negative, infinite or NaN values are refused.
        if (!std::isfinite(f.density) || f.density < 0 || !std::isfinite(f.friction) || f.friction < 0 ||
            !std::isfinite(f.bounce) || f.bounce < 0) {
            why = name + " has a negative or non-finite density (" + std::to_string(f.density) +
                  "), friction (" + std::to_string(f.friction) + ") or bounce (" + std::to_string(f.bounce) + ")";
            return false;
        }
        if (f.shape == ShapeKind::Circle) {
            if (!std::isfinite(f.radius) || !(f.radius > 0) || !std::isfinite(f.centre.x) ||
                !std::isfinite(f.centre.y)) {
                why = name + " is a circle of radius " + std::to_string(f.radius) + " (must be positive)";
                return false;
            }
        } else {
            std::string reason;
            if (!polygonHull(f.points, hulls[i], reason)) {
                why = name + " is a degenerate polygon: it " + reason;
                return false;
            }
        }
    }
    return true;
}

}  // namespace engine::physics::detail
