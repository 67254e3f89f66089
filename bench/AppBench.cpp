// Headless frames as the runner steps them: update plus an offscreen render.
#include <benchmark/benchmark.h>

#include "engine/backend/sdl/Metrics.hpp"
#include "engine/backend/sdl/Renderer.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"

namespace {

// Times single runtime frames at three loads: an empty tree, a busy tree that is updated and
// rendered, and a busy tree that is only updated. Each benchmark creates its own runtime and makes
// it active before it builds a scene, because the display factory calls take no runtime argument.
// The scene, tweens and timers are set up before the timed loop, so an iteration holds just the
// step and, where there is one, the render.
engine::RuntimeConfig headlessConfig() {
    engine::RuntimeConfig c;
    c.headless = true;
    c.fps = 60;
    return c;
}

// An empty tree: the fixed cost of a frame and of clearing and reading out the target.
void BM_AppIdleFrame(benchmark::State& state) {
    engine::Runtime rt(headlessConfig());
    engine::Runtime::Scope scope(rt);
    engine::backend::installMetrics(rt);
    auto renderer = engine::backend::Renderer::createOffscreen(rt);
    if (!renderer) {
        // The return keeps the loop below from using an empty renderer; the run is reported as an
        // error instead of a timing.
        state.SkipWithError("no offscreen renderer");
        return;
    }
    for (auto _ : state) {
        rt.step();
        renderer->render();
    }
}
BENCHMARK(BM_AppIdleFrame)->Unit(benchmark::kMicrosecond);

// 2,000 display nodes (100 groups, each with 18 shapes and one text), 500 live tweens and 500 repeating
// timers.
void BM_AppBusyFrame(benchmark::State& state) {
    using namespace engine;
    Runtime rt(headlessConfig());
    Runtime::Scope scope(rt);
    backend::installMetrics(rt);
    auto renderer = backend::Renderer::createOffscreen(rt);
    if (!renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    std::vector<DisplayObject> shapes;
    for (int g = 0; g < 100; ++g) {
        auto group = display::newGroup();
        // Ten groups to a row: g = 37 lands in column 7, row 3, at (480, 390).
        group.setPosition(32 + (g % 10) * 64, 60 + (g / 10) * 110);
        for (int i = 0; i < 18; ++i) {
            const double x = (i % 5) * 12 - 24, y = (i / 5) * 14 - 20;
            DisplayObject o = i % 3 == 0   ? display::newRect(group, x, y, 10, 10)
                              : i % 3 == 1 ? display::newRoundedRect(group, x, y, 10, 10, 3)
                                           : display::newCircle(group, x, y, 5);
            o.setFillColor((i * 13 % 10) / 10.0, (g % 10) / 10.0, 0.5);
            shapes.push_back(o);
        }
        display::newText(group, "記録 " + std::to_string(g), 0, 44, "HuiFontP", 14);
    }
    for (int t = 0; t < 500; ++t) {
        TweenParams p;
        p.timeMs = 1e9;  // stays live for the whole benchmark
        // Odd t turns the shape to 360 degrees, even t fades it to 0.2, so two kinds of property
        // are written each frame.
        p.to = {{t % 2 ? display::Prop::Rotation : display::Prop::Alpha, t % 2 ? 360.0 : 0.2}};
        // The stride of 3 gives each tween a shape of its own and stays in range: the last index
        // is 1497 of 1800. As each group adds 18 shapes, a multiple of 3, the targets are all
        // plain rects.
        rt.tweens().to(shapes[t * 3].id(), std::move(p));
    }
    long long fired = 0;
    // The delays run from 10 to 509, which spreads the firings over frames instead of bunching
    // them in one.
    for (int t = 0; t < 500; ++t)
        rt.timers().start(10.0 + t, [&fired](const TimerEvent&) { ++fired; }, 0);
    state.counters["nodes"] = static_cast<double>(rt.display().liveCount());
    state.counters["tweens"] = static_cast<double>(rt.tweens().liveCount());
    state.counters["timers"] = static_cast<double>(rt.timers().liveCount());
    for (auto _ : state) {
        rt.step();
        renderer->render();
    }
    benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_AppBusyFrame)->Unit(benchmark::kMicrosecond);

// The same busy frame without the render, to split the cost.
void BM_AppBusyUpdateOnly(benchmark::State& state) {
    using namespace engine;
    Runtime rt(headlessConfig());
    Runtime::Scope scope(rt);
    backend::installMetrics(rt);
    std::vector<DisplayObject> shapes;
    // The node count matches the rendered scene, 100 × (1 + 18 + 1) = 2,000, but here the shapes
    // are all rects and the tweens all drive X.
    for (int g = 0; g < 100; ++g) {
        auto group = display::newGroup();
        for (int i = 0; i < 18; ++i) shapes.push_back(display::newRect(group, i * 10, g * 10, 8, 8));
        display::newText(group, "記録", 0, 0, "HuiFontP", 14);
    }
    for (int t = 0; t < 500; ++t) {
        TweenParams p;
        p.timeMs = 1e9;
        p.to = {{display::Prop::X, 600.0}};
        rt.tweens().to(shapes[t * 3].id(), std::move(p));
    }
    long long fired = 0;
    for (int t = 0; t < 500; ++t)
        rt.timers().start(10.0 + t, [&fired](const TimerEvent&) { ++fired; }, 0);
    for (auto _ : state) rt.step();
    benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_AppBusyUpdateOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
