#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Backends.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/Log.hpp"
#include "engine/app/Runtime.hpp"

#include "../../support/TempDir.hpp"

using namespace engine;
using namespace engine::audio;
namespace fs = std::filesystem;

namespace {

// A resource directory of its own for each test, removed afterwards.
// The test's own temporary directory.
class TempDir : public test_support::TempDir {
public:
    TempDir() : test_support::TempDir("zandoru_audio") {}
};

std::string le(std::uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return s;
}

// 16-bit PCM WAV of `frames` sample frames (silence).
std::string wav(int rate, int channels, int frames) {
    const int block = 2 * channels;
    const std::uint32_t data = static_cast<std::uint32_t>(frames * block);
    return "RIFF" + le(36 + data, 4) + "WAVE" + "fmt " + le(16, 4) + le(1, 2) + le(channels, 2) + le(rate, 4) +
           le(rate * block, 4) + le(block, 2) + le(16, 2) + "LIST" + le(3, 4) + "abc" + std::string(1, '\0') +
           "data" + le(data, 4) + std::string(data, '\0');
}

// MPEG-1 layer III, 128 kbit/s, 44100 Hz, stereo: 417-byte frames of 1152 samples.
std::string mp3Frames(int count, std::optional<std::uint32_t> xingFrames = std::nullopt) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        std::string frame = std::string("\xFF\xFB\x90\x00", 4) + std::string(413, '\0');
        if (i == 0 && xingFrames) {
            const std::uint32_t n = *xingFrames;
            frame.replace(36, 12, std::string("Xing") + std::string("\0\0\0\x01", 4) +
                                      std::string{char(n >> 24), char(n >> 16), char(n >> 8), char(n)});
        }
        out += frame;
    }
    return out;
}
constexpr double MP3_FRAME_MS = 1000.0 * 1152 / 44100;

// An ID3v2 tag of `size` body bytes (with bytes that look like frame syncs) and an ID3v1 trailer.
std::string id3v2(int size) { return std::string("ID3\x04\x00\x00\x00\x00\x00", 9) + char(size) + std::string(size, '\xFF'); }
std::string id3v1() { return "TAG" + std::string(125, ' '); }

struct AudioRun {
    std::vector<std::string> lines;  // what the audio layer logged
    log::SinkScope sink{[this](std::string_view l) { lines.emplace_back(l); }};
    TempDir dir;
    std::unique_ptr<Runtime> rt;

    explicit AudioRun(int fps, const std::string& table = "{}") {
        dir.write("sounds.json", table);
        RuntimeConfig c;
        c.fps = fps;
        c.resourceDir = dir.path();
        rt = std::make_unique<Runtime>(c);
    }
    Audio& audio() { return rt->audio(); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) rt->step();
    }
};

struct Report {
    int calls = 0;
    Completion last;
    long long frame = -1;
};
CompletionListener recordInto(Report& r, Runtime& rt) {
    return [&r, &rt](const Completion& c) {
        ++r.calls;
        r.last = c;
        r.frame = rt.frameCount();
    };
}

}  // namespace

