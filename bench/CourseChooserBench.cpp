// The chooser in a race: a runner rides the course at 600 units/s (10 units per frame at 60 fps)
// for 10,000 frames, following the road's height, and sets the race distance as the race scene
// does, so that the milestones, items, patterns, cannons, bridges and gimmicks all come as they
// come in a race. The course is built by the real chooser.
//
// BM_ChooserChunk times each call of the chooser on its own (the decision, decideChunk, and its
// realisation, realizePieces) through the course's chooser hook, which here only adds the
// clocks. BM_ChooserRaceFrame times each whole runtime step: the course's sweep, camera floor,
// milestones, one chunk when due, zoom and follow, and the physics step over the bodies the
// course keeps alive.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <numeric>
#include <vector>

#include "CourseBenchRuntime.hpp"
#include "engine/core/Log.hpp"

namespace {

constexpr int FRAMES = 10000;
constexpr double SPEED = 600;  // units per second

// The player as the course sees it: it holds no item models, so every stretch ends by its metre.
class Runner : public CoursePlayer {
public:
    explicit Runner(engine::DisplayObject parent) : m_body(engine::display::newCircle(parent, 100, -10, 10)) {}
    [[nodiscard]] engine::DisplayObject object() const override { return m_body; }
    [[nodiscard]] bool isGameover() const override { return false; }
    [[nodiscard]] bool isModel() const override { return false; }
    [[nodiscard]] bool hasModel(std::string_view) const override { return false; }
    [[nodiscard]] std::optional<CaveLightParts> caveLight() const override { return std::nullopt; }
    void deleteModelAll() override {}

    // Moves right by dx, onto the ground piece under it.
    void advance(const CourseManager& course, double dx) {
        const double x = m_body.x() + dx;
        double y = m_body.y();
        for (const GroundPiece& p : course.builders().roadPieces())
            if (p.attr == Attr::Ground && p.x1 <= x && x <= p.x2 && p.x2 > p.x1)
                y = p.y1 + (p.y2 - p.y1) * (x - p.x1) / (p.x2 - p.x1) - 10;
        m_body.setPosition(x, y);
        GameData::active().scoreDistance = std::ceil(x / 20);
    }

private:
    engine::DisplayObject m_body;
};

struct Times {
    std::vector<double> decide, realize, frame;
};

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
double mean(const std::vector<double>& v) {
    return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
}
double worst(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

using Clock = std::chrono::steady_clock;
double us(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::micro>(b - a).count(); }

// One race of FRAMES frames with the real chooser; fills the times and returns the course end x.
// With timeChunks the chooser runs through the hook that times its two halves; without, the
// course calls decideCourseType itself, as in a race.
double race(Times& t, std::size_t& bodies, bool timeChunks) {
    course_bench::World w(40);  // the nine-pattern list
    engine::Runtime& rt = w.rt;
    // The real chooser, split into its two halves so that each is timed.
    CourseOptions options;
    if (timeChunks)
        options.chooser = [&t](CourseManager& c, CourseStretch&, const ChooserOptions& o) {
            const auto t0 = Clock::now();
            std::vector<CoursePiece> list = c.chooser().decideChunk(o);
            const auto t1 = Clock::now();
            c.realiser().realizePieces(std::move(list));
            const auto t2 = Clock::now();
            t.decide.push_back(us(t0, t1));
            t.realize.push_back(us(t1, t2));
        };
    CourseRunState run;
    CourseManager course(rt, run, "run", w.world, std::move(options));
    auto runner = course_bench::startCourse<Runner>(w, course);
    course.setPlayer(runner);
    const double step = SPEED / rt.fps();
    for (int f = 0; f < FRAMES; ++f) {
        runner->advance(course, step);
        const auto t0 = Clock::now();
        rt.step();
        t.frame.push_back(us(t0, Clock::now()));
    }
    bodies = rt.physics().bodyCount();
    benchmark::DoNotOptimize(course.objects().hash());
    return course.builders().cursor().x;
}

}  // namespace

static void BM_ChooserChunk(benchmark::State& state) {
    engine::log::SinkScope quiet([](std::string_view) {});
    Times t;
    std::size_t bodies = 0;
    for (auto _ : state) {
        t = {};
        race(t, bodies, true);
    }
    std::vector<double> total(t.decide.size());
    for (std::size_t i = 0; i < total.size(); ++i) total[i] = t.decide[i] + t.realize[i];
    state.counters["chunks"] = static_cast<double>(total.size());
    state.counters["decide_mean_us"] = mean(t.decide);
    state.counters["realize_mean_us"] = mean(t.realize);
    state.counters["chunk_mean_us"] = mean(total);
    state.counters["chunk_median_us"] = median(total);
    state.counters["chunk_worst_us"] = worst(total);
}
BENCHMARK(BM_ChooserChunk)->Iterations(3)->Unit(benchmark::kMillisecond);

static void BM_ChooserRaceFrame(benchmark::State& state) {
    engine::log::SinkScope quiet([](std::string_view) {});
    Times t;
    std::size_t bodies = 0;
    double built = 0;
    for (auto _ : state) {
        t = {};
        built = race(t, bodies, true);
    }
    state.counters["frame_mean_us"] = mean(t.frame);
    state.counters["frame_median_us"] = median(t.frame);
    state.counters["frame_worst_us"] = worst(t.frame);
    state.counters["live_bodies"] = static_cast<double>(bodies);
    state.counters["course_end_x"] = built;
}
BENCHMARK(BM_ChooserRaceFrame)->Iterations(3)->Unit(benchmark::kMillisecond);
