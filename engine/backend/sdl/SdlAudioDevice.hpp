#pragma once
// The SDL_mixer device used in a window run (internal to engine/audio).
//
//   [X] Sounds decoded whole into Mix_Chunks by Mix_LoadWAV (WAV, MP3, Ogg and what else
//       SDL_mixer reads); a sound it cannot decode is timed silent by a null device inside this one.
//   [X] Channels 1..CHANNEL_COUNT are SDL_mixer channels 0..CHANNEL_COUNT-1, reserved so that only
//       Audio's choice puts a sound there; EFFECT_VOICES more channels serve the effect player.
//   [X] SDL_mixer reports a channel's end on its audio thread: the callback only records the
//       channel; update() hands the records to Audio on the game thread.
//   [ ] One device at a time (SDL_mixer is a process-wide library): a second create() fails.
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.hpp"
#include "engine/backend/headless/NullAudioDevice.hpp"

struct Mix_Chunk;

namespace engine::audio {

class SdlAudioDevice final : public AudioDevice {
public:
    static constexpr int EFFECT_VOICES = 8;

    // Opens the output; nullptr (and a log line) when SDL's audio or SDL_mixer cannot start, or
    // another SdlAudioDevice is open.
    [[nodiscard]] static std::unique_ptr<SdlAudioDevice> create();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    [[nodiscard]] Device kind() const override { return Device::Sdl; }
    std::optional<double> load(int index, const std::filesystem::path& file) override;
    void play(int channel, int index, double lengthMs, int loops, double volume, double nowMs) override;
    void pause(int channel, double nowMs) override;
    void resume(int channel, double nowMs) override;
    void stop(int channel) override;
    void setVolume(int channel, double volume) override;
    void playEffect(int index, double volume) override;
    void update(double nowMs, std::vector<int>& ended) override;

private:
    SdlAudioDevice(int frequency, int outputChannels, int bytesPerSample);
    [[nodiscard]] Mix_Chunk* chunk(int index) const;

    int m_frequency;
    int m_outputChannels;
    int m_bytesPerSample;
    std::vector<Mix_Chunk*> m_chunks;  // by sound index; nullptr for a silent sound
    std::vector<bool> m_timed;         // by channel - 1: the play is timed by m_silent
    NullAudioDevice m_silent;
};

}  // namespace engine::audio
