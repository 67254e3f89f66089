#pragma once
// Audio of the runtime: sounds loaded once by path and played on a fixed pool of channels, as a
// phone engine does, plus a fire-and-forget player for short effects.
//
// Devices. A window run plays through SDL_mixer; a headless run (and CI) uses a null device that
// makes no sound and advances with the frame clock, so a play ends after its length in frames.
// The Audio is handed its device; the composition root (engine/app/Backends.hpp) picks it from the
// run's configuration, and uses the null device when SDL_mixer cannot open an output (a log line).
//
// Sounds. load() resolves a relative path against the resource directory (an absolute path is used
// as it is) and caches the sound by that path: loading it again returns the same SoundId. Sounds
// stay loaded until the Audio is destroyed. A sound's length comes from its file (WAV, MP3, Ogg;
// in a window, from what SDL_mixer decoded). Where the resource directory has no file of that name,
// the sound rendered from the assets' sound sources stands for it: the same path under the
// rendered-sound folder with the extension ".ogg" or ".wav" ("audios/ios/jump1.mp3" is
// "<rendered>/audios/ios/jump1.wav"), as a picture's render stands for a missing picture; a real
// file always wins. A sound with neither is never an error: it becomes a silent stand-in (one log
// line, naming it) whose length is taken from the table "sounds.json" in the resource directory
// ({"audios/ios/start.mp3": 1000, ...}: lengths in ms by the path as passed to load(); keys
// starting with "//" are comments), or zero when the table does not name it. A silent sound is
// played like any other: it holds its channel for its length and then completes.
//
// Channels are numbered 1..CHANNEL_COUNT. play() takes the lowest free channel and returns its
// number, or 0 when every channel is taken. `loops` counts the extra repeats: 0 plays once, n plays
// n + 1 times in a row, -1 repeats until stopped. Pause keeps the position; the time spent paused
// does not count. A channel's volume (0..1, default 1) stays with the channel across plays; what
// sounds is channel volume × master volume. Values outside 0..1 are clamped (NaN counts as 0).
//
// Completion. A play's listener receives {completed, channel} once: completed is true when the play
// reached its end, false when it was stopped. Listeners run on the game thread, inside update()
// (never inside play(), stop() or the audio thread). A play's channel stays taken until its
// listener has run, so the channel named in the event has not been given to another play yet.
// stop(channel, Notify::No) ends a play without its listener (also one that has ended and waits
// for update()); an owner that goes away while its play may still report uses it. Nothing is
// called after the Audio is destroyed. A listener may call any function here but must not destroy
// the Audio.
//
// Single-threaded: every call comes from the game thread.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Handle.hpp"
#include "engine/time/Clock.hpp"

namespace engine {
namespace audio {

struct SoundTag;
using SoundId = Id<SoundTag>;  // a loaded sound; a default SoundId names none

inline constexpr int CHANNEL_COUNT = 32;

// Whether stopping a play still reports it to its listener (completed = false).
enum class Notify { Yes, No };

struct Completion {
    bool completed = false;  // true: played to its end; false: stopped
    int channel = 0;
};
using CompletionListener = std::function<void(const Completion&)>;

struct PlayOptions {
    int loops = 0;                   // extra repeats: 0 once, n → n + 1 plays, -1 until stopped
    CompletionListener onComplete = nullptr;  // may be empty
};

class Audio {
public:
    // Plays through `device` (non-null), timed on `clock`; relative sound paths are taken under
    // `resourceDir`, whose "sounds.json" gives the lengths of silent sounds, and the rendered
    // sounds under `renderedDir` (empty: none). SoundIds carry `runtime`, the owning runtime's
    // serial. The clock must outlive the Audio.
    Audio(const time::FrameClock& clock, std::filesystem::path resourceDir, RuntimeSerial runtime,
          std::unique_ptr<AudioDevice> device, std::filesystem::path renderedDir = {});
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // The device actually in use (Null when SDL_mixer was asked for but could not open).
    [[nodiscard]] Device device() const { return m_deviceKind; }