TEST(AudioNull, APlayCompletesAtTheFirstFrameAtOrPastItsLengthTimesPlays) {
    struct Case {
        int fps;
        double lengthMs;
        int loops;
        int startFrame;  // frames stepped before play()
        long long frame;  // the frame whose update reports completion
    };
    const Case cases[] = {
        {30, 1200, 0, 0, 36},   // 1200 ms = 36 frames of 33.33 ms
        {60, 1200, 0, 0, 72},
        {30, 250, 0, 0, 8},     // 7.5 frames: reported at the 8th
        {60, 250, 0, 0, 15},
        {30, 1000, 0, 7, 37},   // measured from the frame it started in
        {30, 500, 2, 0, 45},    // three plays: 1500 ms
        {60, 100, 3, 5, 29},    // four plays: 400 ms = 24 frames after frame 5
        {30, 0, 0, 3, 4},       // zero length: the next update
        {60, 0, 5, 0, 1},
    };
    for (const Case& c : cases) {
        AudioRun run(c.fps, "{\"audios/s.mp3\": " + std::to_string(c.lengthMs) + "}");
        Audio& a = run.audio();
        const SoundId s = a.load("audios/s.mp3");  // missing: silent, timed by the table
        EXPECT_DOUBLE_EQ(a.durationMs(s), c.lengthMs);
        run.steps(c.startFrame);
        Report r;
        const int ch = a.play(s, {.loops = c.loops, .onComplete = recordInto(r, *run.rt)});
        ASSERT_EQ(ch, 1);
        while (r.calls == 0 && run.rt->frameCount() < 400) {
            EXPECT_TRUE(a.isPlaying(ch));
            run.rt->step();
        }
        const auto where = std::to_string(c.fps) + " fps, " + std::to_string(c.lengthMs) + " ms, loops " +
                           std::to_string(c.loops);
        EXPECT_EQ(r.frame, c.frame) << where;
        EXPECT_TRUE(r.last.completed) << where;
        EXPECT_EQ(r.last.channel, ch) << where;
        EXPECT_FALSE(a.isPlaying(ch)) << where;
        run.steps(50);
        EXPECT_EQ(r.calls, 1) << where;
    }
}

TEST(AudioNull, LengthComesFromTheFileThenTheTableThenZero) {
    const std::string table = R"({
        "//": "a comment",
        "audios/real.wav": 9999,
        "audios/garbage.mp3": 700,
        "audios/missing.mp3": 1200,
        "audios/bad_entry.mp3": "long"
    })";
    AudioRun run(60, table);
    run.dir.write("audios/real.wav", wav(8000, 1, 4000));                       // 500 ms
    run.dir.write("audios/stereo.wav", wav(44100, 2, 11025));                   // 250 ms
    // 40 frames after a tag and a stray frame header that no second frame follows
    run.dir.write("audios/tagged.mp3",
                  id3v2(40) + std::string("\xFF\xFB\x90\x00", 4) + std::string(10, '\0') + mp3Frames(40) + id3v1());
    run.dir.write("audios/xing.mp3", mp3Frames(4, 100));                        // header says 100
    run.dir.write("audios/garbage.mp3", std::string(2000, 'x'));
    run.dir.write("audios/truncated.wav", wav(8000, 1, 4000).substr(0, 30));
    std::filesystem::create_directories(run.dir.path() / "audios/folder.wav");  // not a file at all
    const auto& lines = run.lines;
    Audio& a = run.audio();
    // WAV lengths are exact; an MP3's is the decoder's (libsndfile's) count: from the frames and
    // the file size, less the encoder delay and padding when the header names them, so within
    // one MPEG frame of the count of frames.
    struct Case {
        std::string path;
        double ms;
        double tolerance = 1e-9;
    };
    const Case cases[] = {
        {"audios/real.wav", 500},
        {"audios/stereo.wav", 250},
        {"audios/tagged.mp3", 40 * MP3_FRAME_MS, MP3_FRAME_MS},
        {"audios/xing.mp3", 100 * MP3_FRAME_MS, MP3_FRAME_MS},
        {"audios/garbage.mp3", 700},
        {"audios/missing.mp3", 1200},
        {"audios/truncated.wav", 0},
        {"audios/folder.wav", 0},
        {"audios/unlisted.mp3", 0},
        {"audios/bad_entry.mp3", 0},
        {(run.dir.path() / "audios/missing.mp3").string(), 1200},  // absolute: named relative to the resources
    };
    for (const Case& c : cases) EXPECT_NEAR(a.durationMs(a.load(c.path)), c.ms, c.tolerance) << c.path;

    // Cached by path: the same sound for the same file however it is named.
    EXPECT_EQ(a.load("audios/real.wav"), a.load("audios/./real.wav"));
    EXPECT_EQ(a.load("audios/real.wav"), a.load((run.dir.path() / "audios/real.wav").string()));
    EXPECT_NE(a.load("audios/real.wav"), a.load("audios/stereo.wav"));

    auto logged = [&](const std::string& what) {
        for (const auto& l : lines)
            if (l.find(what) != std::string::npos) return true;
        return false;
    };
    // Every silent stand-in is named, whether the table declares its length or not.
    EXPECT_TRUE(logged("\"audios/missing.mp3\" is missing; it plays silent for 1200 ms (a silent stand-in)"));
    EXPECT_TRUE(logged("\"audios/unlisted.mp3\" is missing"));
    EXPECT_TRUE(logged("\"audios/garbage.mp3\" cannot be read"));
    EXPECT_TRUE(logged("\"audios/bad_entry.mp3\" is not a length"));
    EXPECT_FALSE(logged("real.wav"));
    EXPECT_FALSE(logged("\"//\""));

    // A silent sound with a real length plays and completes like any other.
    Report r;
    a.play(a.load("audios/missing.mp3"), {.onComplete = recordInto(r, *run.rt)});
    run.steps(72);
    EXPECT_EQ(r.calls, 1);
    EXPECT_EQ(r.frame, 72);
}

