#pragma once
// Loudness of the rendered sounds, kept even so that no effect drowns another and the music
// stays under the effects:
//   - an effect's loudness is the RMS of its loudest 400 ms (the whole sound when shorter): a
//     short blip and a long sweep heard at the same strength;
//   - a music's loudness is the RMS of the whole piece.
// Levels are in dB relative to full scale (a full-scale sine is -3 dB). Samples are interleaved.
#include <vector>

namespace soundgen {

inline constexpr double EFFECT_LOUDNESS_DB = -14;
inline constexpr double MUSIC_LOUDNESS_DB = -22;
inline constexpr double PEAK_DB = -1;
inline constexpr double EFFECT_WINDOW_MS = 400;

[[nodiscard]] double peakDb(const std::vector<float>& samples);
// RMS of the loudest window of `windowMs` (0: the whole sound), in dB.
[[nodiscard]] double loudnessDb(const std::vector<float>& samples, int channels, double windowMs);

// Scales to the loudness and rounds off peaks above PEAK_DB with a soft limiter.
void normalise(std::vector<float>& samples, int channels, double targetDb, double windowMs);

}  // namespace soundgen
