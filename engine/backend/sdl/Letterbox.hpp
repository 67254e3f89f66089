#pragma once
// The letterbox of a window's drawing: where the portrait content lands in a target of any size
// (one uniform scale, centred), the margins around it, and how they are painted.
#include <vector>

struct SDL_Renderer;

namespace engine::backend {

class GeometryBatch;

// The margins around the content (the letterbox): a slate blue with diagonal stripes, apart from
// black (where the content has nothing) and from the pale backgrounds games draw.
struct Rgb8 {
    unsigned char r, g, b;
};
inline constexpr Rgb8 LETTERBOX{44, 46, 64};
inline constexpr Rgb8 LETTERBOX_STRIPE{60, 64, 88};
// A margin thinner than this (pixels) is drawn in the plain LETTERBOX colour, without stripes.
inline constexpr int LETTERBOX_MIN_STRIPED_PX = 4;

// Where content lands in a target of the given pixel size: a uniform scale and the viewport
// (in whole pixels) that content space [0, contentW] × [0, contentH] maps onto, centred.
struct Letterbox {
    double scale = 1;
    int offsetX = 0, offsetY = 0;
    int width = 0, height = 0;  // the viewport in pixels
    friend bool operator==(const Letterbox&, const Letterbox&) = default;
};
// scale = min(targetW / contentW, targetH / contentH); the viewport is the content size at that
// scale rounded to whole pixels, and the margins split evenly (an odd pixel goes to the right or
// bottom). A non-positive size gives scale 0 and an empty viewport.
[[nodiscard]] Letterbox letterboxFor(int targetW, int targetH, double contentW, double contentH);

// A rectangle of target pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};
// The margins of a target of the given size around the letterbox's viewport: the bands above and
// below it across the whole width, then those left and right of it at its height. Empty ones are
// left out (none when the viewport fills the target); a target without a viewport is one margin.
[[nodiscard]] std::vector<PixelRect> letterboxMargins(int targetW, int targetH, const Letterbox& box);

// Paints a target of w × h pixels for a frame: the content area (`box`'s viewport) black, where
// the content has nothing, and the margins LETTERBOX with diagonal LETTERBOX_STRIPE bands in one
// pattern over the whole target, so the content's edge shows against anything the content holds.
// A margin thinner than LETTERBOX_MIN_STRIPED_PX gets the plain colour: its stripes could not be
// seen. Leaves the renderer's clip rectangle unset.
void drawLetterbox(SDL_Renderer* renderer, GeometryBatch& geo, int w, int h, const Letterbox& box);

}  // namespace engine::backend
