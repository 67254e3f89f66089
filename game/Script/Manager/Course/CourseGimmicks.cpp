// The building blocks the chooser appends to a chunk list: the gem arcs (parabolas along the
// path of a jump or a shot, ellipse arcs), the gimmick segments (rolling gaps, a long gap,
// stairs, the propeller and rockfall stretches, the starts of the mountain and steep-slope
// stretches, and their sea forms) and the application of the fixed patterns. Nothing here
// builds: every function only appends records, which the realiser builds when the chooser's
// call ends.
#include "Script/Manager/Course/CourseGimmicks.hpp"
#include "Script/Session.hpp"

#include <cmath>
#include <span>
#include <string>

#include "Script/Data/GameData.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/Course/CoursePatterns.hpp"
#include "Script/Manager/Course/CoursePiece.hpp"
#include "engine/core/Assert.hpp"

using CoursePatterns::Entry;
using CoursePatterns::Op;
using CoursePatterns::Pattern;

namespace {

constexpr double PI = 3.14159265358979323846;
// Gravity adds 9.8 * 0.05 = 0.49 to the vertical speed per path point. Positions move by the whole
// speed, without the time step, so a request's v counts pixels per point.
constexpr double GRAVITY = 9.8;
constexpr double TIME_STEP = 0.05;

double radians(double degrees) { return degrees * PI / 180.0; }

EllipseRequest ellipse(double x, double y, double xr, double yr, double sdeg, double edeg, double diff, double theta,
                       const std::string& kind) {
    // Sets theta on every request, so addGemEllipse takes its tilted branch for all arcs made
    // through this helper.
    EllipseRequest r;
    r.x = x;
    r.y = y;
    r.xr = xr;
    r.yr = yr;
    r.sdeg = sdeg;
    r.edeg = edeg;
    r.diff = diff;
    r.theta = theta;
    r.kind = kind;
    return r;
}

}  // namespace

CourseGimmicks::CourseGimmicks(const Parts& parts)
    : m_stretch(parts.stretch),
      m_meters(parts.meters),
      m_random(parts.random),
      m_timers(parts.timers),
      m_side(parts.run.gimmickSide) {
    // Replaces whatever side the initialiser took from the run state, so that the alternation
    // starts afresh with each new object.
    m_side = 1;
}

// Gem thinning by excitement: every gem candidate at 70 and more, every second from 20,
// every third below.
int CourseGimmicks::thinning() const {
    // The result is used as a modulus by both arc functions and must stay at least 1. Index 0
    // passes every modulus, so an arc with any candidate keeps its first one even at the lowest
    // excitement.
    const int excite = m_meters.excite();
    if (excite >= 70) return 1;
    if (excite >= 20) return 2;
    return 3;
}


// The closing gem set of every sea segment: its side alternates from segment to segment,
// the first of a course on the left.
void CourseGimmicks::seaGems(std::vector<CoursePiece>& list, bool updownSet, const std::string& kind) {
    int& side = m_side;
    const bool left = side == 1;
    side = left ? 0 : 1;
    const double xr = updownSet ? 140 : 160;
    // Y grows downward, so before the tilt 180 to 250 and 290 to 360 degrees are the two flanks of
    // an arch above the centre, open at the top. The big gem sits near the arch's right end.
    if (left) {
        addGemEllipse(list, ellipse(50, -240, xr, 140, 180, 250, 10, 20, kind));
        addGemEllipse(list, ellipse(50, -240, xr, 140, 290, 360, 10, -20, kind));
        list.push_back(updownSet ? CoursePieces::bigGem(194, -240, kind) : CoursePieces::bigGem(214, -260, kind));
    } else {
        // Here 110 to 180 and 0 to 70 degrees lie below the centre, so the pair forms a bowl open
        // at the bottom, the counterpart of the arch.
        addGemEllipse(list, ellipse(340, -240, xr, 140, 110, 180, 10, -20, kind));
        addGemEllipse(list, ellipse(340, -240, xr, 140, 0, 70, 10, 20, kind));
        list.push_back(updownSet ? CoursePieces::bigGem(494, -240, kind) : CoursePieces::bigGem(514, -220, kind));
    }
}

