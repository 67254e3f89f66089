/*
 * Builds mono sound effects from table rows. readEffects() groups rows of the same name into an
 * Effect's layers, and readVoices() reads the parameters that make one effect sound different per
 * rider. renderEffect() sizes a buffer with effectFrames(), has renderLayer() add each layer into
 * it, then applies ring modulation, drive, the loop crossfade and normalise(), in that order.
 * Randomness comes from one seeded Noise shared by the layers, so equal inputs and seed repeat the
 * same noise.
 */
#include "tools/sound/Synth.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tools/sound/Loudness.hpp"
#include "tools/sound/Table.hpp"

namespace soundgen {
namespace {

constexpr double TWO_PI = 2 * std::numbers::pi;
// Held to half the loop when the loop is short: one of 100 ms crossfades over 50 ms.
constexpr double LOOP_CROSSFADE_MS = 60;
constexpr double END_FADE_MS = 4;  // no click at the end of a one-shot

// Columns of effects.tsv, in order.
enum Column {
    // The values index Row::fields directly. COLUMNS stands last and so equals the number of
    // fields, 20; a new column has to go before it and at the same place in the table.
    NAME, START, MS, WAVE, F0, F1, ENV, ATTACK, RELEASE, FILTER, CUT0, CUT1, Q, VIB, VIBD, AM, AMD, STEPS, GAIN,
    VOWEL, COLUMNS
};

Wave parseWave(const std::string& s, const std::string& where) {
    if (s == "sine") return Wave::Sine;
    if (s == "square") return Wave::Square;
    if (s == "saw") return Wave::Saw;
    if (s == "tri") return Wave::Triangle;
    if (s == "noise") return Wave::Noise;
    if (s == "voice") return Wave::Voice;
    throw SourceError(where + ": wave \"" + s + "\" is none of sine, square, saw, tri, noise, voice");
}

Envelope parseEnvelope(const std::string& s, const std::string& where) {
    if (s == "perc") return Envelope::Perc;
    if (s == "hold") return Envelope::Hold;
    if (s == "loop") return Envelope::Loop;
    throw SourceError(where + ": envelope \"" + s + "\" is none of perc, hold, loop");
}

Filter parseFilter(const std::string& s, const std::string& where) {
    if (s == "-") return Filter::None;
    if (s == "lp") return Filter::LowPass;
    if (s == "hp") return Filter::HighPass;
    if (s == "bp") return Filter::BandPass;
    throw SourceError(where + ": filter \"" + s + "\" is none of -, lp, hp, bp");
}

// A state-variable filter (trapezoidal integration): stable under fast cut-off sweeps.
class Svf {
public:
    float process(float x, double cutoffHz, double q, Filter mode) {
        // tan() grows without bound as the cut-off nears half the sample rate, so the cut-off is
        // held below that.
        const double fc = std::clamp(cutoffHz, 10.0, 0.45 * SAMPLE_RATE);
        const double g = std::tan(std::numbers::pi * fc / SAMPLE_RATE);
        // Damping is the inverse of q; the floor of 0.05 keeps a q of 0 from dividing by zero and
        // caps the damping at 20.
        const double k = 1 / std::max(q, 0.05);
        const double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        const double v3 = x - m_ic2;
        // v1 is the band-pass and v2 the low-pass output; the high-pass is what remains of the
        // input after both. The band-pass gain at its centre equals q, so a sharper filter is also
        // louder there.
        const double v1 = a1 * m_ic1 + a2 * v3;
        const double v2 = m_ic2 + a2 * m_ic1 + a3 * v3;
        m_ic1 = 2 * v1 - m_ic1;
        m_ic2 = 2 * v2 - m_ic2;
        switch (mode) {
            case Filter::LowPass: return static_cast<float>(v2);
            case Filter::HighPass: return static_cast<float>(x - k * v1 - v2);
            case Filter::BandPass: return static_cast<float>(v1);
            case Filter::None: break;
        }
        return x;
    }

private:
    // Memory from one sample to the next. Each signal needs its own Svf, and samples must be
    // passed in order.
    double m_ic1 = 0, m_ic2 = 0;
};

// xorshift32: the same noise on every machine.
class Noise {
public:
    // A state of 0 would stay 0 for good under the shifts and xors, so seed 0 is replaced by a
    // fixed value.
    explicit Noise(unsigned seed) : m_state(seed ? seed : 0x9e3779b9u) {}
    float next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return static_cast<float>(m_state / 2147483648.0 - 1.0);
    }

private:
    unsigned m_state;
};

// Formants (Hz) of the vowels a voice layer may sing, with their relative strengths.
struct Formants {
    // The strengths do not depend on the vowel; they stand in STRENGTH in renderLayer().
    std::array<double, 3> hz;
};
Formants vowel(char v, const std::string& where) {
    switch (v) {
        case 'a': return {{800, 1200, 2500}};
        case 'i': return {{300, 2300, 3000}};
        case 'u': return {{350, 1300, 2400}};
        case 'e': return {{500, 1900, 2600}};
        case 'o': return {{500, 850, 2400}};
        case 'n': return {{250, 1100, 2400}};
        default: throw SourceError(where + ": vowel '" + std::string(1, v) + "' is none of a i u e o n");
    }
}

// Where in [0, 1] the sweeps stand at fraction t of the layer: a loop sweeps there and back so
// that its end meets its start.
double sweepAt(double t, bool loop) { return loop ? 1 - std::fabs(2 * t - 1) : t; }

// Moves by equal ratios, as pitch is heard: halfway from 200 to 800 is 400, not 500. With an end
// at or below 0 no ratio exists, and the sweep is linear.
double expSweep(double from, double to, double t) {
    if (from <= 0 || to <= 0) return from + (to - from) * t;
    return from * std::pow(to / from, t);
}

// Amplitude at `ms` into the layer. Loops stay at 1, as fading at either end would be heard at the
// seam.
double envelopeAt(const Layer& l, double ms, double lengthMs, double attackMs, double releaseMs) {
    double e = 1;
    if (l.envelope == Envelope::Loop) return 1;
    if (attackMs > 0 && ms < attackMs) e = ms / attackMs;
    if (l.envelope == Envelope::Perc) {
        // Falls to exp(-6.9), about a thousandth or -60 dB, at the layer's end, whatever its
        // length; the release is not used. The lower bound of 1 ms guards the division when the
        // attack fills the layer.
        if (ms >= attackMs) e = std::exp(-6.9 * (ms - attackMs) / std::max(1.0, lengthMs - attackMs));
    } else if (releaseMs > 0 && ms > lengthMs - releaseMs) {
        // Multiplies, so an attack that overlaps the release is kept. With 100 ms of length and 40
        // of release, 80 ms in gives 20 / 40 = 0.5.
        e *= std::max(0.0, (lengthMs - ms) / releaseMs);
    }
    const double tail = lengthMs - ms;
    if (tail < END_FADE_MS) e *= std::max(0.0, tail / END_FADE_MS);
    return e;
}

// One layer added into `out` from frame `offset`, `frames` long (a loop renders more than one
// period so that the crossfade has material).
void renderLayer(const Layer& l, const Voice* voice, double extraSemitones, double stretch, long offset, long frames,
                 long periodFrames, std::vector<float>& out, Noise& noise, const std::string& where) {
    const bool loop = l.envelope == Envelope::Loop;
    // periodFrames already contains the voice's stretch, so attack and release must be stretched
    // separately to keep the envelope's proportions.
    const double lengthMs = 1000.0 * periodFrames / SAMPLE_RATE;
    const double attackMs = l.attackMs * stretch, releaseMs = l.releaseMs * stretch;
    const double pitch = extraSemitones + (voice ? voice->pitchSemitones : 0);
    // A voice's pitch moves every layer of the effect, but its vibrato is added to sung layers
    // only.
    const double vibDepth = l.vibratoSemitones + (voice && l.wave == Wave::Voice ? voice->vibratoSemitones : 0);
    const double bright = voice ? voice->bright : 1;
    // renderEffect() levels the finished mix, so this gain sets the balance between layers rather
    // than the final loudness.
    const double gain = std::pow(10.0, l.gainDb / 20);
    std::vector<Formants> vowels;
    for (char v : l.vowels) vowels.push_back(vowel(v, where));
    // The vowel position below uses size() - 1, which would wrap round on an empty list.
    if (l.wave == Wave::Voice && vowels.empty()) throw SourceError(where + ": a voice layer needs its vowels");

    Svf filter;
    std::array<Svf, 3> formant;
    double phase = 0, vibPhase = 0, amPhase = 0;
    float held = 0;
    // Starting at 1 makes pitched noise draw its first value at once instead of beginning with
    // silence.
    double holdPhase = 1;
    for (long i = 0; i < frames; ++i) {
        // Past the loop's end, sweeps, steps and vowels start over while oscillators and filters
        // run on. That makes the extra frames a continuation of the end that can blend into the
        // start.
        const long n = loop ? i % periodFrames : i;
        const double t = static_cast<double>(n) / periodFrames;
        const double ms = 1000.0 * n / SAMPLE_RATE;
        const double s = sweepAt(t, loop);
        double semis = pitch + vibDepth * std::sin(vibPhase);
        // Steps divide the layer evenly: with 3 steps, t = 0.5 picks index 1. They follow t rather
        // than s, so a loop plays them forwards once and does not return through them.
        if (!l.steps.empty())
            semis += l.steps[std::min(l.steps.size() - 1, static_cast<std::size_t>(t * l.steps.size()))];
        const double hz = expSweep(l.f0, l.f1, s) * std::pow(2.0, semis / 12);
        float x = 0;
        switch (l.wave) {
            case Wave::Sine: x = static_cast<float>(std::sin(TWO_PI * phase)); break;
            case Wave::Square: x = phase < 0.5 ? 0.7f : -0.7f; break;
            case Wave::Saw: x = static_cast<float>(2 * phase - 1) * 0.8f; break;
            case Wave::Triangle: x = static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase); break;
            case Wave::Noise:
                // Without a frequency every sample is a new random value; with one, each value is
                // held for a period of hz, which gives the noise a rough pitch.
                if (l.f0 <= 0) {
                    x = noise.next();
                } else {
                    holdPhase += hz / SAMPLE_RATE;
                    if (holdPhase >= 1) {
                        holdPhase -= std::floor(holdPhase);
                        held = noise.next();
                    }
                    x = held;
                }
                break;
            case Wave::Voice: {
                // A glottal pulse train (a saw softened at its edge) through three formants.
                const float source = static_cast<float>(1 - 2 * phase) * static_cast<float>(phase < 0.9 ? 1 : (1 - phase) * 10);
                const float breath = voice ? static_cast<float>(voice->breath) : 0.1f;
                const float excite = source * (1 - breath) + noise.next() * breath * 0.8f;
                // Glides evenly through the vowels: for "aiu", t = 0.25 gives position 0.5,
                // halfway from a to i, with a first formant of (800 + 300) / 2 = 550 Hz. A single
                // vowel stays at position 0.
                const double pos = t * (vowels.size() - 1);
                const std::size_t a = static_cast<std::size_t>(pos), b = std::min(a + 1, vowels.size() - 1);
                const double mix = pos - a;
                static constexpr std::array<double, 3> STRENGTH = {1.0, 0.55, 0.25};
                // Scales the three formants together, which changes the character of the voice
                // without touching its pitch.
                const double shift = voice ? voice->formant : 1;
                for (int f = 0; f < 3; ++f) {
                    const double fhz = (vowels[a].hz[f] * (1 - mix) + vowels[b].hz[f] * mix) * shift;
                    x += static_cast<float>(STRENGTH[f] * formant[f].process(excite, fhz, 6, Filter::BandPass));
                }
                x *= 1.6f;
                break;
            }
        }
        // Adding up the phase sample by sample keeps the wave continuous while hz changes;
        // computing it from time and the current hz would make it jump.
        phase += hz / SAMPLE_RATE;
        phase -= std::floor(phase);
        vibPhase += TWO_PI * l.vibratoHz / SAMPLE_RATE;
        if (l.filter != Filter::None) {
            double cut = expSweep(l.cut0, l.cut1, s);
            // Brightness opens or closes low-pass filters only; the other modes keep the table's
            // cut-off.
            if (l.filter == Filter::LowPass) cut *= bright;
            x = filter.process(x, cut, l.q, l.filter);
        }
        if (l.tremoloHz > 0) {
            // Dips from full level down to 1 - depth and never boosts: a depth of 0.5 swings
            // between 0.5 and 1, starting at 0.75.
            x *= static_cast<float>(1 - l.tremoloDepth * (0.5 + 0.5 * std::sin(amPhase)));
            amPhase += TWO_PI * l.tremoloHz / SAMPLE_RATE;
        }
        const double e = envelopeAt(l, ms, lengthMs, attackMs, releaseMs);
        out[offset + i] += static_cast<float>(x * e * gain);
    }
}

}  // namespace

