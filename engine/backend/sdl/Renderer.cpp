/*
 * Draws a runtime's display tree through an SDL renderer, into a window or an offscreen surface. A
 * frame fits the content into the target, draws the bars, then walks the tree from the root,
 * passing transform and opacity down and narrowing the clip for children. Image textures are kept
 * per name until their file changes; text layouts and line textures are kept while they are in use
 * and dropped at the end of a frame. The draw functions share one geometry batch and two outline
 * buffers, so they must run one after another on a single thread.
 */
#include "engine/backend/sdl/Renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/Fonts.hpp"
#include "engine/backend/sdl/Geometry.hpp"
#include "engine/backend/sdl/ImageFiles.hpp"
#include "engine/backend/sdl/ImageLookup.hpp"
#include "engine/backend/sdl/PlaceholderStyles.hpp"
#include "engine/core/Assert.hpp"
#include "engine/core/Log.hpp"

namespace engine::backend {

using display::Affine;
using display::BaseDir;
using display::Bounds;
using display::Color;
using display::Kind;
using display::Node;
using display::Vec2;

namespace {

// Text textures and layouts unused for this many frames are dropped (checked every 64 frames).
constexpr long long TEXT_KEEP_FRAMES = 120;
// Placeholders: the grid's spacing in the picture's own units, the on-screen size from which a
// box gets one, and the label's pixel heights on screen.
constexpr double GRID_STEP = 40;
// Compared with the box's shorter side, so a long thin strip gets no grid.
constexpr double GRID_MIN_PX = 120;
constexpr int MIN_LABEL_PX = 10;
constexpr int MAX_LABEL_PX = 16;
constexpr double OUTSIDE_LABEL_GAP_PX = 80;  // between labels drawn below their boxes, on one row

}  // namespace

// Owns the renderer, the offscreen surface and the textures, but not the window. Textures belong
// to this renderer and cannot be used with another.
struct Renderer::Impl {
    Runtime& rt;
    SDL_Window* window = nullptr;    // not owned
    SDL_Surface* target = nullptr;   // offscreen frame, owned
    SDL_Renderer* renderer = nullptr;
    FontCache fonts;
    Letterbox box;
    // Counts drawn frames, including those savePng() draws for a window; the text caches measure
    // age with it.
    long long frame = 0;
    // The clip now set on the renderer, in device pixels. drawNode() saves and restores it around
    // a clipped subtree, so the two must change together.
    std::optional<SDL_Rect> clip;

    struct ImageEntry {
        SDL_Texture* texture = nullptr;  // null: missing, refused or unreadable (a placeholder is drawn)
        int width = 0, height = 0;       // in content units (the file's pixels over its density)
        ImageLookup::Entry file;         // the file the texture was made from
    };
    std::unordered_map<std::string, ImageEntry> images;  // by base dir and name
    ImageLookup lookup;  // each name's file, remembered until the image files change

    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        long long usedAt = 0;
    };
    std::unordered_map<std::string, TextEntry> lineTextures;  // by font file, pixel size and line

    struct LayoutEntry {
        TextLayout layout;
        long long usedAt = 0;
    };
    // The key is the font name, size, wrap width and text of the node, without the window scale:
    // resizing the window keeps the line breaks.
    std::unordered_map<std::string, LayoutEntry> layouts;

    std::set<std::string> reported;  // image names whose load failure was logged
    PlaceholderStyles styles;        // from the resource directory's placeholders.json
    std::vector<Bounds> outsideLabels;  // device boxes of this frame's labels drawn below their boxes

    GeometryBatch geo{renderer};
    // Scratch outlines, kept as members so that their storage is reused. Their contents last only
    // until the next shape is drawn.
    std::vector<Vec2> outlineA, outlineB;

    explicit Impl(Runtime& runtime)
        : rt(runtime),
          lookup(runtime.resourceDir(), runtime.artDir(), runtime.documentsDir()),
          styles(PlaceholderStyles::load(runtime.resourceDir() / "placeholders.json")) {}

