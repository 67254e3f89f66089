#pragma once
// A headless course for the chooser, realiser and pattern tests: a runtime at 30 fps with a fixed
// seed and wall clock and a started physics world, a fresh save and race record, a world group
// with its course and rider layers, and a course object in race or title mode. Draws of the
// chooser, the realiser and the patterns can be scripted (ScriptedRandom); the ground builders
// keep the shared generator.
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
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/CourseManager.hpp"
#include "Script/Manager/CoursePiece.hpp"
#include "engine/core/Runtime.hpp"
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
// answered with the range's low end), so a test that scripts the wrong sequence fails.
class ScriptedRandom {
public:
    void push(std::initializer_list<std::int64_t> values) { m_values.insert(m_values.end(), values); }
    void push(std::int64_t value) { m_values.push_back(value); }

    std::int64_t draw(std::int64_t lo, std::int64_t hi) {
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
};

inline engine::RuntimeConfig config(std::uint64_t seed) {
    engine::RuntimeConfig c;
    c.fps = 30;
    c.seed = seed;
    c.wallClock = engine::time::WallClock(1798761600, 9 * 3600);  // 2027-01-01T00:00:00Z
    c.resourceDir = ZANDORU_ASSET_DIR;  // the size table decides which pot pictures exist
    return c;
}

class CourseRig {
public:
    explicit CourseRig(std::string mode = "run", std::uint64_t seed = 7) : m_rt(config(seed)), m_scope(m_rt) {
        SaveData::init();
        GameData::init();
        m_rt.physics().start();
        world = WorldGroup::make(mode == "title" ? WorldGroup::Mode::Title : WorldGroup::Mode::Race);
        m_mode = std::move(mode);
    }
    ~CourseRig() {
        if (course) course->dispose();
        course.reset();
    }
    CourseRig(const CourseRig&) = delete;
    CourseRig& operator=(const CourseRig&) = delete;

    // Makes the course (after the test has set up the save and the race record) and its start
    // platform, as the race and title scenes do.
    CourseManager& make() {
        course = std::make_unique<CourseManager>(m_mode, world);
        course->createRoad(m_rt.screen().contentWidth, 0);
        return *course;
    }
    // Routes the course's draws to the script.
    void script() {
        course->setRandomForTesting([s = m_script](std::int64_t lo, std::int64_t hi) { return s->draw(lo, hi); });
    }
    ScriptedRandom& random() { return *m_script; }
    CourseState& state() { return course->stateForTesting(); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) m_rt.step();
    }
    engine::Runtime& rt() { return m_rt; }

    std::shared_ptr<WorldGroup> world;
    std::unique_ptr<CourseManager> course;

private:
    engine::Runtime m_rt;
    engine::Runtime::Scope m_scope;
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
