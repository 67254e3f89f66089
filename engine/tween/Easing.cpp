/*
 * Computes eased values for tweens and finds the curves by name. Curves take elapsed time t,
 * duration d, start value b and total change c, in that order, and d must not be 0. Rounding
 * aside, they give b at t = 0 and b + c at t = d, except continuousLoop, which ends back at b.
 * Time is not clamped, so callers keep t within 0..d. One table of names and functions serves both
 * byName and allNames.
 */
#include "engine/tween/Easing.hpp"

#include <cmath>
#include <cstring>
#include <iterator>

namespace engine::easing {

double linear(double t, double d, double b, double c) { return c * t / d + b; }

double inQuad(double t, double d, double b, double c) { t /= d; return c * t * t + b; }
double outQuad(double t, double d, double b, double c) { t /= d; return -c * t * (t - 2) + b; }
double inOutQuad(double t, double d, double b, double c) {
    // The in-out curves built this way run t over 0..2, one unit per half; here both halves give b
    // + c / 2 at t = 1.
    t /= d / 2;
    if (t < 1) return c / 2 * t * t + b;
    t -= 1;
    return -c / 2 * (t * (t - 2) - 1) + b;
}

double inCubic(double t, double d, double b, double c) { t /= d; return c * t * t * t + b; }
// Shifting t to -1..0 turns the slow start into a slow end: at half time the cube is -0.125,
// giving 0.875 of c.
double outCubic(double t, double d, double b, double c) { t = t / d - 1; return c * (t * t * t + 1) + b; }
double inOutCubic(double t, double d, double b, double c) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t + b;
    // The second half runs over -1..0, starting at c / 2 * (-1 + 2), where the first half stopped.
    t -= 2;
    return c / 2 * (t * t * t + 2) + b;
}

double inQuart(double t, double d, double b, double c) { t /= d; return c * t * t * t * t + b; }
// An even power loses the sign of the shifted t, hence -c and -1 where the cubic has c and +1:
// half time gives 0.9375 of c.
double outQuart(double t, double d, double b, double c) { t = t / d - 1; return -c * (t * t * t * t - 1) + b; }
double inOutQuart(double t, double d, double b, double c) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t * t + b;
    t -= 2;
    return -c / 2 * (t * t * t * t - 2) + b;
}

double inQuint(double t, double d, double b, double c) { t /= d; return c * t * t * t * t * t + b; }
double outQuint(double t, double d, double b, double c) { t = t / d - 1; return c * (t * t * t * t * t + 1) + b; }
double inOutQuint(double t, double d, double b, double c) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t * t * t + b;
    t -= 2;
    return c / 2 * (t * t * t * t * t + 2) + b;
}

double inSine(double t, double d, double b, double c) { return -c * std::cos(t / d * (M_PI / 2)) + c + b; }
double outSine(double t, double d, double b, double c) { return c * std::sin(t / d * (M_PI / 2)) + b; }
double inOutSine(double t, double d, double b, double c) { return -c / 2 * (std::cos(M_PI * t / d) - 1) + b; }

double inExpo(double t, double d, double b, double c) {
    // The formula yields c / 1024 at t = 0, not 0, so the start needs its own case.
    return t == 0 ? b : c * std::pow(2, 10 * (t / d - 1)) + b;
}
double outExpo(double t, double d, double b, double c) {
    // Likewise the formula stops c / 1024 short of the end; the exact test makes the tween land on
    // b + c.
    return t == d ? b + c : c * (-std::pow(2, -10 * t / d) + 1) + b;
}
double inOutExpo(double t, double d, double b, double c) {
    if (t == 0) return b;
    if (t == d) return b + c;
    t /= d / 2;
    if (t < 1) return c / 2 * std::pow(2, 10 * (t - 1)) + b;
    return c / 2 * (-std::pow(2, -10 * (t - 1)) + 2) + b;
}

// With t beyond d the root's argument turns negative and the result is NaN.
double inCirc(double t, double d, double b, double c) { t /= d; return -c * (std::sqrt(1 - t * t) - 1) + b; }
double outCirc(double t, double d, double b, double c) { t = t / d - 1; return c * std::sqrt(1 - t * t) + b; }
double inOutCirc(double t, double d, double b, double c) {
    t /= d / 2;
    if (t < 1) return -c / 2 * (std::sqrt(1 - t * t) - 1) + b;
    t -= 2;
    return c / 2 * (std::sqrt(1 - t * t) + 1) + b;
}

namespace {
// Sets the overshoot: inBack dips to about b - 0.1 * c near 42% of the time, so results leave the
// range b..b + c.
constexpr double kBack = 1.70158;
}
double inBack(double t, double d, double b, double c) {
    t /= d;
    return c * t * t * ((kBack + 1) * t - kBack) + b;
}
double outBack(double t, double d, double b, double c) {
    t = t / d - 1;
    return c * (t * t * ((kBack + 1) * t + kBack) + 1) + b;
}
double inOutBack(double t, double d, double b, double c) {
    // Each half is scaled by c / 2, so the larger factor keeps the overshoot near 0.1 * c.
    const double s = kBack * 1.525;
    t /= d / 2;
    if (t < 1) return c / 2 * (t * t * ((s + 1) * t - s)) + b;
    t -= 2;
    return c / 2 * (t * t * ((s + 1) * t + s) + 2) + b;
}

