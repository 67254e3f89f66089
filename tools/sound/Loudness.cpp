#include "tools/sound/Loudness.hpp"

#include <algorithm>
#include <cmath>

#include "tools/sound/Synth.hpp"

namespace soundgen {
namespace {

double toDb(double amplitude) { return amplitude > 0 ? 20 * std::log10(amplitude) : -200; }
double fromDb(double db) { return std::pow(10.0, db / 20); }

// Above half the ceiling the curve bends so that no sample passes the ceiling.
float limit(float x, double ceiling) {
    const double knee = ceiling / 2;
    const double a = std::fabs(x);
    if (a <= knee) return x;
    const double y = knee + (ceiling - knee) * std::tanh((a - knee) / (ceiling - knee));
    return static_cast<float>(x < 0 ? -y : y);
}

}  // namespace

double peakDb(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return toDb(peak);
}

double loudnessDb(const std::vector<float>& samples, int channels, double windowMs) {
    const long frames = static_cast<long>(samples.size()) / channels;
    if (frames == 0) return -200;
    long window = windowMs > 0 ? std::lround(windowMs * SAMPLE_RATE / 1000) : frames;
    window = std::clamp(window, 1L, frames);
    // Running sum of squares per frame; windows start every 10 ms and at the very end.
    std::vector<double> cumulative(frames + 1, 0.0);
    for (long i = 0; i < frames; ++i) {
        double sum = 0;
        for (int c = 0; c < channels; ++c) sum += double(samples[i * channels + c]) * samples[i * channels + c];
        cumulative[i + 1] = cumulative[i] + sum / channels;
    }
    const long step = std::max(1L, static_cast<long>(SAMPLE_RATE / 100));
    double best = 0;
    for (long start = 0;; start = std::min(start + step, frames - window)) {
        best = std::max(best, (cumulative[start + window] - cumulative[start]) / window);
        if (start == frames - window) break;
    }
    return toDb(std::sqrt(best));
}

void normalise(std::vector<float>& samples, int channels, double targetDb, double windowMs) {
    const double ceiling = fromDb(PEAK_DB);
    // Limiting lowers the loudness a little; a second pass brings it back.
    for (int pass = 0; pass < 3; ++pass) {
        const double gain = fromDb(targetDb - loudnessDb(samples, channels, windowMs));
        for (float& s : samples) s = limit(static_cast<float>(s * gain), ceiling);
    }
}

}  // namespace soundgen
