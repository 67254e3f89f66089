#pragma once
// CourseGimmicks: the writers of chunk records that the chooser uses — gem arcs (parabolas,
// ellipse arcs), gimmick segments (and their sea forms), the fixed big and small patterns, and
// the race's big-pattern list. They only append records to a list; the realiser builds them.
//
// Ownership: owned by its CourseManager (or by the test fixture that assembles the course's
// parts). It reads the excitement (gem thinning) and the schedule (sea, cave, item stretch), and
// starts the mountain and steep-slope stretches, whose end timers run on the course's timer
// registry. The side of the sea gimmicks' closing gem set alternates across every course of the
// run (CourseRunState::gimmickSide); each new CourseGimmicks starts it on the left.
#include <string>
#include <vector>

#include "Script/Manager/Course/CourseMeters.hpp"
#include "Script/Manager/Course/CoursePatterns.hpp"
#include "Script/Manager/Course/CourseRunState.hpp"
#include "Script/Manager/Course/CourseRandom.hpp"
#include "Script/Manager/Course/CourseStretch.hpp"
#include "Script/Manager/Course/CourseTypes.hpp"
#include "Script/Util/TimerManager.hpp"

class CourseGimmicks {
public:
    struct Parts {
        CourseRunState& run;  // the side of the next sea gem set, kept across courses
        CourseStretch& stretch;
        const CourseMeters& meters;
        const CourseRandom& random;
        TimerManager& timers;
    };
    explicit CourseGimmicks(const Parts& parts);
    CourseGimmicks(const CourseGimmicks&) = delete;
    CourseGimmicks& operator=(const CourseGimmicks&) = delete;

    // Gem arcs: append gem records; the parabola returns where its path ended (the offset the
    // next arc of a trail starts from). Thinned by excitement.
    engine::display::Vec2 addGemParabola(std::vector<CoursePiece>& list, const ParabolaRequest& request);
    void addGemEllipse(std::vector<CoursePiece>& list, const EllipseRequest& request);
    // A gimmick segment (its sea form while the sea stretch runs); nothing before its term.
    void addGimmick(std::vector<CoursePiece>& list, const GimmickRequest& request);
    // Fixed patterns: append big pattern `number` (1..28 without 9 and 19) or small pattern
    // `number` (1..4); return the pattern's label.
    std::string addBigPattern(std::vector<CoursePiece>& list, int number);
    std::string addSmallPattern(std::vector<CoursePiece>& list, int number);
    // The race's big-pattern list (by stage type and challenge number).
    [[nodiscard]] std::vector<int> bigPatternList() const;

private:
    [[nodiscard]] std::int64_t draw(std::int64_t lo, std::int64_t hi) const { return m_random.draw(lo, hi); }
    [[nodiscard]] int thinning() const;
    void seaGems(std::vector<CoursePiece>& list, bool updownSet, const std::string& kind);
    void seaForm(std::vector<CoursePiece>& list, GimmickType type);
    void startStretch(StretchRecord& record, int longestSeconds);
    void landForm(std::vector<CoursePiece>& list, GimmickType type);
    std::string apply(std::vector<CoursePiece>& list, const CoursePatterns::Pattern& pattern);

    CourseStretch& m_stretch;
    const CourseMeters& m_meters;
    const CourseRandom& m_random;
    TimerManager& m_timers;
    int& m_side;
};
