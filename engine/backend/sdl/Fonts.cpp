#include "engine/backend/sdl/Fonts.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/backend/sdl/FontLookup.hpp"
#include "engine/core/Log.hpp"
#include "engine/text/LineBreaks.hpp"
#include "engine/text/Utf8.hpp"

namespace engine::backend {
namespace {

const std::filesystem::path& installedFont() {
    static const std::filesystem::path found = [] {
        const std::optional<FontChoice> choice = findJapaneseFont();
        return choice ? choice->file : std::filesystem::path();
    }();
    return found;
}

// Longest font file read into memory (bytes); the Japanese fonts the game uses are a few MB.
constexpr std::uintmax_t MAX_FONT_FILE_BYTES = 64u * 1024 * 1024;

// The whole font file, or nothing (logged) when it cannot be read. Font files are system files
// found through fontconfig, often links into the font packages, which are followed.
std::string readFontFile(const std::filesystem::path& file) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size == 0 || size > MAX_FONT_FILE_BYTES) {
        log::print("cannot read font " + file.string() + (ec ? ": " + ec.message() : ": unusable size"));
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) {
        log::print("cannot read font " + file.string());
        return {};
    }
    return bytes;
}

int textWidthPx(TTF_Font* font, const std::string& s) {
    if (s.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

// The line without the spaces a break leaves at its end.
std::string_view trimEnd(std::string_view line) {
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    return line;
}

// Greedy wrapping at the line-break opportunities: each line ends at the last opportunity whose
// text (trailing spaces dropped) fits; a line that has none that fits (one long word) is cut at
// the last character that fits, and keeps at least one character.
void wrapParagraph(TTF_Font* font, const std::string& para, int wrapPx, std::vector<std::string>& out) {
    if (para.empty()) {
        out.emplace_back();
        return;
    }
    const std::vector<std::size_t> breaks = text::lineBreakOpportunities(para);
    std::size_t pos = 0;
    while (pos < para.size()) {
        const std::string rest = para.substr(pos);
        int extent = 0, count = 0;
        if (TTF_MeasureUTF8(font, rest.c_str(), wrapPx, &extent, &count) != 0) count = 0;
        const std::size_t fit = pos + text::byteOffsetOfChar(rest, static_cast<std::size_t>(count));
        if (fit >= para.size()) {
            out.emplace_back(trimEnd(rest));
            break;
        }
        std::size_t next = 0;
        for (std::size_t b : breaks) {
            if (b <= pos) continue;
            const std::string_view line = trimEnd(std::string_view(para).substr(pos, b - pos));
            if (pos + line.size() > fit) break;
            next = b;
        }
        if (next == 0) next = std::max(fit, pos + text::charLength(para, pos));
        out.emplace_back(trimEnd(std::string_view(para).substr(pos, next - pos)));
        while (next < para.size() && para[next] == ' ') ++next;  // a break swallows its spaces
        pos = next;
    }
}

// A tab is an indent, never a glyph (fonts have none for it; drawn, it would be a box): each one
// becomes this many spaces, measured and drawn as spaces are.
constexpr std::size_t TAB_SPACES = 4;

std::string expandTabs(const std::string& text) {
    if (text.find('\t') == std::string::npos) return text;
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        if (c == '\t') {
            out.append(TAB_SPACES, ' ');
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> paragraphs;
    std::size_t start = 0;
    for (;;) {
        const std::size_t nl = text.find('\n', start);
        if (nl == std::string::npos) {
            paragraphs.push_back(text.substr(start));
            return paragraphs;
        }
        paragraphs.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
}

}  // namespace

const std::filesystem::path& fontFileFor(const std::string&) { return installedFont(); }

FontCache::~FontCache() {
    for (auto& [key, font] : m_fonts)
        if (font) TTF_CloseFont(font);
}

TTF_Font* FontCache::font(const std::string& fontName, int pixelSize) {
    pixelSize = std::max(1, pixelSize);
    const std::filesystem::path& file = fontFileFor(fontName);
    const auto key = std::make_pair(file.string(), pixelSize);
    if (auto it = m_fonts.find(key); it != m_fonts.end()) return it->second;
    TTF_Font* font = nullptr;
    if (!file.empty() && MediaLibraries::fontsAvailable()) {
        auto bytes = m_files.find(key.first);
        if (bytes == m_files.end()) bytes = m_files.emplace(key.first, readFontFile(file)).first;
        if (!bytes->second.empty()) {
            // SDL_ttf reads the font through this stream for as long as the font is open; the
            // bytes stay in m_files until the cache goes.
            SDL_RWops* stream = SDL_RWFromConstMem(bytes->second.data(), static_cast<int>(bytes->second.size()));
            font = stream ? TTF_OpenFontRW(stream, /*freesrc=*/1, pixelSize) : nullptr;
        }
        if (!font)
            log::print("cannot open font " + file.string() + " at size " + std::to_string(pixelSize) + ": " +
                       TTF_GetError());
    }
    m_fonts.emplace(key, font);  // a failure is remembered too: it is logged once
    return font;
}

int layoutPixelSize(double fontSize) {
    if (!(fontSize >= 1)) return 1;  // also catches NaN
    return static_cast<int>(std::lround(std::min(fontSize, 4096.0)));
}

TextLayout layoutText(FontCache& fonts, const std::string& fontName, const std::string& text, double fontSize,
                      double wrapWidth) {
    TextLayout out;
    out.pixelSize = layoutPixelSize(fontSize);
    const double unitsPerPixel = fontSize > 0 ? fontSize / out.pixelSize : 1.0;
    const std::vector<std::string> paragraphs = splitLines(expandTabs(text));

    TTF_Font* font = fonts.font(fontName, out.pixelSize);
    if (!font) {
        // No font: half an em per character, one em and a fifth per line, like the tree's default.
        for (const auto& p : paragraphs)
            out.lines.push_back({p, fontSize * 0.5 * static_cast<double>(text::charCount(p))});
        out.lineSkip = fontSize * 1.2;
    } else {
        out.hasFont = true;
        std::vector<std::string> lines;
        if (wrapWidth > 0) {
            const int wrapPx = std::max(1, static_cast<int>(std::floor(wrapWidth / unitsPerPixel)));
            for (const auto& p : paragraphs) wrapParagraph(font, p, wrapPx, lines);
        } else {
            lines = paragraphs;
        }
        for (auto& l : lines) {
            const double w = textWidthPx(font, l) * unitsPerPixel;
            out.lines.push_back({std::move(l), w});
        }
        out.lineSkip = TTF_FontLineSkip(font) * unitsPerPixel;
    }
    double widest = 0;
    for (const auto& l : out.lines) widest = std::max(widest, l.width);
    out.width = wrapWidth > 0 ? wrapWidth : widest;
    out.height = out.lineSkip * static_cast<double>(out.lines.size());
    return out;
}

const TextLayout& TextLayoutCache::get(FontCache& fonts, const std::string& fontName, const std::string& text,
                                       double fontSize, double wrapWidth) {
    // The sizes' exact bits: two sizes that print alike are still two layouts.
    std::string key(reinterpret_cast<const char*>(&fontSize), sizeof fontSize);
    key.append(reinterpret_cast<const char*>(&wrapWidth), sizeof wrapWidth);
    key += fontName;
    key += '\n';
    key += text;
    if (auto it = m_layouts.find(key); it != m_layouts.end()) return it->second;
    if (m_layouts.size() >= MAX_ENTRIES) m_layouts.clear();
    return m_layouts.emplace(std::move(key), layoutText(fonts, fontName, text, fontSize, wrapWidth)).first->second;
}

}  // namespace engine::backend
