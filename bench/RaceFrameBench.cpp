// Race frames as a player meets them: the race scenario (the real race scene with its HUD, the
// player, the computer riders — the chasing rival and the ghosts — on the real course chooser,
// the game's own dialogs and the whole result chain, the after-race title and the next race),
// with the save store writing into a scratch documents directory on the disk, as it does in
// play. The player taps every 20 frames; once a race has ended the back key closes each notice
// as it stands; at the after-race title the lives are refilled and a tap starts the next race.
//
// BM_RaceFrameWithRiders: three seeds, 30,000 frames each, update only (no rendering).
// BM_RenderedRaceFrame: the same race drawn every frame at 405 × 720 by SDL's software renderer
// into an offscreen surface (the window's default size, letterboxed as in the window); one seed,
// 1,800 frames; the time counted is the update and the drawing.
//
// Counters: p50_us, p99_us, max_us per frame, over_2ms (frames over 2 ms), frames, races
// (started), race_p50_us, race_p99_us and race_max_us over the race frames alone (the race
// running, before and after the frame: not the result chain, the after-race title or the frame
// that starts a race), and file_calls: opens, reads, seeks and stats of files made by the game thread
// during the race frames (the race running, not yet ended) of the second race on, when the first
// has met the course's pictures, the texts and the font (counted through
// tests/support/FileCallCounter.hpp); file_opens, file_reads, file_seeks, file_stats split it.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "../tests/support/FileCallCounter.hpp"
#include "Script/Session.hpp"
#include "Script/Data/GameConst.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Scene/Game/Game.hpp"
#include "Script/Scene/MainMenu/MainMenu.hpp"
#include "Script/Scene/ReTitle.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "Testbed/RaceScenarios.hpp"
#include "engine/app/Testbed.hpp"
#include "engine/backend/sdl/MediaLibraries.hpp"
#include "engine/backend/sdl/Metrics.hpp"
#include "engine/backend/sdl/Renderer.hpp"
#include "engine/core/Log.hpp"
#include "engine/app/Runtime.hpp"
#include "main.hpp"