    // Loads a sound (music or effect) once; see the header comment for paths and silent sounds.
    [[nodiscard]] SoundId load(std::string_view path);
    // Length of one play of the sound in ms (0 for a sound this Audio did not load).
    [[nodiscard]] double durationMs(SoundId sound) const;

    // Starts the sound on the lowest free channel; returns the channel, or 0 when none is free or
    // the sound was not loaded by this Audio (a log line). Asserts loops >= -1.
    int play(SoundId sound, PlayOptions options = {});
    // Each returns true when it changed something; a channel number out of range, a free channel
    // or one in the wrong state does nothing and returns false.
    bool pause(int channel);    // a playing channel
    bool resume(int channel);   // a paused channel
    bool stop(int channel, Notify notify = Notify::Yes);  // a playing or paused channel
    // Stops every channel (what the entry point does when another app's audio is playing).
    void stopAll(Notify notify = Notify::Yes);

    [[nodiscard]] bool isPlaying(int channel) const;  // sounding, not paused
    [[nodiscard]] bool isPaused(int channel) const;
    // The sound playing or paused on the channel (a default SoundId when none).
    [[nodiscard]] SoundId soundOn(int channel) const;

    bool setVolume(int channel, double volume);
    [[nodiscard]] double volume(int channel) const;  // 0 for a channel number out of range
    void setMasterVolume(double volume);
    [[nodiscard]] double masterVolume() const { return m_masterVolume; }

    // The short-effect player (the Android event-sound player): plays the sound once at the given
    // volume, unaffected by the master volume; it takes no channel and cannot be paused, stopped
    // or observed except through effectPlays(). Dropped when the device has no effect voice free.
    void playEffect(SoundId sound, double volume);
    // How many times playEffect() was asked to play the sound.
    [[nodiscard]] int effectPlays(SoundId sound) const;

    // Advances the device to the frame clock and runs the listeners of the plays that ended. The
    // runtime calls it once per frame.
    void update(double nowMs);

private:
    struct Sound {
        std::filesystem::path file;
        std::string name;  // the path as the table and the logs name it
        double lengthMs = 0;
        int effectPlays = 0;
    };
    enum class State { Free, Playing, Paused, Ending };
    struct Channel {
        State state = State::Free;
        SoundId sound;
        bool completed = false;  // for Ending: how the play ended
        double volume = 1.0;
        CompletionListener onComplete;
    };

    [[nodiscard]] const Sound* find(SoundId sound) const;
    [[nodiscard]] Channel* channelAt(int channel);
    [[nodiscard]] const Channel* channelAt(int channel) const;
    [[nodiscard]] double effectiveVolume(const Channel& c) const;
    [[nodiscard]] double nowMs() const;
    void loadTable();
    // The file that plays for a sound: its own, else its render; nothing when neither exists.
    [[nodiscard]] std::optional<std::filesystem::path> fileFor(const std::filesystem::path& own,
                                                               const std::string& name, bool relative) const;

    const time::FrameClock& m_clock;
    std::filesystem::path m_resourceDir;
    std::filesystem::path m_renderedDir;
    RuntimeSerial m_runtime;
    Device m_deviceKind = Device::Null;
    std::unique_ptr<AudioDevice> m_device;
    std::uint32_t m_serial;  // stamped into this Audio's SoundIds so another Audio's are refused
    std::vector<Sound> m_sounds;
    std::unordered_map<std::string, std::uint32_t> m_byPath;
    std::optional<std::unordered_map<std::string, double>> m_table;  // read at the first load
    std::array<Channel, CHANNEL_COUNT> m_channels;
    std::vector<int> m_ending;  // channels whose listener runs at the next update, in end order
    double m_masterVolume = 1.0;
};

}  // namespace audio
}  // namespace engine
