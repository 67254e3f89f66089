#pragma once
// Scaled copies of textures for SDL's software renderer. SDL draws every scaled copy of a
// blended texture by stretching the part into a temporary surface of the destination's size
// (linear filtering), then blending that into the target: the stretch, and the temporary surface,
// are made again at every draw. Here the stretched part is kept as a texture of its own, made
// with the same stretch from the same pixels, and drawn unscaled: the blend is all a frame pays.
//
// Same pixels: a copy is used only where SDL would stretch the whole part before it clips (the
// destination lies inside the clip rectangle, or reaches past the target's edge, where SDL
// stretches into a surface of the whole destination first); elsewhere, and for a part outside
// its texture, the caller draws as before. A copy is made the second frame in a row that asks
// for the same part at the same size (a size met once, as in a zoom, is not worth keeping), and
// dropped when unused for a while (evict).
//
// Lifetimes: the renderer slot must outlive the copies; forget a texture before destroying it.
// Single-threaded.
#include <SDL.h>

#include <cstddef>
#include <unordered_map>

namespace engine::backend {

class ScaledCopies {
public:
    explicit ScaledCopies(SDL_Renderer*& renderer) : m_renderer(renderer) {}
    ~ScaledCopies();
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    // `texture`, made from `pixels`, may be drawn through copies: its pixels are kept (in the
    // texture's format, as SDL converted them) until forget(texture).
    void keep(SDL_Texture* texture, SDL_Surface* pixels);
    // Drops what is kept for `texture` and its copies.
    void forget(SDL_Texture* texture);
    // Drops everything (before the renderer goes: its textures go with it).
    void clear();

    // The frame the draws belong to (copies remember when they were last drawn).
    void beginFrame(long long frame) { m_frame = frame; }

    // Draws the part `src` of `texture` into `dst` (target pixels), colour- and alpha-modulated
    // by `c` and in the texture's blend mode, through a copy made for that part and size, when
    // that gives SDL's own pixels (see above). False: nothing was drawn, the caller draws it.
    bool draw(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color c);

    // Drops the copies not drawn in the last `keepFrames` frames.
    void evict(long long keepFrames);

    [[nodiscard]] std::size_t copyCount() const { return m_copies.size(); }

private:
    struct Key {
        SDL_Texture* texture;
        int sx, sy, sw, sh, w, h;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept;
    };
    struct Copy {
        SDL_Texture* texture = nullptr;  // null: SDL could not make it (the caller draws)
        long long usedAt = 0;
    };
    struct Source {
        SDL_Surface* pixels = nullptr;
        Uint32 format = 0;
        int w = 0, h = 0;
    };

    [[nodiscard]] bool sameAsSdl(const SDL_Rect& dst) const;
    SDL_Texture* make(const Source& source, const Key& key) const;

    SDL_Renderer*& m_renderer;
    long long m_frame = 0;
    std::unordered_map<SDL_Texture*, Source> m_sources;
    std::unordered_map<Key, Copy, KeyHash> m_copies;
    std::unordered_map<Key, long long, KeyHash> m_asked;  // parts and sizes without a copy: last frame asked
};

}  // namespace engine::backend
