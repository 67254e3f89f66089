// The whole race headless, as the golden race test runs it: the race scene entered as the run
// action enters it, a tap every 20 frames, the dialogs closing at once, to the after-race title.
// Counters: the frames the race ran, simulated seconds per real second ("x_realtime", the target
// is 50 or more), and the frames per real second.
//
// And the program's start: the time from launching the binary to the end of its first frame
// (`--headless --frames 1`, which also includes its exit), and in process the time from a new
// runtime to the end of the first frame (the entry point's load, the start sequence, the splash).
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "Script/Data/GameData.hpp"
#include "../tests/game/SessionSupport.hpp"
#include "Script/Session.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/LifeTimer.hpp"
#include "Script/Model/Content.hpp"
#include "Script/Scene/Game/Game.hpp"
#include "Script/Model/GoldItem.hpp"
#include "Script/Model/Nankyoku.hpp"
#include "Script/Model/PlayerLevel.hpp"
#include "Script/Model/Skill.hpp"
#include "Script/Model/Station.hpp"
#include "Script/Scene/ReTitle.hpp"
#include "Script/Scene/RunAction.hpp"
#include "Script/Util/Toast.hpp"
#include "engine/backend/sdl/Metrics.hpp"
#include "engine/core/Log.hpp"
#include "engine/app/Runtime.hpp"
#include "main.hpp"

namespace {

// Every dialog closes at once.
class ClosingDialogs final : public RaceDialogs {
public:
    void openPause(engine::DisplayObject, Closed c) override { c(); }
    void openResult(engine::DisplayObject, const ResultValues&, Closed c) override { c(); }
    void openLevelup(engine::DisplayObject, Closed c) override { c(); }
    void openDonabeEvent(engine::DisplayObject, int, int, int, Closed c) override { c(); }
    void openYamanotesen(engine::DisplayObject, Closed c) override { c(); }
    void openNankyoku(engine::DisplayObject, Closed c) override { c(); }
    void openNextChallenge(engine::DisplayObject, int, int, Closed c) override { c(); }
    void openCharity(engine::DisplayObject, Closed c) override { c(); }
};

std::filesystem::path scratchDir(const char* name) {
    const auto dir = std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

engine::RuntimeConfig config(const std::filesystem::path& dir) {
    engine::RuntimeConfig c;
    c.fps = 60;
    c.seed = 20261226;
    c.headless = true;
    c.documentsDir = dir;
    c.resourceDir = ZANDORU_ASSET_DIR;
    c.wallClock = engine::time::WallClock(1'798'257'600, 9 * 3600);  // 2026-12-26 13:00 +09:00
    c.serverUrl = "http://127.0.0.1:9";  // a dead loopback port: the start stays on this machine
    return c;
}

}  // namespace

static void BM_WholeRace(benchmark::State& state) {
    engine::log::SinkScope quiet([](std::string_view) {});
    const auto dir = scratchDir("zd-bench-race-");
    double frames = 0;
    for (auto _ : state) {
        engine::Runtime rt(config(dir));
        engine::Runtime::Scope scope(rt);
        Session& session = test_support::keepSession(rt);
        engine::backend::installMetrics(rt);
        (void)Content::load(rt.resourceDir() / Content::DIRECTORY);
        session.saveData().init();
        session.gameData().init();
        Toast::createLayer();
        session.audio().init();
        session.lives().load();
        rt.scenes().setRecycleOnSceneChange(true);
        Game::registerScene(rt, session, {nullptr, std::make_shared<ClosingDialogs>()});
        ReTitle::registerScene(rt, session);
        // The loading scene's model set-up, then the run action.
        Station::init();
        Nankyoku::init();
        Skill::init();
        PlayerLevel::init();
        GoldItem::init();
        (void)RunAction::start(session, "nomal");
        rt.step();
        const auto t0 = std::chrono::steady_clock::now();
        // The golden race's loop (GameTest): a tap is its press in one frame and its release
        // at the start of the next.
        const long long first = rt.frameCount();
        for (long long f = 0; f < 60 * 600 && rt.scenes().currentSceneName() == Game::SCENE_NAME; ++f) {
            if (f >= 40 && f % 20 == 0) {
                rt.post(engine::QueuedTouch{engine::TouchPhase::Began, 320, 700, 1});
                rt.step();
                rt.post(engine::QueuedTouch{engine::TouchPhase::Ended, 320, 700, 1});
            }
            rt.step();
        }
        const long long f = rt.frameCount() - first;
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        frames += static_cast<double>(f);
    }
    std::filesystem::remove_all(dir);
    state.counters["frames"] = benchmark::Counter(frames / static_cast<double>(state.iterations()));
    state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["x_realtime"] = benchmark::Counter(frames / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeRace)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

static void BM_StartToFirstFrameInProcess(benchmark::State& state) {
    engine::log::SinkScope quiet([](std::string_view) {});
    const auto dir = scratchDir("zd-bench-start-");
    for (auto _ : state) {
        engine::RuntimeConfig c = config(dir);
        engine::Runtime rt(c);
        engine::Runtime::Scope scope(rt);
        engine::backend::installMetrics(rt);
        if (!Main::load(rt)) state.SkipWithError("the content did not load");
        rt.post(engine::QueuedSystem{engine::SystemEvent{engine::SystemEventType::ApplicationStart, {}}});
        rt.step();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StartToFirstFrameInProcess)->Unit(benchmark::kMillisecond);

static void BM_ProcessStartToFirstFrame(benchmark::State& state) {
    const auto dir = scratchDir("zd-bench-exec-");
    const std::string dataDir = dir.string();
    for (auto _ : state) {
        const pid_t pid = fork();
        if (pid == 0) {
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
            execl(ZANDORU_BINARY, ZANDORU_BINARY, "--headless", "--frames", "1", "--data-dir", dataDir.c_str(),
                  "--server", "http://127.0.0.1:9", static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the program failed");
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ProcessStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
