// The rendered sounds: every sound the game loads has its render, as long as sounds.json says;
// the effects are equally loud and the music sits under them; a rider's variants are its own
// voice; loops run on without a seam; and a headless race plays no silent stand-in. The renders
// are the build's (<build>/rendered/sound, target `sound`).
#include <gtest/gtest.h>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "../support/TempDir.hpp"
#include "Script/Manager/AudioManager.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path ASSETS = fs::path(ZANDORU_SOURCE_DIR) / "assets";
const fs::path RENDERED = ZANDORU_RENDERED_SOUND_DIR;

// A file that cannot be opened gives an empty string rather than an error, so the failure shows at
// the caller: parsing an empty sounds.json throws, and the test fails there.
std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Decoded audio, where sample c of frame i is samples[i * channels + c]. A frame holds one sample
// per channel, so 44100 frames at 44100 Hz last 1000 ms in mono and in stereo alike. ms() divides
// by the rate, so it needs a sound that was really read, not a default one.
struct Sound {
    int rate = 0, channels = 0;
    long frames = 0;
    std::vector<float> samples;  // interleaved
    [[nodiscard]] double ms() const { return 1000.0 * frames / rate; }
};

std::optional<Sound> readSound(const fs::path& file) {
    SF_INFO info{};
    SNDFILE* f = sf_open(file.c_str(), SFM_READ, &info);
    if (!f) return std::nullopt;
    Sound s{info.samplerate, info.channels, static_cast<long>(info.frames), {}};
    s.samples.resize(static_cast<std::size_t>(info.frames) * info.channels);
    // The number of frames really decoded replaces the header's, so a file that ends early shows
    // as a shorter sound in ms().
    s.frames = static_cast<long>(sf_readf_float(f, s.samples.data(), info.frames));
    sf_close(f);
    return s;
}

// The render that stands for a name the game loads: same path, extension .ogg or .wav.
std::optional<fs::path> renderOf(const std::string& name) {
    // The .ogg wins when both exist. Just the extension is exchanged: audios/ios/hit.mp3 is looked
    // up as audios/ios/hit.ogg, then as audios/ios/hit.wav, under RENDERED.
    for (const char* ext : {".ogg", ".wav"}) {
        const fs::path p = (RENDERED / name).replace_extension(ext);
        if (fs::is_regular_file(p)) return p;
    }
    return std::nullopt;
}

// Every name AudioManager loads, on Android and elsewhere.
std::vector<std::string> gameSoundNames() {
    std::vector<std::string> names;
    for (auto m : AudioManager::BGM_NAMES) names.push_back("audios/" + std::string(m) + ".mp3");
    for (const auto& e : AudioManager::SE_TABLE) {
        const std::string n(e.name);
        names.push_back("audios/ios/" + n + ".mp3");
        names.push_back("audios/android/" + n + (e.type == AudioManager::FileType::Wav ? ".wav" : ".mp3"));
    }
    return names;
}

// Music lies directly in audios/ and effects one folder deeper, so a second slash tells them
// apart. The search starts after the 7 characters of "audios/"; in audios/ios/hit.mp3 it finds the
// slash at index 10.
bool isMusic(const std::string& name) { return name.find('/', std::string("audios/").size()) == std::string::npos; }

// Amplitude to decibels relative to full scale: 1.0 gives 0 and 0.5 about -6. Silence gets the
// finite floor of -200, since the logarithm of 0 has no finite value.
double toDb(double a) { return a > 0 ? 20 * std::log10(a) : -200; }

double peakDb(const Sound& s) {
    float p = 0;
    for (float x : s.samples) p = std::max(p, std::fabs(x));
    return toDb(p);
}

// RMS of the loudest `windowMs` (the whole sound when 0 or when it is shorter), channels averaged.
double loudnessDb(const Sound& s, double windowMs) {
    // Running total of the energy: sum[i] covers the first i frames, so a window's energy is one
    // subtraction, however long the window is.
    std::vector<double> sum(s.frames + 1, 0.0);
    for (long i = 0; i < s.frames; ++i) {
        double e = 0;
        for (int c = 0; c < s.channels; ++c) e += double(s.samples[i * s.channels + c]) * s.samples[i * s.channels + c];
        sum[i + 1] = sum[i] + e / s.channels;
    }
    // 400 ms at 44100 Hz is 17640 frames; a shorter sound is measured over its whole length.
    const long w = windowMs > 0 ? std::min<long>(s.frames, std::lround(windowMs * s.rate / 1000)) : s.frames;
    double best = 0;
    // The window advances in hops of 5 ms, 220 frames at 44100 Hz. The lower bound of 1 keeps the
    // loop moving when the rate is below 200.
    for (long start = 0; start + w <= s.frames; start += std::max(1L, static_cast<long>(s.rate / 200)))
        best = std::max(best, (sum[start + w] - sum[start]) / w);
    // The hops can step over the last possible start, so the window that ends with the last frame
    // is measured on its own.
    best = std::max(best, (sum[s.frames] - sum[s.frames - w]) / w);
    return toDb(std::sqrt(best));
}

