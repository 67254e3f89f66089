/*
 * Keeps a list of loaded sounds and a fixed set of channels, and drives an AudioDevice that does
 * the actual playing. load() turns a path into a SoundId, play() claims a free channel for it, and
 * the channel then moves between Playing and Paused. A play that ends by itself, or is stopped
 * with notice, becomes Ending and waits in m_ending. update() has to be called regularly: it
 * collects ends from the device, frees those channels and calls their listeners, so completions
 * are reported from there and not from inside stop().
 */
#include "engine/audio/Audio.hpp"

#include <atomic>
#include <cmath>
#include <cstdio>

#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/SoundFile.hpp"
#include "engine/core/Assert.hpp"
#include "engine/core/Log.hpp"

namespace engine::audio {
namespace {

// Gives each Audio its own number, which goes into the ids it hands out, so that find() can refuse
// an id from another instance.
std::atomic<std::uint32_t> g_nextSerial{1};

double clampVolume(double v) { return !(v > 0) ? 0.0 : v > 1 ? 1.0 : v; }

std::string formatMs(double ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", ms);
    return text;
}

}  // namespace

Audio::Audio(const time::FrameClock& clock, std::filesystem::path resourceDir, RuntimeSerial runtime,
             std::unique_ptr<AudioDevice> device, std::filesystem::path renderedDir)
    : m_clock(clock),
      m_resourceDir(std::move(resourceDir)),
      m_renderedDir(std::move(renderedDir)),
      m_runtime(runtime),
      m_device(std::move(device)),
      m_serial(g_nextSerial++) {
    ENGINE_ASSERT(m_device != nullptr, "an Audio needs a device");
    m_deviceKind = m_device->kind();
}

Audio::~Audio() {
    // Nothing is reported from here on: drop the listeners, then silence the device.
    m_ending.clear();
    for (int ch = 1; ch <= CHANNEL_COUNT; ++ch) {
        Channel& c = m_channels[ch - 1];
        c.onComplete = nullptr;
        // A channel in Ending needs no stop: its play has already ended or been stopped on the
        // device.
        if (c.state == State::Playing || c.state == State::Paused) m_device->stop(ch);
        c.state = State::Free;
    }
    m_device.reset();
}

double Audio::nowMs() const { return m_clock.nowMs(); }

// Called from load() the first time the device cannot load a sound. Without a resource directory
// an empty table is stored, so m_table is set either way and later failures do not come back here.
void Audio::loadTable() {
    const auto& dir = m_resourceDir;
    m_table = dir.empty() ? std::unordered_map<std::string, double>{} : readLengthTable(dir / "sounds.json");
}

// Looks for the sound's own file, then for a render with the same relative name: "se/tap.m4a" is
// tried as "se/tap.ogg", then "se/tap.wav". The error_code overload keeps is_regular_file from
// throwing; an error counts as no file.
std::optional<std::filesystem::path> Audio::fileFor(const std::filesystem::path& own, const std::string& name,
                                                    bool relative) const {
    std::error_code ec;
    if (std::filesystem::is_regular_file(own, ec)) return own;
    if (m_renderedDir.empty() || !relative) return std::nullopt;
    std::filesystem::path rendered = m_renderedDir / std::filesystem::path(name);
    for (const char* extension : {".ogg", ".wav"}) {
        rendered.replace_extension(extension);
        if (std::filesystem::is_regular_file(rendered, ec)) return rendered;
    }
    return std::nullopt;
}

// Returns a usable id even when nothing can be read; the sound then takes its length from the
// table, or 0 if it is not listed. Paths are normalised first, so "se/../bgm/a.ogg" and
// "bgm/a.ogg" share one entry.
SoundId Audio::load(std::string_view path) {
    const std::filesystem::path given(path);
    const std::filesystem::path& dir = m_resourceDir;
    const std::filesystem::path file = (given.is_absolute() || dir.empty() ? given : dir / given).lexically_normal();
    const std::string key = file.generic_string();
    if (auto it = m_byPath.find(key); it != m_byPath.end()) return SoundId{it->second, m_serial, m_runtime};

    // The table and the logs name a sound by its path under the resource directory.
    std::string name = given.lexically_normal().generic_string();
    bool relative = !given.is_absolute();
    if (given.is_absolute() && !dir.empty()) {
        // An absolute path inside the resource directory gets the relative name: with "/res" as
        // directory, "/res/se/a.ogg" becomes "se/a.ogg". A result starting with ".." lies outside
        // and keeps its absolute name, which also rules out the search for a render.
        const auto rel = file.lexically_relative(dir.lexically_normal());
        if (!rel.empty() && *rel.begin() != "..") name = rel.generic_string(), relative = true;
    }

    // This number is the position in m_sounds, the device's name for the sound and the index in
    // the SoundId, so the three must stay in step.
    const int index = static_cast<int>(m_sounds.size());
    const std::optional<std::filesystem::path> playing = fileFor(file, name, relative);
    Sound sound{playing.value_or(file), name, 0.0, 0};
    if (auto length = m_device->load(index, sound.file)) {
        sound.lengthMs = *length;
    } else {
        if (!m_table) loadTable();
        const auto it = m_table->find(name);
        sound.lengthMs = it != m_table->end() ? it->second : 0.0;
        // Every sound the game names has its file or its render: a silent stand-in is a fault
        // (the renders were not built, or a file is damaged), so each one is named.
        const char* why = playing ? "cannot be read" : "is missing";
        log::print("audio: sound \"" + name + "\" " + why + "; it plays silent for " + formatMs(sound.lengthMs) +
                   " ms (a silent stand-in)");
    }
    m_sounds.push_back(std::move(sound));
    // Keyed by the path asked for, not by the render that may have been found, so the next load of
    // the same path stops at the lookup above.
    m_byPath.emplace(key, static_cast<std::uint32_t>(index));
    return SoundId{static_cast<std::uint32_t>(index), m_serial, m_runtime};
}

const Audio::Sound* Audio::find(SoundId sound) const {
    if (sound.generation != m_serial || sound.runtime != m_runtime || sound.index >= m_sounds.size())
        return nullptr;
    return &m_sounds[sound.index];
}

double Audio::durationMs(SoundId sound) const {
    const Sound* s = find(sound);
    return s ? s->lengthMs : 0.0;
}

// Channels are numbered from 1, so 0, which play() returns on failure, gives null here. Callers
// can pass that result on to pause(), resume() or stop() and simply get false.
Audio::Channel* Audio::channelAt(int channel) {
    return channel >= 1 && channel <= CHANNEL_COUNT ? &m_channels[channel - 1] : nullptr;
}

const Audio::Channel* Audio::channelAt(int channel) const {
    return channel >= 1 && channel <= CHANNEL_COUNT ? &m_channels[channel - 1] : nullptr;
}

double Audio::effectiveVolume(const Channel& c) const { return c.volume * m_masterVolume; }

// Takes the lowest free channel. One still in Ending is not free, so a pending completion cannot
// be overwritten by a new play. The volume set earlier on the channel carries over to the new
// sound.
int Audio::play(SoundId sound, PlayOptions options) {
    ENGINE_ASSERT(options.loops >= -1, "Audio::play: loops must be -1 (until stopped), 0 or a repeat count");
    const Sound* s = find(sound);
    if (!s) {
        log::print("audio: play of a sound this audio did not load; ignored");
        return 0;
    }
    for (int ch = 1; ch <= CHANNEL_COUNT; ++ch) {
        Channel& c = m_channels[ch - 1];
        if (c.state != State::Free) continue;
        c.state = State::Playing;
        c.sound = sound;
        c.completed = false;
        // The listener is taken over only once a channel is found. When all are busy, it is
        // dropped with the options and not called.
        c.onComplete = std::move(options.onComplete);
        m_device->play(ch, static_cast<int>(sound.index), s->lengthMs, options.loops, effectiveVolume(c), nowMs());
        return ch;
    }
    log::print("audio: no free channel for \"" + s->name + "\"; not played");
    return 0;
}

bool Audio::pause(int channel) {
    Channel* c = channelAt(channel);
    if (!c || c->state != State::Playing) return false;
    m_device->pause(channel, nowMs());
    c->state = State::Paused;
    return true;
}

bool Audio::resume(int channel) {
    Channel* c = channelAt(channel);
    if (!c || c->state != State::Paused) return false;
    m_device->resume(channel, nowMs());
    c->state = State::Playing;
    return true;
}

bool Audio::stop(int channel, Notify notify) {
    Channel* c = channelAt(channel);
    if (!c) return false;
    if (c->state == State::Playing || c->state == State::Paused) {
        m_device->stop(channel);
        // The device is silent at once, but the channel stays taken until update() reports the
        // stop with completed set to false.
        if (notify == Notify::Yes) {
            c->state = State::Ending;
            c->completed = false;
            m_ending.push_back(channel);
            return true;
        }
    } else if (c->state != State::Ending || notify == Notify::Yes) {
        // Nothing to do: the channel is free, or it is already Ending and its report is queued, so
        // asking for notice again adds no second one.
        return false;
    }
    // Ended without a report (its entry in m_ending, if any, is skipped by update()).
    c->state = State::Free;
    c->sound = {};
    c->onComplete = nullptr;
    return true;
}

void Audio::stopAll(Notify notify) {
    for (int ch = 1; ch <= CHANNEL_COUNT; ++ch) {
        const State s = m_channels[ch - 1].state;
        // A silent stopAll also cancels reports that are still waiting; one with notice leaves
        // them to update().
        if (s == State::Playing || s == State::Paused || (s == State::Ending && notify == Notify::No))
            stop(ch, notify);
    }
}

bool Audio::isPlaying(int channel) const {
    const Channel* c = channelAt(channel);
    return c && c->state == State::Playing;
}

bool Audio::isPaused(int channel) const {
    const Channel* c = channelAt(channel);
    return c && c->state == State::Paused;
}

SoundId Audio::soundOn(int channel) const {
    const Channel* c = channelAt(channel);
    // An Ending channel still stores its sound, but counts as having none here.
    return c && (c->state == State::Playing || c->state == State::Paused) ? c->sound : SoundId{};
}

bool Audio::setVolume(int channel, double volume) {
    Channel* c = channelAt(channel);
    if (!c) return false;
    // Stored even when the channel is idle, so a volume can be set before play(). The device is
    // told only while a sound is on the channel.
    c->volume = clampVolume(volume);
    if (c->state == State::Playing || c->state == State::Paused) m_device->setVolume(channel, effectiveVolume(*c));
    return true;
}

double Audio::volume(int channel) const {
    const Channel* c = channelAt(channel);
    return c ? c->volume : 0.0;
}

// Channel volumes keep their own values and are multiplied again: a channel at 0.5 under a master
// of 0.5 plays at 0.25, and returns to 0.5 when the master goes back to 1.
void Audio::setMasterVolume(double volume) {
    m_masterVolume = clampVolume(volume);
    for (int ch = 1; ch <= CHANNEL_COUNT; ++ch) {
        const Channel& c = m_channels[ch - 1];
        if (c.state == State::Playing || c.state == State::Paused) m_device->setVolume(ch, effectiveVolume(c));
    }
}

// An effect takes no channel, so it has no completion listener and cannot be paused or stopped
// through this class.
void Audio::playEffect(SoundId sound, double volume) {
    if (!find(sound)) {
        log::print("audio: effect of a sound this audio did not load; ignored");
        return;
    }
    ++m_sounds[sound.index].effectPlays;
    m_device->playEffect(static_cast<int>(sound.index), clampVolume(volume));
}

int Audio::effectPlays(SoundId sound) const {
    const Sound* s = find(sound);
    return s ? s->effectPlays : 0;
}

void Audio::update(double now) {
    std::vector<int> ended;
    m_device->update(now, ended);
    for (int ch : ended) {
        Channel& c = m_channels[ch - 1];
        // Skips a channel that has already left Playing and Paused, so it is not queued a second
        // time.
        if (c.state != State::Playing && c.state != State::Paused) continue;
        c.state = State::Ending;
        c.completed = true;
        m_ending.push_back(ch);
    }
    // Plays that end while listeners run (stopped by one) are reported at the next update.
    std::vector<int> batch;
    // Swapping leaves m_ending empty, so a listener that stops another channel adds to the new
    // list and not to the one being walked.
    batch.swap(m_ending);
    for (int ch : batch) {
        Channel& c = m_channels[ch - 1];
        if (c.state != State::Ending) continue;  // ended silently meanwhile
        const Completion event{c.completed, ch};
        // The listener is moved out and the channel freed before the call, so the listener can
        // start a sound that lands on this same channel. Clearing the channel afterwards would
        // wipe out that new play.
        CompletionListener listener = std::move(c.onComplete);
        c.onComplete = nullptr;
        c.state = State::Free;
        c.sound = {};
        if (listener) listener(event);
    }
}

}  // namespace engine::audio
