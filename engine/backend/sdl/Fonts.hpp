#pragma once
// Fonts and text layout shared by the renderer and the text measurer, so that a text is drawn
// exactly in the box it was measured to.
//
// Every font name the game uses ("HuiFontP", "HuiFontP109", and any other) maps to one installed
// Japanese font, found through fontconfig (FontLookup.hpp): a rounded one first (Motoya L
// Maruberi), else any Japanese font. The program refuses to start without one. Font sizes are content units;
// a layout is made at the nearest whole pixel size (one content unit is one font pixel at scale 1)
// and reported back in content units.
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/backend/sdl/MediaLibraries.hpp"

typedef struct _TTF_Font TTF_Font;

namespace engine::backend {

// The font file a font name maps to; empty when no Japanese font is installed. Looked up once.
[[nodiscard]] const std::filesystem::path& fontFileFor(const std::string& fontName);

// Open fonts, keyed by (file, pixel size). Owns the TTF_Font objects; they stay valid until the
// cache is destroyed. Each font file is read into memory once, at its first use, and every size
// is opened from those bytes: no font file is read, sought or looked at while a frame runs after
// that. Not copyable.
class FontCache {
public:
    FontCache() = default;
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font for `fontName` at `pixelSize` (clamped to at least 1), opened on first use; null
    // when SDL_ttf or the font file is unavailable (logged once per file and size).
    [[nodiscard]] TTF_Font* font(const std::string& fontName, int pixelSize);

private:
    MediaLibraries m_libs;  // declared first: SDL_ttf outlives the fonts below
    // Each file's bytes (empty: it could not be read); they outlive the fonts opened from them.
    std::map<std::string, std::string> m_files;
    std::map<std::pair<std::string, int>, TTF_Font*> m_fonts;
};

// One laid-out line: its UTF-8 text and its width in content units.
struct TextLine {
    std::string text;
    double width = 0;
};

// A text broken into lines. The box is `width` × `height` content units: the widest line (or the
// wrap width when wrapping), and one line skip per line.
struct TextLayout {
    std::vector<TextLine> lines;  // at least one (an empty text is one empty line)
    double lineSkip = 0;          // content units from one line's top to the next
    double width = 0, height = 0;
    int pixelSize = 1;            // the font pixel size the layout was measured at
    bool hasFont = false;         // false: a crude estimate (no font could be opened)
};

// The font pixel size used to lay out a text of `fontSize` content units.
[[nodiscard]] int layoutPixelSize(double fontSize);

// Breaks `text` at "\n" and, when wrapWidth > 0, wraps each paragraph to wrapWidth content
// units at the Unicode line-break opportunities (engine/text/LineBreaks.hpp): Japanese between
// characters but never before 。、」ー or a small kana, words at their spaces (which the break
// drops). A word wider than the line is cut at its last character that fits; a line always keeps
// at least one character.
[[nodiscard]] TextLayout layoutText(FontCache& fonts, const std::string& fontName, const std::string& text,
                                    double fontSize, double wrapWidth);

// Layouts remembered by font name, size, wrap width and text, so that a text measured again (a
// HUD text set to a value it held before) costs a look-up. Holds at most MAX_ENTRIES layouts and
// starts afresh when full.
class TextLayoutCache {
public:
    static constexpr std::size_t MAX_ENTRIES = 4096;
    // The layout, made with layoutText at its first request. Valid until the next call.
    [[nodiscard]] const TextLayout& get(FontCache& fonts, const std::string& fontName, const std::string& text,
                                        double fontSize, double wrapWidth);
    [[nodiscard]] std::size_t size() const { return m_layouts.size(); }

private:
    std::unordered_map<std::string, TextLayout> m_layouts;
};

}  // namespace engine::backend