std::map<std::string, Effect> readEffects(const std::filesystem::path& file) {
    std::map<std::string, Effect> effects;
    for (const Row& row : readTable(file)) {
        const std::string where = file.filename().string() + ":" + std::to_string(row.line);
        // Checked before the fields are indexed, so a short row ends in an error that names its
        // line.
        if (row.fields.size() != COLUMNS)
            throw SourceError(where + ": " + std::to_string(row.fields.size()) + " fields, the table has " +
                              std::to_string(COLUMNS));
        const auto& f = row.fields;
        Layer l;
        l.startMs = number(f[START], where);
        l.lengthMs = number(f[MS], where);
        l.wave = parseWave(f[WAVE], where);
        l.f0 = number(f[F0], where);
        l.f1 = number(f[F1], where);
        l.envelope = parseEnvelope(f[ENV], where);
        l.attackMs = number(f[ATTACK], where);
        l.releaseMs = number(f[RELEASE], where);
        l.filter = parseFilter(f[FILTER], where);
        l.cut0 = number(f[CUT0], where);
        l.cut1 = number(f[CUT1], where);
        l.q = number(f[Q], where);
        l.vibratoHz = number(f[VIB], where);
        l.vibratoSemitones = number(f[VIBD], where);
        l.tremoloHz = number(f[AM], where);
        l.tremoloDepth = number(f[AMD], where);
        l.steps = numberList(f[STEPS], where);
        l.gainDb = number(f[GAIN], where);
        l.vowels = f[VOWEL] == "-" ? "" : f[VOWEL];
        if (l.lengthMs <= 0 || l.startMs < 0) throw SourceError(where + ": a layer needs a length and a start >= 0");
        // Creates the effect at its first row. Later rows of that name add layers even when other
        // effects stand between them.
        Effect& e = effects[f[NAME]];
        e.name = f[NAME];
        // The first layer decides whether the effect loops, and later ones must agree.
        if (!e.layers.empty() && (l.envelope == Envelope::Loop) != e.loops())
            throw SourceError(where + ": a looping effect has only loop layers");
        // renderEffect() uses one period for the whole loop, so a layer with its own start or
        // length could not repeat in step.
        if (l.envelope == Envelope::Loop && (l.startMs != 0 || (!e.layers.empty() && l.lengthMs != e.layers[0].lengthMs)))
            throw SourceError(where + ": the layers of a looping effect start at 0 and share one length");
        e.layers.push_back(std::move(l));
    }
    return effects;
}