// A sound's render (the same path under the rendered folder, ".ogg" or ".wav") stands for its
// missing file; a real file wins; nothing outside the resource folder is looked for there.
TEST(AudioNull, ARenderStandsForAMissingFileAndARealFileWins) {
    AudioRun run(60, R"({"audios/ios/jump1.mp3": 900, "audios/ios/hit.mp3": 900, "audios/gone.mp3": 300})");
    TempDir rendered;
    rendered.write("sound/audios/ios/jump1.wav", wav(8000, 1, 2000));  // 250 ms
    rendered.write("sound/audios/ios/hit.wav", wav(8000, 1, 800));     // 100 ms
    run.dir.write("audios/ios/hit.mp3", mp3Frames(40));                // the real file
    RuntimeConfig c;
    c.resourceDir = run.dir.path();
    c.artDir = rendered.path();
    Runtime rt(c);
    Audio& a = rt.audio();
    struct Case {
        std::string path;
        double ms;
        double tolerance;
    };
    const Case cases[] = {
        {"audios/ios/jump1.mp3", 250, 1e-9},                                          // the render
        {(run.dir.path() / "audios/ios/jump1.mp3").string(), 250, 1e-9},              // absolute, inside
        {"audios/ios/hit.mp3", 40 * MP3_FRAME_MS, MP3_FRAME_MS},                      // the real file
        {"audios/gone.mp3", 300, 1e-9},                                               // neither: silent
        {(rendered.path() / "elsewhere/audios/ios/jump1.mp3").string(), 0, 1e-9},     // outside: not looked for
    };
    for (const Case& k : cases) EXPECT_NEAR(a.durationMs(a.load(k.path)), k.ms, k.tolerance) << k.path;
    auto logged = [&](const std::string& what) {
        for (const auto& l : run.lines)
            if (l.find(what) != std::string::npos) return true;
        return false;
    };
    EXPECT_FALSE(logged("\"audios/ios/jump1.mp3\""));
    EXPECT_TRUE(logged("\"audios/gone.mp3\" is missing; it plays silent for 300 ms (a silent stand-in)"));
}

TEST(AudioNull, TheShippedTableIsReadable) {
    std::vector<std::string> lines;
    log::SinkScope sink([&](std::string_view l) { lines.emplace_back(l); });
    RuntimeConfig c;
    c.resourceDir = ZANDORU_ASSET_DIR;
    Runtime rt(c);
    Audio& a = rt.audio();
    for (const char* path : {"audios/title.mp3", "audios/android/jump1.wav", "audios/android/motor.mp3",
                             "audios/ios/getit.mp3", "audios/ios/stepon_pelquin.mp3"})
        EXPECT_GT(a.durationMs(a.load(path)), 0) << path;
    for (const auto& l : lines) EXPECT_EQ(l.find("table"), std::string::npos) << l;
}

