#include "engine/backend/sdl/ScaledCopies.hpp"

#include <functional>

namespace engine::backend {

std::size_t ScaledCopies::KeyHash::operator()(const Key& k) const noexcept {
    std::size_t h = std::hash<const void*>()(k.texture);
    for (int v : {k.sx, k.sy, k.sw, k.sh, k.w, k.h}) h = h * 1'000'003u ^ static_cast<std::size_t>(v);
    return h;
}

ScaledCopies::~ScaledCopies() { clear(); }

void ScaledCopies::clear() {
    for (auto& [key, copy] : m_copies)
        if (copy.texture) SDL_DestroyTexture(copy.texture);
    for (auto& [texture, source] : m_sources) SDL_FreeSurface(source.pixels);
    m_copies.clear();
    m_sources.clear();
    m_asked.clear();
}

void ScaledCopies::keep(SDL_Texture* texture, SDL_Surface* pixels) {
    if (!texture || !pixels) return;
    forget(texture);
    Source source;
    if (SDL_QueryTexture(texture, &source.format, nullptr, &source.w, &source.h) != 0) return;
    if (SDL_BYTESPERPIXEL(source.format) != 4 || SDL_ISPIXELFORMAT_INDEXED(source.format)) return;
    // What SDL_CreateTextureFromSurface put into the texture: the surface converted to its format.
    source.pixels = SDL_ConvertSurfaceFormat(pixels, source.format, 0);
    if (!source.pixels) return;
    m_sources.emplace(texture, source);
}

void ScaledCopies::forget(SDL_Texture* texture) {
    if (auto it = m_sources.find(texture); it != m_sources.end()) {
        SDL_FreeSurface(it->second.pixels);
        m_sources.erase(it);
    }
    std::erase_if(m_copies, [texture](auto& kv) {
        if (kv.first.texture != texture) return false;
        if (kv.second.texture) SDL_DestroyTexture(kv.second.texture);
        return true;
    });
    std::erase_if(m_asked, [texture](const auto& kv) { return kv.first.texture == texture; });
}

// SDL's software copy of a scaled part (SW_RenderCopy, SDL_UpperBlitScaled): a destination that
// reaches past the target's edge is stretched whole into a temporary surface and then blitted
// with clipping; one inside the target is first clipped to the clip rectangle, the source cut to
// match, and only then stretched. Only the first kind, and the second when the clip cuts nothing,
// stretch the whole part as a copy does.
bool ScaledCopies::sameAsSdl(const SDL_Rect& dst) const {
    int tw = 0, th = 0;
    if (SDL_GetRendererOutputSize(m_renderer, &tw, &th) != 0) return false;
    if (dst.x < 0 || dst.y < 0 || dst.x + dst.w > tw || dst.y + dst.h > th) return true;
    if (!SDL_RenderIsClipEnabled(m_renderer)) return true;
    SDL_Rect clip{};
    SDL_RenderGetClipRect(m_renderer, &clip);
    return dst.x >= clip.x && dst.y >= clip.y && dst.x + dst.w <= clip.x + clip.w && dst.y + dst.h <= clip.y + clip.h;
}

SDL_Texture* ScaledCopies::make(const Source& source, const Key& key) const {
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, key.w, key.h, SDL_BITSPERPIXEL(source.format), source.format);
    if (!scaled) return nullptr;
    SDL_Texture* texture = nullptr;
    const SDL_Rect part{key.sx, key.sy, key.sw, key.sh};
    if (SDL_SoftStretchLinear(source.pixels, &part, scaled, nullptr) == 0) {
        texture = SDL_CreateTextureFromSurface(m_renderer, scaled);
        Uint32 format = 0;
        if (texture && (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0 || format != source.format)) {
            // Another format would blend through other code: not SDL's pixels.
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
    }
    SDL_FreeSurface(scaled);
    return texture;
}

bool ScaledCopies::draw(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color c) {
    const long long frame = m_frame;
    const auto source = m_sources.find(texture);
    if (source == m_sources.end()) return false;
    // The whole pixels SDL's software renderer turns the destination into.
    const SDL_Rect at{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
    if (at.w <= 0 || at.h <= 0 || (at.w == src.w && at.h == src.h)) return false;
    const Source& s = source->second;
    if (src.w <= 0 || src.h <= 0 || src.x < 0 || src.y < 0 || src.x + src.w > s.w || src.y + src.h > s.h) return false;
    if (!sameAsSdl(at)) return false;
    const Key key{texture, src.x, src.y, src.w, src.h, at.w, at.h};
    auto it = m_copies.find(key);
    if (it == m_copies.end()) {
        auto asked = m_asked.find(key);
        if (asked == m_asked.end() || asked->second < frame - 1) {
            m_asked[key] = frame;
            return false;
        }
        m_asked.erase(asked);
        it = m_copies.emplace(key, Copy{make(s, key), frame}).first;
    }
    it->second.usedAt = frame;
    if (!it->second.texture) return false;
    // Drawn as the texture is drawn now.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_SetTextureBlendMode(it->second.texture, blend);
    SDL_SetTextureColorMod(it->second.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(it->second.texture, c.a);
    SDL_RenderCopy(m_renderer, it->second.texture, nullptr, &at);
    return true;
}

void ScaledCopies::evict(long long keepFrames) {
    const long long frame = m_frame;
    std::erase_if(m_copies, [&](auto& kv) {
        if (frame - kv.second.usedAt <= keepFrames) return false;
        if (kv.second.texture) SDL_DestroyTexture(kv.second.texture);
        return true;
    });
    std::erase_if(m_asked, [&](const auto& kv) { return kv.second < frame - 1; });
}

}  // namespace engine::backend
