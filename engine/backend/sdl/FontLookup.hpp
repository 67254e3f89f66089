#pragma once
// Finding an installed Japanese font through fontconfig (the adapter: no fontconfig type leaves
// FontLookup.cpp).
//
// Among the fonts fontconfig knows that cover Japanese ("lang=ja") and that SDL_ttf can open
// (TrueType or OpenType outlines), the choice is, in order: a rounded font (a family whose name
// says "Maru" or "Rounded", as Motoya L Maruberi's "MotoyaLMaru"), a gothic or sans-serif font,
// any other; regular before bold or italic; then by file path, so that a machine always picks the
// same file. FONTCONFIG_FILE and the other fontconfig variables apply as usual.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::backend {

struct FontChoice {
    std::string family;           // the first family name fontconfig reports
    std::string style;
    std::filesystem::path file;
};

// The preference rank of a font (lower is better), from its family names and style.
[[nodiscard]] int fontRank(const std::vector<std::string>& families, const std::string& style);

// The best installed Japanese font; nothing when fontconfig lists none.
[[nodiscard]] std::optional<FontChoice> findJapaneseFont();

// The sentence printed when no font is found: what to install.
[[nodiscard]] std::string missingFontAdvice();

}  // namespace engine::backend