TEST(AudioNull, LoopingForEverNeverCompletesUntilStopped) {
    for (double length : {100.0, 0.0}) {
        AudioRun run(30, "{\"audios/loop.mp3\": " + std::to_string(length) + "}");
        Audio& a = run.audio();
        Report r;
        const int ch = a.play(a.load("audios/loop.mp3"), {.loops = -1, .onComplete = recordInto(r, *run.rt)});
        run.steps(300);
        EXPECT_EQ(r.calls, 0) << length;
        EXPECT_TRUE(a.isPlaying(ch)) << length;
        EXPECT_TRUE(a.stop(ch));
        EXPECT_EQ(r.calls, 0) << "reported inside update(), not inside stop()";
        EXPECT_FALSE(a.isPlaying(ch));
        EXPECT_FALSE(a.stop(ch)) << "already stopped";
        run.steps(1);
        EXPECT_EQ(r.calls, 1) << length;
        EXPECT_FALSE(r.last.completed);
        EXPECT_EQ(r.last.channel, ch);
        EXPECT_EQ(r.frame, 301);
    }
}

TEST(AudioNull, PauseKeepsThePositionAndPausedTimeDoesNotCount) {
    AudioRun run(30, R"({"audios/a.mp3": 1000})");
    Audio& a = run.audio();
    Report r;
    const int ch = a.play(a.load("audios/a.mp3"), {.onComplete = recordInto(r, *run.rt)});
    run.steps(10);  // 333 ms played
    EXPECT_FALSE(a.resume(ch)) << "resume of a playing channel";
    EXPECT_TRUE(a.pause(ch));
    EXPECT_FALSE(a.pause(ch)) << "pause of a paused channel";
    EXPECT_TRUE(a.isPaused(ch));
    EXPECT_FALSE(a.isPlaying(ch));
    run.steps(60);  // two seconds paused
    EXPECT_EQ(r.calls, 0);
    EXPECT_TRUE(a.isPaused(ch));
    EXPECT_TRUE(a.resume(ch));
    EXPECT_TRUE(a.isPlaying(ch));
    run.steps(30);
    EXPECT_EQ(r.calls, 1);
    EXPECT_TRUE(r.last.completed);
    EXPECT_EQ(r.frame, 10 + 60 + 20);  // the remaining 667 ms after the resume at frame 70
}

TEST(AudioNull, StopAllReportsEachPlayOnceAndCancelledPlaysReportNothing) {
    AudioRun run(60, R"({"audios/a.mp3": 5000})");
    Audio& a = run.audio();
    const SoundId s = a.load("audios/a.mp3");
    Report r1, r2, r3, cancelled, cancelledAfterStop;
    const int c1 = a.play(s, {.onComplete = recordInto(r1, *run.rt)});
    const int c2 = a.play(s, {.loops = -1, .onComplete = recordInto(r2, *run.rt)});
    const int c3 = a.play(s, {.onComplete = recordInto(r3, *run.rt)});
    const int c4 = a.play(s, {.onComplete = recordInto(cancelled, *run.rt)});
    const int c5 = a.play(s, {.onComplete = recordInto(cancelledAfterStop, *run.rt)});
    EXPECT_EQ((std::vector<int>{c1, c2, c3, c4, c5}), (std::vector<int>{1, 2, 3, 4, 5}));
    run.steps(2);
    EXPECT_TRUE(a.pause(c3));
    EXPECT_TRUE(a.stop(c4, Notify::No));  // its owner is going away
    EXPECT_TRUE(a.stop(c5));
    EXPECT_TRUE(a.stop(c5, Notify::No)) << "cancels the report that was still waiting for update()";
    a.stopAll();
    EXPECT_EQ(r1.calls + r2.calls + r3.calls, 0);
    for (int ch = 1; ch <= 5; ++ch) EXPECT_FALSE(a.isPlaying(ch) || a.isPaused(ch)) << ch;
    EXPECT_FALSE(a.resume(c3)) << "a stopped channel stays silent";
    // Reported channels stay taken until their report has run.
    EXPECT_EQ(a.play(s), 4);
    a.stop(4, Notify::No);
    run.steps(1);
    for (const Report* r : {&r1, &r2, &r3}) {
        EXPECT_EQ(r->calls, 1);
        EXPECT_FALSE(r->last.completed);
        EXPECT_EQ(r->frame, 3);
    }
    EXPECT_EQ(r2.last.channel, c2);
    run.steps(400);  // well past the length
    EXPECT_EQ(cancelled.calls, 0);
    EXPECT_EQ(cancelledAfterStop.calls, 0);
    EXPECT_EQ(r1.calls + r2.calls + r3.calls, 3);
    EXPECT_EQ(a.play(s), 1) << "every channel is free again";
}

