#pragma once
// The geometry layer of the SDL renderer: colour conversion, outlines of rounded boxes and circles
// in local units, and GeometryBatch, which transforms local points to device pixels and hands
// triangles (or, for upright rectangles, SDL's faster rect paths: opaque fills unblended, scaled
// pictures through ScaledCopies) to an SDL_Renderer.
//
// Single-threaded; the SDL_Renderer must outlive the batch.
#include <SDL.h>

#include <vector>

#include "engine/backend/sdl/ScaledCopies.hpp"
#include "engine/display/DisplayTree.hpp"

namespace engine::backend {

// A colour (components in [0, 1], clamped) with `alpha` multiplied in, as 8-bit SDL colour.
[[nodiscard]] SDL_Color toSdl(const display::Color& c, double alpha);
// Component-wise product (a tint applied to a colour).
[[nodiscard]] display::Color times(const display::Color& a, const display::Color& b);
// Device pixels per local unit of a transform (the square root of its area scale).
[[nodiscard]] double pixelScale(const display::Affine& t);
// Points per quarter circle for a radius of `radiusLocal` local units (2 to 24).
[[nodiscard]] int quarterSegments(double radiusLocal, const display::Affine& t);
// The outline of `box` grown by `grow` (negative shrinks) with corners of radius `radius + grow`,
// clockwise from the top-left corner; 4 × (segments + 1) points whatever the radius, so that two
// outlines of one shape pair up point for point.
void roundedOutline(std::vector<display::Vec2>& out, const display::Bounds& box, double radius, double grow,
                    int segments);
// `points` points on a circle, clockwise from the right.
void circleOutline(std::vector<display::Vec2>& out, display::Vec2 centre, double radius, int points);

class GeometryBatch {
public:
    // `copies` (optional, not owned) draws the upright scaled pictures.
    explicit GeometryBatch(SDL_Renderer*& renderer, ScaledCopies* copies = nullptr)
        : m_renderer(renderer), m_copies(copies) {}

    // Adds one vertex: `local` through `t`, colour `c`, texture coordinates u, v.
    void vertex(display::Vec2 local, const display::Affine& t, SDL_Color c, float u = 0, float v = 0);
    // Indices of the vertices added since the last submit (0 is the first of them).
    std::vector<int> indices;
    // The two triangles of the quad whose four corners (in order round it) start at vertex `first`.
    void quadIndices(int first) { indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3}); }
    // Draws what was added (with `texture`, or untextured) and starts a new batch.
    void submit(SDL_Texture* texture = nullptr);
    // A convex polygon as a fan around `centre`.
    void fillConvex(const std::vector<display::Vec2>& outline, display::Vec2 centre, const display::Affine& t,
                    SDL_Color c);
    // The band between two closed outlines of equal point count.
    void fillRing(const std::vector<display::Vec2>& outer, const std::vector<display::Vec2>& inner,
                  const display::Affine& t, SDL_Color c);
    // A rectangle, textured with the part (u0, v0)–(u1, v1) of `texture` when one is given.
    void quad(const display::Bounds& b, const display::Affine& t, SDL_Color c, SDL_Texture* texture, float u0 = 0,
              float v0 = 0, float u1 = 1, float v1 = 1);

private:
    SDL_Renderer*& m_renderer;  // the renderer's slot: it is made after the batch
    ScaledCopies* m_copies;
    std::vector<SDL_Vertex> m_verts;
};

}  // namespace engine::backend
