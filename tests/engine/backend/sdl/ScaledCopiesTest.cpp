// Scaled copies: drawn through a kept copy, a scaled picture has the very pixels SDL's software
// renderer gives it, wherever the copy is used; where SDL would clip before it stretches, the
// caller is left to draw.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>

#include "engine/backend/sdl/Geometry.hpp"
#include "engine/backend/sdl/ScaledCopies.hpp"

using engine::backend::ScaledCopies;

namespace {

constexpr int TARGET_W = 160, TARGET_H = 120;

// A software renderer on its own surface, cleared to a pattern so that blending shows.
struct Target {
    Target() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, TARGET_W, TARGET_H, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    ~Target() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void clear() {
        SDL_RenderSetClipRect(renderer, nullptr);
        for (int y = 0; y < TARGET_H; ++y)
            for (int x = 0; x < TARGET_W; ++x) {
                const Uint32 v = 0xFF000000u | (Uint32(x * 3 % 256) << 16) | (Uint32(y * 5 % 256) << 8) | 0x40u;
                std::memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4, &v, 4);
            }
    }
    std::string pixels() const {
        return std::string(static_cast<const char*>(surface->pixels), static_cast<std::size_t>(surface->pitch) * surface->h);
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

// A picture with every alpha from clear to opaque and colours that change from pixel to pixel.
SDL_Surface* picture(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Uint32 v = SDL_MapRGBA(s->format, static_cast<Uint8>(x * 37 + y * 11), static_cast<Uint8>(x * 5 + y * 29),
                                         static_cast<Uint8>(200 - x * 3), static_cast<Uint8>((x + y) * 255 / (w + h - 2)));
            std::memcpy(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4, &v, 4);
        }
    return s;
}

struct Case {
    const char* name;
    SDL_Rect src;
    SDL_FRect dst;
    SDL_Color tint;
    bool clip;           // a clip rectangle of (20, 10)–(140, 110)
    bool drawnByCopies;  // false: SDL would clip before it stretches (or nothing to gain)
};

const Case CASES[] = {
    {"inside, shrunk", {0, 0, 64, 48}, {10.6f, 7.3f, 40.5f, 30.7f}, {255, 255, 255, 255}, false, true},
    {"inside, grown, tinted and faded", {0, 0, 64, 48}, {3.2f, 2.9f, 101.4f, 77.8f}, {200, 120, 255, 150}, false, true},
    {"a sprite frame", {32, 24, 32, 24}, {50.0f, 40.0f, 20.2f, 15.1f}, {255, 255, 255, 255}, false, true},
    {"past the left and top edges", {0, 0, 64, 48}, {-13.7f, -9.2f, 90.3f, 70.9f}, {255, 255, 255, 255}, false, true},
    {"past the right edge, clipped too", {0, 0, 64, 48}, {120.4f, 30.0f, 60.0f, 45.0f}, {255, 255, 255, 255}, true, true},
    {"inside the clip", {0, 0, 64, 48}, {30.0f, 20.0f, 50.5f, 40.5f}, {255, 255, 255, 255}, true, true},
    {"across the clip's edge", {0, 0, 64, 48}, {5.0f, 20.0f, 50.5f, 40.5f}, {255, 255, 255, 255}, true, false},
    {"unscaled", {0, 0, 64, 48}, {30.0f, 20.0f, 64.0f, 48.0f}, {255, 255, 255, 255}, false, false},
};

class ScaledCopiesTest : public ::testing::TestWithParam<Case> {};

TEST_P(ScaledCopiesTest, DrawsSdlsOwnPixels) {
    const Case& c = GetParam();
    Target target;
    SDL_Surface* pic = picture(64, 48);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(target.renderer, pic);
    ASSERT_NE(texture, nullptr);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const SDL_Rect clip{20, 10, 120, 100};
    auto setClip = [&] { SDL_RenderSetClipRect(target.renderer, c.clip ? &clip : nullptr); };

    // SDL's own scaled copy.
    target.clear();
    setClip();
    SDL_SetTextureColorMod(texture, c.tint.r, c.tint.g, c.tint.b);
    SDL_SetTextureAlphaMod(texture, c.tint.a);
    SDL_RenderCopyF(target.renderer, texture, &c.src, &c.dst);
    const std::string sdl = target.pixels();

    ScaledCopies copies(target.renderer);
    copies.keep(texture, pic);
    // Asked once, a size gets no copy yet; asked again the next frame, it does.
    for (long long frame = 1; frame <= 3; ++frame) {
        copies.beginFrame(frame);
        target.clear();
        setClip();
        const bool drawn = copies.draw(texture, c.src, c.dst, c.tint);
        EXPECT_EQ(drawn, c.drawnByCopies && frame >= 2) << c.name << ", frame " << frame;
        if (!drawn) {
            SDL_SetTextureColorMod(texture, c.tint.r, c.tint.g, c.tint.b);
            SDL_SetTextureAlphaMod(texture, c.tint.a);
            SDL_RenderCopyF(target.renderer, texture, &c.src, &c.dst);
        }
        EXPECT_TRUE(target.pixels() == sdl) << c.name << ": frame " << frame << " differs from SDL's scaled copy";
    }
    EXPECT_EQ(copies.copyCount(), c.drawnByCopies ? 1u : 0u);
    copies.forget(texture);
    EXPECT_EQ(copies.copyCount(), 0u);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(pic);
}

INSTANTIATE_TEST_SUITE_P(Placements, ScaledCopiesTest, ::testing::ValuesIn(CASES), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
});