std::map<std::string, Voice> readVoices(const std::filesystem::path& file) {
    std::map<std::string, Voice> voices;
    for (const Row& row : readTable(file)) {
        const std::string where = file.filename().string() + ":" + std::to_string(row.line);
        if (row.fields.size() != 9) throw SourceError(where + ": a voice has 9 fields");
        const auto& f = row.fields;
        Voice v;
        v.rider = f[0];
        v.pitchSemitones = number(f[1], where);
        v.formant = number(f[2], where);
        v.breath = number(f[3], where);
        v.vibratoSemitones = number(f[4], where);
        v.bright = number(f[5], where);
        v.drive = number(f[6], where);
        v.ringHz = number(f[7], where);
        v.stretch = number(f[8], where);
        // A drive of exactly 1 is valid and means off, as does a ringHz of 0.
        if (v.stretch <= 0 || v.formant <= 0 || v.bright <= 0 || v.drive < 1)
            throw SourceError(where + ": stretch, formant and bright are above 0 and drive at least 1");
        // A second row for the same rider replaces the first.
        voices[v.rider] = v;
    }
    return voices;
}

// The end of the latest layer, after stretching: start 100, length 300 and stretch 1.25 give 500
// ms. Loops are not stretched. Sung layers count only with a voice, so an effect made of nothing
// else has 0 frames without one.
long effectFrames(const Effect& effect, const Voice* voice) {
    const double stretch = voice && !effect.loops() ? voice->stretch : 1;
    double ms = 0;
    for (const Layer& l : effect.layers)
        if (l.wave != Wave::Voice || voice) ms = std::max(ms, (l.startMs + l.lengthMs) * stretch);
    return std::lround(ms * SAMPLE_RATE / 1000);
}

