// The SDL renderer, drawn offscreen and read back pixel by pixel.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <tuple>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/backend/sdl/ImageFiles.hpp"
#include "engine/backend/sdl/MediaLibraries.hpp"
#include "engine/backend/sdl/Metrics.hpp"
#include "engine/backend/sdl/Renderer.hpp"
#include "engine/app/Runtime.hpp"

#include "../../../support/TempDir.hpp"

using namespace engine;
using engine::backend::Renderer;
using engine::display::BaseDir;
using engine::display::Bounds;
using engine::display::Color;
using engine::display::DisplayTree;
using engine::display::Node;

namespace {

// The test's own temporary directory.
class TempDir : public test_support::TempDir {
public:
    TempDir() : test_support::TempDir("zandoru_render", {"images"}) {}
};

// The channels are int rather than bytes, so differences in near and sums of three channels
// neither wrap nor truncate. The defaults make a value-initialised Rgb black.
struct Rgb {
    int r = 0, g = 0, b = 0;
};

// Lets gtest print both colours as numbers when an EXPECT_PRED2 or a streamed message reports a
// mismatch. It must stay in the same namespace as Rgb, since gtest finds it through
// argument-dependent lookup.
std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Reads one pixel of a surface with 4 bytes per pixel and drops its alpha. There is no bounds or
// format check: x and y must lie inside the surface. Rows are stepped by pitch, which counts bytes
// and may be larger than w * 4.
Rgb pixel(const SDL_Surface* s, int x, int y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    Uint32 v;
    // ARGB8888 is a packed format, defined on the 32-bit value and not on the byte order in
    // memory, so the value is copied out whole and then split by shifts. memcpy also avoids an
    // aliased or misaligned read.
    std::memcpy(&v, row + x * 4, 4);  // ARGB8888
    return Rgb{static_cast<int>((v >> 16) & 255), static_cast<int>((v >> 8) & 255), static_cast<int>(v & 255)};
}

// Within 2 per channel (blending rounds).
bool near(const Rgb& a, const Rgb& b) {
    // For example, white at alpha 0.25 over black is 63.75, so both 63 and 64 pass against an
    // expected 64, while 61 fails.
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

// Writes a PNG of w × h pixels whose colour at (x, y) is paint(x, y).
void writePng(const std::filesystem::path& file, int w, int h, const std::function<Rgb(int, int)>& paint) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // An ASSERT in a helper returns from the helper alone. The calling test is marked as failed
    // but runs on, so later pixel failures may only be a consequence of this one.
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgb c = paint(x, y);
            // The pixel is opaque. Each channel must be in 0..255, because a larger value would
            // spill into the channel above it: 256 in blue would set the lowest bit of green.
            const Uint32 v = 0xFF000000u | (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | Uint32(c.b);
            std::memcpy(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4, &v, 4);
        }
    // IMG_SavePNG does not create directories, so the parent has to exist before the save.
    std::filesystem::create_directories(file.parent_path());
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

// Content of 200 × 300 units gives an offscreen target of 200 × 300 pixels, so with the default
// size a content coordinate is also a pixel coordinate. The tests rely on this when they place
// their probes. Pictures and sizes.json are written under the same directory that is passed here
// as resourceDir.
RuntimeConfig smallScreen(const TempDir& dir, double w = 200, double h = 300) {
    RuntimeConfig c;
    c.screen.contentWidth = w;
    c.screen.contentHeight = h;
    c.resourceDir = dir.path();
    c.documentsDir = dir.path() / "documents";
    return c;
}

// Binary mode keeps the bytes unchanged. A file that cannot be opened gives an empty string and no
// error, so a caller that compares files has to check separately that there is something in them.
std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// At namespace scope these can be used by the paint lambdas without a capture.
const Rgb BLACK{0, 0, 0}, RED{255, 0, 0}, GREEN{0, 255, 0}, BLUE{0, 0, 255}, YELLOW{255, 255, 0};

// gtest builds a new fixture for each test, so no test sees the pictures or the size table of
// another. The libraries are a member, and therefore outlive every Runtime and Renderer that a
// test body creates as a local.
class RenderPixels : public ::testing::Test {
protected:
    backend::MediaLibraries m_libs;
    TempDir m_dir;
};

}  // namespace

// Each case builds a small scene in a fresh Runtime, renders one frame and checks single pixels.
// Probes come in pairs around an edge, a little inside and a little outside, which leaves room for
// rounding and smoothing there. The first rect, 40 × 20 around (100, 50), spans x 80..120 and y
// 40..60, so (81, 41) is red and (78, 50) is black.
TEST_F(RenderPixels, ShapesImagesAndGroupsLandOnTheirPixels) {
    writePng(m_dir.path() / "images/white.png", 20, 20, [](int, int) { return Rgb{255, 255, 255}; });
    writePng(m_dir.path() / "images/halves.png", 20, 10, [](int x, int) { return x < 10 ? RED : GREEN; });
    writePng(m_dir.path() / "images/sheet.png", 20, 10, [](int x, int) { return x < 10 ? RED : GREEN; });

    struct Probe {
        int x, y;
        Rgb expected;
    };
    // The text in what names the case in failure output through SCOPED_TRACE. Probes for curved
    // shapes include points inside the bounding box but off the shape: for the circle of radius
    // 30, (76, 76) is about 34 from the centre and must stay black.
    struct Case {
        const char* what;
        std::function<void(DisplayTree&)> build;
        std::vector<Probe> probes;
    };
    const auto red = [](DisplayTree& t, NodeId id) { t.get(id)->fill = Color{1, 0, 0, 1}; };
    const Case cases[] = {
        {"a rect covers its box around its anchor",
         [&](DisplayTree& t) { red(t, t.newRect({}, 100, 50, 40, 20)); },
         {{81, 41, RED}, {118, 58, RED}, {78, 50, BLACK}, {121, 50, BLACK}, {100, 38, BLACK}, {100, 61, BLACK}}},
        {"a rotated group turns its children",
         [&](DisplayTree& t) {
             // The 60 × 10 bar turned by 90 degrees about (100, 150) covers x 95..105 and y
             // 120..180. Without the rotation (80, 150) would be red and (100, 125) black, so the
             // probes tell the two apart.
             NodeId g = t.newGroup({});
             t.get(g)->x = 100;
             t.get(g)->y = 150;
             t.get(g)->rotation = 90;
             red(t, t.newRect(g, 0, 0, 60, 10));
         },
         {{100, 125, RED}, {100, 175, RED}, {80, 150, BLACK}, {120, 150, BLACK}, {100, 185, BLACK}}},
        {"alpha multiplies down the chain",
         [&](DisplayTree& t) {
             // 0.5 × 0.5 = 0.25, and the rect's default white over black then gives 255 × 0.25,
             // about 64. If only one of the two alphas counted, the result would be about 128.
             NodeId g = t.newGroup({});
             t.get(g)->alpha = 0.5;
             NodeId r = t.newRect(g, 100, 100, 40, 40);
             t.get(r)->alpha = 0.5;
         },
         {{100, 100, Rgb{64, 64, 64}}}},
        {"a hidden group hides its subtree",
         [&](DisplayTree& t) {
             NodeId g = t.newGroup({});
             t.get(g)->isVisible = false;
             red(t, t.newRect(g, 100, 100, 40, 40));
         },
         {{100, 100, BLACK}}},
        {"a clipped group shows only its clip rectangle",
         [&](DisplayTree& t) {
             // The clip is in the group's own coordinates, so with the group at (100, 100) it
             // covers 90..110 on both axes. The rect inside reaches from 50 to 150, which means
             // that the black probes at x 113 and y 87 can only come from the clip.
             NodeId g = t.newGroup({});
             t.get(g)->x = 100;
             t.get(g)->y = 100;
             t.get(g)->clip = Bounds{-10, -10, 10, 10};
             t.get(t.newRect(g, 0, 0, 100, 100))->fill = Color{0, 1, 0, 1};
         },
         {{100, 100, GREEN}, {108, 108, GREEN}, {113, 100, BLACK}, {100, 87, BLACK}}},
        {"a circle fills its disc only",
         [&](DisplayTree& t) { t.get(t.newCircle({}, 100, 100, 30))->fill = Color{0, 0, 1, 1}; },
         {{100, 100, BLUE}, {100, 73, BLUE}, {127, 100, BLUE}, {76, 76, BLACK}, {124, 124, BLACK}}},
        {"a rounded rect cuts its corners",
         [&](DisplayTree& t) { red(t, t.newRoundedRect({}, 100, 100, 60, 60, 20)); },
         {{100, 100, RED}, {100, 72, RED}, {72, 100, RED}, {71, 71, BLACK}, {128, 128, BLACK}}},
        {"a stroke is centred on the edge",
         [&](DisplayTree& t) {
             // The left edge is at x 70 and a stroke of 6 centred on it covers 67..73. So 72,
             // inside the box, is still stroke, 76 is fill and 65 is background.
             NodeId r = t.newRect({}, 100, 100, 60, 60);
             Node* n = t.get(r);
             n->fill = Color{1, 0, 0, 1};
             n->stroke = Color{0, 1, 0, 1};
             n->strokeWidth = 6;
         },
         {{70, 100, GREEN}, {72, 100, GREEN}, {100, 100, RED}, {76, 100, RED}, {65, 100, BLACK}}},
        {"a thick line is a band of its stroke colour",
         [&](DisplayTree& t) {
             // A width of 8 around y 200 covers 196..204. The probe at (10, 200) lies on the
             // line's extension before its start at x 20, and shows that the band ends there.
             NodeId l = t.newLine({}, {{20, 200}, {180, 200}});
             t.get(l)->strokeWidth = 8;
             t.get(l)->stroke = Color{1, 1, 0, 1};
         },
         {{100, 200, YELLOW}, {100, 197, YELLOW}, {30, 203, YELLOW}, {100, 192, BLACK}, {10, 200, BLACK}}},
        {"an image is tinted by its fill colour",
         [&](DisplayTree& t) { t.get(t.newImage({}, "images/white.png"))->fill = Color{0, 0, 1, 1}; },
         {{0, 0, BLUE}, {9, 9, BLUE}, {12, 12, BLACK}}},
        {"a tint stays with its own object when a texture is drawn twice",
         [&](DisplayTree& t) {
             // Both nodes draw the same file, the first one tinted and the second not. A tint left
             // behind on a shared texture would turn the second one blue.
             t.get(t.newImage({}, "images/white.png"))->fill = Color{0, 0, 1, 1};
             NodeId turned = t.newImage({}, "images/white.png");
             t.get(turned)->x = 100;
             t.get(turned)->y = 100;
             // Turned by 45 degrees, the 20-pixel square reaches about 14 pixels along the axes
             // but only 10 along the diagonals. (91, 91) is about 12.7 from the centre on a
             // diagonal, so it is black here although an upright square would cover it.
             t.get(turned)->rotation = 45;
         },
         {{0, 0, BLUE}, {100, 100, Rgb{255, 255, 255}}, {100, 90, Rgb{255, 255, 255}}, {91, 91, BLACK}}},
        {"a negative scale mirrors an image",
         [&](DisplayTree& t) {
             NodeId i = t.newImage({}, "images/halves.png");
             t.get(i)->x = 100;
             t.get(i)->y = 250;
             // The picture spans x 90..110 with red on its left half. Mirrored about its centre,
             // red moves to the right, so 95 is green and 105 is red.
             t.get(i)->xScale = -1;
         },
         {{95, 250, GREEN}, {105, 250, RED}}},
        {"a sprite shows its current frame",
         [&](DisplayTree& t) {
             display::SpriteSequence seq;
             seq.frameWidth = 10;
             seq.frameHeight = 10;
             seq.sheetWidth = 20;
             seq.sheetHeight = 10;
             seq.count = 2;
             NodeId s = t.newSprite({}, "images/sheet.png", seq);
             t.get(s)->x = 150;
             t.get(s)->y = 250;
             // Frames count from 1: frame 2 is the second 10 × 10 cell of the sheet, the green
             // one. No probe may find red, which would mean that frame 1 or the whole sheet was
             // drawn.
             t.get(s)->frame = 2;
         },
         {{150, 250, GREEN}, {147, 247, GREEN}, {152, 252, GREEN}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Runtime rt(smallScreen(m_dir));
        backend::installMetrics(rt);
        c.build(rt.display());
        // The renderer is created after the scene is built and is bound to this case's Runtime, so
        // nothing kept for one case can reach the next.
        auto renderer = Renderer::createOffscreen(rt);
        ASSERT_NE(renderer, nullptr);
        renderer->render();
        const SDL_Surface* s = renderer->surface();
        // pixel does not check its coordinates, so the size is asserted before any probe reads the
        // surface.
        ASSERT_EQ(s->w, 200);
        ASSERT_EQ(s->h, 300);
        for (const Probe& p : c.probes)
            EXPECT_PRED2(near, pixel(s, p.x, p.y), p.expected) << "at (" << p.x << ", " << p.y << ")";
    }
}

TEST_F(RenderPixels, AMissingImageDrawsAPlaceholderOfItsTableSize) {
    // The stream is a temporary that is closed at the end of this statement, so the table is
    // complete on disk before the Runtime is created. The picture itself is deliberately not
    // written.
    std::ofstream(m_dir.path() / "sizes.json") << R"({"images/missing_panel.png": [120, 40]})";
    Runtime rt(smallScreen(m_dir));
    // Has to come before newImage: the node's width and height are expected to hold the table's
    // size as soon as it is created, as the assertions below check.
    backend::installMetrics(rt);
    NodeId id = rt.display().newImage({}, "images/missing_panel.png");
    Node* n = rt.display().get(id);
    n->x = 100;
    n->y = 100;
    ASSERT_EQ(n->width, 120);
    ASSERT_EQ(n->height, 40);

    auto renderer = Renderer::createOffscreen(rt);
    ASSERT_NE(renderer, nullptr);
    renderer->render();
    const SDL_Surface* s = renderer->surface();
    // The box spans x 40..160, y 80..120; the body (between border and label) has the name's colour.
    const Color c = backend::placeholderColor("images/missing_panel.png");
    // Colour channels run from 0 to 1 and are scaled and rounded here to 0..255. near absorbs a
    // step of difference from the renderer's own rounding.
    const Rgb body{int(std::lround(c.r * 255)), int(std::lround(c.g * 255)), int(std::lround(c.b * 255))};
    // These three points are 2 to 4 pixels inside the left, right and top edges, past the border
    // and clear of the label in the middle.
    EXPECT_PRED2(near, pixel(s, 43, 100), body);
    EXPECT_PRED2(near, pixel(s, 156, 100), body);
    EXPECT_PRED2(near, pixel(s, 100, 82), body);
    // One point beyond each side, 2 or 3 pixels out: the box must not grow past the size in the
    // table.
    for (auto [x, y] : {std::pair{38, 100}, {162, 100}, {100, 77}, {100, 123}})
        EXPECT_PRED2(near, pixel(s, x, y), BLACK) << "outside the box at (" << x << ", " << y << ")";
    // The label (the stem, dark ink) is drawn inside the box.
    int inked = 0;
    // The scan starts 5 pixels inside each edge so that the border is not counted as label ink.
    for (int y = 85; y < 115; ++y)
        for (int x = 45; x < 155; ++x) {
            const Rgb p = pixel(s, x, y);
            // A pixel counts as ink when its channel sum is under half of the body's. Faint
            // smoothing around the letters is left out that way.
            if (p.r + p.g + p.b < (body.r + body.g + body.b) / 2) ++inked;
        }
    EXPECT_GT(inked, 20);
}

// A placeholder shows how it is turned: the notch on its top edge sits a quarter of the way in
// from the left, so mirroring moves it right (x) or to the bottom edge (y).
TEST_F(RenderPixels, APlaceholderNotchShowsMirroring) {
    std::ofstream(m_dir.path() / "sizes.json") << R"({"images/box.png": [100, 60]})";
    struct Case {
        double xScale, yScale;
        int markX, markY;  // where the notch is, in the 200 × 300 target; the box is at (100, 150)
    };
    // The box spans x 50..150 and y 120..180. A quarter of the way in is x 75, and the mark is
    // probed 6 pixels from its edge at y 126. Mirroring about (100, 150) gives x 125 and y 174.
    const Case cases[] = {{1, 1, 75, 126}, {-1, 1, 125, 126}, {1, -1, 75, 174}, {-1, -1, 125, 174}};
    for (const Case& c : cases) {
        Runtime rt(smallScreen(m_dir));
        backend::installMetrics(rt);
        Node* n = rt.display().get(rt.display().newImage({}, "images/box.png"));
        n->x = 100;
        n->y = 150;
        n->xScale = c.xScale;
        n->yScale = c.yScale;
        auto renderer = Renderer::createOffscreen(rt);
        ASSERT_NE(renderer, nullptr);
        renderer->render();
        const Rgb body = [&] {
            const Color k = backend::placeholderColor("images/box.png");
            return Rgb{int(std::lround(k.r * 255)), int(std::lround(k.g * 255)), int(std::lround(k.b * 255))};
        }();
        const Rgb atMark = pixel(renderer->surface(), c.markX, c.markY);
        // Reflecting about the box's centre at x 100 turns 75 into 125 and back. This spot has to
        // show plain body colour, otherwise a notch drawn on both sides would pass for every case.
        const Rgb mirrorSpot = pixel(renderer->surface(), 200 - c.markX, c.markY);
        // The margin of 60 in the channel sum is ten times what near tolerates over three
        // channels, so rounding alone cannot look like a notch.
        EXPECT_LT(atMark.r + atMark.g + atMark.b, body.r + body.g + body.b - 60) << c.xScale << " " << c.yScale;
        EXPECT_PRED2(near, mirrorSpot, body) << c.xScale << " " << c.yScale;
    }
}

// Large placeholders carry a grid in their own units (so it moves with them); small ones none.
// Labels are at least 10 pixels high: a box too small for one gets it below, once per row.
TEST_F(RenderPixels, PlaceholderGridAndLabelsStayReadable) {
    std::ofstream(m_dir.path() / "sizes.json") << R"({"images/big.png": [200, 300], "images/tile.png": [12, 12]})";
    Runtime rt(smallScreen(m_dir));
    backend::installMetrics(rt);
    // Centred at (100, 150), the 200 × 300 box fills the whole target, so its left edge is at x 0
    // and its units coincide with pixels.
    Node* big = rt.display().get(rt.display().newImage({}, "images/big.png"));
    big->x = 100;
    big->y = 150;
    auto renderer = Renderer::createOffscreen(rt);
    ASSERT_NE(renderer, nullptr);
    renderer->render();
    const SDL_Surface* s = renderer->surface();
    // Grid lines every 40 units from the box's left edge (x 40, 80, ...): darker than the body
    // beside them.
    auto sum = [](const Rgb& c) { return c.r + c.g + c.b; };
    const Rgb beside = pixel(s, 50, 200);
    // A thin line at x 40 may land on either pixel column beside that coordinate, so the darker of
    // 39 and 40 is taken as the line.
    const Rgb line = sum(pixel(s, 39, 200)) < sum(pixel(s, 40, 200)) ? pixel(s, 39, 200) : pixel(s, 40, 200);
    EXPECT_LT(sum(line), sum(beside)) << line << " vs " << beside;
    // Column 60 lies between the lines at 40 and 80 just as 50 does, so equal colours show that no
    // extra line is drawn there.
    EXPECT_PRED2(near, pixel(s, 60, 200), beside);

    // A row of tiles too small for a label: labels appear below the row, and not under every tile.
    Runtime tiles(smallScreen(m_dir));
    backend::installMetrics(tiles);
    for (int i = 0; i < 12; ++i) {
        Node* t = tiles.display().get(tiles.display().newImage({}, "images/tile.png"));
        // Tiles 12 wide at steps of 14 leave 2 pixels between neighbours. The first covers x 4..16
        // and the last 158..170, all of them y 94..106, which is why the scan for labels starts at
        // row 107.
        t->x = 10 + 14 * i;
        t->y = 100;
    }
    auto tileRenderer = Renderer::createOffscreen(tiles);
    ASSERT_NE(tileRenderer, nullptr);
    tileRenderer->render();
    const SDL_Surface* ts = tileRenderer->surface();
    // -1 means that no ink has been found. With no label at all both ends stay at -1, the height
    // below comes out as 1, and the check for 10 pixels fails as it should.
    int inkRows = 0, firstInk = -1, lastInk = -1;
    for (int y = 107; y < 140; ++y) {
        bool ink = false;
        for (int x = 0; x < 200; ++x) ink = ink || !near(pixel(ts, x, y), BLACK);
        if (ink) {
            ++inkRows;
            if (firstInk < 0) firstInk = y;
            lastInk = y;
        }
    }
    EXPECT_GE(lastInk - firstInk + 1, 10) << "the label below the tiles is under 10 pixels high";
    EXPECT_LT(inkRows, 25);
    // Labels sit apart: somewhere below the row there is a stretch of 40 pixels with no label.
    int longestGap = 0, gap = 0;
    // Stops at 170, the right edge of the last tile. The empty columns beyond it would otherwise
    // count towards a gap. Ink under every tile could not leave 40 clear columns, because the
    // tiles repeat every 14.
    for (int x = 0; x < 170; ++x) {
        bool ink = false;
        for (int y = firstInk; y <= lastInk; ++y) ink = ink || !near(pixel(ts, x, y), BLACK);
        // An inked column resets the run and a clear one extends it, so longestGap ends as the
        // longest unbroken stretch.
        gap = ink ? 0 : gap + 1;
        longestGap = std::max(longestGap, gap);
    }
    EXPECT_GE(longestGap, 40);
}

TEST_F(RenderPixels, PlaceholderColoursAreStablePerName) {
    // FNV-1a of the bytes picks the hue: fixed values keep every machine's placeholders alike.
    EXPECT_EQ(backend::fnv1a32(""), 2166136261u);
    // One byte means one full FNV-1a step: the byte is xored into the start value and the result
    // multiplied by the FNV prime, modulo 2^32. Doing the two in the other order would give a
    // different number.
    EXPECT_EQ(backend::fnv1a32("a"), 0xe40c292cu);
    EXPECT_EQ(backend::placeholderColor("images/a.png"), backend::placeholderColor("images/a.png"));
    // Covers this fixed pair, so the result cannot vary between runs. It does not promise that any
    // two names differ.
    EXPECT_NE(backend::placeholderColor("images/a.png"), backend::placeholderColor("images/b.png"));
    // The stem drops both the folders and the extension.
    EXPECT_EQ(backend::imageStem("images/button_ok.png"), "button_ok");
    EXPECT_EQ(backend::imageStem("rival/rival12.png"), "rival12");
}

// Compares two independent results: the box that the display tree computes for the text, and the
// extent of the pixels that the renderer really draws. If measuring and drawing disagree, the ink
// leaves the box or misses its aligned edge.
TEST_F(RenderPixels, TextIsDrawnInItsBoxWithItsAlignment) {
    struct Case {
        Node::Align align;
        const char* what;
    };
    for (const Case& c : {Case{Node::Align::Left, "left"}, Case{Node::Align::Center, "center"},
                          Case{Node::Align::Right, "right"}}) {
        SCOPED_TRACE(c.what);
        Runtime rt(smallScreen(m_dir));
        backend::installMetrics(rt);
        NodeId id = rt.display().newText({}, "ABC\nあい", 100, 150, "HuiFontP", 20, 180, c.align);
        rt.display().get(id)->fill = Color{1, 0, 0, 1};
        const Bounds b = rt.display().contentBounds(id);
        auto renderer = Renderer::createOffscreen(rt);
        ASSERT_NE(renderer, nullptr);
        renderer->render();
        const SDL_Surface* s = renderer->surface();
        // The start values lie outside the 200 × 300 target, so the first inked pixel replaces all
        // four. A maxX still at -1 afterwards means that nothing was drawn.
        int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                const Rgb p = pixel(s, x, y);
                if (p.r == 0 && p.g == 0 && p.b == 0) continue;
                // Red text over black has no green at any strength of smoothing, so green would
                // mean that the fill colour was not applied.
                EXPECT_EQ(p.g, 0) << "texts are tinted by their fill colour";
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
        ASSERT_GE(maxX, 0) << "nothing was drawn";
        EXPECT_GE(minX, b.xMin - 1);
        EXPECT_LE(maxX, b.xMax + 1);
        EXPECT_GE(minY, b.yMin - 1);
        EXPECT_LE(maxY, b.yMax + 1);
        // At font size 20, ink over more than 25 rows needs the second line, so a newline that was
        // ignored would fail here.
        EXPECT_GT(maxY - minY, 25) << "two lines";
        const double inkCentre = (minX + maxX) / 2.0;
        // Each alignment fixes one place: the left edge, the right edge or the middle. The 4
        // pixels allow for the blank space that glyphs carry at their sides.
        switch (c.align) {
            case Node::Align::Left: EXPECT_NEAR(minX, b.xMin, 4); break;
            case Node::Align::Right: EXPECT_NEAR(maxX, b.xMax, 4); break;
            case Node::Align::Center: EXPECT_NEAR(inkCentre, (b.xMin + b.xMax) / 2, 4); break;
        }
    }
}

// A tab at the start of a line indents it and draws nothing itself (the font has no glyph for it,
// so a drawn tab would be a box).
TEST_F(RenderPixels, ATabIndentsAndIsNeverDrawnAsAGlyph) {
    struct Ink {
        int pixels = 0;
        int minX = 1000;
    };
    // Draws one text in its own Runtime and measures its ink. ASSERT macros need a function
    // returning void, so a missing renderer is reported with EXPECT and gives an empty Ink.
    const auto inkOf = [&](const std::string& text) {
        Runtime rt(smallScreen(m_dir));
        backend::installMetrics(rt);
        NodeId id = rt.display().newText({}, text, 100, 150, "HuiFontP", 20, 180, Node::Align::Left);
        rt.display().get(id)->fill = Color{1, 1, 1, 1};
        auto renderer = Renderer::createOffscreen(rt);
        EXPECT_NE(renderer, nullptr);
        Ink ink;
        if (!renderer) return ink;
        renderer->render();
        const SDL_Surface* s = renderer->surface();
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                const Rgb p = pixel(s, x, y);
                if (p.r == 0 && p.g == 0 && p.b == 0) continue;
                ++ink.pixels;
                ink.minX = std::min(ink.minX, x);
            }
        return ink;
    };
    EXPECT_EQ(inkOf("\t").pixels, 0);
    const Ink plain = inkOf("あA"), indented = inkOf("\tあA");
    // Without ink minX would still be 1000 and the tolerance below 0, so the comparisons would say
    // nothing about tabs.
    ASSERT_GT(plain.pixels, 0);
    // The same ink, only moved (a box for the tab would add its outline; smoothing may differ a little).
    EXPECT_NEAR(indented.pixels, plain.pixels, plain.pixels / 10);
    EXPECT_GE(indented.minX, plain.minX + 10) << "the tab indents the line";
}

// Two runs with two frames each must give four identical files. A difference between frames of one
// run points to state carried over from drawing, and one between runs to something that depends on
// the process, such as an address or an iteration order.
TEST_F(RenderPixels, TheSameTreeGivesTheSamePngBytes) {
    writePng(m_dir.path() / "images/halves.png", 20, 10, [](int x, int) { return x < 10 ? RED : GREEN; });
    std::ofstream(m_dir.path() / "sizes.json") << R"({"images/nothing_here.png": [90, 50]})";
    auto build = [](DisplayTree& t) {
        NodeId g = t.newGroup({});
        t.get(g)->x = 100;
        t.get(g)->y = 150;
        // An odd angle, together with the group's alpha and the uneven scales, sends every child
        // through rotation and blending, where unstable results would show first.
        t.get(g)->rotation = 17;
        t.get(g)->alpha = 0.8;
        NodeId img = t.newImage(g, "images/halves.png");
        t.get(img)->xScale = -2.5;
        t.get(img)->yScale = 1.5;
        t.get(t.newCircle(g, 30, 40, 25))->strokeWidth = 3;
        t.newRoundedRect(g, -40, -60, 70, 30, 8);
        t.newImage(g, "images/nothing_here.png");
        t.newText(g, "今日もがんばろう\nScore 1234", 0, 80, "HuiFontP109", 18, 150);
        t.newLine(g, {{-80, 0}, {0, 30}, {60, -20}});
    };
    std::vector<std::string> pngs;
    for (int run = 0; run < 2; ++run) {
        Runtime rt(smallScreen(m_dir));
        backend::installMetrics(rt);
        build(rt.display());
        auto renderer = Renderer::createOffscreen(rt);
        ASSERT_NE(renderer, nullptr);
        for (int frame = 0; frame < 2; ++frame) {
            renderer->render();
            // The names are shot00, shot01, shot10 and shot11, so no frame overwrites another.
            const auto file = m_dir.path() / ("shot" + std::to_string(run) + std::to_string(frame) + ".png");
            ASSERT_TRUE(renderer->savePng(file));
            pngs.push_back(readBytes(file));
        }
    }
    // readBytes gives an empty string for a missing file, and four empty strings would be equal.
    ASSERT_GT(pngs[0].size(), 100u);
    // Compared with == inside EXPECT_TRUE so that a failure does not print whole binary files.
    for (const auto& png : pngs) EXPECT_TRUE(png == pngs[0]);
    // And the picture is not empty: the renderer drew something.
    Runtime rt(smallScreen(m_dir));
    auto blank = Renderer::createOffscreen(rt);
    blank->render();
    ASSERT_TRUE(blank->savePng(m_dir.path() / "blank.png"));
    // Four equal pictures would also result if nothing were drawn, so the scene must differ from
    // an empty tree at the same size.
    EXPECT_NE(readBytes(m_dir.path() / "blank.png"), pngs[0]);
}

// Writes a PNG without an alpha channel (RGB) of w × h pixels whose colour at (x, y) is paint(x, y).
void writeRgbPng(const std::filesystem::path& file, int w, int h, const std::function<Rgb(int, int)>& paint) {
    // RGB24 has 3 bytes per pixel and no alpha, so the saved PNG has none either. Its bytes are in
    // the order red, green, blue on every platform, which is why they are written one by one and
    // not as a packed value.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgb c = paint(x, y);
            Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 3;
            p[0] = static_cast<Uint8>(c.r);
            p[1] = static_cast<Uint8>(c.g);
            p[2] = static_cast<Uint8>(c.b);
        }
    std::filesystem::create_directories(file.parent_path());
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

// Copies all rows including any padding that pitch adds, so results are comparable only between
// surfaces of the same size and format. Widening pitch first makes the product a size_t.
std::string surfaceBytes(const SDL_Surface* s) {
    return std::string(static_cast<const char*>(s->pixels), static_cast<std::size_t>(s->pitch) * s->h);
}

// Upright scaled pictures are drawn through kept scaled copies from their second frame on
// without a pixel changing: a scene of pictures with and without an alpha channel, some faded,
// some past the edge, is the same in every frame as in the first (SDL's own scaled copies).
TEST_F(RenderPixels, ScaledPicturesDrawTheSamePixelsEveryFrame) {
    // Neighbouring pixels differ strongly, so a shift or another way of resampling changes the
    // result. The remainder keeps channels in range: (40, 20) gives 24, 4 and 32.
    const auto paint = [](int x, int y) { return Rgb{(x * 7) % 256, (y * 13) % 256, (x * y) % 256}; };
    writeRgbPng(m_dir.path() / "images/plain.png", 90, 70, paint);
    writePng(m_dir.path() / "images/withalpha.png", 90, 70, paint);
    auto build = [](DisplayTree& t, const std::string& name) {
        // Differently coloured stripes lie under the pictures, so an error in blending shows
        // against several backgrounds and not just black.
        for (int i = 0; i < 6; ++i) {
            NodeId stripe = t.newRect({}, 100, 25 + 50 * i, 200, 25);
            t.get(stripe)->fill = Color{0.2f * i, 1 - 0.15f * i, 0.5f, 1};
        }
        // The scales lie on both sides of 1 and one picture is faded. At (190, 280) the 90 × 70
        // picture becomes 99 × 77 and passes the right and bottom edges; at (-5, 150) it passes
        // the left one. All five use one file, so copies made for different scales must not be
        // mixed up.
        const struct {
            double x, y, scale, alpha;
        } placed[] = {{60, 60, 0.63, 1}, {150, 90, 1.37, 1}, {100, 200, 0.81, 0.5}, {190, 280, 1.1, 1}, {-5, 150, 0.7, 1}};
        for (const auto& p : placed) {
            NodeId img = t.newImage({}, name);
            Node* n = t.get(img);
            n->x = p.x;
            n->y = p.y;
            n->xScale = n->yScale = p.scale;
            n->alpha = p.alpha;
        }
    };
    std::vector<std::string> frames[2];
    int k = 0;
    for (const char* name : {"images/plain.png", "images/withalpha.png"}) {
        Runtime rt(smallScreen(m_dir));
        backend::installMetrics(rt);
        build(rt.display(), name);
        auto renderer = Renderer::createOffscreen(rt);
        ASSERT_NE(renderer, nullptr);
        // All three frames come from one renderer. A new one per frame would only repeat the first
        // frame three times.
        for (int frame = 0; frame < 3; ++frame) {
            renderer->render();
            // The bytes are copied at once, before the next render can change the surface.
            frames[k].push_back(surfaceBytes(renderer->surface()));
        }
        ++k;
    }
    for (int i = 0; i < 2; ++i)
        for (int frame = 1; frame < 3; ++frame)
            EXPECT_TRUE(frames[i][frame] == frames[i][0]) << (i ? "with alpha" : "plain") << ", frame " << frame;
}

TEST_F(RenderPixels, SavePngReportsAnUnwritablePath) {
    Runtime rt(smallScreen(m_dir));
    auto renderer = Renderer::createOffscreen(rt);
    ASSERT_NE(renderer, nullptr);
    renderer->render();
    // The parent folder does not exist, and savePng is expected to return false, not to create it
    // or to claim success.
    EXPECT_FALSE(renderer->savePng(m_dir.path() / "no-such-dir" / "shot.png"));
}

TEST(RenderLetterbox, PortraitContentIsCentredAtOneUniformScale) {
    // The expected numbers follow from scale = min(w / cw, h / ch), the size rounded to the
    // nearest pixel and the offset rounded down. For 1920 × 1080 the scale is 1080 / 1136, the
    // width 608.45 becomes 608, and the offset is (1920 - 608) / 2 = 656. For 768 × 1024 the width
    // 682.67 becomes 683 and the offset 42.5 becomes 42.
    struct Case {
        int w, h;
        double cw, ch;
        double scale;
        int offsetX, offsetY, width, height;
    };
    const Case cases[] = {
        {640, 1136, 640, 1136, 1.0, 0, 0, 640, 1136},
        {320, 568, 640, 1136, 0.5, 0, 0, 320, 568},
        {1280, 1136, 640, 1136, 1.0, 320, 0, 640, 1136},         // wide: bars left and right
        {640, 2272, 640, 1136, 1.0, 0, 568, 640, 1136},          // tall: bars above and below
        {1920, 1080, 640, 1136, 1080.0 / 1136, 656, 0, 608, 1080},
        {1000, 1000, 640, 1136, 1000.0 / 1136, 218, 0, 563, 1000},  // the odd pixel goes right
        {768, 1024, 640, 960, 1024.0 / 960, 42, 0, 683, 1024},
        {0, 100, 640, 1136, 0, 0, 0, 0, 0},                      // a minimised window
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        const backend::Letterbox lb = backend::letterboxFor(c.w, c.h, c.cw, c.ch);
        EXPECT_DOUBLE_EQ(lb.scale, c.scale);
        EXPECT_EQ(lb.offsetX, c.offsetX);
        EXPECT_EQ(lb.offsetY, c.offsetY);
        EXPECT_EQ(lb.width, c.width);
        EXPECT_EQ(lb.height, c.height);
    }
}

TEST(RenderLetterbox, TheMarginsAreTheBandsAroundTheViewport) {
    using backend::PixelRect;
    // Margins are x, y, width and height in target pixels, and bands of zero size are left out. At
    // 405 × 720 the scale is 405 / 640, the height 718.875 becomes 719 and the offset 0, so the
    // one spare row is at y 719.
    struct Case {
        const char* what;
        int w, h;
        std::vector<PixelRect> margins;
    };
    const Case cases[] = {
        {"the content fills the target", 640, 1136, {}},
        {"wide: left and right", 1280, 1136, {{0, 0, 320, 1136}, {960, 0, 320, 1136}}},
        {"tall: above and below", 640, 2272, {{0, 0, 640, 568}, {0, 1704, 640, 568}}},
        {"the window's default size: one pixel below", 405, 720, {{0, 719, 405, 1}}},
        {"the odd pixel goes right", 1000, 1000, {{0, 0, 218, 1000}, {781, 0, 219, 1000}}},
        {"a narrow strip: above and below", 1, 100, {{0, 0, 1, 49}, {0, 51, 1, 49}}},
        {"no target", 0, 100, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto box = backend::letterboxFor(c.w, c.h, 640, 1136);
        // Compares whole lists, so the order counts too: left before right and above before below.
        EXPECT_EQ(backend::letterboxMargins(c.w, c.h, box), c.margins);
    }
}

// A software target of a window's size: stripes only in margins wide enough to show them, the
// plain colour in thinner ones, black where the content draws nothing.
TEST_F(RenderPixels, StripesAreDrawnInTheMarginsOnlyAndNotInAHairline) {
    const Rgb base{backend::LETTERBOX.r, backend::LETTERBOX.g, backend::LETTERBOX.b};
    const Rgb stripe{backend::LETTERBOX_STRIPE.r, backend::LETTERBOX_STRIPE.g, backend::LETTERBOX_STRIPE.b};
    // Collects the distinct colours of the region from (x0, y0) up to but not including (x1, y1).
    // The match is exact, unlike near, so a single blended pixel adds an entry and fails the test.
    auto colours = [](const SDL_Surface* s, int x0, int y0, int x1, int y1) {
        std::set<std::tuple<int, int, int>> seen;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Rgb p = pixel(s, x, y);
                seen.insert({p.r, p.g, p.b});
            }
        return seen;
    };
    // std::set needs an ordering, which tuples have and Rgb does not.
    auto key = [](const Rgb& c) { return std::tuple<int, int, int>{c.r, c.g, c.b}; };
    {
        // 200 × 300 content in 400 × 300: 100-pixel margins left and right, striped.
        Runtime rt(smallScreen(m_dir));
        auto renderer = Renderer::createOffscreen(rt, 400, 300);
        ASSERT_NE(renderer, nullptr);
        renderer->render();
        const SDL_Surface* s = renderer->surface();
        EXPECT_EQ(colours(s, 0, 0, 100, 300), (std::set{key(base), key(stripe)}));
        EXPECT_EQ(colours(s, 300, 0, 400, 300), (std::set{key(base), key(stripe)}));
        // The tree is empty, so the viewport must be pure black. Any stripe running past the
        // margin at x 100 or x 300 would add a second colour.
        EXPECT_EQ(colours(s, 100, 0, 300, 300), (std::set{key(BLACK)})) << "no stripe under the content";
    }
    {
        // 200 × 300 content in 202 × 300: one-pixel margins, plain.
        Runtime rt(smallScreen(m_dir));
        // The scale stays 1 and the offset is (202 - 200) / 2 = 1, which leaves column 0 and
        // column 201 as the margins.
        auto renderer = Renderer::createOffscreen(rt, 202, 300);
        ASSERT_NE(renderer, nullptr);
        renderer->render();
        const SDL_Surface* s = renderer->surface();
        EXPECT_EQ(colours(s, 0, 0, 1, 300), (std::set{key(base)}));
        EXPECT_EQ(colours(s, 201, 0, 202, 300), (std::set{key(base)}));
        EXPECT_EQ(colours(s, 1, 0, 201, 300), (std::set{key(BLACK)}));
    }
}
