#include "engine/backend/sdl/Geometry.hpp"

#include <algorithm>
#include <cmath>

namespace engine::backend {

using display::Affine;
using display::Bounds;
using display::Color;
using display::Vec2;

namespace {
Uint8 channel(double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

}  // namespace

SDL_Color toSdl(const Color& c, double alpha) {
    return SDL_Color{channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha)};
}

Color times(const Color& a, const Color& b) { return Color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Device pixels per local unit of a transform (the square root of its area scale).
double pixelScale(const Affine& t) { return std::sqrt(std::abs(t.a * t.d - t.b * t.c)); }

// Points per quarter circle for a radius of `radiusLocal` local units.
int quarterSegments(double radiusLocal, const Affine& t) {
    const double px = radiusLocal * pixelScale(t);
    return std::clamp(static_cast<int>(std::ceil(px / 4.0)), 2, 24);
}

// The outline of `box` grown by `grow` (negative shrinks) with corners of radius `radius + grow`,
// clockwise from the top-left corner; 4 × (segments + 1) points whatever the radius, so that two
// outlines of one shape pair up point for point.
void roundedOutline(std::vector<Vec2>& out, const Bounds& box, double radius, double grow, int segments) {
    out.clear();
    const double x0 = box.xMin - grow, y0 = box.yMin - grow, x1 = box.xMax + grow, y1 = box.yMax + grow;
    const double r = std::clamp(radius + grow, 0.0, std::max(0.0, std::min(x1 - x0, y1 - y0) / 2));
    const Vec2 centres[4] = {{x0 + r, y0 + r}, {x1 - r, y0 + r}, {x1 - r, y1 - r}, {x0 + r, y1 - r}};
    for (int corner = 0; corner < 4; ++corner) {
        const double start = M_PI * (1.0 + 0.5 * corner);  // 180°, 270°, 0°, 90°
        for (int i = 0; i <= segments; ++i) {
            const double a = start + (segments > 0 ? 0.5 * M_PI * i / segments : 0.0);
            out.push_back({centres[corner].x + r * std::cos(a), centres[corner].y + r * std::sin(a)});
        }
    }
}

void circleOutline(std::vector<Vec2>& out, Vec2 centre, double radius, int points) {
    out.clear();
    for (int i = 0; i < points; ++i) {
        const double a = 2 * M_PI * i / points;
        out.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
}

void GeometryBatch::vertex(Vec2 local, const Affine& t, SDL_Color c, float u, float v) {
    const Vec2 p = t.apply(local);
    m_verts.push_back(SDL_Vertex{SDL_FPoint{static_cast<float>(p.x), static_cast<float>(p.y)}, c, SDL_FPoint{u, v}});
}

void GeometryBatch::submit(SDL_Texture* texture) {
    if (texture) {
        // The tint is in the vertex colours; a modulation or blend mode left by a rect copy must
        // not change it.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    if (!m_verts.empty() && !indices.empty())
        SDL_RenderGeometry(m_renderer, texture, m_verts.data(), static_cast<int>(m_verts.size()), indices.data(),
                           static_cast<int>(indices.size()));
    m_verts.clear();
    indices.clear();
}

// A convex polygon as a fan around `centre`.
void GeometryBatch::fillConvex(const std::vector<Vec2>& outline, Vec2 centre, const Affine& t, SDL_Color c) {
    if (c.a == 0 || outline.size() < 3) return;
    vertex(centre, t, c);
    const int n = static_cast<int>(outline.size());
    for (const Vec2& p : outline) vertex(p, t, c);
    for (int i = 0; i < n; ++i) {
        indices.push_back(0);
        indices.push_back(1 + i);
        indices.push_back(1 + (i + 1) % n);
    }
    submit();
}

// The band between two closed outlines of equal point count.
void GeometryBatch::fillRing(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, const Affine& t, SDL_Color c) {
    if (c.a == 0 || outer.size() != inner.size() || outer.size() < 3) return;
    const int n = static_cast<int>(outer.size());
    for (int i = 0; i < n; ++i) {
        vertex(outer[i], t, c);
        vertex(inner[i], t, c);
    }
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        indices.insert(indices.end(), {2 * i, 2 * j, 2 * i + 1, 2 * i + 1, 2 * j, 2 * j + 1});
    }
    submit();
}

void GeometryBatch::quad(const Bounds& b, const Affine& t, SDL_Color c, SDL_Texture* texture, float u0, float v0,
                         float u1, float v1) {
    if (c.a == 0) return;
    if (t.b == 0 && t.c == 0 && t.a > 0 && t.d > 0) {
        // Unrotated and unmirrored: SDL's rect paths are much faster than triangles in software.
        const Vec2 p0 = t.apply({b.xMin, b.yMin}), p1 = t.apply({b.xMax, b.yMax});
        const SDL_FRect dst{static_cast<float>(p0.x), static_cast<float>(p0.y), static_cast<float>(p1.x - p0.x),
                            static_cast<float>(p1.y - p0.y)};
        if (!texture) {
            SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
            // Blending an opaque colour gives the colour itself: the plain fill is much faster.
            if (c.a == 255) SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
            SDL_RenderFillRectF(m_renderer, &dst);
            if (c.a == 255) SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
            return;
        }
        int tw = 0, th = 0;
        Uint32 format = 0;
        SDL_QueryTexture(texture, &format, nullptr, &tw, &th);
        // A picture without an alpha channel, drawn opaque, covers what lies under it: blending
        // it gives its own pixels, and SDL's plain copy makes them many times faster.
        const bool opaque = c.a == 255 && !SDL_ISPIXELFORMAT_ALPHA(format);
        SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const int sx = static_cast<int>(std::lround(u0 * tw)), sy = static_cast<int>(std::lround(v0 * th));
        const SDL_Rect src{sx, sy, static_cast<int>(std::lround(u1 * tw)) - sx,
                           static_cast<int>(std::lround(v1 * th)) - sy};
        if (m_copies && m_copies->draw(texture, src, dst, c)) return;
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_RenderCopyF(m_renderer, texture, &src, &dst);
        return;
    }
    vertex({b.xMin, b.yMin}, t, c, u0, v0);
    vertex({b.xMax, b.yMin}, t, c, u1, v0);
    vertex({b.xMax, b.yMax}, t, c, u1, v1);
    vertex({b.xMin, b.yMax}, t, c, u0, v1);
    quadIndices(0);
    submit(texture);
}

}  // namespace engine::backend
