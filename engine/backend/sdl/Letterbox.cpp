/*
 * Fits content into a target of any size and paints what is left around it. letterboxFor computes
 * the viewport, letterboxMargins cuts the rest into at most four rectangles, and drawLetterbox
 * fills those and has drawStripes add bands through the shared geometry batch.
 */
#include "engine/backend/sdl/Letterbox.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/Geometry.hpp"

namespace engine::backend {

using display::Affine;

Letterbox letterboxFor(int targetW, int targetH, double contentW, double contentH) {
    Letterbox lb;
    // Written as !(x > 0) so that a NaN content size is caught too.
    if (targetW <= 0 || targetH <= 0 || !(contentW > 0) || !(contentH > 0)) {
        lb.scale = 0;
        return lb;
    }
    lb.scale = std::min(targetW / contentW, targetH / contentH);
    lb.width = std::min(targetW, static_cast<int>(std::lround(contentW * lb.scale)));
    lb.height = std::min(targetH, static_cast<int>(std::lround(contentH * lb.scale)));
    // A 320 x 480 content in 1000 x 1000 pixels gets scale 2.0833 and a 667 x 1000 viewport; the
    // 333 spare columns split into 166 left and 167 right.
    lb.offsetX = (targetW - lb.width) / 2;
    lb.offsetY = (targetH - lb.height) / 2;
    return lb;
}

std::vector<PixelRect> letterboxMargins(int targetW, int targetH, const Letterbox& box) {
    std::vector<PixelRect> out;
    if (targetW <= 0 || targetH <= 0) return out;
    if (box.width <= 0 || box.height <= 0) {
        out.push_back({0, 0, targetW, targetH});
        return out;
    }
    const int right = box.offsetX + box.width, bottom = box.offsetY + box.height;
    // The corners belong to the top and bottom bands alone, so no two margins overlap.
    const PixelRect candidates[] = {
        {0, 0, targetW, box.offsetY},
        {0, bottom, targetW, targetH - bottom},
        {0, box.offsetY, box.offsetX, box.height},
        {right, box.offsetY, targetW - right, box.height},
    };
    for (const PixelRect& r : candidates)
        if (r.w > 0 && r.h > 0) out.push_back(r);
    return out;
}

namespace {

constexpr int LETTERBOX_STRIPE_PX = 6;

// The diagonal bands crossing `r`, in one pattern over the whole target (a band starts every
// 2 × LETTERBOX_STRIPE_PX along the top edge, y = 0), clipped to `r`.
void drawStripes(SDL_Renderer* renderer, GeometryBatch& geo, const SDL_Rect& r) {
    const SDL_Color stripe{LETTERBOX_STRIPE.r, LETTERBOX_STRIPE.g, LETTERBOX_STRIPE.b, 255};
    const Affine identity{1, 0, 0, 1, 0, 0};
    const int period = 2 * LETTERBOX_STRIPE_PX;
    const double top = r.y, bottom = r.y + r.h;
    // A band starting at x on y = 0 covers [x + y, x + y + LETTERBOX_STRIPE_PX) on row y.
    int first = r.x - r.y - r.h - LETTERBOX_STRIPE_PX;
    // Rounds down to a multiple of period; the double modulo is needed because % of a negative int
    // is not positive. For r = {0, 0, 100, 20}, -26 becomes -36.
    first -= ((first % period) + period) % period;
    SDL_RenderSetClipRect(renderer, &r);
    int base = 0;
    // Bands lean right going down, so one whose top corner is past the right edge cannot come back
    // into r.
    for (int x = first; x + r.y < r.x + r.w; x += period) {
        geo.vertex({x + top, top}, identity, stripe);
        geo.vertex({x + top + LETTERBOX_STRIPE_PX, top}, identity, stripe);
        geo.vertex({x + bottom + LETTERBOX_STRIPE_PX, bottom}, identity, stripe);
        geo.vertex({x + bottom, bottom}, identity, stripe);
        geo.quadIndices(base);
        base += 4;
    }
    // Submitted before the clip is lifted, since the slanted ends reach outside r.
    geo.submit();
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace

void drawLetterbox(SDL_Renderer* renderer, GeometryBatch& geo, int w, int h, const Letterbox& box) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const PixelRect& m : letterboxMargins(w, h, box)) {
        const SDL_Rect margin{m.x, m.y, m.w, m.h};
        SDL_SetRenderDrawColor(renderer, LETTERBOX.r, LETTERBOX.g, LETTERBOX.b, 255);
        SDL_RenderFillRect(renderer, &margin);
        if (std::min(margin.w, margin.h) >= LETTERBOX_MIN_STRIPED_PX) drawStripes(renderer, geo, margin);
    }
}

}  // namespace engine::backend
