#pragma once
// What draws a runtime's display tree into pixels, as the run's frame outputs and loops use it:
// draw the current tree, and write the last frame as a PNG. The SDL renderer implements it
// (offscreen or in a window, engine/backend/sdl/Renderer.hpp); the composition root
// (engine/app/Backends.hpp) makes one. Single-threaded; call only between frames.
#include <filesystem>

namespace engine::display {

class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    // Draws the current tree (in a window it is then presented).
    virtual void render() = 0;
    // Writes the last frame as a PNG. False (and a log line) on failure.
    [[nodiscard]] virtual bool savePng(const std::filesystem::path& file) = 0;
};

}  // namespace engine::display
