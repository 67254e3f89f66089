#pragma once
// The device interface behind Audio (the backends implement it; engine/app/Backends.hpp picks one). Audio owns the channel states and
// the listeners; a device only makes the sound and tells when a play reached its end.
//
// Channels are Audio's numbers, 1..CHANNEL_COUNT. Sounds are numbered densely in load order.
// Audio calls play() only on a channel that it holds free, pause() only on a playing one, resume()
// only on a paused one, stop() on a playing or paused one. After stop() the device reports nothing
// more for that play.
#include <filesystem>
#include <optional>
#include <vector>

namespace engine::audio {

// Which device plays the sounds.
enum class Device { Null, Sdl };

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Which kind of device this is.
    [[nodiscard]] virtual Device kind() const = 0;

    // Reads the file as sound `index` (the next index each time). Returns the length of one play
    // in ms when the device can play the file, nothing when it cannot (missing or unreadable):
    // Audio then plays that sound silent for a length of its own choosing.
    virtual std::optional<double> load(int index, const std::filesystem::path& file) = 0;

    // Starts sound `index` on the channel; `lengthMs` is its length as Audio knows it (a silent
    // sound is timed with it). loops: 0 once, n → n + 1 plays, -1 until stopped.
    virtual void play(int channel, int index, double lengthMs, int loops, double volume,
                      double nowMs) = 0;
    virtual void pause(int channel, double nowMs) = 0;
    virtual void resume(int channel, double nowMs) = 0;
    virtual void stop(int channel) = 0;
    virtual void setVolume(int channel, double volume) = 0;

    // Fire and forget, outside the channels.
    virtual void playEffect(int index, double volume) = 0;

    // Advances to nowMs and appends the channels whose play reached its end since the last call.
    virtual void update(double nowMs, std::vector<int>& ended) = 0;
};

}  // namespace engine::audio