std::vector<float> renderEffect(const Effect& effect, const Voice* voice, double extraSemitones, unsigned seed) {
    const bool loop = effect.loops();
    const double stretch = voice && !loop ? voice->stretch : 1;
    const long frames = effectFrames(effect, voice);
    const long fade = loop ? std::min(frames / 2, std::lround(LOOP_CROSSFADE_MS * SAMPLE_RATE / 1000)) : 0;
    // A loop gets `fade` frames beyond its end as material for the crossfade; for a one-shot
    // `fade` is 0.
    std::vector<float> mix(frames + fade, 0.0f);
    // Layers draw from this in turn, so adding or moving a noisy layer changes the noise of those
    // after it.
    Noise noise(seed);
    int index = 0;
    for (const Layer& l : effect.layers) {
        // Counted before the skip, so the number in an error message matches the layer's place in
        // the table.
        ++index;
        if (l.wave == Wave::Voice && !voice) continue;
        const std::string where = effect.name + " layer " + std::to_string(index);
        const long offset = std::lround(l.startMs * stretch * SAMPLE_RATE / 1000);
        // Start and length are rounded separately and can together pass the rounded total: 10.5 +
        // 10.5 frames is 21, but 11 + 11 is 22. Cutting to frames - offset takes up the
        // difference. The minimum of 1 is there because renderLayer() divides by the period.
        const long period = loop ? frames : std::max(1L, std::min(frames - offset, std::lround(l.lengthMs * stretch * SAMPLE_RATE / 1000)));
        renderLayer(l, voice, extraSemitones, stretch, offset, loop ? frames + fade : period, period, mix, noise, where);
    }
    // Swings the level between 0.2 and 1. The phase restarts at the loop's end through i % frames,
    // so the extra frames are modulated exactly like the start they blend into.
    if (voice && voice->ringHz > 0) {
        for (std::size_t i = 0; i < mix.size(); ++i)
            mix[i] *= static_cast<float>(0.6 + 0.4 * std::sin(TWO_PI * voice->ringHz * static_cast<double>(i % frames) / SAMPLE_RATE));
    }
    if (voice && voice->drive > 1) {
        // Not 0, so that a silent mix does not divide by zero below.
        float peak = 1e-9f;
        for (float s : mix) peak = std::max(peak, std::fabs(s));
        const double k = voice->drive;
        // Works relative to the peak, so the peak itself keeps its level while quieter samples
        // rise: at a drive of 3, a sample at half the peak comes out at about 0.91 of it.
        for (float& s : mix) s = static_cast<float>(std::tanh(k * s / peak) / std::tanh(k) * peak);
    }
    std::vector<float> out(mix.begin(), mix.begin() + frames);
    if (loop) {
        // The loop's first `fade` frames blend from what follows its end into its own start,
        // so the last frame runs on into the first without a seam.
        for (long i = 0; i < fade; ++i) {
            const double w = static_cast<double>(i) / fade;
            // Frame 0 is wholly mix[frames], the direct successor of the last frame. The square
            // roots keep the summed power even for unrelated signals; midway both weights are
            // about 0.71.
            out[i] = static_cast<float>(mix[i] * std::sqrt(w) + mix[frames + i] * std::sqrt(1 - w));
        }
    }
    // Comes last, because modulation, drive and crossfade each change the loudness.
    normalise(out, 1, EFFECT_LOUDNESS_DB, EFFECT_WINDOW_MS);
    return out;
}

}  // namespace soundgen
