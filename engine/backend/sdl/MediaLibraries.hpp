#pragma once
// MediaLibraries: the lifetime of SDL_ttf and SDL_image (TTF_Init / IMG_Init for PNG and JPEG).
// The libraries are initialised when the first instance is made and shut down when the last one
// is destroyed, so instances may nest and overlap freely. The renderer and the metrics each hold
// one for as long as they keep fonts open; a runner or a test that makes one up front just keeps
// the libraries from being started and stopped repeatedly.
//
// Single-threaded, like the rest of the engine. Failures to initialise are logged once and the
// users degrade (no text, image placeholders) instead of stopping.

namespace engine::backend {

class MediaLibraries {
public:
    MediaLibraries();
    ~MediaLibraries();
    MediaLibraries(const MediaLibraries&) = delete;
    MediaLibraries& operator=(const MediaLibraries&) = delete;

    // True when SDL_ttf initialised (fonts can be opened).
    [[nodiscard]] static bool fontsAvailable();
};

}  // namespace engine::backend