TEST(ScaledCopies, ACopyUnusedForAWhileIsDropped) {
    Target target;
    SDL_Surface* pic = picture(64, 48);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(target.renderer, pic);
    ScaledCopies copies(target.renderer);
    copies.keep(texture, pic);
    const SDL_Rect src{0, 0, 64, 48};
    const SDL_FRect dst{10, 10, 32, 24};
    for (long long frame = 1; frame <= 2; ++frame) {
        copies.beginFrame(frame);
        (void)copies.draw(texture, src, dst, SDL_Color{255, 255, 255, 255});
    }
    EXPECT_EQ(copies.copyCount(), 1u);
    copies.beginFrame(100);
    copies.evict(120);
    EXPECT_EQ(copies.copyCount(), 1u);
    copies.beginFrame(200);
    copies.evict(120);
    EXPECT_EQ(copies.copyCount(), 0u);
    // A size asked in frames that are not consecutive never gets a copy.
    for (long long frame : {300, 302, 304}) {
        copies.beginFrame(frame);
        EXPECT_FALSE(copies.draw(texture, src, dst, SDL_Color{255, 255, 255, 255}));
    }
    copies.clear();
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(pic);
}

// The upright path of the geometry batch copies an opaque picture that has no alpha channel
// instead of blending it (much faster in SDL's software renderer): the pixels are the blend's.
TEST(UprightPictures, AnOpaquePictureWithoutAlphaIsCopiedWithTheBlendsPixels) {
    Target target;
    SDL_Surface* rgba = picture(64, 48);
    SDL_Surface* pic = SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_RGB24, 0);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(target.renderer, pic);
    ASSERT_NE(texture, nullptr);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    engine::backend::GeometryBatch batch(target.renderer);
    const engine::display::Affine at{0.9, 0, 0, 1.3, 12.5, 8.25};
    const engine::display::Bounds box{0, 0, 64, 48};
    for (SDL_Color c : {SDL_Color{255, 255, 255, 255}, SDL_Color{200, 150, 255, 255}, SDL_Color{255, 255, 255, 120}}) {
        target.clear();
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        const SDL_Rect src{0, 0, 64, 48};
        const SDL_FRect dst{12.5f, 8.25f, 0.9f * 64, 1.3f * 48};
        SDL_RenderCopyF(target.renderer, texture, &src, &dst);
        const std::string blended = target.pixels();
        target.clear();
        batch.quad(box, at, c, texture);
        EXPECT_TRUE(target.pixels() == blended) << "tint " << int(c.r) << "," << int(c.g) << "," << int(c.b) << ", alpha "
                                                << int(c.a);
    }
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(pic);
    SDL_FreeSurface(rgba);
}

}  // namespace