TEST(AudioNull, TheChannelPoolIsFixedAndListenersMayPlayAgain) {
    AudioRun run(30, R"({"audios/a.mp3": 100, "audios/fx.wav": 50})");
    Audio& a = run.audio();
    const SoundId s = a.load("audios/a.mp3");
    std::vector<int> channels;
    for (int i = 0; i < CHANNEL_COUNT; ++i) channels.push_back(a.play(s, {.loops = i == 4 ? 0 : -1}));
    for (int i = 0; i < CHANNEL_COUNT; ++i) EXPECT_EQ(channels[i], i + 1);
    EXPECT_EQ(a.play(s), 0) << "no free channel";

    // The short-effect player needs no channel.
    const SoundId fx = a.load("audios/fx.wav");
    a.playEffect(fx, 0.7);
    a.playEffect(fx, 0.7);
    EXPECT_EQ(a.effectPlays(fx), 2);
    EXPECT_EQ(a.effectPlays(s), 0);

    run.steps(3);  // channel 5's single play has ended
    EXPECT_FALSE(a.isPlaying(5));
    // A listener that starts the sound again gets a channel at once (its own, now free).
    int replayedOn = -1;
    EXPECT_EQ(a.play(s, {.onComplete = [&](const Completion& c) { replayedOn = a.play(s); }}), 5);
    run.steps(3);
    EXPECT_EQ(replayedOn, 5);
    EXPECT_TRUE(a.isPlaying(5));
    EXPECT_EQ(a.soundOn(5), s);

    for (int bad : {0, -1, CHANNEL_COUNT + 1}) {
        EXPECT_FALSE(a.pause(bad));
        EXPECT_FALSE(a.resume(bad));
        EXPECT_FALSE(a.stop(bad));
        EXPECT_FALSE(a.setVolume(bad, 0.5));
        EXPECT_FALSE(a.isPlaying(bad));
        EXPECT_FALSE(a.isPaused(bad));
        EXPECT_TRUE(a.soundOn(bad).isNull());
    }
    // A sound of another Audio is refused.
    AudioRun other(30);
    const SoundId foreign = other.audio().load("audios/a.mp3");
    a.stop(1, Notify::No);
    EXPECT_EQ(a.play(foreign), 0);
    EXPECT_EQ(a.durationMs(foreign), 0);
}

TEST(AudioNull, VolumesClampAndStayWithTheirChannel) {
    AudioRun run(30, R"({"audios/a.mp3": 100})");
    Audio& a = run.audio();
    struct Case {
        double in, out;
    };
    const Case cases[] = {{0.3, 0.3}, {-0.5, 0}, {1.5, 1}, {0, 0}, {1, 1}, {std::nan(""), 0},
                          {std::numeric_limits<double>::infinity(), 1}};
    for (const Case& c : cases) {
        EXPECT_TRUE(a.setVolume(3, c.in));
        EXPECT_DOUBLE_EQ(a.volume(3), c.out) << c.in;
        a.setMasterVolume(c.in);
        EXPECT_DOUBLE_EQ(a.masterVolume(), c.out) << c.in;
    }
    EXPECT_DOUBLE_EQ(a.volume(1), 1.0) << "default";
    a.setVolume(1, 0.25);
    const SoundId s = a.load("audios/a.mp3");
    a.play(s);
    run.steps(10);
    EXPECT_EQ(a.play(s), 1);
    EXPECT_DOUBLE_EQ(a.volume(1), 0.25) << "kept across plays";
}

