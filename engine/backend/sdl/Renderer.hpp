#pragma once
// Renderer: draws a runtime's display tree through SDL2's SDL_Renderer, either into an offscreen
// surface of the content size (headless screenshots; SDL's software renderer, no video subsystem
// needed) or into a window, where the portrait content is letterboxed: one uniform scale, centred,
// margins in the striped LETTERBOX colour (Letterbox.hpp).
//
// What is drawn: groups (transform chain, alpha multiplied down, hidden subtrees skipped, clip
// rectangles as the device-space bounding box of the transformed clip), images and sprites
// (textures cached by path, any rotation and scale including mirroring, tint = fill colour),
// rects, rounded rects and circles (fill, and a stroke centred on the edge when strokeWidth > 0),
// lines (stroke colour and width, as quads) and texts (laid out exactly as the text measurer
// measures them, rendered white and tinted by the fill colour). A missing or unreadable image
// draws a placeholder in the node's box: a rounded box coloured by what the picture is
// (PlaceholderStyles.hpp, from the resource directory's placeholders.json), with a faint grid
// when large, a notch on its top edge and the name's stem as an upright label of at least 10
// pixels (below the box when the box is too small for it). Nothing the tree holds stops the renderer.
//
// Same tree, same pixels: rendering is deterministic, so equal trees give byte-identical PNGs.
//
// Lifetimes: the runtime (and the window) must outlive the renderer. Install the natural-size
// metrics (installMetrics) before building the tree so that boxes match what is drawn.
// Single-threaded; call only between frames.
#include <filesystem>
#include <memory>

#include "engine/app/Runtime.hpp"
#include "engine/backend/sdl/Letterbox.hpp"
#include "engine/display/FrameRenderer.hpp"

struct SDL_Window;
struct SDL_Surface;
struct SDL_Renderer;

namespace engine::backend {

class Renderer final : public display::FrameRenderer {
public:
    // A software renderer on a surface of contentWidth × contentHeight pixels (one pixel per
    // content unit). Null (and a log line) when SDL cannot make one.
    [[nodiscard]] static std::unique_ptr<Renderer> createOffscreen(Runtime& rt);
    // A software renderer on a surface of pixelWidth × pixelHeight, the content letterboxed into
    // it as into a window of that size (the window's drawing measured without a display). Null
    // (and a log line) for an empty size or when SDL cannot make one.
    [[nodiscard]] static std::unique_ptr<Renderer> createOffscreen(Runtime& rt, int pixelWidth, int pixelHeight);
    // An SDL_Renderer for `window` (not owned; it must outlive the renderer). Null (and a log
    // line) when SDL cannot make one.
    [[nodiscard]] static std::unique_ptr<Renderer> createForWindow(Runtime& rt, SDL_Window* window);

    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the current tree. Offscreen the frame is then in surface(); in a window it is
    // presented.
    void render() override;

    // Writes the last frame as a PNG (offscreen: the surface; in a window: the tree is drawn
    // again and the window's pixels are read back). False (and a log line) on failure.
    [[nodiscard]] bool savePng(const std::filesystem::path& file) override;

    // Offscreen: the frame's pixels (ARGB8888), valid until the renderer goes. Window: null.
    [[nodiscard]] const SDL_Surface* surface() const;

    // The mapping from content space to the target's pixels used by the last render().
    [[nodiscard]] Letterbox letterbox() const;

private:
    struct Impl;
    explicit Renderer(std::unique_ptr<Impl> impl);
    // A renderer drawing through `renderer` (owned) onto `target` (owned; null: a window's
    // renderer, `window` not owned).
    static std::unique_ptr<Renderer> make(Runtime& rt, SDL_Renderer* renderer, SDL_Surface* target, SDL_Window* window);
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine::backend
