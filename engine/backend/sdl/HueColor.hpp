#pragma once
// The last step that the HSV and the HSL conversions share: from a hue's sector position, the
// chroma and the lift added to every channel, to a colour.
#include <cmath>

#include "engine/display/DisplayTree.hpp"

namespace engine::backend {

// `h` is the hue / 60 in [0, 6), `c` the chroma, `m` the value each channel is lifted by.
[[nodiscard]] inline display::Color hueColor(double h, double c, double m) {
    const double x = c * (1 - std::abs(std::fmod(h, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
        case 0: r = c; g = x; break;
        case 1: r = x; g = c; break;
        case 2: g = c; b = x; break;
        case 3: g = x; b = c; break;
        case 4: r = x; b = c; break;
        default: r = c; b = x; break;
    }
    return display::Color::rgb(r + m, g + m, b + m, 1.0);
}

}  // namespace engine::backend