void CourseGimmicks::seaForm(std::vector<CoursePiece>& list, GimmickType type) {
    using namespace CoursePieces;
    // The pieces keep the requested type's name as their kind, even where the stairs form stands
    // in for that type.
    const std::string kind = toString(type);
    if (type == GimmickType::UpDown) {
        list.push_back(slope(200, 0, kind));
        list.push_back(hole(100, 20, kind));
        for (int i = 0; i < 2; ++i) {
            list.push_back(slope(100, 0, kind));
            // Gives -35 to 36. The sea gap stays 50 px wide whatever the value, while the land
            // form widens its gap for positive values.
            const double r = static_cast<double>(draw(1, 72) - 36);
            list.push_back(hole(50, r, kind));
        }
        list.push_back(slope(50, 0, kind));
        seaGems(list, true, kind);
    } else if (type == GimmickType::Step) {
        // The vertical values cancel out: with d = 60 they are 60, 10, -60 and -10, so the segment
        // ends at the height where it began.
        const double d = static_cast<double>(draw(30, 100));
        list.push_back(hole(50, d, kind));
        list.push_back(slope(100, 10, kind));
        list.push_back(hole(50, -d, kind));
        list.push_back(slope(100, -10, kind));
        seaGems(list, false, kind);
    } else {
        // Every other type, "mountain" and "steepSlope" included, is the stairs form: in the
        // sea no stretch starts.
        list.push_back(slope(100, 0, kind));
        // Drawn once and shared by both rounds. Each round goes 30 down, e up and then 1 to 3 up,
        // so e = 20 with a slope of -2 leaves it 8 px lower.
        const double e = static_cast<double>(draw(0, 30));
        for (int i = 0; i < 2; ++i) {
            list.push_back(step(50, 30, kind));
            list.push_back(hole(50, -e, kind));
            list.push_back(slope(50, -static_cast<double>(draw(1, 3)), kind));
        }
        seaGems(list, false, kind);
    }
}

// Starts a mountain or steep-slope stretch: the record is set now and a timer clears it.
void CourseGimmicks::startStretch(StretchRecord& record, int longestSeconds) {
    // While this flag is set, CourseChooser takes the stretch branch ahead of its normal decision,
    // the one that adds gimmicks, so the chooser cannot start the same record again before the
    // timer clears it.
    record.is = true;
    // A whole number of seconds from 2 to longestSeconds; the stretch is limited by time, not by
    // distance.
    const double ms = 1000.0 * static_cast<double>(draw(2, longestSeconds));
    StretchRecord* target = &record;  // part of the course's schedule, whose course owns the timer
    m_timers.set(ms, [target](const engine::TimerEvent&) { target->is = false; }, 1);
}

