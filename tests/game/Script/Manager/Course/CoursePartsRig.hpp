#pragma once
// A headless course for the chooser, realiser, builders and pattern tests: a runtime at 30 fps
// with a fixed seed and wall clock and a started physics world, a fresh save and race record, a
// world group with its course and rider layers, and either the course's parts assembled as the
// course assembles them (CourseParts: the test owns the schedule, so it sets up stretches
// directly) or a whole course object in race or title mode. Draws of the chooser, the realiser
// and the patterns come from a ScriptedRandom; the ground builders keep the shared generator.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "Script/Data/GameData.hpp"
#include "../../../SessionSupport.hpp"
#include "Script/Session.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/Course/CourseManager.hpp"
#include "Script/Manager/Course/CoursePiece.hpp"
#include "Script/Util/LoopManager.hpp"
#include "Script/Util/TimerManager.hpp"
#include "Script/Util/TransitionManager.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"
#include "engine/physics/Physics.hpp"

// gtest prints records this way in failure messages.
inline void PrintTo(const CoursePiece& p, std::ostream* os) {
    *os << toString(p.type) << " " << p.xValue << "/" << p.yValue;
    if (!p.kind.empty()) *os << " kind " << p.kind;
    if (p.isBig) *os << " big";
    if (p.isLast) *os << " last";
}

namespace chooser_test {

// Values handed out in order for the course's draws. Each draw must ask for a range that
// holds the next value; a draw past the end or out of range is recorded as a problem (and
// answered with the range's low end), so a test that scripts the wrong sequence fails. While
// `useShared` is on, draws come from the runtime's shared generator instead (the course builds
// on its own meanwhile) and are not recorded.
class ScriptedRandom {
public:
    void push(std::initializer_list<std::int64_t> values) { m_values.insert(m_values.end(), values); }
    void push(std::int64_t value) { m_values.push_back(value); }
    void useShared(bool shared) { m_shared = shared; }

    std::int64_t draw(std::int64_t lo, std::int64_t hi) {
        if (m_shared) return engine::Runtime::active().random().integer(lo, hi);
        m_asked.push_back({lo, hi});
        if (m_values.empty()) {
            m_problems.push_back("draw " + range(lo, hi) + " after the script ended");
            return lo;
        }
        const std::int64_t v = m_values.front();
        m_values.pop_front();
        if (v < lo || v > hi) {
            m_problems.push_back("scripted " + std::to_string(v) + " for draw " + range(lo, hi));
            return lo;
        }
        return v;
    }

    [[nodiscard]] std::size_t left() const { return m_values.size(); }
    [[nodiscard]] const std::vector<std::string>& problems() const { return m_problems; }
    [[nodiscard]] const std::vector<std::pair<std::int64_t, std::int64_t>>& asked() const { return m_asked; }
    // Every scripted value used, each in range, none left over.
    [[nodiscard]] ::testing::AssertionResult usedUp() const {
        if (!m_problems.empty()) return ::testing::AssertionFailure() << m_problems.front();
        if (!m_values.empty())
            return ::testing::AssertionFailure() << m_values.size() << " scripted values left (next "
                                                 << m_values.front() << ")";
        return ::testing::AssertionSuccess();
    }

private:
    static std::string range(std::int64_t lo, std::int64_t hi) {
        return "(" + std::to_string(lo) + ", " + std::to_string(hi) + ")";
    }
    std::deque<std::int64_t> m_values;
    std::vector<std::string> m_problems;
    std::vector<std::pair<std::int64_t, std::int64_t>> m_asked;
    bool m_shared = false;
};

inline engine::RuntimeConfig config(std::uint64_t seed) {
    engine::RuntimeConfig c;
    c.fps = 30;
    c.seed = seed;
    c.wallClock = engine::time::WallClock(1798761600, 9 * 3600);  // 2027-01-01T00:00:00Z
    c.resourceDir = ZANDORU_ASSET_DIR;  // the size table decides which pot pictures exist
    return c;
}

// The parts of one course, assembled as CourseManager assembles them, without the course's
// per-frame step. The names of the course's operations are kept, so a test reads as one that
// drives the course.
struct CourseParts {
    CourseParts(engine::Runtime& rt, CourseRunState& run, bool isTitle, std::shared_ptr<WorldGroup> world,
                CourseRandom::Hook hook)
        : timers(rt),
          loops(rt),
          transitions(rt),
          random(rt.random(), std::move(hook)),
          objects(rt, loops),
          meters(isTitle, {}, timers),
          builders({rt, run, world, isTitle, stretch, objects, gemColors, player}),
          gimmicks({run, stretch, meters, random, timers}),
          chooser({rt, run, isTitle, stretch, meters, builders, gimmicks, random, timers}),
          realiser({rt, run, world, stretch, meters, builders, objects, random}) {}

