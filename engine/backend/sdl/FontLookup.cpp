/*
 * Asks fontconfig for outline fonts covering Japanese and keeps the one with the smallest pair of
 * rank and file path. The rank comes from lower-cased family and style names, so matching ignores
 * ASCII case. Fontconfig objects are freed before the search returns, and the result holds its own
 * copies of the strings.
 */
#include "engine/backend/sdl/FontLookup.hpp"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <tuple>

namespace engine::backend {
namespace {

std::string lower(std::string s) {
    // The unsigned char parameter matters: UTF-8 family names contain bytes above 127, and a
    // negative value passed to std::tolower is undefined.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool mentions(const std::vector<std::string>& names, std::initializer_list<const char*> words) {
    for (const auto& n : names) {
        const std::string l = lower(n);
        for (const char* w : words)
            if (l.find(w) != std::string::npos) return true;
    }
    return false;
}

std::vector<std::string> strings(FcPattern* p, const char* object) {
    std::vector<std::string> out;
    FcChar8* value = nullptr;
    // A property can hold several values; the loop ends at the first index without a match, so an
    // absent property gives an empty list. Each value is copied because the pattern owns the
    // pointer.
    for (int i = 0; FcPatternGetString(p, object, i, &value) == FcResultMatch; ++i)
        out.emplace_back(reinterpret_cast<const char*>(value));
    return out;
}

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct ObjectSetDeleter {
    void operator()(FcObjectSet* s) const { FcObjectSetDestroy(s); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};

}  // namespace

int fontRank(const std::vector<std::string>& families, const std::string& style) {
    int kind = 2;
    if (mentions(families, {"maru", "rounded"})) kind = 0;
    else if (mentions(families, {"gothic", "sans"})) kind = 1;
    const std::string s = lower(style);
    const bool plain = s.empty() || s == "regular" || s == "book" || s == "medium" || s == "normal";
    // Kind outweighs style: a bold rounded font gets 0 * 2 + 1 = 1 and still beats a regular
    // gothic one at 1 * 2 + 0 = 2. Ranks run from 0 to 5.
    return kind * 2 + (plain ? 0 : 1);
}

std::optional<FontChoice> findJapaneseFont() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return std::nullopt;
    std::optional<FontChoice> best;
    std::tuple<int, std::string> bestKey;
    {
        std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
        FcLangSet* langs = FcLangSetCreate();
        FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>("ja"));
        FcPatternAddLangSet(pattern.get(), FC_LANG, langs);
        // The pattern holds its own copy of the language set, so this one is released here.
        FcLangSetDestroy(langs);
        FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
        std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(
            FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_FILE, FC_FONTFORMAT, nullptr));
        std::unique_ptr<FcFontSet, FontSetDeleter> fonts(FcFontList(config, pattern.get(), objects.get()));
        for (int i = 0; fonts && i < fonts->nfont; ++i) {
            FcPattern* font = fonts->fonts[i];
            const auto files = strings(font, FC_FILE);
            const auto formats = strings(font, FC_FONTFORMAT);
            if (files.empty()) continue;
            // A font that reports no format is still accepted.
            if (!formats.empty() && formats.front() != "TrueType" && formats.front() != "CFF") continue;
            const auto families = strings(font, FC_FAMILY);
            const auto styles = strings(font, FC_STYLE);
            const std::string style = styles.empty() ? std::string() : styles.front();
            const std::tuple<int, std::string> key{fontRank(families, style), files.front()};
            // Strict comparison keeps the first entry when rank and path are equal, as for several
            // faces in one file.
            if (!best || key < bestKey) {
                best = FontChoice{families.empty() ? files.front() : families.front(), style, files.front()};
                bestKey = key;
            }
        }
    }
    FcConfigDestroy(config);
    return best;
}

std::string missingFontAdvice() {
    return "no Japanese font found through fontconfig, so no text could be drawn: install the package "
           "fonts-motoya-l-maruberi (apt-get install fonts-motoya-l-maruberi), or any Japanese font";
}

}  // namespace engine::backend
