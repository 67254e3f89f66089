/*
 * Turns the JSON style table into a look for a picture name. load() hands the file's text to
 * parse(), which collects the styles first and then the rules, because a rule stores its style as
 * an index into the finished list. lookFor() tries the rules in file order and stops at the first
 * match. An empty table falls through to the hash colour, so a table that cannot be read or parsed
 * still leaves a usable object.
 */
#include "engine/backend/sdl/PlaceholderStyles.hpp"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/backend/sdl/HueColor.hpp"
#include "engine/backend/sdl/ImageFiles.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/Files.hpp"

namespace engine::backend {

// The double fmod brings negative hues into range: -30 becomes 330, sector 5.5. Saturation 0.5 at
// lightness 0.45 gives chroma 0.9 * 0.5 = 0.45 and a base of 0.45 - 0.225 = 0.225.
display::Color hslColor(double hue, double saturation, double lightness) {
    const double h = std::fmod(std::fmod(hue, 360.0) + 360.0, 360.0) / 60.0;
    const double s = std::clamp(saturation, 0.0, 1.0), l = std::clamp(lightness, 0.0, 1.0);
    const double c = (1 - std::abs(2 * l - 1)) * s;
    return hueColor(h, c, l - c / 2);
}

PlaceholderStyles PlaceholderStyles::load(const std::filesystem::path& file) {
    if (!io::exists(file)) return {};
    const auto text = io::readFile(file, 1 << 20);
    if (!text) {
        log::print("placeholder styles " + file.string() + " cannot be read; ignored");
        return {};
    }
    return parse(*text, file.string());
}

PlaceholderStyles PlaceholderStyles::parse(const std::string& text, const std::string& origin) {
    PlaceholderStyles out;
    const auto doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // contains() has to come before operator[], which on a const json object must not be given an
    // absent key.
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("styles") || !doc["styles"].is_object() ||
        !doc.contains("rules") || !doc["rules"].is_array()) {
        log::print("placeholder styles " + origin + " need a \"styles\" object and a \"rules\" list; ignored");
        return out;
    }
    auto number = [](const nlohmann::json& j, const char* key, double fallback) {
        const auto it = j.find(key);
        return it != j.end() && it->is_number() ? it->get<double>() : fallback;
    };
    for (const auto& [name, s] : doc["styles"].items()) {
        if (name.rfind("//", 0) == 0) continue;
        if (!s.is_object() || !s.contains("hue") || !s["hue"].is_number()) {
            log::print("placeholder styles " + origin + ": style \"" + name + "\" has no hue; skipped");
            continue;
        }
        // Saturation and lightness are stored as read; hslColor() clamps them after the spread has
        // been added.
        out.m_styles.push_back(Style{name, number(s, "hue", 0), number(s, "saturation", 0.5),
                                     number(s, "lightness", 0.5), std::max(0.0, number(s, "spread", 0)),
                                     std::clamp(number(s, "contrast", 1), 0.0, 1.0)});
    }
    for (const auto& r : doc["rules"]) {
        if (!r.is_object()) continue;
        const std::string style = r.value("style", std::string());
        const auto it = std::find_if(out.m_styles.begin(), out.m_styles.end(),
                                     [&](const Style& s) { return s.name == style; });
        Rule rule{r.value("folder", std::string()), r.value("prefix", std::string()),
                  static_cast<std::size_t>(it - out.m_styles.begin())};
        // The equality of the two empty() results rejects a rule with neither key as well as one
        // with both. An unknown style leaves the index at m_styles.size(), so such a rule must not
        // be stored.
        if (it == out.m_styles.end() || (rule.folder.empty() == rule.prefix.empty())) {
            log::print("placeholder styles " + origin + ": a rule needs one of \"folder\" or \"prefix\" and a known "
                       "\"style\" (got \"" + style + "\"); skipped");
            continue;
        }
        out.m_rules.push_back(std::move(rule));
    }
    return out;
}

PlaceholderLook PlaceholderStyles::lookFor(const std::string& imageName) const {
    const std::filesystem::path path(imageName);
    const std::string file = path.filename().string();
    for (const Rule& rule : m_rules) {
        bool match = !rule.prefix.empty() && file.rfind(rule.prefix, 0) == 0;
        if (!rule.folder.empty())
            for (const auto& part : path.parent_path()) match = match || part == rule.folder;
        if (!match) continue;
        const Style& s = m_styles[rule.style];
        // The hash spreads the lightness evenly over [-spread, +spread].
        const double unit = static_cast<double>(fnv1a32(imageName) % 1001u) / 1000.0;
        // With lightness 0.45 and spread 0.08, unit 0 gives 0.37, 0.5 gives 0.45 and 1 gives 0.53.
        const double lightness = s.lightness + s.spread * (2 * unit - 1);
        return PlaceholderLook{hslColor(s.hue, s.saturation, lightness), s.contrast, s.name};
    }
    return PlaceholderLook{placeholderColor(imageName), 1.0, {}};
}

}  // namespace engine::backend