double inElastic(double t, double d, double b, double c) {
    if (t == 0) return b;
    t /= d;
    if (t == 1) return b + c;
    const double p = d * 0.3;
    // A quarter period of shift makes the sine -1 when t reaches 0 below, so the curve meets b + c
    // at full swing.
    const double s = p / 4;
    t -= 1;
    return -(c * std::pow(2, 10 * t) * std::sin((t * d - s) * (2 * M_PI) / p)) + b;
}
double outElastic(double t, double d, double b, double c) {
    if (t == 0) return b;
    t /= d;
    if (t == 1) return b + c;
    const double p = d * 0.3;
    const double s = p / 4;
    return c * std::pow(2, -10 * t) * std::sin((t * d - s) * (2 * M_PI) / p) + c + b;
}
double inOutElastic(double t, double d, double b, double c) {
    if (t == 0) return b;
    t /= d / 2;
    // t runs over 0..2 here, so the end is 2, not 1.
    if (t == 2) return b + c;
    const double p = d * (0.3 * 1.5);
    const double s = p / 4;
    if (t < 1) {
        t -= 1;
        return -0.5 * (c * std::pow(2, 10 * t) * std::sin((t * d - s) * (2 * M_PI) / p)) + b;
    }
    t -= 1;
    return c * std::pow(2, -10 * t) * std::sin((t * d - s) * (2 * M_PI) / p) * 0.5 + c + b;
}

// Four parabolas with their low points at 1, 0.75, 0.9375 and 0.984375 short of nothing but the
// first: see the branches, where 7.5625 is 2.75 squared, so the first arc reaches c at t = 1 /
// 2.75.
double outBounce(double t, double d, double b, double c) {
    t /= d;
    if (t < 1 / 2.75) return c * (7.5625 * t * t) + b;
    if (t < 2 / 2.75) {
        // Centres the arc on its lowest point, 0.75 of c. Half time gives t = -0.125 / 2.75 and so
        // 0.765625 of c.
        t -= 1.5 / 2.75;
        return c * (7.5625 * t * t + 0.75) + b;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return c * (7.5625 * t * t + 0.9375) + b;
    }
    t -= 2.625 / 2.75;
    return c * (7.5625 * t * t + 0.984375) + b;
}
// outBounce played backwards and upside down, with start 0 so that b is added once: half time
// gives 0.234375 of c.
double inBounce(double t, double d, double b, double c) { return c - outBounce(d - t, d, 0, c) + b; }
double inOutBounce(double t, double d, double b, double c) {
    // Each half is a whole bounce at double speed and half height; b is added after the halving so
    // that it is not halved too.
    if (t < d / 2) return inBounce(t * 2, d, 0, c) * 0.5 + b;
    return outBounce(t * 2 - d, d, 0, c) * 0.5 + c * 0.5 + b;
}

// There and back: the value reaches b + c at half time and returns to b at the end.
double continuousLoop(double t, double d, double b, double c) {
    const double half = d / 2;
    if (t <= half) return c * t / half + b;
    return c * (d - t) / half + b;
}

namespace {
struct Named {
    const char* name;
    Fn fn;
};
// A curve added here is found by byName and listed by allNames without further changes.
constexpr Named kAll[] = {
    {"linear", linear},           {"inQuad", inQuad},         {"outQuad", outQuad},
    {"inOutQuad", inOutQuad},     {"inCubic", inCubic},       {"outCubic", outCubic},
    {"inOutCubic", inOutCubic},   {"inQuart", inQuart},       {"outQuart", outQuart},
    {"inOutQuart", inOutQuart},   {"inQuint", inQuint},       {"outQuint", outQuint},
    {"inOutQuint", inOutQuint},   {"inSine", inSine},         {"outSine", outSine},
    {"inOutSine", inOutSine},     {"inExpo", inExpo},         {"outExpo", outExpo},
    {"inOutExpo", inOutExpo},     {"inCirc", inCirc},         {"outCirc", outCirc},
    {"inOutCirc", inOutCirc},     {"inBack", inBack},         {"outBack", outBack},
    {"inOutBack", inOutBack},     {"inElastic", inElastic},   {"outElastic", outElastic},
    {"inOutElastic", inOutElastic}, {"inBounce", inBounce},   {"outBounce", outBounce},
    {"inOutBounce", inOutBounce}, {"continuousLoop", continuousLoop},
};
const char* kNames[std::size(kAll)] = {};
}  // namespace

Fn byName(const char* name) {
    // Names match exactly, case included, and `name` must not be null.
    for (const auto& n : kAll)
        if (std::strcmp(n.name, name) == 0) return n.fn;
    // An unknown name silently becomes linear, so a misspelt one shows only in the motion.
    return linear;
}

const char* const* allNames(int* count) {
    // Filled on the first call; a null first entry means not yet filled.
    if (!kNames[0])
        for (std::size_t i = 0; i < std::size(kAll); ++i) kNames[i] = kAll[i].name;
    // The array has no null terminator, so a caller that walks it needs the count.
    if (count) *count = static_cast<int>(std::size(kAll));
    return kNames;
}

}  // namespace engine::easing
