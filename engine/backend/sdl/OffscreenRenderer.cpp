// The offscreen renderers: SDL's software renderer drawing into a surface of this process
// (headless screenshots, and a window's drawing measured without a display).
#include <SDL.h>

#include <cmath>
#include <string>

#include "engine/backend/sdl/Renderer.hpp"
#include "engine/core/Log.hpp"

namespace engine::backend {

std::unique_ptr<Renderer> Renderer::createOffscreen(Runtime& rt) {
    return createOffscreen(rt, static_cast<int>(std::lround(rt.screen().contentWidth)),
                           static_cast<int>(std::lround(rt.screen().contentHeight)));
}

std::unique_ptr<Renderer> Renderer::createOffscreen(Runtime& rt, int w, int h) {
    if (w <= 0 || h <= 0) {
        log::print("offscreen renderer: size " + std::to_string(w) + " x " + std::to_string(h) + " is empty");
        return nullptr;
    }
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target) {
        log::print(std::string("offscreen renderer: cannot make the surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    if (!renderer) {
        log::print(std::string("offscreen renderer: SDL_CreateSoftwareRenderer failed: ") + SDL_GetError());
        SDL_FreeSurface(target);
        return nullptr;
    }
    return make(rt, renderer, target, nullptr);
}

}  // namespace engine::backend
