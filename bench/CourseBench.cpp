// The course object's per-frame cost in a race: the camera target runs right at 600 units/s
// (10 units per frame at 60 fps) for 10,000 frames over a course of slopes, steps, holes, gem
// lines and big gems, built by a simple chooser (the race's chooser plugs in later). Each frame
// is one whole runtime step: the course's sweep, camera floor, milestones, build, zoom and
// follow, and the physics step over the bodies the course keeps alive.
//
// Counters: median and worst frame (µs), and the live bodies and display objects at the end,
// which stay bounded because what the camera has passed is swept, and the course's end x
// (the target ends at x 100,000).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "CourseBenchRuntime.hpp"
#include "engine/core/Log.hpp"

namespace {

class RunningTarget : public CameraTarget {
public:
    explicit RunningTarget(engine::DisplayObject parent) : m_body(engine::display::newCircle(parent, 0, -10, 10)) {}
    [[nodiscard]] engine::DisplayObject object() const override { return m_body; }
    [[nodiscard]] bool isGameover() const override { return false; }

private:
    engine::DisplayObject m_body;
};

// Slopes, steps and holes with a gem line over most chunks and a big gem now and then.
void benchChooser(CourseManager& c, CourseStretch&, const ChooserOptions&) {
    engine::Random& r = engine::Runtime::active().random();
    const auto gemLine = [&c](int count) {
        std::vector<engine::DisplayObject> line;
        const engine::display::Vec2 at = c.builders().cursor();
        for (int i = 0; i < count; ++i) {
            GemOptions o;
            o.isLast = i == count - 1;
            if (o.isLast) o.objs = line;
            if (auto gem = c.builders().createGem(at.x - 20.0 * (count - i), at.y - 40, o); gem && !o.isLast) line.push_back(*gem);
        }
    };
    switch (r.integer(1, 6)) {
    case 1: c.builders().createRoad(0, static_cast<double>(r.integer(20, 30))); break;  // a step down
    case 2:
        c.builders().createHole(static_cast<double>(r.integer(5, 14) * 10), 0);
        c.builders().createRoad(120, -3);
        break;
    default:
        c.builders().createRoad(static_cast<double>(r.integer(5, 9) * 10), static_cast<double>((r.integer(0, 2) - 1) * 10));
        gemLine(static_cast<int>(r.integer(2, 4)));
        if (r.integer(1, 8) == 1) {
            GemOptions big;
            big.isBig = true;
            c.builders().createGem(c.builders().cursor().x, c.builders().cursor().y - 100, big);
        }
        break;
    }
}

}  // namespace

static void BM_CourseRaceFrame(benchmark::State& state) {
    engine::log::SinkScope quiet([](std::string_view) {});
    constexpr int FRAMES = 10000;
    constexpr double SPEED = 600;  // units per second
    std::vector<double> frameUs;
    frameUs.reserve(FRAMES);
    std::size_t bodies = 0, objects = 0, swept = 0;
    double built = 0;
    for (auto _ : state) {
        course_bench::World w;
        engine::Runtime& rt = w.rt;
        CourseOptions options;
        options.chooser = benchChooser;
        CourseRunState run;
        CourseManager course(rt, run, "run", w.world, std::move(options));
        auto target = course_bench::startCourse<RunningTarget>(w, course);

        frameUs.clear();
        const double step = SPEED / rt.fps();
        for (int f = 0; f < FRAMES; ++f) {
            const engine::DisplayObject body = target->object();
            body.setX(body.x() + step);
            w.session.gameData().scoreDistance = std::ceil(body.x() / 20);
            const auto t0 = std::chrono::steady_clock::now();
            rt.step();
            const auto t1 = std::chrono::steady_clock::now();
            frameUs.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        }
        bodies = rt.physics().bodyCount();
        objects = rt.display().liveCount();
        swept = course.objects().list().size();
        built = course.builders().cursor().x;
        benchmark::DoNotOptimize(course.objects().hash());
    }
    std::vector<double> sorted = frameUs;
    std::sort(sorted.begin(), sorted.end());
    state.counters["median_frame_us"] = sorted[sorted.size() / 2];
    state.counters["worst_frame_us"] = sorted.back();
    state.counters["live_bodies"] = static_cast<double>(bodies);
    state.counters["display_objects"] = static_cast<double>(objects);
    state.counters["course_objects"] = static_cast<double>(swept);
    state.counters["course_end_x"] = built;
}
BENCHMARK(BM_CourseRaceFrame)->Iterations(3)->Unit(benchmark::kMillisecond);
