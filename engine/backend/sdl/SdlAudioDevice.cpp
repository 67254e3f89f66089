#include "engine/backend/sdl/SdlAudioDevice.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>

#include "engine/core/Log.hpp"

namespace engine::audio {
namespace {

// SDL_mixer's finished-callback takes no user data, hence file-level state; at most one device
// is open (g_open), and the callback is installed only while it is.
std::mutex g_mutex;
std::vector<int> g_ended;  // Audio channel numbers, guarded by g_mutex
bool g_open = false;       // game thread only

void SDLCALL onChannelFinished(int mixChannel) {
    // Audio thread (or inside Mix_HaltChannel on the game thread): record only.
    if (mixChannel < 0 || mixChannel >= CHANNEL_COUNT) return;  // an effect voice
    std::lock_guard lock(g_mutex);
    g_ended.push_back(mixChannel + 1);
}

// Drops what the callback recorded for a channel (its play was stopped by us).
void forgetEnded(int channel) {
    std::lock_guard lock(g_mutex);
    std::erase(g_ended, channel);
}

int mixVolume(double volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// libasound reports every failed look-up of a sound card on standard error, a screen of
// "ALSA lib ..." lines when the machine has none, before SDL's open fails. While this lives,
// its messages go to a silent handler: SDL's own error, which names the cause, becomes the one
// line that says audio is silent. SDL loads libasound itself (when it uses ALSA at all), so the
// library is only looked up among those already loaded, never loaded here.
class QuietAlsa {
public:
    QuietAlsa() {
        m_library = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
        if (!m_library) return;
        m_setHandler = reinterpret_cast<SetHandler>(::dlsym(m_library, "snd_lib_error_set_handler"));
        if (m_setHandler) m_setHandler(&silent);
    }
    ~QuietAlsa() {
        if (m_setHandler) m_setHandler(nullptr);  // libasound's own handler again
        if (m_library) ::dlclose(m_library);
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    // snd_lib_error_handler_t and snd_lib_error_set_handler, as libasound declares them.
    using Handler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
    using SetHandler = int (*)(Handler);
    static void silent(const char*, int, const char*, int, const char*, ...) {}

    void* m_library = nullptr;
    SetHandler m_setHandler = nullptr;
};

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::create() {
    if (g_open) {
        log::print("audio: an SDL_mixer device is already open; using the null device");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::print(std::string("audio: no sound system (") + SDL_GetError() + "): audio is silent");
        return nullptr;
    }
    // MP3 for the game's own file names, Ogg Vorbis for the rendered music.
    const int decoders = Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if ((decoders & MIX_INIT_MP3) == 0) log::print(std::string("audio: SDL_mixer has no MP3 decoder: ") + Mix_GetError());
    if ((decoders & MIX_INIT_OGG) == 0) log::print(std::string("audio: SDL_mixer has no Ogg decoder: ") + Mix_GetError());
    bool opened = false;
    {
        const QuietAlsa quiet;
        opened = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    }
    if (!opened) {
        log::print(std::string("audio: no sound device (") + Mix_GetError() + "): audio is silent");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, outputChannels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &outputChannels);
    Mix_AllocateChannels(CHANNEL_COUNT + EFFECT_VOICES);
    Mix_ReserveChannels(CHANNEL_COUNT);
    {
        std::lock_guard lock(g_mutex);
        g_ended.clear();
    }
    Mix_ChannelFinished(&onChannelFinished);
    g_open = true;
    return std::unique_ptr<SdlAudioDevice>(
        new SdlAudioDevice(frequency, outputChannels, SDL_AUDIO_BITSIZE(format) / 8));
}

SdlAudioDevice::SdlAudioDevice(int frequency, int outputChannels, int bytesPerSample)
    : m_frequency(frequency),
      m_outputChannels(outputChannels),
      m_bytesPerSample(bytesPerSample),
      m_timed(CHANNEL_COUNT, false) {}

SdlAudioDevice::~SdlAudioDevice() {
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    for (Mix_Chunk* c : m_chunks)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::lock_guard lock(g_mutex);
    g_ended.clear();
    g_open = false;
}

Mix_Chunk* SdlAudioDevice::chunk(int index) const {
    return index >= 0 && index < static_cast<int>(m_chunks.size()) ? m_chunks[index] : nullptr;
}

std::optional<double> SdlAudioDevice::load(int index, const std::filesystem::path& file) {
    if (static_cast<int>(m_chunks.size()) <= index) m_chunks.resize(index + 1, nullptr);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    Mix_Chunk* c = Mix_LoadWAV(file.string().c_str());
    if (!c) {
        log::print("audio: SDL_mixer cannot decode \"" + file.string() + "\": " + Mix_GetError());
        return std::nullopt;
    }
    const double bytesPerSecond = double(m_frequency) * m_outputChannels * m_bytesPerSample;
    if (c->alen == 0 || bytesPerSecond <= 0) {  // nothing to play: timed silent instead
        Mix_FreeChunk(c);
        return std::nullopt;
    }
    m_chunks[index] = c;
    return 1000.0 * c->alen / bytesPerSecond;
}

void SdlAudioDevice::play(int channel, int index, double lengthMs, int loops, double volume, double nowMs) {
    forgetEnded(channel);
    Mix_Chunk* c = chunk(index);
    if (c) {
        Mix_Volume(channel - 1, mixVolume(volume));
        if (Mix_PlayChannel(channel - 1, c, loops) == channel - 1) {
            m_timed[channel - 1] = false;
            return;
        }
        log::print(std::string("audio: Mix_PlayChannel failed: ") + Mix_GetError() + "; timing it silent");
    }
    m_timed[channel - 1] = true;
    m_silent.play(channel, index, lengthMs, loops, volume, nowMs);
}

void SdlAudioDevice::pause(int channel, double nowMs) {
    if (m_timed[channel - 1]) m_silent.pause(channel, nowMs);
    else Mix_Pause(channel - 1);
}

void SdlAudioDevice::resume(int channel, double nowMs) {
    if (m_timed[channel - 1]) m_silent.resume(channel, nowMs);
    else Mix_Resume(channel - 1);
}

void SdlAudioDevice::stop(int channel) {
    if (m_timed[channel - 1]) {
        m_silent.stop(channel);
        return;
    }
    Mix_HaltChannel(channel - 1);  // runs the callback here when the channel was still sounding
    forgetEnded(channel);
}

void SdlAudioDevice::setVolume(int channel, double volume) {
    if (!m_timed[channel - 1]) Mix_Volume(channel - 1, mixVolume(volume));
}

void SdlAudioDevice::playEffect(int index, double volume) {
    Mix_Chunk* c = chunk(index);
    if (!c) return;
    for (int v = CHANNEL_COUNT; v < CHANNEL_COUNT + EFFECT_VOICES; ++v) {
        if (Mix_Playing(v)) continue;
        Mix_Volume(v, mixVolume(volume));
        Mix_PlayChannel(v, c, 0);
        return;
    }
}

void SdlAudioDevice::update(double nowMs, std::vector<int>& ended) {
    m_silent.update(nowMs, ended);
    std::vector<int> recorded;
    {
        std::lock_guard lock(g_mutex);
        recorded.swap(g_ended);
    }
    for (int channel : recorded)
        if (!m_timed[channel - 1]) ended.push_back(channel);
}

}  // namespace engine::audio
