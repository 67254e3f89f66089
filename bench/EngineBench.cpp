#include <benchmark/benchmark.h>

#include "engine/app/Runtime.hpp"

// An idle frame of an empty runtime without rendering: the fixed cost of the loop itself.
static void BM_IdleFrame(benchmark::State& state) {
    engine::Runtime rt(engine::RuntimeConfig{});
    for (auto _ : state) rt.step();
}
BENCHMARK(BM_IdleFrame);
