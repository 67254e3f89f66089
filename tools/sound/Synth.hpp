#pragma once
// The effect synthesiser: each effect is a few layers (oscillator or noise, pitch sweep, envelope,
// filter sweep, vibrato, tremolo, arpeggio steps) mixed and brought to the common loudness.
// A rider's voice variant renders the same effect through that rider's voice: its pitch,
// timbre (formants, breath, brightness, drive, ring modulation) and envelope stretch, and sounds
// the effect's "voice" layers, which the plain effect leaves out. The tables are read from
// assets/sounds/effects.tsv and voices.tsv (assets/README.md describes their columns).
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace soundgen {

inline constexpr int SAMPLE_RATE = 44100;

enum class Wave { Sine, Square, Saw, Triangle, Noise, Voice };
enum class Envelope { Perc, Hold, Loop };
enum class Filter { None, LowPass, HighPass, BandPass };

struct Layer {
    double startMs = 0, lengthMs = 0;
    Wave wave = Wave::Sine;
    double f0 = 440, f1 = 440;  // Hz, swept exponentially; noise: sample-and-hold rate (0: white)
    Envelope envelope = Envelope::Perc;
    double attackMs = 0, releaseMs = 0;
    Filter filter = Filter::None;
    double cut0 = 0, cut1 = 0, q = 0.7;
    double vibratoHz = 0, vibratoSemitones = 0;
    double tremoloHz = 0, tremoloDepth = 0;
    std::vector<double> steps;  // semitones, each for an equal share of the layer
    double gainDb = 0;
    std::string vowels;  // voice layers: the vowels sung, gliding from the first to the last
};

struct Effect {
    std::string name;
    std::vector<Layer> layers;
    [[nodiscard]] bool loops() const { return !layers.empty() && layers.front().envelope == Envelope::Loop; }
};

struct Voice {
    std::string rider;
    double pitchSemitones = 0;  // every oscillator of the effect, the voice included
    double formant = 1;         // formant frequencies scaled (small body > 1, big < 1)
    double breath = 0;          // noise mixed into the voice, 0..1
    double vibratoSemitones = 0;
    double bright = 1;          // low-pass cut-offs scaled
    double drive = 1;           // saturation, 1 = none
    double ringHz = 0;          // ring modulation, 0 = none
    double stretch = 1;         // every time of the effect scaled
};

// The effects by name, in table order of first appearance. Throws SourceError.
[[nodiscard]] std::map<std::string, Effect> readEffects(const std::filesystem::path& file);
[[nodiscard]] std::map<std::string, Voice> readVoices(const std::filesystem::path& file);

// Frames the effect renders to with the voice (or without one).
[[nodiscard]] long effectFrames(const Effect& effect, const Voice* voice);

// Renders the effect, mono at SAMPLE_RATE, at the common effect loudness; `extraSemitones` moves
// the whole effect (a rider's numbered jump voices). `seed` makes the noise repeatable.
[[nodiscard]] std::vector<float> renderEffect(const Effect& effect, const Voice* voice, double extraSemitones,
                                              unsigned seed);

}  // namespace soundgen
