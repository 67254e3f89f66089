#include "engine/backend/sdl/Fonts.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"

namespace engine::backend {
namespace {

// Preferred first. A fixed list: these are the packages the project installs.
const char* const FONT_CANDIDATES[] = {
    "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf",
    "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
};

const std::filesystem::path& installedFont() {
    static const std::filesystem::path found = [] {
        for (const char* candidate : FONT_CANDIDATES) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(candidate, ec)) return std::filesystem::path(candidate);
        }
        log::print("no Japanese font installed (fonts-motoya-l-maruberi or fonts-ipafont-gothic); texts are not drawn");
        return std::filesystem::path();
    }();
    return found;
}

bool isContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offset of the `count`-th code point of `s` (s.size() when it has fewer).
std::size_t byteOffsetOfCodePoint(const std::string& s, int count) {
    std::size_t i = 0;
    for (int n = 0; n < count && i < s.size(); ++n) {
        ++i;
        while (i < s.size() && isContinuationByte(static_cast<unsigned char>(s[i]))) ++i;
    }
    return i;
}

bool isAsciiWordChar(char c) { return c > ' ' && static_cast<unsigned char>(c) < 0x80; }

int textWidthPx(TTF_Font* font, const std::string& s) {
    if (s.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

void wrapParagraph(TTF_Font* font, const std::string& para, int wrapPx, std::vector<std::string>& out) {
    if (para.empty()) {
        out.emplace_back();
        return;
    }
    std::size_t pos = 0;
    while (pos < para.size()) {
        const std::string rest = para.substr(pos);
        int extent = 0, count = 0;
        if (TTF_MeasureUTF8(font, rest.c_str(), wrapPx, &extent, &count) != 0) count = 0;
        std::size_t fit = byteOffsetOfCodePoint(rest, count);
        if (fit >= rest.size()) {
            out.push_back(rest);
            break;
        }
        if (fit == 0) fit = byteOffsetOfCodePoint(rest, 1);  // one character per line at least
        std::size_t next = fit;
        // In the middle of an ASCII word: break at the line's last space instead, if it has one.
        if (isAsciiWordChar(rest[fit]) && isAsciiWordChar(rest[fit - 1])) {
            const std::size_t space = rest.rfind(' ', fit);
            if (space != std::string::npos && space > 0) fit = next = space;
        }
        out.push_back(rest.substr(0, fit));
        while (next < rest.size() && rest[next] == ' ') ++next;  // a break swallows its spaces
        pos += next;
    }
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

std::size_t codePointCount(const std::string& s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return !isContinuationByte(static_cast<unsigned char>(c)); }));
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
        font = TTF_OpenFont(file.c_str(), pixelSize);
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
    const std::vector<std::string> paragraphs = splitLines(text);

    TTF_Font* font = fonts.font(fontName, out.pixelSize);
    if (!font) {
        // No font: half an em per character, one em and a fifth per line, like the tree's default.
        for (const auto& p : paragraphs)
            out.lines.push_back({p, fontSize * 0.5 * static_cast<double>(codePointCount(p))});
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

}  // namespace engine::backend