namespace {

struct FrameStats {
    std::vector<double> us;
    std::vector<double> raceUs;  // the frames in which the race runs (before and after the step)
    long long frames = 0;
    int races = 0;
    file_calls::Counts calls;
};

std::filesystem::path scratchDir(const std::string& name) {
    // On the disk (not a memory file system): a save's syncs cost what they cost in play.
    const auto dir = std::filesystem::path("/var/tmp") / (name + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// `pictures`: the rendered pictures of the build (else every picture is a placeholder, as it was
// before the pictures were drawn).
engine::RuntimeConfig config(const std::filesystem::path& dir, std::uint64_t seed, bool pictures) {
    engine::RuntimeConfig c;
    c.fps = 60;
    c.seed = seed;
    // As in a window: no frame waits for the save writer (a headless run waits for it, and for
    // HTTP, in the next frame's service poll, to be the same on every machine). Frames still
    // advance by exactly 1000 / fps, and the sound goes to SDL's dummy driver (runRaces).
    c.headless = false;
    c.documentsDir = dir;
    c.resourceDir = ZANDORU_ASSET_DIR;
    if (pictures) c.artDir = ZANDORU_ART_DIR;
    c.wallClock = engine::time::WallClock(1'798'257'600, 9 * 3600);  // 2026-12-26 13:00 +09:00
    return c;
}

// One run of the race scenario for `frames` frames, rendered at 405 × 720 when `render` is set.
void runRaces(std::uint64_t seed, int frames, bool render, FrameStats& out, const std::string& dirName,
              bool pictures = true) {
    const auto dir = scratchDir(dirName);
    {
        ::setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);
        engine::backend::MediaLibraries libs;
        engine::Runtime rt(config(dir, seed, pictures));
        engine::Runtime::Scope scope(rt);
        engine::backend::installMetrics(rt);
        std::unique_ptr<engine::backend::Renderer> renderer;
        if (render) renderer = engine::backend::Renderer::createOffscreen(rt, 405, 720);
        // As the program sets up a test bed: the game installed (its content, handlers and
        // scenes), then the scenario in place of the start sequence.
        const std::shared_ptr<Session> session = Main::load(rt, Main::Start::Testbed);
        if (!session) return;
        registerRaceScenarios();
        (void)engine::app::runScenario(rt, "race");
        rt.post(engine::QueuedSystem{engine::SystemEvent{engine::SystemEventType::ApplicationStart, nullptr}});
        int races = 0;
        bool inRace = false;
        bool counting = false;  // from the second race on: the pictures and texts have been seen
        // A race frame: the race scene runs and its race has not ended (its result chain and the
        // after-race title are not race frames).
        auto racing = [&] {
            auto* race = dynamic_cast<Game::RaceScene*>(rt.scenes().currentScene());
            return race && !race->outcome();
        };
        auto step = [&] {
            const bool raceFrame = racing();
            file_calls::Counts calls;
            const auto t0 = std::chrono::steady_clock::now();
            {
                file_calls::Scope count(calls);
                rt.step();
                if (renderer) renderer->render();
            }
            const auto t1 = std::chrono::steady_clock::now();
            out.us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            ++out.frames;
            const bool stillRacing = raceFrame && racing();
            if (stillRacing) out.raceUs.push_back(out.us.back());
            if (counting && stillRacing) {
                out.calls.opens += calls.opens;
                out.calls.reads += calls.reads;
                out.calls.seeks += calls.seeks;
                out.calls.stats += calls.stats;
            }
        };
        for (int f = 0; f < frames; ++f) {
            const std::string scene = rt.scenes().currentSceneName();
            if (scene == Game::SCENE_NAME) {
                if (!inRace) {
                    inRace = true;
                    ++races;
                    counting = races >= 2;
                }
                auto* race = dynamic_cast<Game::RaceScene*>(rt.scenes().currentScene());
                if (race && race->outcome()) {
                    if (f % 60 == 59) session->backKeyListener().call();
                } else if (f % 20 == 0) {
                    rt.post(engine::QueuedTouch{engine::TouchPhase::Began, 320, 700, 1});
                    step();
                    rt.post(engine::QueuedTouch{engine::TouchPhase::Ended, 320, 700, 1});
                }
            } else if (scene == ReTitle::SCENE_NAME && f % 30 == 0) {
                inRace = false;
                session->saveData().setLife(GameConst::MAX_LIFE_NUM);
                // The after-race menu's run action (a second call during the heart's flight only
                // stops the music).
                (void)MainMenu::runAction(*session, std::string("nomal"));
            }
            step();
        }
        out.races += races;
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

void report(benchmark::State& state, FrameStats& stats) {
    if (stats.races == 0) {
        state.SkipWithError("no race ran: the race scenario did not reach the race scene");
        return;
    }
    std::vector<double> sorted = stats.us;
    std::sort(sorted.begin(), sorted.end());
    if (sorted.empty()) return;
    state.counters["p50_us"] = sorted[sorted.size() / 2];
    state.counters["p99_us"] = sorted[sorted.size() * 99 / 100];
    state.counters["max_us"] = sorted.back();
    state.counters["over_2ms"] =
        static_cast<double>(std::count_if(sorted.begin(), sorted.end(), [](double us) { return us > 2000; }));
    std::vector<double> race = stats.raceUs;
    std::sort(race.begin(), race.end());
    if (!race.empty()) {
        state.counters["race_p50_us"] = race[race.size() / 2];
        state.counters["race_p99_us"] = race[race.size() * 99 / 100];
        state.counters["race_max_us"] = race.back();
    }
    state.counters["frames"] = static_cast<double>(stats.frames);
    state.counters["races"] = stats.races;
    state.counters["file_calls"] = static_cast<double>(stats.calls.total());
    state.counters["file_opens"] = static_cast<double>(stats.calls.opens);
    state.counters["file_reads"] = static_cast<double>(stats.calls.reads);
    state.counters["file_seeks"] = static_cast<double>(stats.calls.seeks);
    state.counters["file_stats"] = static_cast<double>(stats.calls.stats);
}

}  // namespace

static void BM_RaceFrameWithRiders(benchmark::State& state) {
    engine::log::SinkScope quiet([](std::string_view) {});
    FrameStats stats;
    for (auto _ : state) {
        stats = {};
        for (std::uint64_t seed : {20261226ull, 7ull, 42ull}) runRaces(seed, 30000, false, stats, "zd-bench-riders-");
    }
    report(state, stats);
}
BENCHMARK(BM_RaceFrameWithRiders)->Iterations(1)->Unit(benchmark::kMillisecond);

static void BM_RenderedRaceFrame(benchmark::State& state) {
    engine::log::SinkScope quiet([](std::string_view) {});
    FrameStats stats;
    for (auto _ : state) {
        stats = {};
        runRaces(20261226, 1800, true, stats, "zd-bench-rendered-", state.range(0) == 1);
    }
    report(state, stats);
}
// Argument 1: with the drawn pictures; 0: every picture a placeholder (the figure before them).
BENCHMARK(BM_RenderedRaceFrame)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);