void CourseGimmicks::landForm(std::vector<CoursePiece>& list, GimmickType type) {
    using namespace CoursePieces;
    CourseStretch& s = m_stretch;
    const std::string kind = toString(type);
    const double distance = GameData::active().scoreDistance;
    switch (type) {
    case GimmickType::UpDown: {
        list.push_back(slope(50, 0, kind));
        list.push_back(hole(150, -20, kind));
        // Two to five gaps follow the opening one.
        const auto n = 1 + draw(1, 4);
        for (std::int64_t i = 0; i < n; ++i) {
            const double w = 90 + static_cast<double>(draw(1, 5)) * 10;
            list.push_back(slope(w, 0, kind));
            const double r = static_cast<double>(draw(1, 72) - 36);
            // A gap with a positive value, whose far side lies lower, is widened by the same
            // amount: r = 20 gives 140 px, r = -20 stays at 120. The gem arc starts 5 px before
            // the gap and is 30 px longer than it, so it reaches 25 px past the far edge.
            const double width = r > 0 ? 120 + r : 120;
            addGemParabola(list, parabolaRequest(-5, -10, -45, 9.3, width + 30, kind));
            list.push_back(hole(width, r, kind));
        }
        list.push_back(slope(50, 0, kind));
        break;
    }
    case GimmickType::Step: {
        const double w = static_cast<double>(draw(150, 200));
        const double d = static_cast<double>(draw(100, 280));
        // The trail runs from 20 px before the gap to 30 px past it. In the cave the gap comes
        // without gems.
        if (!s.isCave) addGemParabola(list, parabolaRequest(-20, -10, -45, 9, w + 50, kind));
        list.push_back(hole(w, d, kind));
        list.push_back(slope(150, 10, kind));
        break;
    }
    case GimmickType::Steps: {
        list.push_back(slope(100, 0, kind));
        const auto n = draw(2, 3);
        for (std::int64_t i = 0; i < n; ++i) {
            // The trail leads over the step, from 70 px before it to 30 px beyond. Each step rises
            // 30 px, where the sea stairs step down.
            addGemParabola(list, parabolaRequest(-70, -10, -45, 9, 100, kind, 20));
            list.push_back(step(0, -30, kind));
            // A landing of 150 to 320 px.
            const double dx = 149 + static_cast<double>(draw(1, 171));
            const double dy = -static_cast<double>(draw(1, 3));
            list.push_back(slope(dx, dy, kind));
        }
        break;
    }
    case GimmickType::Propeller: {
        list.push_back(slope(100, 0, kind));
        list.push_back(slope(100, 10, kind));
        addGemEllipse(list, ellipse(50, -50, 50, 200, 180, 250, 5, 20, kind));
        addGemEllipse(list, ellipse(275, -50, 50, 200, 290, 360, 5, -20, kind));
        list.push_back(bigGem(350, -15, kind));
        addGemEllipse(list, ellipse(420, 20, 50, 200, 110, 180, 5, -20, kind));
        addGemEllipse(list, ellipse(550, 20, 50, 200, 0, 70, 5, 20, kind));
        addGemEllipse(list, ellipse(760, -10, 50, 200, 180, 250, 5, 20, kind));
        list.push_back(bigGem(670, 0, kind));
        // The long gap the propeller flies over: the stretch less 20 m (the propeller
        // stretch is 70 m, so 1000 px).
        const double length = s.itemCourse ? s.itemCourse->length : 70;
        list.push_back(hole((length - 20) * 20, 0, kind));
        list.push_back(slope(200, -static_cast<double>(draw(1, 3)), kind));
        break;
    }
    case GimmickType::Rockfall:
        // The three level slopes add up to 1400 px, which is the rockfall stretch's 70 m at 20 px
        // per metre.
        list.push_back(slope(500, 0, kind));
        list.push_back(slope(500, 0, kind));
        list.push_back(slope(400, 0, kind));
        break;
    case GimmickType::Mountain: {
        // This case and the steep slope append no pieces. They only set the record that later
        // decisions read, and the current chunk still gets its bridge or default slope from the
        // chooser.
        const int d = draw(1, 2) == 1 ? 1 : -1;
        // The chooser places a hole after a slope with a chance of one in rate, so a smaller rate
        // means more holes: 5 gives one in five, 2 every second slope on average. The comparisons
        // are strict, so a distance of exactly 1000 still uses the middle setting.
        int rate = 5, longest = 3;
        if (distance > 1000) {
            rate = 2;
            longest = 10;
        } else if (distance > 500) {
            rate = 3;
            longest = 5;
        }
        s.mountain.d = d;
        s.mountain.holeRate = rate;
        startStretch(s.mountain, longest);
        break;
    }
    case GimmickType::SteepSlope: {
        // k is the steepness and sign the direction, positive being down. The cave allows only 1
        // or 2 either way; outside it a descent gets 3 to 5 and a climb 2 or 3.
        int k = 0, sign = 1;
        if (s.isCave) {
            k = static_cast<int>(draw(1, 2));
            sign = draw(1, 2) == 1 ? -1 : 1;
        } else {
            k = static_cast<int>(draw(3, 5));
            sign = 1;
            if (draw(1, 2) == 1) {
                sign = -1;
                k = static_cast<int>(draw(2, 3));
            }
        }
        int rate = 5, longest = 3;
        if (distance > 1000) {
            rate = 4;
            longest = 6;
        } else if (distance > 500) {
            rate = 4;
            longest = 4;
        }
        // The chooser multiplies d by 5 to 10 for every 50 px slope, so d = 4 drops 20 to 40 px
        // per piece and d = -2 climbs 10 to 20.
        s.steepSlope.d = k * sign;
        s.steepSlope.holeRate = rate;
        // Holds 1 or -1, not a truth value: a climb is also non-zero, so readers must compare the
        // sign.
        s.steepSlope.isDown = sign;
        startStretch(s.steepSlope, longest);
        break;
    }
    }
}

