#pragma once
// CourseChooser: decides the next chunk of the course, without building it. It carries the
// course's character — the item stretches and their schedule, the temporary stretch modes
// (mountain, steep slope, motor, pot, gold pot, flat), steps and holes with their cooldowns,
// fixed patterns, cannons, bridges, gimmick segments and the default slope.
//
// A decision draws r (1 to 2147483647) first and takes the first branch that applies: a running
// mountain or steep-slope stretch, the motor, pot or gold-pot stretch, the flat mode, else the
// normal decision (item, step or hole, big pattern, small pattern, cannon or bridge with a
// gimmick segment, default slope, title limit, cooldowns).
//
// Ownership: owned by its CourseManager (or a test fixture of the course's parts). A decision
// changes the schedule (CourseStretch) and the clay-pot meters as the chosen chunk requires and
// sets the schedule's timers (on the course's registry); it reads the build cursor and builds
// nothing — the realiser builds the list it returns. The item list is the run's (CourseRunState), set by
// every new chooser from the race record (the sea only in certain challenge races).
#include <cstdint>
#include <string>
#include <vector>

#include "Script/Manager/Course/CourseBuilders.hpp"
#include "Script/Manager/Course/CourseGimmicks.hpp"
#include "Script/Manager/Course/CourseMeters.hpp"
#include "Script/Manager/Course/CourseRandom.hpp"
#include "Script/Manager/Course/CourseStretch.hpp"
#include "Script/Util/TimerManager.hpp"
#include "engine/app/Runtime.hpp"

class CourseChooser {
public:
    struct Parts {
        engine::Runtime& rt;  // the shared generator (reseeded from the wall clock) and the clock
        CourseRunState& run;  // the item list (kept across courses) and the sea backdrop
        bool isTitle = false;
        CourseStretch& stretch;
        CourseMeters& meters;
        CourseBuilders& builders;  // the cursor; the propeller blocks the next grow item
        CourseGimmicks& gimmicks;
        const CourseRandom& random;
        TimerManager& timers;
    };
    explicit CourseChooser(const Parts& parts);
    CourseChooser(const CourseChooser&) = delete;
    CourseChooser& operator=(const CourseChooser&) = delete;

    // Decides the next chunk at the cursor, with every state change of the decision, and returns
    // its list (decideCourseType = realizePieces(decideChunk(options))).
    std::vector<CoursePiece> decideChunk(const ChooserOptions& options = {});

private:
    using List = std::vector<CoursePiece>;
    [[nodiscard]] std::int64_t draw(std::int64_t lo, std::int64_t hi) const { return m_random.draw(lo, hi); }
    void stretch(List& list, const StretchRecord& record, const char* kind);
    void motor(List& list, std::int64_t r);
    [[nodiscard]] bool reachedEnd() const;
    void potFinale(List& list, bool withCannon, double lastDx);
    void potColumn(List& list, int count);
    void pot(List& list);
    void goldPot(List& list);
    [[nodiscard]] double stretchLength(const std::string& item) const;
    void item(List& list);
    std::string stepOrHole(List& list, std::int64_t r, const ChooserOptions& options);
    void cannonChunk(List& list);
    void gimmick(List& list);
    void normal(List& list, std::int64_t r, const ChooserOptions& options);

    engine::Runtime& m_rt;
    CourseRunState& m_run;
    bool m_isTitle;
    CourseStretch& m_stretch;
    CourseMeters& m_meters;
    CourseBuilders& m_builders;
    CourseGimmicks& m_gimmicks;
    const CourseRandom& m_random;
    TimerManager& m_timers;
};