// The first channel as doubles.
std::vector<double> firstChannel(const Sound& s) {
    std::vector<double> out(s.frames);
    for (long i = 0; i < s.frames; ++i) out[i] = s.samples[i * s.channels];
    return out;
}

// How alike two sounds are, 0..1: the best normalised correlation within ±20 ms.
double likeness(const Sound& a, const Sound& b) {
    const auto x = firstChannel(a), y = firstChannel(b);
    double ex = 0, ey = 0;
    for (double v : x) ex += v * v;
    for (double v : y) ey += v * v;
    double best = 0;
    // 20 ms, which is 882 samples at 44100 Hz. The shift comes from a's rate alone, so both sounds
    // must have the same rate for the lags to mean the same time.
    const long shift = a.rate / 50;
    for (long lag = -shift; lag <= shift; lag += 4) {
        double c = 0;
        for (long i = 0; i < static_cast<long>(x.size()); ++i) {
            const long j = i + lag;
            if (j >= 0 && j < static_cast<long>(y.size())) c += x[i] * y[j];
        }
        // Dividing by both energies takes the volume out: a copy at half the level scores as the
        // original would. The absolute value makes a copy with flipped polarity count as alike
        // too.
        best = std::max(best, std::fabs(c) / std::sqrt(ex * ey));
    }
    return best;
}

// Uses EXPECT because gtest's ASSERT macros return without a value and so cannot stand in a
// function that returns a Sound. A missing render marks the test failed and yields an empty Sound;
// a caller that divides by the frame count must assert first that there are frames.
Sound rendered(const std::string& name) {
    const auto file = renderOf(name);
    EXPECT_TRUE(file) << name << " has no render";
    return file ? readSound(*file).value_or(Sound{}) : Sound{};
}

TEST(SoundRenders, EverySoundTheGameLoadsHasItsRenderAsLongAsTheTableSays) {
    const auto table = nlohmann::json::parse(readText(ASSETS / "sounds.json"));
    const auto names = gameSoundNames();
    // The total is the number of music tracks plus twice the number of effects, as each effect has
    // an iOS and an Android name. Adding one effect to SE_TABLE therefore raises it by 2, adding
    // one track by 1.
    EXPECT_EQ(names.size(), 159u);
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        // Must stop the test here: the table is const, and operator[] on a const json object must
        // not be given a key it lacks, as the length check below would do.
        ASSERT_TRUE(table.contains(name)) << "no sounds.json entry";
        const auto file = renderOf(name);
        ASSERT_TRUE(file) << "no render under " << RENDERED;
        const auto s = readSound(*file);
        ASSERT_TRUE(s) << "libsndfile cannot read " << *file;
        EXPECT_EQ(s->rate, 44100);
        // music in stereo; effects in mono, but for the result fanfare, a stereo piece
        if (isMusic(name)) EXPECT_EQ(s->channels, 2);
        else EXPECT_EQ(s->channels, file->extension() == ".ogg" ? 2 : 1);
        EXPECT_NEAR(s->ms(), table[name].get<double>(), 1.0);
        EXPECT_GT(s->ms(), 100);
    }
}

TEST(SoundRenders, EffectsAreEquallyLoudAndTheMusicSitsUnderThem) {
    // Both start at the far end of the scale, so the first effect and the first track measured
    // replace them.
    double quietestEffect = 0, loudestMusic = -200;
    for (const auto& name : gameSoundNames()) {
        if (name.rfind("audios/ios/", 0) != 0 && !isMusic(name)) continue;  // the Android ones are the same
        SCOPED_TRACE(name);
        const Sound s = rendered(name);
        ASSERT_GT(s.frames, 0);
        EXPECT_LE(peakDb(s), -0.9) << "no clipping: peaks at most -1 dBFS";
        // Music is judged by its average over the whole track, an effect by its loudest 400 ms, so
        // the silence or fade around a short effect does not lower its figure.
        if (isMusic(name)) {
            const double l = loudnessDb(s, 0);
            EXPECT_GE(l, -25.0);
            EXPECT_LE(l, -19.0);
            loudestMusic = std::max(loudestMusic, l);
        } else {
            const double l = loudnessDb(s, 400);
            EXPECT_GE(l, -16.0) << "each effect's loudest 400 ms within -16..-12 dBFS";
            EXPECT_LE(l, -12.0);
            EXPECT_GE(peakDb(s), -12.0) << "not a near-silent file";
            quietestEffect = std::min(quietestEffect, l);
        }
    }
    // The two ranges alone do not ensure this gap: music at -19 and an effect at -16 would both
    // pass above, yet lie just 3 dB apart.
    EXPECT_LE(loudestMusic, quietestEffect - 6.0) << "the music at least 6 dB under every effect";
}