// Appends a pattern's entries with its label as their kind.
std::string CourseGimmicks::apply(std::vector<CoursePiece>& list, const Pattern& pattern) {
    using namespace CoursePieces;
    const std::string kind(pattern.label);
    const auto entries = pattern.entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        // An entry with a random y ignores its fixed y and draws anew each time the pattern is
        // applied.
        const double y = e.randomY ? static_cast<double>(draw(e.yFrom, e.yTo)) : e.y;
        switch (e.op) {
        case Op::Slope: list.push_back(slope(e.x, y, kind)); break;
        case Op::Step: list.push_back(step(e.x, y, kind)); break;
        case Op::Hole: list.push_back(hole(e.x, y, kind)); break;
        case Op::Cannon: list.push_back(cannon(e.x, y, kind)); break;
        case Op::Corn: list.push_back(corn(e.x, y, kind)); break;
        case Op::Corn90: list.push_back(corn90(e.x, y, kind)); break;
        case Op::Ramp: list.push_back(jumpRamp(kind)); break;
        case Op::BigGem: list.push_back(bigGem(e.x, y, kind)); break;
        case Op::Parabola: addGemParabola(list, parabolaRequest(e.x, y, e.angle, e.v, e.length, kind)); break;
        case Op::BridgeLeft: list.push_back(scoreBridgeLeft(kind)); break;
        case Op::BridgeRight: list.push_back(scoreBridgeRight(kind)); break;
        case Op::OneInThree:
            // Keeps the next e.count entries only when the draw is 3. Otherwise it jumps over them
            // and the loop's own increment moves past this entry: at index 4 with a count of 2,
            // work resumes at index 7.
            if (!(draw(1, 3) > 2)) i += static_cast<std::size_t>(e.count);
            break;
        }
    }
    // The chooser takes a non-empty label as a sign that the chunk is settled and skips its later
    // choices.
    return kind;
}

