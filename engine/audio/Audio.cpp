#include "engine/audio/Audio.hpp"

namespace engine::audio {
// PLACEHOLDER until the audio layer lands.
Audio::Audio(Runtime& runtime) : m_runtime(runtime) {}
Audio::~Audio() = default;
void Audio::update(double) {}
}  // namespace engine::audio
