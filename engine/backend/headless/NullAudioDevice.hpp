#pragma once
// The null audio device: no output. Each play is timed against the frame clock that Audio passes
// in, so it reaches its end `length × (loops + 1)` ms of unpaused time after it started (never for
// loops = -1). Lengths come from the files themselves (WAV and MP3 headers are read, nothing is
// decoded). Used headless and in CI, and by the SDL_mixer device for the sounds it cannot decode.
#include <array>

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioDevice.hpp"

namespace engine::audio {

class NullAudioDevice final : public AudioDevice {
public:
    [[nodiscard]] Device kind() const override { return Device::Null; }
    std::optional<double> load(int index, const std::filesystem::path& file) override;
    void play(int channel, int index, double lengthMs, int loops, double volume, double nowMs) override;
    void pause(int channel, double nowMs) override;
    void resume(int channel, double nowMs) override;
    void stop(int channel) override;
    void setVolume(int, double) override {}
    void playEffect(int, double) override {}
    void update(double nowMs, std::vector<int>& ended) override;

private:
    struct Play {
        bool active = false;
        bool paused = false;
        double totalMs = 0;      // length × plays; infinity for loops = -1
        double playedMs = 0;     // unpaused time before the last resume
        double resumedAtMs = 0;  // when the current unpaused stretch began
    };
    std::array<Play, CHANNEL_COUNT> m_plays;
};

}  // namespace engine::audio