    std::vector<CoursePiece> decideChunk(const ChooserOptions& options = {}) { return chooser.decideChunk(options); }
    void decideCourseType(const ChooserOptions& options = {}) { realizePieces(decideChunk(options)); }
    void realizePieces(std::vector<CoursePiece> pieces) { realiser.realizePieces(std::move(pieces)); }
    [[nodiscard]] std::string choosePotImage() const { return realiser.choosePotImage(); }
    [[nodiscard]] std::pair<std::string, std::string> chooseBridgeImages() const {
        return realiser.chooseBridgeImages();
    }
    engine::display::Vec2 addGemParabola(std::vector<CoursePiece>& list, const ParabolaRequest& request) {
        return gimmicks.addGemParabola(list, request);
    }
    void addGemEllipse(std::vector<CoursePiece>& list, const EllipseRequest& request) {
        gimmicks.addGemEllipse(list, request);
    }
    void addGimmick(std::vector<CoursePiece>& list, const GimmickRequest& request) {
        gimmicks.addGimmick(list, request);
    }
    std::string addBigPattern(std::vector<CoursePiece>& list, int number) { return gimmicks.addBigPattern(list, number); }
    std::string addSmallPattern(std::vector<CoursePiece>& list, int number) {
        return gimmicks.addSmallPattern(list, number);
    }
    [[nodiscard]] std::vector<int> bigPatternList() const { return gimmicks.bigPatternList(); }
    GroundPiece createRoad(double dx, double dy) { return builders.createRoad(dx, dy); }
    // Puts the build cursor at (x, y).
    void moveCursorTo(double x, double y) { builders.moveCursor(x - builders.cursor().x, y - builders.cursor().y); }
    // Sets the excitement meter (a race's: a title course keeps 90).
    void setExcite(int value) { meters.exciteUp(value - meters.excite()); }
    // All three held big gems of this colour (0 none).
    void setColours(int colour) {
        for (int slot = 1; slot <= 3; ++slot) meters.setSuperDropNumColor(slot, colour);
    }

    TimerManager timers;
    LoopManager loops;
    TransitionManager transitions;
    std::weak_ptr<CoursePlayer> player;
    CourseStretch stretch;
    CourseRandom random;
    CourseObjects objects;
    CourseLook::GemColorCycle gemColors;
    CourseMeters meters;
    CourseBuilders builders;
    CourseGimmicks gimmicks;
    CourseChooser chooser;
    CourseRealiser realiser;
};

class CourseRig {
public:
    explicit CourseRig(std::string mode = "run", std::uint64_t seed = 7) : m_rt(config(seed)), m_scope(m_rt) {
        SaveData::active().init();
        GameData::active().init();
        m_rt.physics().start();
        world = WorldGroup::make(mode == "title" ? WorldGroup::Mode::Title : WorldGroup::Mode::Race);
        m_mode = std::move(mode);
    }
    ~CourseRig() {
        if (course) course->dispose();
        course.reset();
        parts.reset();
    }
    CourseRig(const CourseRig&) = delete;
    CourseRig& operator=(const CourseRig&) = delete;

    // Makes the course's parts (after the test has set up the save and the race record), their
    // draws from the script, and the start platform, as the race and title scenes do.
    CourseParts& make() {
        parts = std::make_unique<CourseParts>(m_rt, run, m_mode == "title", world, hook());
        parts->createRoad(m_rt.screen().contentWidth, 0);
        return *parts;
    }
    // Makes a whole course object and its start platform; `scripted` routes the draws of its
    // chooser, realiser and patterns to the script.
    CourseManager& makeCourse(bool scripted = false) {
        CourseOptions options;
        if (scripted) options.random = hook();
        course = std::make_unique<CourseManager>(m_rt, run, m_mode, world, std::move(options));
        course->builders().createRoad(m_rt.screen().contentWidth, 0);
        return *course;
    }
    ScriptedRandom& random() { return *m_script; }
    // The parts' schedule, which the test owns.
    CourseStretch& state() { return parts->stretch; }
    void steps(int n) {
        for (int i = 0; i < n; ++i) m_rt.step();
    }
    // Runs n frames drawing from the shared generator instead of the script (the course's timers and
    // its own building run meanwhile), then goes back to the script.
    void sharedSteps(int n) {
        m_script->useShared(true);
        steps(n);
        m_script->useShared(false);
    }
    engine::Runtime& rt() { return m_rt; }

    CourseRunState run;  // the test's run
    std::shared_ptr<WorldGroup> world;
    std::unique_ptr<CourseParts> parts;
    std::unique_ptr<CourseManager> course;

private:
    CourseRandom::Hook hook() {
        return [s = m_script](std::int64_t lo, std::int64_t hi) { return s->draw(lo, hi); };
    }

    engine::Runtime m_rt;
    engine::Runtime::Scope m_scope;
    Session& m_session = test_support::keepSession(m_rt);
    std::string m_mode;
    std::shared_ptr<ScriptedRandom> m_script = std::make_shared<ScriptedRandom>();
};

// The records of a list that are not ordinary gems (the road, gaps, signs and big gems).
inline std::vector<CoursePiece> withoutGems(const std::vector<CoursePiece>& list) {
    std::vector<CoursePiece> out;
    for (const CoursePiece& p : list)
        if (!(p.type == PieceType::Score && !p.isBig)) out.push_back(p);
    return out;
}

}  // namespace chooser_test
