/*
 * Simulates playback by arithmetic on the caller's clock. play() and resume() mark the start of an
 * unpaused stretch, pause() banks its length, and update() compares the sum with the total and
 * reports ended channels, numbered from 1.
 */
#include "engine/backend/headless/NullAudioDevice.hpp"

#include <limits>

#include "engine/audio/SoundFile.hpp"

namespace engine::audio {
namespace {
// Frame times are sums of 1000 / fps; a play that ends exactly on a frame must not slip to the
// next one through rounding.
constexpr double END_TOLERANCE_MS = 1e-6;
}  // namespace

std::optional<double> NullAudioDevice::load(int, const std::filesystem::path& file) {
    return probeLengthMs(file);
}

void NullAudioDevice::play(int channel, int, double lengthMs, int loops, double, double nowMs) {
    Play& p = m_plays[channel - 1];
    p.active = true;
    p.paused = false;
    // Loops count repeats after the first play: 500 ms with loops = 2 gives 1500 ms.
    p.totalMs = loops < 0 ? std::numeric_limits<double>::infinity() : lengthMs * (loops + 1);
    p.playedMs = 0;
    p.resumedAtMs = nowMs;
}

void NullAudioDevice::pause(int channel, double nowMs) {
    Play& p = m_plays[channel - 1];
    // A second pause must not bank the same stretch twice.
    if (!p.active || p.paused) return;
    p.playedMs += nowMs - p.resumedAtMs;
    p.paused = true;
}

void NullAudioDevice::resume(int channel, double nowMs) {
    Play& p = m_plays[channel - 1];
    if (!p.active || !p.paused) return;
    p.paused = false;
    p.resumedAtMs = nowMs;
}

void NullAudioDevice::stop(int channel) { m_plays[channel - 1] = Play{}; }

void NullAudioDevice::update(double nowMs, std::vector<int>& ended) {
    for (int i = 0; i < CHANNEL_COUNT; ++i) {
        Play& p = m_plays[i];
        if (!p.active || p.paused) continue;
        if (p.playedMs + (nowMs - p.resumedAtMs) + END_TOLERANCE_MS >= p.totalMs) {
            // Clearing the slot first means an end is reported once per play.
            p = Play{};
            ended.push_back(i + 1);
        }
    }
}

}  // namespace engine::audio