    // The order matters: SDL frees a renderer's remaining textures with it, so they must be
    // destroyed before it, and the software renderer draws into the surface, so that goes last.
    ~Impl() {
        for (auto& [k, e] : images)
            if (e.texture) SDL_DestroyTexture(e.texture);
        for (auto& [k, e] : lineTextures)
            if (e.texture) SDL_DestroyTexture(e.texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (target) SDL_FreeSurface(target);
    }

    // ---- shapes --------------------------------------------------------------------------

    // Fill and centred stroke of a rect (radius 0), rounded rect or (radius ≥ half the box) circle.
    void drawBoxShape(const Node& n, const Bounds& b, double radius, const Affine& t, double alpha) {
        // The segment count is chosen for the stroke's outer edge, the largest arc, and used for
        // the fill and both stroke outlines, so the ring's two outlines correspond point for
        // point.
        const int segs = radius > 0 ? quarterSegments(radius + n.strokeWidth / 2, t) : 0;
        if (radius > 0) {
            roundedOutline(outlineA, b, radius, 0, segs);
            geo.fillConvex(outlineA, {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2}, t, toSdl(n.fill, alpha));
        } else {
            geo.quad(b, t, toSdl(n.fill, alpha), nullptr);
        }
        if (n.strokeWidth > 0) {
            const double half = n.strokeWidth / 2;
            // The inner edge may not pass the middle of the box, or the outline would turn inside
            // out. A 10 x 4 box with a stroke of 6 goes 3 outward but only 2 inward.
            const double inward = std::min({half, b.width() / 2, b.height() / 2});
            roundedOutline(outlineA, b, radius, half, segs);
            roundedOutline(outlineB, b, radius, -inward, segs);
            geo.fillRing(outlineA, outlineB, t, toSdl(n.stroke, alpha));
        }
    }

    void drawCircle(const Node& n, const Bounds& b, const Affine& t, double alpha) {
        const Vec2 centre{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
        const double r = std::max(0.0, n.radius);
        // One count serves the fill and both ring edges, taken from the outer radius so that the
        // widest edge is the smooth one.
        const int points = 4 * quarterSegments(r + n.strokeWidth / 2, t);
        circleOutline(outlineA, centre, r, points);
        geo.fillConvex(outlineA, centre, t, toSdl(n.fill, alpha));
        if (n.strokeWidth > 0) {
            const double half = n.strokeWidth / 2;
            circleOutline(outlineA, centre, r + half, points);
            // A stroke wider than the circle closes the hole: radius 5 with stroke 16 gives an
            // outer radius of 13 and an inner one of 0.
            circleOutline(outlineB, centre, std::max(0.0, r - half), points);
            geo.fillRing(outlineA, outlineB, t, toSdl(n.stroke, alpha));
        }
    }

    // Each segment of non-zero length becomes its own quad, and all the quads go out in one
    // submit. Fewer than two points or no stroke width draws nothing.
    void drawLine(const Node& n, const Affine& t, double alpha) {
        if (n.points.size() < 2 || n.strokeWidth <= 0) return;
        const SDL_Color c = toSdl(n.stroke, alpha);
        if (c.a == 0) return;
        const double scale = pixelScale(t);
        double half = n.strokeWidth / 2;
        if (scale > 0 && half * 2 * scale < 1) half = 0.5 / scale;  // never thinner than a pixel
        // Index of the next quad's first vertex. It advances only when a quad is added, because
        // skipped segments would put it out of step with i.
        int base = 0;
        for (std::size_t i = 0; i + 1 < n.points.size(); ++i) {
            const Vec2 p = n.points[i], q = n.points[i + 1];
            const double dx = q.x - p.x, dy = q.y - p.y, len = std::hypot(dx, dy);
            // Two equal points have no direction, and the division below would be by zero.
            if (len <= 0) continue;
            // The segment's normal, scaled to half the width. From (0, 0) to (10, 0) with half = 2
            // it is (0, 2), so the quad spans y from -2 to 2.
            const double nx = -dy / len * half, ny = dx / len * half;
            geo.vertex({p.x + nx, p.y + ny}, t, c);
            geo.vertex({q.x + nx, q.y + ny}, t, c);
            geo.vertex({q.x - nx, q.y - ny}, t, c);
            geo.vertex({p.x - nx, p.y - ny}, t, c);
            geo.quadIndices(base);
            base += 4;
        }
        geo.submit();
        // Round joints fill the wedges between thick segments.
        if (half * scale >= 1.5) {
            const int points = 4 * quarterSegments(half, t);
            // Only inner points get a joint, so the line's two ends stay flat. Lines under 3
            // pixels wide get none, as the wedges would hardly show.
            for (std::size_t i = 1; i + 1 < n.points.size(); ++i) {
                circleOutline(outlineA, n.points[i], half, points);
                geo.fillConvex(outlineA, n.points[i], t, c);
            }
        }
    }

    // ---- images --------------------------------------------------------------------------

    // The texture of an image name: made when the name is first drawn, and made again when its
    // look-up (made afresh once the image files have changed) finds another file.
    const ImageEntry* image(const std::string& name, BaseDir dir) {
        const ImageLookup::Entry& file = lookup.find(name, dir, rt.display().imageFilesGeneration());
        // The prefix keeps a picture in the documents directory apart from one of the same name in
        // the resources.
        const std::string key = (dir == BaseDir::Documents ? "d:" : "r:") + name;
        auto it = images.find(key);
        if (it != images.end()) {
            // This also returns an entry without a texture, so a file that failed to load is not
            // decoded again on each frame, only once the look-up finds a different file.
            if (it->second.file.sameFileAs(file)) return &it->second;
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            images.erase(it);
        }
        ImageEntry fresh;
        fresh.file = file;
        if (file.usable) {
            SDL_Surface* s = IMG_Load(file.path->c_str());
            if (s) {
                fresh.texture = SDL_CreateTextureFromSurface(renderer, s);
                // Integer division: 401 pixels at density 2 make 200 units. The minimum of 1 keeps
                // a one-pixel picture from ending up with no size.
                fresh.width = std::max(1, s->w / file.density);
                fresh.height = std::max(1, s->h / file.density);
                SDL_FreeSurface(s);
            }
            if (fresh.texture) {
                SDL_SetTextureBlendMode(fresh.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(fresh.texture, SDL_ScaleModeLinear);
            } else if (reported.insert(key).second) {
                log::print("cannot load image " + file.path->string() + ": " + IMG_GetError() + "; drawing a placeholder");
            }
        }
        // The entry is stored even when loading failed. The pointer survives later insertions,
        // since unordered_map does not move its elements, but not the erase above when the file
        // changes.
        return &images.emplace(key, std::move(fresh)).first->second;
    }

    void drawImage(const Node& n, const Bounds& b, const Affine& t, double alpha) {
        if (b.width() == 0 || b.height() == 0) return;
        const ImageEntry* e = image(n.imageName, n.baseDir);
        if (!e->texture) {
            drawPlaceholder(n, b, t, alpha);
            return;
        }
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        if (n.kind == Kind::Sprite) {
            const auto& s = n.sequence;
            // A sheet size of 0 falls back to the texture's size in content units, so the frame
            // size is then measured in those units too.
            const double sheetW = s.sheetWidth > 0 ? s.sheetWidth : e->width;
            const double sheetH = s.sheetHeight > 0 ? s.sheetHeight : e->height;
            if (s.frameWidth > 0 && s.frameHeight > 0 && sheetW > 0 && sheetH > 0) {
                const int columns = std::max(1, static_cast<int>(sheetW) / s.frameWidth);
                // Both start and frame count from 1. On a 256 x 128 sheet of 64 x 64 frames, start
                // 3 and frame 3 give index 4, which is column 0 of row 1: u from 0 to 0.25, v from
                // 0.5 to 1.
                const int index = std::max(0, s.start - 1 + n.frame - 1);
                const int col = index % columns, row = index / columns;
                u0 = static_cast<float>(col * s.frameWidth / sheetW);
                v0 = static_cast<float>(row * s.frameHeight / sheetH);
                u1 = static_cast<float>((col + 1) * s.frameWidth / sheetW);
                v1 = static_cast<float>((row + 1) * s.frameHeight / sheetH);
            }
        }
        geo.quad(b, t, toSdl(n.fill, alpha), e->texture, u0, v0, u1, v1);
    }

    // PLACEHOLDER art for images that are not there yet, made to be read by a person: a rounded
    // box coloured by what the picture is (PlaceholderStyles), a darker border, a faint grid on
    // large boxes (so scrolling and parallax show), a notch on the top edge a quarter of the way
    // in from the left (so rotation and mirroring show), and the name's stem as an upright label
    // at least MIN_LABEL_PX high, inside the box or, when the box is too small, just below it.
    void drawPlaceholder(const Node& n, const Bounds& b, const Affine& t, double alpha) {
        // The extents can be negative, so the size tests use their absolute values.
        const double w = std::abs(b.width()), h = std::abs(b.height());
        const double side = std::min(w, h);
        const PlaceholderLook look = styles.lookFor(n.imageName);
        const Color body = times(look.body, n.fill);
        // Full contrast darkens the border to 0.55 of the body, contrast 0.2 only to 0.91.
        const Color edge = scaled(body, 1 - 0.45 * look.contrast);
        const double radius = std::min(side * 0.15, 12.0);
        const int segs = quarterSegments(radius, t);
        roundedOutline(outlineA, b, radius, 0, segs);
        geo.fillConvex(outlineA, {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2}, t, toSdl(body, alpha));
        const double scale = pixelScale(t);
        // The floor of 0.5 keeps the grid at least 6% darker than the body, so scrolling still
        // shows on low-contrast backdrops. It is drawn before the border, which then covers the
        // line ends.
        if (side * scale >= GRID_MIN_PX) drawGrid(b, t, scaled(body, 1 - 0.12 * std::max(look.contrast, 0.5)), alpha);
        const double border = std::clamp(side * 0.04, 1.0, 3.0);
        // The border is 4% of the shorter side, held between 1 and 3 units: a side of 50 gives 2.
        // A box without room for two borders has no inner edge and gets no ring.
        if (side > 2 * border) {
            // outlineA still holds the box outline from the fill. Whatever is drawn in between
            // must leave it alone, as drawGrid() does, and segs must be the same for both.
            roundedOutline(outlineB, b, radius, -border, segs);
            geo.fillRing(outlineA, outlineB, t, toSdl(edge, alpha));
        }
        drawTopMark(b, t, edge, alpha);
        drawPlaceholderLabel(n, b, t, body, look.contrast, alpha);
    }

    static Color scaled(const Color& c, double f) {
        return Color{static_cast<float>(c.r * f), static_cast<float>(c.g * f), static_cast<float>(c.b * f), c.a};
    }

    // Lines every GRID_STEP local units, one device pixel wide, moving with the box.
    void drawGrid(const Bounds& b, const Affine& t, const Color& c, double alpha) {
        const double scale = pixelScale(t);
        // Written as a negation so that NaN is refused as well as zero, before the division.
        if (!(scale > 0)) return;
        // Half a device pixel in local units, so the lines keep their width on screen however the
        // box is scaled.
        const double half = 0.5 / scale;
        const SDL_Color colour = toSdl(c, alpha);
        int base = 0;
        auto line = [&](double x0, double y0, double x1, double y1) {
            geo.vertex({x0, y0}, t, colour);
            geo.vertex({x1, y0}, t, colour);
            geo.vertex({x1, y1}, t, colour);
            geo.vertex({x0, y1}, t, colour);
            geo.quadIndices(base);
            base += 4;
        };
        // A box 100 units wide gets vertical lines at 40 and 80 from its left edge. A line that
        // would fall on the far edge is left out.
        for (double x = b.xMin + GRID_STEP; x < b.xMax - half; x += GRID_STEP) line(x - half, b.yMin, x + half, b.yMax);
        for (double y = b.yMin + GRID_STEP; y < b.yMax - half; y += GRID_STEP) line(b.xMin, y - half, b.xMax, y + half);
        geo.submit();
    }

    // A triangle standing on the top edge, pointing into the box, a quarter of the width in.
    void drawTopMark(const Bounds& b, const Affine& t, const Color& c, double alpha) {
        const double w = b.width(), h = b.height();
        // A 40 x 20 box gets a mark 6 units wide and 4.8 deep; the cap of 16 is reached when both
        // sides are at least about 53. Marks under 3 pixels on screen are skipped.
        const double size = std::min({0.3 * w, 0.3 * h, 16.0});
        if (size * pixelScale(t) < 3) return;
        const double cx = b.xMin + 0.25 * w;
        const SDL_Color colour = toSdl(c, alpha);
        geo.vertex({cx - size / 2, b.yMin}, t, colour);
        geo.vertex({cx + size / 2, b.yMin}, t, colour);
        geo.vertex({cx, b.yMin + size * 0.8}, t, colour);
        // The indices count from the start of the batch, so no earlier vertices may be waiting in
        // it here.
        geo.indices.insert(geo.indices.end(), {0, 1, 2});
        geo.submit();
    }

    // Tries to fit the name inside the box, then falls back to a plate below it. Positions are
    // device pixels, which keeps the text upright on turned boxes.
    void drawPlaceholderLabel(const Node& n, const Bounds& b, const Affine& t, const Color& body, double contrast,
                              double alpha) {
        // The box on screen: its upright size and its device-space bounding box.
        const double scale = pixelScale(t);
        const double screenW = std::abs(b.width()) * scale, screenH = std::abs(b.height()) * scale;
        if (std::min(screenW, screenH) < 3) return;  // too small to see: no label
        const Bounds dev = display::transformBounds(t, b);
        // The room an upright label has: the box's own size, narrowed to its screen extent when
        // it is turned.
        const double roomW = std::min(screenW, dev.xMax - dev.xMin), roomH = std::min(screenH, dev.yMax - dev.yMin);
        // A sheet's frames are told apart by their number.
        const std::string stem =
            imageStem(n.imageName) + (n.kind == Kind::Sprite ? " #" + std::to_string(n.frame) : std::string());
        const Color dark = times(Color{0.12f, 0.12f, 0.12f, 1}, n.fill);
        // The ink moves from the body colour towards dark: all the way at contrast 1, only 35% of
        // it at contrast 0, so labels on backdrops stay faint.
        const double mix = 0.35 + 0.65 * contrast;
        const Color ink{static_cast<float>(body.r + (dark.r - body.r) * mix),
                        static_cast<float>(body.g + (dark.g - body.g) * mix),
                        static_cast<float>(body.b + (dark.b - body.b) * mix), body.a};
        // The identity transform, because the boxes drawn with it are already in device pixels.
        const Affine device{1, 0, 0, 1, 0, 0};
        // Inside: the largest size from MAX_LABEL_PX down to MIN_LABEL_PX that fits.
        const int wanted = std::clamp(static_cast<int>(std::lround(0.3 * std::min(roomW, roomH))), MIN_LABEL_PX,
                                      MAX_LABEL_PX);
        for (int px = wanted; px >= MIN_LABEL_PX; --px) {
            const TextEntry* line = lineTexture("", px, stem);
            // No texture means an empty stem, a missing font or a failed render, and a smaller
            // size is not tried.
            if (!line) return;
            if (line->width <= 0.9 * roomW && line->height <= 0.9 * roomH) {
                const double cx = (dev.xMin + dev.xMax) / 2, cy = (dev.yMin + dev.yMax) / 2;
                const Bounds at{cx - line->width / 2.0, cy - line->height / 2.0, cx + line->width / 2.0,
                                cy + line->height / 2.0};
                geo.quad(at, device, toSdl(ink, alpha), line->texture);
                return;
            }
        }
        // Outside: below the box on a plate of its colour, unless an earlier outside label of this
        // frame is already there (rows of small tiles get one label, not a smear of them).
        const TextEntry* line = lineTexture("", MIN_LABEL_PX, stem);
        if (!line) return;
        const double cx = (dev.xMin + dev.xMax) / 2;
        // The plate starts one pixel below the box and reaches two pixels past the text on either
        // side; the text quad below takes those two pixels off again.
        const Bounds at{cx - line->width / 2.0 - 2, dev.yMax + 1, cx + line->width / 2.0 + 2,
                        dev.yMax + 1 + line->height};
        // Plates clash when their rows overlap and the gap between them is under 80 pixels. One
        // from x 0 to 50 suppresses another starting at 100 on the same row, but not one starting
        // at 130.
        for (const Bounds& other : outsideLabels)
            if (at.xMin < other.xMax + OUTSIDE_LABEL_GAP_PX && other.xMin < at.xMax + OUTSIDE_LABEL_GAP_PX &&
                at.yMin < other.yMax && other.yMin < at.yMax)
                return;
        outsideLabels.push_back(at);
        geo.quad(at, device, toSdl(Color{body.r, body.g, body.b, 0.85f * body.a}, alpha), nullptr);
        geo.quad(Bounds{at.xMin + 2, at.yMin, at.xMax - 2, at.yMax}, device, toSdl(dark, alpha), line->texture);
    }

    // ---- texts ---------------------------------------------------------------------------

    const TextEntry* lineTexture(const std::string& fontName, int pixelSize, const std::string& text) {
        if (text.empty()) return nullptr;
        // Keyed by the font file rather than the name, so names that resolve to the same file
        // share textures. The text comes last, so the separators before it stay unambiguous.
        std::string key = fontFileFor(fontName).string();
        key += '\n';
        key += std::to_string(pixelSize);
        key += '\n';
        key += text;
        auto it = lineTextures.find(key);
        if (it == lineTextures.end()) {
            TextEntry e;
            if (TTF_Font* font = fonts.font(fontName, pixelSize)) {
                // Rendered in white, so that the quad's vertex colour can tint it and one texture
                // serves all colours.
                if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
                    e.texture = SDL_CreateTextureFromSurface(renderer, s);
                    e.width = s->w;
                    e.height = s->h;
                    SDL_FreeSurface(s);
                    if (e.texture) {
                        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
                        SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
                    }
                }
            }
            // A failure is cached too, with a null texture, and tried again only after the entry
            // has gone unused long enough to be evicted.
            it = lineTextures.emplace(std::move(key), e).first;
        }
        it->second.usedAt = frame;
        return it->second.texture ? &it->second : nullptr;
    }

    const TextLayout& layoutFor(const Node& n) {
        std::string key = n.font;
        key += '\n';
        key += std::to_string(n.fontSize);
        key += '\n';
        key += std::to_string(n.wrapWidth);
        key += '\n';
        key += n.text;
        auto it = layouts.find(key);
        if (it == layouts.end())
            it = layouts.emplace(std::move(key), LayoutEntry{layoutText(fonts, n.font, n.text, n.fontSize, n.wrapWidth), 0})
                     .first;
        // Refreshed on a hit as well as on a new entry; without this, a text on screen would be
        // dropped and laid out again.
        it->second.usedAt = frame;
        return it->second.layout;
    }

    void drawText(const Node& n, const Bounds& b, const Affine& t, double alpha) {
        if (n.text.empty() || !(n.fontSize > 0)) return;
        const SDL_Color c = toSdl(n.fill, alpha);
        if (c.a == 0) return;
        const TextLayout& layout = layoutFor(n);
        if (!layout.hasFont) return;
        // Glyphs are rasterised for the window's scale, while the layout stays in content units;
        // unitsPerPixel converts back. At font size 20 and 30 pixels it is 2/3, so a texture 90
        // pixels wide covers 60 units.
        const int px = layoutPixelSize(n.fontSize * box.scale);
        const double unitsPerPixel = n.fontSize / px;
        for (std::size_t i = 0; i < layout.lines.size(); ++i) {
            const TextLine& line = layout.lines[i];
            const TextEntry* tex = lineTexture(n.font, px, line.text);
            if (!tex) continue;
            double x = b.xMin;
            // Alignment uses the width from the layout, not the texture's, so rounding at a given
            // window scale does not shift the lines.
            if (n.align == Node::Align::Center) x = b.xMin + (b.width() - line.width) / 2;
            if (n.align == Node::Align::Right) x = b.xMax - line.width;
            const double y = b.yMin + static_cast<double>(i) * layout.lineSkip;
            geo.quad(Bounds{x, y, x + tex->width * unitsPerPixel, y + tex->height * unitsPerPixel}, t, c, tex->texture);
        }
    }

    // ---- the tree ------------------------------------------------------------------------

    void drawNode(const display::DisplayTree& tree, NodeId id, const Affine& parent, double parentAlpha) {
        const Node* n = tree.get(id);
        if (!n || !n->isVisible) return;
        const double alpha = parentAlpha * std::clamp(n->alpha, 0.0, 1.0);
        if (alpha <= 0) return;
        const Affine t = localTransform(*n).then(parent);
        const Bounds b = tree.localBox(*n);
        switch (n->kind) {
            case Kind::Group: break;
            case Kind::Image:
            case Kind::Sprite: drawImage(*n, b, t, alpha); break;
            case Kind::Rect: drawBoxShape(*n, b, 0, t, alpha); break;
            case Kind::RoundedRect:
                drawBoxShape(*n, b, std::clamp(n->cornerRadius, 0.0, std::min(b.width(), b.height()) / 2), t, alpha);
                break;
            case Kind::Circle: drawCircle(*n, b, t, alpha); break;
            case Kind::Line: drawLine(*n, t, alpha); break;
            case Kind::Text: drawText(*n, b, t, alpha); break;
        }
        if (n->children.empty()) return;

        // The clip affects only the children; the node's own shape has already been drawn.
        const std::optional<SDL_Rect> outerClip = clip;
        if (n->clip) {
            const Bounds c = display::transformBounds(t, *n->clip);
            const int l = static_cast<int>(std::lround(c.xMin)), tp = static_cast<int>(std::lround(c.yMin));
            // The edges are rounded and the size taken from them, so neighbouring clips meet
            // without a gap: 10.4 to 20.6 becomes 10 to 21, a width of 11. A turned clip becomes
            // its upright bounding box.
            SDL_Rect r{l, tp, static_cast<int>(std::lround(c.xMax)) - l, static_cast<int>(std::lround(c.yMax)) - tp};
            SDL_Rect inter{};
            if (outerClip) {
                // With nothing visible the children are skipped. This comes before the clip is
                // changed, so there is nothing to restore.
                if (!SDL_IntersectRect(&r, &*outerClip, &inter)) return;
            } else {
                if (r.w <= 0 || r.h <= 0) return;
                inter = r;
            }
            clip = inter;
            SDL_RenderSetClipRect(renderer, &inter);
        }
        for (NodeId child : n->children) drawNode(tree, child, t, alpha);
        if (n->clip) {
            clip = outerClip;
            SDL_RenderSetClipRect(renderer, outerClip ? &*outerClip : nullptr);
        }
    }

    // Gives the size in device pixels, or 0 x 0 when SDL cannot tell.
    void targetSize(int& w, int& h) const {
        if (target) {
            w = target->w;
            h = target->h;
        } else if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) {
            w = h = 0;
        }
    }

    void drawFrame() {
        ++frame;
        int w = 0, h = 0;
        targetSize(w, h);
        // Worked out afresh for each frame, so a resized window is picked up without an event. It
        // must be set before the tree is drawn, because drawText() takes its pixel size from it.
        box = letterboxFor(w, h, rt.screen().contentWidth, rt.screen().contentHeight);
        outsideLabels.clear();
        // The bars lie outside the content's viewport, so they are drawn before that clip is set.
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        drawLetterbox(renderer, geo, w, h, box);
        if (box.scale > 0 && box.width > 0 && box.height > 0) {
            const SDL_Rect viewport{box.offsetX, box.offsetY, box.width, box.height};
            clip = viewport;
            SDL_RenderSetClipRect(renderer, &viewport);
            // Maps content units to device pixels: with scale 2 and offsetX 80, content x 10 lands
            // on device x 100.
            const Affine device{box.scale, 0, 0, box.scale, static_cast<double>(box.offsetX),
                                static_cast<double>(box.offsetY)};
            display::DisplayTree& tree = rt.display();
            drawNode(tree, tree.root(), device, 1.0);
            SDL_RenderSetClipRect(renderer, nullptr);
            clip.reset();
        }
        // Runs after the tree is drawn, when no draw function still holds a pointer into the
        // caches.
        evictTexts();
    }

    void evictTexts() {
        if (frame % 64 != 0) return;
        for (auto it = lineTextures.begin(); it != lineTextures.end();) {
            // An entry last used in frame 10 survives the check at 128, being 118 frames old, and
            // goes at 192.
            if (frame - it->second.usedAt > TEXT_KEEP_FRAMES) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = lineTextures.erase(it);
            } else {
                ++it;
            }
        }
        std::erase_if(layouts, [&](const auto& kv) { return frame - kv.second.usedAt > TEXT_KEEP_FRAMES; });
    }
};

