/*
 * Counts live instances so that SDL_ttf and SDL_image start with the first and stop with the last.
 */
#include "engine/backend/sdl/MediaLibraries.hpp"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

#include "engine/core/Log.hpp"

namespace engine::backend {
namespace {
int g_instances = 0;
bool g_ttfOk = false;
}  // namespace

MediaLibraries::MediaLibraries() {
    // The count rises even on this early return, matching the destructor's decrement.
    if (g_instances++ > 0) return;
    g_ttfOk = TTF_Init() == 0;
    if (!g_ttfOk) log::print(std::string("TTF_Init failed: ") + TTF_GetError() + "; texts are not drawn");
    const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
    const int got = IMG_Init(wanted);
    // IMG_Init may load just some of the codecs, so both bits are tested.
    if ((got & wanted) != wanted)
        log::print(std::string("IMG_Init could not load every image codec: ") + IMG_GetError());
}

MediaLibraries::~MediaLibraries() {
    if (--g_instances > 0) return;
    IMG_Quit();
    // TTF_Quit pairs only with a TTF_Init that succeeded.
    if (g_ttfOk) TTF_Quit();
    g_ttfOk = false;
}

bool MediaLibraries::fontsAvailable() { return g_instances > 0 && g_ttfOk; }

}  // namespace engine::backend
