// Placeholder looks by kind: the table's rules, its bad entries, and the shipped table's kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/ImageFiles.hpp"
#include "engine/backend/sdl/PlaceholderStyles.hpp"

namespace engine::backend {
namespace {

struct Hsl {
    double h, s, l;
};

Hsl toHsl(const display::Color& c) {
    const double mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    const double l = (mx + mn) / 2, d = mx - mn;
    if (d < 1e-9) return {0, 0, l};
    const double s = d / (1 - std::abs(2 * l - 1));
    double h = 0;
    if (mx == c.r) h = 60 * std::fmod((c.g - c.b) / d + 6, 6.0);
    else if (mx == c.g) h = 60 * ((c.b - c.r) / d + 2);
    else h = 60 * ((c.r - c.g) / d + 4);
    return {h, s, l};
}

const char* const TABLE = R"({
  "styles": {
    "//": "a comment",
    "sky":  {"hue": 200, "saturation": 0.3, "lightness": 0.85, "spread": 0.05, "contrast": 0.2},
    "dirt": {"hue": 30, "saturation": 0.5, "lightness": 0.4, "spread": 0.1},
    "bad":  {"saturation": 1}
  },
  "rules": [
    {"folder": "background", "style": "sky"},
    {"prefix": "ground", "style": "dirt"},
    {"prefix": "back", "style": "sky"},
    {"prefix": "x", "style": "bad"},
    {"prefix": "y", "folder": "z", "style": "dirt"},
    {"prefix": "grass", "style": "nothing"}
  ]
})";

TEST(PlaceholderStyles, RulesPickTheStyleAndTheNameOnlyMovesTheLightness) {
    const PlaceholderStyles styles = PlaceholderStyles::parse(TABLE, "test");
    struct Case {
        const char* name;
        const char* style;
    };
    const Case cases[] = {
        {"images/background/anything.png", "sky"},  // a folder anywhere in the path
        {"images/background_sea.png", "sky"},        // "back" prefix: the first matching rule wins
        {"images/ground_grass.png", "dirt"},
        {"images/ground/x.png", ""},                 // a folder named like a prefix is not a prefix
        {"images/xylophone.png", ""},                // the rule's style has no hue: left out
        {"images/y.png", ""},                        // a rule with both folder and prefix: left out
        {"images/grass.png", ""},                    // an unknown style: left out
        {"images/other.png", ""},
    };
    for (const Case& c : cases) {
        const PlaceholderLook look = styles.lookFor(c.name);
        EXPECT_EQ(look.style, c.style) << c.name;
        if (look.style.empty()) {
            EXPECT_EQ(look.body, placeholderColor(c.name)) << c.name;
        }
    }
    // One style: the same hue and saturation for every name, the lightness within the spread.
    std::vector<double> lightness;
    for (const char* name : {"images/ground_a.png", "images/ground_b.png", "images/ground_c.png", "images/ground_d.png"}) {
        const Hsl hsl = toHsl(styles.lookFor(name).body);
        EXPECT_NEAR(hsl.h, 30, 1.5) << name;
        EXPECT_NEAR(hsl.s, 0.5, 0.02) << name;
        EXPECT_NEAR(hsl.l, 0.4, 0.1 + 0.005) << name;
        lightness.push_back(hsl.l);
    }
    EXPECT_GT(*std::max_element(lightness.begin(), lightness.end()) - *std::min_element(lightness.begin(), lightness.end()),
              0.01);
    EXPECT_NEAR(styles.lookFor("images/background/a.png").contrast, 0.2, 1e-9);
    EXPECT_NEAR(styles.lookFor("images/ground_a.png").contrast, 1.0, 1e-9);  // the default contrast
}

TEST(PlaceholderStyles, AMalformedTableGivesTheDefaultLook) {
    for (const char* text : {"", "[]", "{\"styles\": {}}", "{\"styles\": [], \"rules\": []}", "not json"}) {
        const PlaceholderStyles styles = PlaceholderStyles::parse(text, "test");
        const PlaceholderLook look = styles.lookFor("images/ground_grass.png");
        EXPECT_TRUE(look.style.empty()) << text;
        EXPECT_EQ(look.body, placeholderColor("images/ground_grass.png")) << text;
    }
    EXPECT_TRUE(PlaceholderStyles::load("/nonexistent/placeholders.json").lookFor("images/a.png").style.empty());
}

// The shipped table: backgrounds pale and calm, ground earthy, gimmicks orange, items yellow,
// buttons and panels grey.
TEST(PlaceholderStyles, TheShippedTableColoursByKind) {
    const PlaceholderStyles styles =
        PlaceholderStyles::load(std::filesystem::path(ZANDORU_ASSET_DIR) / "placeholders.json");
    struct Case {
        const char* name;
        double hueMin, hueMax, satMin, satMax, lightMin, lightMax;
    };
    const Case cases[] = {
        {"images/background/back_3.png", 0, 360, 0, 0.4, 0.78, 0.95},
        {"images/backImageUpper.png", 0, 360, 0, 0.4, 0.78, 0.95},
        {"images/ground_grass.png", 20, 40, 0.3, 0.6, 0.28, 0.5},
        {"images/gimmick_cannon.png", 18, 38, 0.8, 1, 0.42, 0.68},
        {"images/item_db.png", 45, 60, 0.8, 1, 0.45, 0.7},
        {"images/button_true.png", 0, 360, 0, 0.1, 0.55, 0.8},
        {"images/dialog_back.png", 0, 360, 0, 0.1, 0.55, 0.8},
    };
    for (const Case& c : cases) {
        const PlaceholderLook look = styles.lookFor(c.name);
        ASSERT_FALSE(look.style.empty()) << c.name;
        const Hsl hsl = toHsl(look.body);
        EXPECT_GE(hsl.h, c.hueMin) << c.name;
        EXPECT_LE(hsl.h, c.hueMax) << c.name;
        EXPECT_GE(hsl.s, c.satMin - 0.01) << c.name;
        EXPECT_LE(hsl.s, c.satMax + 0.01) << c.name;
        EXPECT_GE(hsl.l, c.lightMin) << c.name;
        EXPECT_LE(hsl.l, c.lightMax) << c.name;
    }
    EXPECT_LT(styles.lookFor("images/background/back_1.png").contrast, 0.5);
}

}  // namespace
}  // namespace engine::backend
