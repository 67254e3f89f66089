// A full race frame: the course with the real chooser, the player rider and the physics world,
// as the "race-ride" scenario sets them up, with a scripted player who taps (jumps) every 30
// frames. 10,000 frames at 60 fps; a crash starts a new ride 1 s later, as the scenario does, and
// those frames count too.
//
// Counters: mean, median, p99 and worst frame (µs), the worst of the frames that did not start a
// new ride (a restart builds a fresh course and its background), the live bodies and display
// objects at the end, and the rides started (1 + crashes).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

#include "Testbed/RiderScenarios.hpp"
#include "engine/app/Testbed.hpp"
#include "engine/backend/sdl/Metrics.hpp"
#include "engine/core/Log.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/physics/Physics.hpp"

static void BM_RiderRaceFrame(benchmark::State& state) {
    engine::log::SinkScope quiet([](std::string_view) {});
    constexpr int FRAMES = 10000;
    constexpr int TAP_EVERY = 30;
    std::vector<double> frameUs;
    frameUs.reserve(FRAMES);
    double worstRiding = 0;
    std::size_t bodies = 0, objects = 0;
    int rides = 0;
    for (auto _ : state) {
        engine::RuntimeConfig config;
        config.fps = 60;
        config.seed = 42;
        config.headless = true;
        config.resourceDir = ZANDORU_ASSET_DIR;
        config.wallClock = engine::time::WallClock(1'767'225'600, 9 * 3600);
        engine::Runtime rt(config);
        engine::Runtime::Scope scope(rt);
        engine::backend::installMetrics(rt);
        registerRiderScenarios();
        engine::app::runScenario(rt, "race-ride");
        rt.step();  // the scene is made in its first frame
        frameUs.clear();
        worstRiding = 0;
        const auto* riding = dynamic_cast<const RiderScenarioScene*>(rt.scenes().currentScene());
        for (int f = 1; f <= FRAMES; ++f) {
            const int ridesBefore = riding ? riding->started() : 0;
            const auto t0 = std::chrono::steady_clock::now();
            if (f % TAP_EVERY == 0) {
                rt.input().dispatchTouch(engine::TouchPhase::Began, 320, 480, 1, rt.frameClock().nowMs());
                rt.input().dispatchTouch(engine::TouchPhase::Ended, 320, 480, 1, rt.frameClock().nowMs());
            }
            rt.step();
            const auto t1 = std::chrono::steady_clock::now();
            const double us = std::chrono::duration<double, std::micro>(t1 - t0).count();
            frameUs.push_back(us);
            if (riding && riding->started() == ridesBefore) worstRiding = std::max(worstRiding, us);
        }
        bodies = rt.physics().bodyCount();
        objects = rt.display().liveCount();
        const auto* scene = dynamic_cast<const RiderScenarioScene*>(rt.scenes().currentScene());
        rides = scene ? scene->started() : 0;
    }
    std::vector<double> sorted = frameUs;
    std::sort(sorted.begin(), sorted.end());
    state.counters["mean_frame_us"] = std::accumulate(sorted.begin(), sorted.end(), 0.0) / sorted.size();
    state.counters["median_frame_us"] = sorted[sorted.size() / 2];
    state.counters["p99_frame_us"] = sorted[sorted.size() * 99 / 100];
    state.counters["worst_frame_us"] = sorted.back();
    state.counters["worst_riding_frame_us"] = worstRiding;
    state.counters["live_bodies"] = static_cast<double>(bodies);
    state.counters["display_objects"] = static_cast<double>(objects);
    state.counters["rides"] = rides;
}
BENCHMARK(BM_RiderRaceFrame)->Iterations(3)->Unit(benchmark::kMillisecond);