Renderer::Renderer(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
// Defined here because destroying the unique_ptr needs the complete Impl.
Renderer::~Renderer() = default;

// Takes ownership of the renderer and of the target, which is null for a window. The letterbox is
// computed at once, so letterbox() has a value before the first render().
std::unique_ptr<Renderer> Renderer::make(Runtime& rt, SDL_Renderer* renderer, SDL_Surface* target, SDL_Window* window) {
    auto impl = std::make_unique<Impl>(rt);
    impl->renderer = renderer;
    impl->target = target;
    impl->window = window;
    int w = 0, h = 0;
    impl->targetSize(w, h);
    impl->box = letterboxFor(w, h, rt.screen().contentWidth, rt.screen().contentHeight);
    return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

std::unique_ptr<Renderer> Renderer::createForWindow(Runtime& rt, SDL_Window* window) {
    ENGINE_ASSERT(window != nullptr, "Renderer::createForWindow needs a window");
    // Index -1 lets SDL pick the first driver that fits, and no flags means vsync is not
    // requested.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        log::print(std::string("window renderer: SDL_CreateRenderer failed: ") + SDL_GetError());
        return nullptr;
    }
    return make(rt, renderer, nullptr, window);
}

void Renderer::render() {
    m_impl->drawFrame();
    // SDL queues its draw commands. The flush carries them out on the surface, so its pixels are
    // up to date when render() returns; a window is presented instead.
    if (m_impl->target)
        SDL_RenderFlush(m_impl->renderer);
    else
        SDL_RenderPresent(m_impl->renderer);
}

bool Renderer::savePng(const std::filesystem::path& file) {
    Impl& im = *m_impl;
    if (im.target) {
        SDL_RenderFlush(im.renderer);
        if (IMG_SavePNG(im.target, file.c_str()) != 0) {
            log::print("cannot write screenshot " + file.string() + ": " + IMG_GetError());
            return false;
        }
        return true;
    }
    // A window's back buffer is undefined after a present: draw the tree again and read it.
    im.drawFrame();
    int w = 0, h = 0;
    im.targetSize(w, h);
    SDL_Surface* shot = w > 0 && h > 0 ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    // Read before any present, while the frame just drawn is still in the back buffer. The
    // surface's format matches the one asked for, so the pixels need no conversion.
    bool ok = shot && SDL_RenderReadPixels(im.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (!ok) {
        log::print(std::string("cannot read the window's pixels: ") + SDL_GetError());
    } else if (IMG_SavePNG(shot, file.c_str()) != 0) {
        log::print("cannot write screenshot " + file.string() + ": " + IMG_GetError());
        ok = false;
    }
    if (shot) SDL_FreeSurface(shot);
    return ok;
}

// Null for a window renderer. The surface stays owned by the renderer and is freed with it.
const SDL_Surface* Renderer::surface() const { return m_impl->target; }

// The value from the last drawn frame, so after a resize it is out of date until the next one.
Letterbox Renderer::letterbox() const { return m_impl->box; }

}  // namespace engine::backend
