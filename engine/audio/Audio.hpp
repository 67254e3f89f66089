#pragma once
// Audio of the runtime (SDL_mixer in a window, a null device driven by the frame clock headless).
// PLACEHOLDER: the audio interface is being built; only the frame hook exists so far.
namespace engine {
class Runtime;
namespace audio {

class Audio {
public:
    explicit Audio(Runtime& runtime);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Advances playback to the frame clock and delivers completions.
    void update(double nowMs);

private:
    Runtime& m_runtime;
};

}  // namespace audio
}  // namespace engine