TEST(AudioNull, NothingIsReportedAfterTheAudioIsGone) {
    int calls = 0;
    {
        AudioRun run(30, R"({"audios/a.mp3": 0})");
        Audio& a = run.audio();
        EXPECT_EQ(a.device(), Device::Null) << "headless runs use the null device";
        const SoundId s = a.load("audios/a.mp3");
        a.play(s, {.onComplete = [&](const Completion&) { ++calls; }});              // ends at the next update
        a.stop(a.play(s, {.onComplete = [&](const Completion&) { ++calls; }}));     // stopped, report pending
        a.play(s, {.loops = -1, .onComplete = [&](const Completion&) { ++calls; }});  // still playing
    }
    EXPECT_EQ(calls, 0);
}

// SDL_mixer on SDL's dummy output (SDL_AUDIODRIVER=dummy in the test runs). The dummy driver
// consumes audio in real time, so this checks what needs no waiting.
TEST(AudioSdl, DecodesPausesAndStopsOnTheMixerAndTimesSilentSounds) {
    std::vector<std::string> lines;
    log::SinkScope sink([&](std::string_view l) { lines.emplace_back(l); });
    TempDir dir;
    dir.write("audios/real.wav", wav(22050, 1, 22050 * 3));  // 3 s
    dir.write("sounds.json", R"({"audios/missing.mp3": 100})");
    RuntimeConfig c;
    c.fps = 30;
    c.resourceDir = dir.path();
    Runtime rt(c);
    auto a = std::make_unique<Audio>(rt.frameClock(), rt.resourceDir(), rt.serial(), app::makeAudioDevice(Device::Sdl));
    if (a->device() != Device::Sdl)
        GTEST_SKIP() << "SDL_mixer could not open an output: " << (lines.empty() ? "" : lines.back());
    const auto frame = [&] {
        rt.step();
        a->update(rt.frameClock().nowMs());
    };

    const SoundId real = a->load("audios/real.wav");
    EXPECT_NEAR(a->durationMs(real), 3000, 1);
    Report r;
    const int ch = a->play(real, {.loops = -1, .onComplete = recordInto(r, rt)});
    ASSERT_EQ(ch, 1);
    frame();
    EXPECT_TRUE(a->isPlaying(ch));
    EXPECT_TRUE(a->pause(ch));
    EXPECT_TRUE(a->isPaused(ch));
    EXPECT_TRUE(a->resume(ch));
    a->setMasterVolume(0.3);
    a->playEffect(real, 0.7);
    EXPECT_TRUE(a->stop(ch));
    EXPECT_EQ(r.calls, 0);
    frame();
    EXPECT_EQ(r.calls, 1);
    EXPECT_FALSE(r.last.completed);
    EXPECT_EQ(r.last.channel, ch);

    // A missing file is timed on the frame clock, as on the null device.
    Report silent;
    a->play(a->load("audios/missing.mp3"), {.onComplete = recordInto(silent, rt)});
    const long long start = rt.frameCount();
    for (int i = 0; i < 10 && silent.calls == 0; ++i) frame();
    EXPECT_EQ(silent.calls, 1);
    EXPECT_TRUE(silent.last.completed);
    EXPECT_EQ(silent.frame - start, 3);

    // Closing with a play still sounding reports nothing.
    int late = 0;
    a->play(real, {.loops = -1, .onComplete = [&](const Completion&) { ++late; }});
    a.reset();
    EXPECT_EQ(late, 0);
    // The mixer can be opened again once the first device is gone.
    Audio again(rt.frameClock(), rt.resourceDir(), rt.serial(), app::makeAudioDevice(Device::Sdl));
    EXPECT_EQ(again.device(), Device::Sdl);
}
