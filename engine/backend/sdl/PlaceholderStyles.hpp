#pragma once
// How a placeholder looks, by what the picture is: a data table in the resource directory
// ("placeholders.json", beside "sizes.json"), so the engine knows no picture names of its own.
//
//   {
//     "styles": {"NAME": {"hue": 30, "saturation": 0.5, "lightness": 0.45, "spread": 0.08,
//                         "contrast": 1.0}, ...},
//     "rules":  [{"folder": "background", "style": "NAME"},
//                {"prefix": "ground", "style": "NAME"}, ...]
//   }
//
// A rule matches a name when one of its folders is `folder` (a whole path segment) or its file
// name starts with `prefix`; the first matching rule wins. The style's colour is the HSL colour
// (hue in degrees, saturation and lightness in [0, 1]) with the lightness moved by up to
// ±spread by the name's FNV-1a hash, so pictures of one kind share a hue and still differ.
// `contrast` in [0, 1] scales the border, grid and label against the body (backgrounds low, so a
// backdrop stays calm behind what is drawn over it). A name no rule matches keeps the default
// look: placeholderColor() (a hue from the hash) at full contrast. Keys starting with "//" are
// comments; a malformed table or entry is logged and left out.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/display/DisplayTree.hpp"

namespace engine::backend {

struct PlaceholderLook {
    display::Color body;
    double contrast = 1.0;
    std::string style;  // the matched style's name; empty for the default look
};

class PlaceholderStyles {
public:
    PlaceholderStyles() = default;
    // Reads `file`; a missing file gives the default look for every name, silently.
    [[nodiscard]] static PlaceholderStyles load(const std::filesystem::path& file);
    // Parses the JSON text (`origin` names it in log lines).
    [[nodiscard]] static PlaceholderStyles parse(const std::string& text, const std::string& origin);

    [[nodiscard]] PlaceholderLook lookFor(const std::string& imageName) const;

private:
    struct Style {
        std::string name;
        double hue = 0, saturation = 0, lightness = 0.5, spread = 0, contrast = 1;
    };
    struct Rule {
        std::string folder, prefix;
        std::size_t style = 0;
    };
    std::vector<Style> m_styles;
    std::vector<Rule> m_rules;
};

// HSL (hue in degrees, the others in [0, 1]) to an opaque colour.
[[nodiscard]] display::Color hslColor(double hue, double saturation, double lightness);

}  // namespace engine::backend