TEST(SoundRenders, EachVoicedRiderSoundsItsOwnVariant) {
    const std::vector<std::string> riders = {"drenhal", "oskarel", "pelquin", "fumbrel", "zorbek"};
    const auto ios = [](const std::string& n) { return "audios/ios/" + n + ".mp3"; };
    // For each effect the five variants are compared with the plain sound and once with each
    // other, which makes 5 + 10 comparisons. Starting b at a + 1 skips a variant against itself,
    // which would score as alike.
    for (const std::string effect : {"jump1", "hit", "cannon", "jumpramp"}) {
        for (std::size_t a = 0; a < riders.size(); ++a) {
            SCOPED_TRACE(effect + "_" + riders[a]);
            const Sound variant = rendered(ios(effect + "_" + riders[a]));
            EXPECT_LT(likeness(variant, rendered(ios(effect))), 0.8) << "unlike the plain effect";
            for (std::size_t b = a + 1; b < riders.size(); ++b)
                EXPECT_LT(likeness(variant, rendered(ios(effect + "_" + riders[b]))), 0.8) << "unlike " << riders[b];
        }
    }
    // Oskarel's twelve jump voices are twelve different sounds.
    for (int n = 1; n <= 12; ++n)
        for (int m = n + 1; m <= 12; ++m)
            EXPECT_LT(likeness(rendered(ios("jump" + std::to_string(n) + "_oskarel")),
                               rendered(ios("jump" + std::to_string(m) + "_oskarel"))),
                      0.8)
                << n << " and " << m;
}

TEST(SoundRenders, WhatLoopsRunsOnIntoItsStartWithoutASeam) {
    std::vector<std::string> loops;
    for (auto m : AudioManager::BGM_NAMES) loops.push_back("audios/" + std::string(m) + ".mp3");
    for (const std::string e : {"crow", "propeller", "motor", "rock", "donabe", "motor_zorbek", "propeller_pelquin"})
        loops.push_back("audios/ios/" + e + ".mp3");
    for (const auto& name : loops) {
        SCOPED_TRACE(name);
        const Sound s = rendered(name);
        // Also keeps the division by frames - 1 below well away from zero.
        ASSERT_GT(s.frames, 1000);
        for (int c = 0; c < s.channels; ++c) {
            double steps = 0;
            for (long i = 1; i < s.frames; ++i) {
                const double d = s.samples[i * s.channels + c] - s.samples[(i - 1) * s.channels + c];
                steps += d * d;
            }
            // The usual size of a step between neighbouring samples (RMS) sets the scale for the
            // seam, so a bright, fast-moving sound may have a larger jump than a smooth one.
            const double typical = std::sqrt(steps / (s.frames - 1));
            const double seam = std::fabs(s.samples[c] - s.samples[(s.frames - 1) * s.channels + c]);
            // With a typical step of 0.01 the seam may be up to 0.0601. The small constant leaves
            // room for rounding when a channel is nearly silent and its typical step is close to
            // 0.
            EXPECT_LE(seam, 6 * typical + 1e-4) << "channel " << c << ": the step from the last frame to the first";
        }
    }
}

TEST(SoundCoverage, AHeadlessRacePlaysNoSilentStandIn) {
    test_support::TempDir dir;
    std::ostringstream taps;
    // One tap every 20 frames from 40 to 1280, 63 in all, so the last one still falls within the
    // 1300 frames of the run.
    for (int f = 40; f < 1300; f += 20) taps << f << " tap 320 700\n";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the program below reads it.
    std::ofstream(dir.path() / "taps.txt") << taps.str();
    const std::string log = (dir.path() / "log.txt").string();
    // The single quotes keep paths with spaces whole in the shell. The 2>&1 has to follow the
    // redirection to the log, or standard error would not land in the file searched below.
    const std::string cmd = std::string("'") + ZANDORU_BINARY + "' --headless --testbed race --seed 7 --frames 1300" +
                            " --data-dir '" + (dir.path() / "docs").string() + "' --script '" +
                            (dir.path() / "taps.txt").string() + "' > '" + log + "' 2>&1";
    // A run that failed could leave a log without the searched words and seem to pass, so the exit
    // status is checked first.
    ASSERT_EQ(std::system(cmd.c_str()), 0) << readText(log);
    const std::string out = readText(log);
    EXPECT_EQ(out.find("silent stand-in"), std::string::npos) << out;
    EXPECT_EQ(out.find("audio:"), std::string::npos) << out;
}

}  // namespace
