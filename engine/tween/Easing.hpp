#pragma once
// Penner's easing equations in the published form f(t, d, b, c): time t of duration d, start value
// b, change c. The whole set: linear, in/out/inOut of quad, cubic, quart, quint, sine, expo, circ,
// back, elastic and bounce, and continuousLoop (there and back again over the duration).
namespace engine::easing {

using Fn = double (*)(double t, double d, double b, double c);

double linear(double t, double d, double b, double c);
double inQuad(double t, double d, double b, double c);
double outQuad(double t, double d, double b, double c);
double inOutQuad(double t, double d, double b, double c);
double inCubic(double t, double d, double b, double c);
double outCubic(double t, double d, double b, double c);
double inOutCubic(double t, double d, double b, double c);
double inQuart(double t, double d, double b, double c);
double outQuart(double t, double d, double b, double c);
double inOutQuart(double t, double d, double b, double c);
double inQuint(double t, double d, double b, double c);
double outQuint(double t, double d, double b, double c);
double inOutQuint(double t, double d, double b, double c);
double inSine(double t, double d, double b, double c);
double outSine(double t, double d, double b, double c);
double inOutSine(double t, double d, double b, double c);
double inExpo(double t, double d, double b, double c);
double outExpo(double t, double d, double b, double c);
double inOutExpo(double t, double d, double b, double c);
double inCirc(double t, double d, double b, double c);
double outCirc(double t, double d, double b, double c);
double inOutCirc(double t, double d, double b, double c);
double inBack(double t, double d, double b, double c);
double outBack(double t, double d, double b, double c);
double inOutBack(double t, double d, double b, double c);
double inElastic(double t, double d, double b, double c);
double outElastic(double t, double d, double b, double c);
double inOutElastic(double t, double d, double b, double c);
double inBounce(double t, double d, double b, double c);
double outBounce(double t, double d, double b, double c);
double inOutBounce(double t, double d, double b, double c);
double continuousLoop(double t, double d, double b, double c);

// The easing of a name ("outExpo", "inOutBack", "linear" …); linear for an unknown name.
Fn byName(const char* name);
// Every name of the set, for galleries and tests.
const char* const* allNames(int* count);

}  // namespace engine::easing