engine::display::Vec2 CourseGimmicks::addGemParabola(std::vector<CoursePiece>& list, const ParabolaRequest& request) {
    // At 90 degrees either way the horizontal speed would be practically zero, and beyond that
    // negative, so the loop below might never reach its end.
    ENGINE_ASSERT(request.v > 0 && request.angle > -90 && request.angle < 90,
                  "addGemParabola: the path must advance (speed above 0, angle strictly between -90 and 90)");
    const int m = thinning();
    const double vx = request.v * std::cos(radians(request.angle));
    double vy = request.v * std::sin(radians(request.angle));
    double x = request.x;
    double y = request.y;
    const double end = request.x + request.length;
    // The margins trim only the gems; the path is still computed from its start to its end, so the
    // returned point does not depend on them.
    const double windowStart = request.x + request.sdiff;
    const double windowEnd = end - request.ediff;
    int c = 0;  // path points inside the window
    int k = 0;  // gem candidates (every third of those points)
    while (x < end) {
        // A negative angle launches upward and gravity bends the path down. At speed 9 and -45
        // degrees x advances about 6.36 px per point, so a length of 100 takes 16 points and stops
        // about 101.8 px from the start.
        vy += GRAVITY * TIME_STEP;
        x += vx;
        y += vy;
        if (x >= windowStart && x <= windowEnd) {
            // In that example, without margins, 15 points lie in the window and 5 are candidates:
            // thinning 1 keeps all 5, 2 keeps 3 and 3 keeps 2.
            if (c % 3 == 0) {
                if (k % m == 0) list.push_back(CoursePieces::gem(x, y, request.kind));
                ++k;
            }
            ++c;
        }
    }
    // The last path point, at or just past the end, whether or not a gem was placed there. The
    // chooser starts a following arc or places a big gem from it.
    return {x, y};
}

void CourseGimmicks::addGemEllipse(std::vector<CoursePiece>& list, const EllipseRequest& request) {
    // With a step of 0 the angle would never pass edeg and the loop would not end.
    ENGINE_ASSERT(request.diff > 0, "addGemEllipse: the angle step must be above 0");
    const int m = thinning();
    // The angles are counted, not summed, so that the last one lands exactly on edeg.
    for (int i = 0;; ++i) {
        const double a = request.sdeg + i * request.diff;
        if (a > request.edeg) break;
        // From 180 to 250 degrees in steps of 10 there are 8 angles; thinning 3 keeps 180, 210 and
        // 240. An edeg below sdeg yields no gems.
        if (i % m != 0) continue;
        const double ca = std::cos(radians(a));
        const double sa = std::sin(radians(a));
        double px = 0, py = 0;
        if (request.theta) {
            const double ct = std::cos(radians(*request.theta));
            const double st = std::sin(radians(*request.theta));
            // Rotates the offset from the centre by theta before adding the centre, so the ellipse
            // tilts in place.
            px = request.x + request.xr * ca * ct - request.yr * sa * st;
            py = request.y + request.xr * ca * st + request.yr * sa * ct;
        } else {
            px = request.x + request.xr * ca;
            py = request.y + request.yr * sa;
        }
        list.push_back(CoursePieces::gem(px, py, request.kind));
    }
}

void CourseGimmicks::addGimmick(std::vector<CoursePiece>& list, const GimmickRequest& request) {
    // The term is a minimum score distance: with 250, nothing is appended at 249 and the segment
    // appears from 250 on. A request without a term has no limit.
    if (request.term && GameData::active().scoreDistance < *request.term) return;
    if (m_stretch.isSea)
        seaForm(list, request.type);
    else
        landForm(list, request.type);
}

std::string CourseGimmicks::addBigPattern(std::vector<CoursePiece>& list, int number) {
    const CoursePatterns::Pattern* pattern = CoursePatterns::findBigPattern(number);
    ENGINE_ASSERT(pattern != nullptr, "addBigPattern: no big pattern has this number (1-28 without 9 and 19)");
    return apply(list, *pattern);
}

std::string CourseGimmicks::addSmallPattern(std::vector<CoursePiece>& list, int number) {
    const CoursePatterns::Pattern* pattern = CoursePatterns::findSmallPattern(number);
    ENGINE_ASSERT(pattern != nullptr, "addSmallPattern: small patterns are numbered 1 to 4");
    return apply(list, *pattern);
}

std::vector<int> CourseGimmicks::bigPatternList() const {
    const std::span<const int> list = CoursePatterns::patternList(GameData::active().stageType, SaveData::active().getChallengeNo());
    // Copies the numbers into a vector the caller owns. The chooser draws an index from 1 to its
    // size, so the list must hold at least one number, and each must be known to findBigPattern.
    return {list.begin(), list.end()};
}
