// Easing curves at chosen points.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"

using namespace engine;

// Looks up easing curves by name, compares each with an expected value at a single time, and then
// checks how many names are registered.
TEST(Easing, ValuesAtChosenPoints) {
    struct Case {
        const char* name;
        double t, expected;
    };
    // f(t, 1, 0, 1): the published equations.
    const Case cases[] = {
        {"linear", 0.25, 0.25},        {"inQuad", 0.5, 0.25},          {"outQuad", 0.5, 0.75},
        {"inOutQuad", 0.25, 0.125},    {"inCubic", 0.5, 0.125},        {"outCubic", 0.5, 0.875},
        {"inQuart", 0.5, 0.0625},      {"outQuint", 0.5, 0.96875},     {"inSine", 0.5, 1 - std::sqrt(0.5)},
        {"outSine", 0.5, std::sqrt(0.5)}, {"inOutSine", 0.5, 0.5},     {"inExpo", 0.5, 1.0 / 32},
        {"outExpo", 0.5, 1 - 1.0 / 32}, {"outExpo", 1, 1},             {"inExpo", 0, 0},
        {"inCirc", 0.5, 1 - std::sqrt(0.75)}, {"outBounce", 1, 1},     {"outBounce", 0.5, 0.765625},
        {"inBounce", 0.5, 0.234375},   {"continuousLoop", 0.5, 1},     {"continuousLoop", 0.75, 0.5},
        {"inBack", 0.5, -0.0876975},   {"outBack", 0.5, 1.0876975},    {"outElastic", 1, 1},
        {"outElastic", 0.1, 1 - std::pow(2, -1) * std::sin((0.1 - 0.075) * 2 * M_PI / 0.3) * -1},
    };
    for (const auto& c : cases) {
        // With duration 1, start 0 and change 1 the result is the eased fraction itself: inQuad at
        // 0.5 gives 0.5 squared, 0.25. The name and time go into the message because the loop
        // shares one assertion.
        EXPECT_NEAR(easing::byName(c.name)(c.t, 1, 0, 1), c.expected, 1e-6) << c.name << " at " << c.t;
    }
    int n = 0;
    // The count comes back through the pointer, so adding or removing a curve means changing the
    // 32 below.
    easing::allNames(&n);
    EXPECT_EQ(n, 32);
}
