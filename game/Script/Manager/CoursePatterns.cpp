// The building blocks the chooser appends to a chunk list: the gem arcs (parabolas along the
// path of a jump or a shot, ellipse arcs), the gimmick segments (rolling gaps, a long gap,
// stairs, the propeller and rockfall stretches, the starts of the mountain and steep-slope
// stretches, and their sea forms) and the fixed big and small patterns with their lists.
// Nothing here builds: every function only appends records, which realizePieces builds when
// the chooser's call ends.
#include "Script/Manager/CoursePatterns.hpp"

#include <cmath>
#include <string>

#include "Script/Data/GameData.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/CourseManager.hpp"
#include "Script/Manager/CoursePiece.hpp"
#include "engine/core/Assert.hpp"

using CoursePatterns::Entry;
using CoursePatterns::Op;
using CoursePatterns::Pattern;

// ---- pattern tables ----------------------------------------------------------------------------

namespace {

// Fills only the op and the two numbers; the other fields keep the defaults of Entry, and the
// helpers below set them where an op needs them. All of these are constexpr, so the tables are
// plain constants.
constexpr Entry entry(Op op, double x, double y) {
    Entry e;
    e.op = op;
    e.x = x;
    e.y = y;
    return e;
}
constexpr Entry slope(double dx, double dy) { return entry(Op::Slope, dx, dy); }
// A slope whose dy is random(from, to), drawn when the pattern is applied.
constexpr Entry slopeR(double dx, int from, int to) {
    // The 0 is a placeholder: apply reads yFrom and yTo instead of y once randomY is set.
    Entry e = entry(Op::Slope, dx, 0);
    e.randomY = true;
    e.yFrom = from;
    e.yTo = to;
    return e;
}
constexpr Entry step(double dx, double dy) { return entry(Op::Step, dx, dy); }
constexpr Entry hole(double width, double dy) { return entry(Op::Hole, width, dy); }
constexpr Entry cannon(double dx, double dy) { return entry(Op::Cannon, dx, dy); }
constexpr Entry corn(double dx, double dy) { return entry(Op::Corn, dx, dy); }
constexpr Entry corn90(double dx, double dy) { return entry(Op::Corn90, dx, dy); }
constexpr Entry ramp() { return entry(Op::Ramp, 1, 0); }
constexpr Entry big(double x, double y) { return entry(Op::BigGem, x, y); }
// The angle is in degrees with y growing downward, so a negative angle starts upward: -45 climbs
// first, 20 heads down at once. The length is the horizontal distance the path covers, not the
// length of the curve.
constexpr Entry para(double x, double y, double angle, double v, double length) {
    Entry e = entry(Op::Parabola, x, y);
    e.angle = angle;
    e.v = v;
    e.length = length;
    return e;
}
constexpr Entry bridgeLeft() { return entry(Op::BridgeLeft, 300, 0); }
constexpr Entry bridgeRight() { return entry(Op::BridgeRight, 300, 0); }
// Guards the count entries that follow it: apply keeps them in one draw out of three and jumps
// over them otherwise.
constexpr Entry oneInThree(int count) {
    Entry e = entry(Op::OneInThree, 0, 0);
    e.count = count;
    return e;
}

constexpr Entry BIG1[] = {slope(50, 0), big(75, 25), hole(150, 0), slope(50, 0)};
constexpr Entry BIG2[] = {slope(150, 0), para(0, -10, -45, 9.3, 430), big(500, 650), hole(400, 800),
                          slope(300, 0)};
// The gaps change the height by 150 and then by -150, so they cancel out, ramp aside. Changing one
// alone shifts the closing slope up or down; BIG13 and BIG21 balance their gaps of 130 in the same
// way.
constexpr Entry BIG3[] = {slope(150, 0), big(160, 110), hole(130, 150), ramp(), hole(130, -150), slope(100, 0)};
constexpr Entry BIG4[] = {slope(200, 0), cannon(150, 0), hole(700, -300), big(0, -100), slope(100, -10)};
constexpr Entry BIG5[] = {slope(150, 0),   para(0, -10, -45, 9.3, 430),  big(600, 700),
                          hole(400, 800),  para(50, -10, -50, 9.3, 100), slope(300, 0)};
constexpr Entry BIG6[] = {slope(400, 0), big(0, -100), slope(400, -10)};
constexpr Entry BIG7[] = {bridgeLeft(), big(20, -20), bridgeRight()};
constexpr Entry BIG8[] = {slope(150, 0), step(0, -40),   slope(200, 0), para(150, -70, 35, 9.3, 350), big(95, -90),
                          hole(250, 700), slope(120, 0), hole(80, 0),   slope(220, 0)};
// Each of the four slopes gets its own draw, so together they drop between 72 and 80 px before the
// gap.
constexpr Entry BIG10[] = {slopeR(50, 18, 20), slopeR(50, 18, 20), slopeR(50, 18, 20), slopeR(50, 18, 20),
                           big(100, 0),        hole(450, 700),      slope(120, 0),      hole(20, -30),
                           slope(40, 0),       hole(10, 40),        slope(20, 0),       hole(10, -60),
                           slope(100, 0)};
constexpr Entry BIG11[] = {slope(150, 0), big(80, -110), hole(120, -70), slope(60, 0),  para(50, 0, 50, 9.3, 60),
                           hole(100, 180), big(50, -20), slope(150, 0),  step(0, -30), slope(200, 0)};
constexpr Entry BIG12[] = {slope(150, 0), hole(50, -50), slope(10, 0), hole(50, -40), slope(100, 10)};
constexpr Entry BIG13[] = {slope(100, 0), para(90, 40, -45, 9.3, 10), para(140, 40, -45, 9.3, 10),
                           big(120, 50),  hole(50, 130),              slope(100, 0),
                           corn(-50, 0),  slope(100, 0),              corn(-50, 0),
                           hole(90, -130), slope(100, 0)};
constexpr Entry BIG14[] = {slope(150, 0), para(0, -10, -45, 9.3, 430), hole(400, 800), slope(450, 0),
                           step(0, -60),  slope(180, 0),               big(-140, -20), slope(150, 0)};
constexpr Entry BIG15[] = {slope(150, 0),   big(170, 135),   hole(140, 175),  ramp(),
                           hole(220, -90), corn90(0, -40), corn90(0, -40), slope(200, 0)};
constexpr Entry BIG16[] = {slope(200, 0), step(0, 80), slope(250, 0), big(-120, -20), hole(50, -70), slope(200, 0)};
constexpr Entry BIG17[] = {slope(200, 0), hole(80, 30),  slope(100, 0), big(100, -100), hole(100, -50), slope(30, 0),
                           hole(30, 30),  slope(30, 0),  hole(80, -30), slope(30, 0),   hole(100, 30),  slope(200, 0)};
constexpr Entry BIG18[] = {slope(150, 0), big(160, 140), para(20, -10, 20, 9.3, 150), hole(120, 160),
                           slope(140, 0), para(-20, -40, -50, 9.3, 120), ramp(),      hole(50, -60),
                           slope(200, 0), big(-180, -20)};
constexpr Entry BIG20[] = {slope(150, 0), big(160, 110), hole(130, 150), ramp(),       hole(100, -100), slope(10, 0),
                           hole(50, -50), slope(10, 0),  hole(50, 30),   slope(10, 0), hole(50, 0),     slope(200, 0)};
constexpr Entry BIG21[] = {slope(100, 0), big(130, 40),   hole(90, 130), slope(90, 0),
                           corn(0, 20),   hole(90, -130), slope(100, 0)};
constexpr Entry BIG22[] = {slope(150, 0), hole(50, -50), slope(10, 0), hole(50, -40), slope(100, 0), big(0, -20),
                           slope(100, 0), hole(50, -50), slope(10, 0), hole(50, -40), slope(100, 10)};
// This one and the next two repeat the ground of BIG6 and differ only in the number and height of
// the big gems. The slopes are written out again, so a change to BIG6 does not reach them.
constexpr Entry BIG23[] = {slope(400, 0), big(0, -100), big(0, -30), slope(400, -10)};
constexpr Entry BIG24[] = {slope(400, 0), big(0, -110), big(0, -50), slope(400, -10)};
constexpr Entry BIG25[] = {slope(400, 0), big(0, -120), big(0, -75), big(0, -30), slope(400, -10)};
constexpr Entry BIG26[] = {slope(50, 0), big(75, -100), big(75, 25), hole(150, 0), slope(50, 0)};
// The ground of BIG1 with a second big gem above the first. BIG27 extends BIG3 and BIG28 extends
// BIG7 in the same way.
constexpr Entry BIG27[] = {slope(150, 0), big(160, -110), big(160, 110), hole(130, 150),
                           ramp(),        hole(130, -150), slope(100, 0)};
constexpr Entry BIG28[] = {bridgeLeft(), big(20, -100), big(20, -20), bridgeRight()};

// Rows are found by their number, not by their position, so the missing 9 and 19 do no harm. The
// label becomes the kind of every piece and need not be unique: 7 and 28 are both "scorebridge".
constexpr Pattern BIG_PATTERNS[] = {
    {1, "big1", BIG1},     {2, "big2", BIG2},     {3, "big3", BIG3},     {4, "cannon", BIG4},
    {5, "big5", BIG5},     {6, "big6", BIG6},     {7, "scorebridge", BIG7}, {8, "big8", BIG8},
    {10, "big10", BIG10},  {11, "big11", BIG11},  {12, "big12", BIG12},  {13, "big13", BIG13},
    {14, "big14", BIG14},  {15, "big15", BIG15},  {16, "big16", BIG16},  {17, "big17", BIG17},
    {18, "big18", BIG18},  {20, "big20", BIG20},  {21, "big21", BIG21},  {22, "big22", BIG22},
    {23, "big23", BIG23},  {24, "big24", BIG24},  {25, "big25", BIG25},  {26, "big26", BIG26},
    {27, "big27", BIG27},  {28, "scorebridge", BIG28},
};

// Three groups of three drawn slopes: each group drops 30 to 45 px, the whole run 90 to 135.
constexpr Entry SMALL1[] = {slopeR(50, 10, 15), slopeR(50, 10, 15), slopeR(50, 10, 15),
                            para(50, -10, -10, 9.3, 150),
                            slopeR(50, 10, 15), slopeR(50, 10, 15), slopeR(50, 10, 15),
                            para(50, -10, -40, 9.3, 200),
                            slopeR(50, 10, 15), slopeR(50, 10, 15), slopeR(50, 10, 15),
                            slope(200, 0)};
// The 2 of oneInThree covers the slope and the arc right after it. An entry added to that optional
// part needs a higher count, or the jump would end inside it.
constexpr Entry SMALL2[] = {slope(200, 0), para(50, -10, -50, 9.3, 150), slope(170, 0),
                            para(50, -10, -50, 9.3, 150), oneInThree(2), slope(170, 0),
                            para(50, -10, -50, 9.3, 150), slope(400, 0)};
constexpr Entry SMALL3[] = {slope(200, 0), para(50, -40, -50, 9, 150), slope(300, 0), para(50, -40, -50, 9, 150),
                            slope(400, 0)};
constexpr Entry SMALL4[] = {slope(150, 0), para(0, -10, -30, 9.3, 150),   slope(100, 0), step(0, 50),
                            slope(100, 0), para(-20, -10, -50, 9.3, 120), step(0, 50),   slope(120, 0),
                            para(50, -40, -50, 9.3, 100), slope(400, 0)};

constexpr Pattern SMALL_PATTERNS[] = {
    {1, "small1", SMALL1}, {2, "small2", SMALL2}, {3, "small3", SMALL3}, {4, "small4", SMALL4}};

// Entries 13, 17, 18, 20, 21 and 22 appear twice, so they are twice as likely.
constexpr int QUENVAR_LIST[] = {4, 6, 8, 10, 13, 17, 18, 20, 21, 22, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 27, 28};
constexpr int FIRST_CHALLENGES_LIST[] = {6};
// Every number in these lists needs a row in BIG_PATTERNS, because addBigPattern asserts on a
// number it cannot find.
constexpr int NORMAL_LIST[] = {1, 2, 3, 4, 6, 23, 24, 25, 26};

}  // namespace

namespace CoursePatterns {

// The span looks into a constant table that lives as long as the program, so it can be kept
// without copying.
std::span<const Pattern> bigPatterns() { return BIG_PATTERNS; }

// Returns a pointer into the constant table, which the caller must not free, or null for a number
// without a row, such as 9 or 19. The add functions check for null before they apply the pattern.
const Pattern* findBigPattern(int number) {
    for (const Pattern& p : BIG_PATTERNS)
        if (p.number == number) return &p;
    return nullptr;
}

std::span<const Pattern> smallPatterns() { return SMALL_PATTERNS; }

const Pattern* findSmallPattern(int number) {
    for (const Pattern& p : SMALL_PATTERNS)
        if (p.number == number) return &p;
    return nullptr;
}

// The stage type is tested first, so a "quenvar" stage ignores the challenge number. Elsewhere
// challenge 2 still gets the single-entry list and 3 the normal one.
std::span<const int> patternList(std::string_view stageType, double challengeNo) {
    if (stageType == "quenvar") return QUENVAR_LIST;
    if (challengeNo <= 2) return FIRST_CHALLENGES_LIST;
    return NORMAL_LIST;
}

}  // namespace CoursePatterns

// ---- arcs, gimmicks and pattern application ----------------------------------------------------

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double GRAVITY = 9.8;
// Scales gravity alone: vy grows by 9.8 * 0.05 = 0.49 at each step of an arc, while the position
// moves by the full velocity. Speeds are therefore in px per step, and a new value here bends
// every arc.
constexpr double TIME_STEP = 0.05;

double radians(double degrees) { return degrees * PI / 180.0; }

}  // namespace

// Nested in CourseManager so that the helpers can reach the course's state, draws and timers. They
// are all static and take the course as a parameter.
struct CourseManager::PatternsImpl {
    // Gem thinning by excitement: every gem candidate at 70 and more, every second from 20,
    // every third below.
    static int thinning(const CourseManager& c) {
        // The limits 70 and 20 equal EXCITE_GOOD and EXCITE_FAIR in CourseMeters.cpp but are
        // separate literals, so moving the mood bands there leaves the gem density as it is. The
        // result is used as a divisor and must stay at 1 or more.
        const int excite = c.m_s.excite;
        if (excite >= 70) return 1;
        if (excite >= 20) return 2;
        return 3;
    }

    // Angles are in degrees and swept upward from sdeg to edeg in steps of diff; theta tilts the
    // whole ellipse around its centre.
    static EllipseRequest ellipse(double x, double y, double xr, double yr, double sdeg, double edeg, double diff,
                                  double theta, const std::string& kind) {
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

    // The closing gem set of every sea segment: its side alternates from segment to segment,
    // the first of a course on the left.
    static void seaGems(CourseManager& c, std::vector<CoursePiece>& list, bool updownSet, const std::string& kind) {
        // A reference, so the flip below is what the next sea segment reads: 1 places this set on
        // the left and stores 0 for the next.
        int& side = gimmickSide();
        const bool left = side == 1;
        side = left ? 0 : 1;
        const double xr = updownSet ? 140 : 160;
        if (left) {
            // With y growing downward, 180 to 360 degrees is the upper half. The two arcs leave
            // the top between 250 and 290 open before the tilt. Each has eight candidates, of
            // which 8, 4 or 3 become gems depending on the excitement.
            c.addGemEllipse(list, ellipse(50, -240, xr, 140, 180, 250, 10, 20, kind));
            c.addGemEllipse(list, ellipse(50, -240, xr, 140, 290, 360, 10, -20, kind));
            list.push_back(updownSet ? CoursePieces::bigGem(194, -240, kind) : CoursePieces::bigGem(214, -260, kind));
        } else {
            // The counterpart uses the lower half, 0 to 180 degrees, and leaves the bottom between
            // 70 and 110 open.
            c.addGemEllipse(list, ellipse(340, -240, xr, 140, 110, 180, 10, -20, kind));
            c.addGemEllipse(list, ellipse(340, -240, xr, 140, 0, 70, 10, 20, kind));
            list.push_back(updownSet ? CoursePieces::bigGem(494, -240, kind) : CoursePieces::bigGem(514, -220, kind));
        }
    }

    static void seaForm(CourseManager& c, std::vector<CoursePiece>& list, GimmickType type) {
        using namespace CoursePieces;
        const std::string kind = toString(type);
        if (type == GimmickType::UpDown) {
            list.push_back(slope(200, 0, kind));
            list.push_back(hole(100, 20, kind));
            for (int i = 0; i < 2; ++i) {
                list.push_back(slope(100, 0, kind));
                // Ranges from -35 (draw 1) to 36 (draw 72), so the far side of the gap may lie
                // higher or lower.
                const double r = static_cast<double>(c.draw(1, 72) - 36);
                list.push_back(hole(50, r, kind));
            }
            list.push_back(slope(50, 0, kind));
            seaGems(c, list, true, kind);
        } else if (type == GimmickType::Step) {
            // Drawn once and used with both signs, so the segment ends at the height it began: a
            // draw of 60 gives 60 + 10 - 60 - 10 = 0.
            const double d = static_cast<double>(c.draw(30, 100));
            list.push_back(hole(50, d, kind));
            list.push_back(slope(100, 10, kind));
            list.push_back(hole(50, -d, kind));
            list.push_back(slope(100, -10, kind));
            seaGems(c, list, false, kind);
        } else {
            // Every other type, "mountain" and "steepSlope" included, is the stairs form: in the
            // sea no stretch starts.
            list.push_back(slope(100, 0, kind));
            // One draw serves both passes, so the two gaps match, while the small slope is drawn
            // anew each time. With 10 here and slopes of -2, each pass changes the height by 30 -
            // 10 - 2 = 18.
            const double e = static_cast<double>(c.draw(0, 30));
            for (int i = 0; i < 2; ++i) {
                list.push_back(step(50, 30, kind));
                list.push_back(hole(50, -e, kind));
                list.push_back(slope(50, -static_cast<double>(c.draw(1, 3)), kind));
            }
            seaGems(c, list, false, kind);
        }
    }

    // Starts a mountain or steep-slope stretch: the record is set now and a timer clears it.
    static void startStretch(CourseManager& c, StretchRecord& record, int longestSeconds) {
        record.is = true;
        // A whole number of seconds from 2 up to the limit, so the limit must be at least 2. A
        // limit of 3 gives 2000 or 3000 ms.
        const double ms = 1000.0 * static_cast<double>(c.draw(2, longestSeconds));
        StretchRecord* target = &record;  // a member of the course, which owns the timer
        c.m_timers.set(ms, [target](const engine::TimerEvent&) { target->is = false; }, 1);
    }

    // The Mountain and SteepSlope cases append nothing: they only fill their record in the course
    // state and start its timer, so the list comes back unchanged.
    static void landForm(CourseManager& c, std::vector<CoursePiece>& list, GimmickType type) {
        using namespace CoursePieces;
        CourseState& s = c.m_s;
        const std::string kind = toString(type);
        const double distance = GameData::scoreDistance;
        switch (type) {
        case GimmickType::UpDown: {
            list.push_back(slope(50, 0, kind));
            list.push_back(hole(150, -20, kind));
            // Two to five rounds of ground, gem arc and gap.
            const auto n = 1 + c.draw(1, 4);
            for (std::int64_t i = 0; i < n; ++i) {
                // 100 to 140 px in steps of 10.
                const double w = 90 + static_cast<double>(c.draw(1, 5)) * 10;
                list.push_back(slope(w, 0, kind));
                const double r = static_cast<double>(c.draw(1, 72) - 36);
                // A lower landing (r above 0) widens the gap by the drop, a higher one leaves it
                // at 120. With r = 30 the gap is 150 px and the arc over it 180; with r = -20 they
                // are 120 and 150.
                const double width = r > 0 ? 120 + r : 120;
                c.addGemParabola(list, parabolaRequest(-5, -10, -45, 9.3, width + 30, kind));
                list.push_back(hole(width, r, kind));
            }
            list.push_back(slope(50, 0, kind));
            break;
        }
        case GimmickType::Step: {
            const double w = static_cast<double>(c.draw(150, 200));
            const double d = static_cast<double>(c.draw(100, 280));
            // The arc starts 20 px before the gap's offset and ends 30 px past its width: for w =
            // 180 it runs from -20 to 210. In a cave the gap comes without gems.
            if (!s.isCave) c.addGemParabola(list, parabolaRequest(-20, -10, -45, 9, w + 50, kind));
            list.push_back(hole(w, d, kind));
            list.push_back(slope(150, 10, kind));
            break;
        }
        case GimmickType::Steps: {
            list.push_back(slope(100, 0, kind));
            const auto n = c.draw(2, 3);
            for (std::int64_t i = 0; i < n; ++i) {
                c.addGemParabola(list, parabolaRequest(-70, -10, -45, 9, 100, kind, 20));
                list.push_back(step(0, -30, kind));
                // 150 to 320 px of ground after each stair.
                const double dx = 149 + static_cast<double>(c.draw(1, 171));
                const double dy = -static_cast<double>(c.draw(1, 3));
                list.push_back(slope(dx, dy, kind));
            }
            break;
        }
        case GimmickType::Propeller: {
            list.push_back(slope(100, 0, kind));
            list.push_back(slope(100, 10, kind));
            c.addGemEllipse(list, ellipse(50, -50, 50, 200, 180, 250, 5, 20, kind));
            c.addGemEllipse(list, ellipse(275, -50, 50, 200, 290, 360, 5, -20, kind));
            list.push_back(bigGem(350, -15, kind));
            c.addGemEllipse(list, ellipse(420, 20, 50, 200, 110, 180, 5, -20, kind));
            c.addGemEllipse(list, ellipse(550, 20, 50, 200, 0, 70, 5, 20, kind));
            c.addGemEllipse(list, ellipse(760, -10, 50, 200, 180, 250, 5, 20, kind));
            list.push_back(bigGem(670, 0, kind));
            // The long gap the propeller flies over: the stretch less 20 m (the propeller
            // stretch is 70 m, so 1000 px).
            const double length = s.itemCourse ? s.itemCourse->length : 70;
            // At 20 px per metre, a stretch of 100 m gives (100 - 20) * 20 = 1600 px. The length
            // must exceed 20, or the width drops to zero or below.
            list.push_back(hole((length - 20) * 20, 0, kind));
            list.push_back(slope(200, -static_cast<double>(c.draw(1, 3)), kind));
            break;
        }
        case GimmickType::Rockfall:
            // Only level ground comes from here, 500 + 500 + 400 = 1400 px; this case makes no
            // rocks.
            list.push_back(slope(500, 0, kind));
            list.push_back(slope(500, 0, kind));
            list.push_back(slope(400, 0, kind));
            break;
        case GimmickType::Mountain: {
            const int d = c.draw(1, 2) == 1 ? 1 : -1;
            // These values hold up to and including a distance of 500. The test for 1000 has to
            // come first, since such distances also pass the one for 500. At 600 the rate is 3 and
            // the stretch lasts 2 to 5 seconds.
            int rate = 5, longest = 3;
            if (distance > 1000) {
                rate = 2;
                longest = 10;
            } else if (distance > 500) {
                rate = 3;
                longest = 5;
            }
            // The values are stored before startStretch sets the flag, so the record is complete
            // when it becomes active.
            s.mountain.d = d;
            s.mountain.holeRate = rate;
            startStretch(c, s.mountain, longest);
            break;
        }
        case GimmickType::SteepSlope: {
            int k = 0, sign = 1;
            if (s.isCave) {
                // Caves get the gentler slopes, 1 or 2 in either direction.
                k = static_cast<int>(c.draw(1, 2));
                sign = c.draw(1, 2) == 1 ? -1 : 1;
            } else {
                // Outside caves the positive direction is the steeper one, 3 to 5. If the next
                // draw picks the negative one, this value is replaced by 2 or 3, so d ends up as
                // 3, 4, 5, -2 or -3.
                k = static_cast<int>(c.draw(3, 5));
                sign = 1;
                if (c.draw(1, 2) == 1) {
                    sign = -1;
                    k = static_cast<int>(c.draw(2, 3));
                }
            }
            // Both farther bands share the rate 4 and differ only in the longest duration, 4 or 6
            // seconds.
            int rate = 5, longest = 3;
            if (distance > 1000) {
                rate = 4;
                longest = 6;
            } else if (distance > 500) {
                rate = 4;
                longest = 4;
            }
            s.steepSlope.d = k * sign;
            s.steepSlope.holeRate = rate;
            // Receives the sign itself, 1 or -1, never 0.
            s.steepSlope.isDown = sign;
            startStretch(c, s.steepSlope, longest);
            break;
        }
        }
    }

    // Appends a pattern's entries with its label as their kind.
    static std::string apply(CourseManager& c, std::vector<CoursePiece>& list, const Pattern& pattern) {
        using namespace CoursePieces;
        const std::string kind(pattern.label);
        const auto entries = pattern.entries;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Entry& e = entries[i];
            // Drawn at each application, so the same pattern comes out with different heights.
            // Entries with a fixed y use up no draw.
            const double y = e.randomY ? static_cast<double>(c.draw(e.yFrom, e.yTo)) : e.y;
            switch (e.op) {
            case Op::Slope: list.push_back(slope(e.x, y, kind)); break;
            case Op::Step: list.push_back(step(e.x, y, kind)); break;
            case Op::Hole: list.push_back(hole(e.x, y, kind)); break;
            case Op::Cannon: list.push_back(cannon(e.x, y, kind)); break;
            case Op::Corn: list.push_back(corn(e.x, y, kind)); break;
            case Op::Corn90: list.push_back(corn90(e.x, y, kind)); break;
            // The ramp and the two bridge ends are built from the kind alone; the numbers in their
            // entries are not passed on.
            case Op::Ramp: list.push_back(jumpRamp(kind)); break;
            case Op::BigGem: list.push_back(bigGem(e.x, y, kind)); break;
            case Op::Parabola: c.addGemParabola(list, parabolaRequest(e.x, y, e.angle, e.v, e.length, kind)); break;
            case Op::BridgeLeft: list.push_back(scoreBridgeLeft(kind)); break;
            case Op::BridgeRight: list.push_back(scoreBridgeRight(kind)); break;
            case Op::OneInThree:
                // Draws 1 and 2 skip, 3 keeps. The loop's own increment then moves past the last
                // skipped entry: in SMALL2 the marker is at index 4, so i becomes 6 and the loop
                // goes on at 7, the closing slope.
                if (!(c.draw(1, 3) > 2)) i += static_cast<std::size_t>(e.count);
                break;
            }
        }
        return kind;
    }
};

// Walks the path step by step and appends gems along it. Returns the first point at or past the
// end of the length, which need not carry a gem; with a length of 0 or less it returns the start
// and adds nothing.
engine::display::Vec2 CourseManager::addGemParabola(std::vector<CoursePiece>& list, const ParabolaRequest& request) {
    // These bounds keep the horizontal speed above 0. Without that x would never reach the end and
    // the loop would not stop.
    ENGINE_ASSERT(request.v > 0 && request.angle > -90 && request.angle < 90,
                  "addGemParabola: the path must advance (speed above 0, angle strictly between -90 and 90)");
    // Read once per call, so the excitement at the time of appending sets the density of the whole
    // arc.
    const int m = PatternsImpl::thinning(*this);
    const double vx = request.v * std::cos(radians(request.angle));
    double vy = request.v * std::sin(radians(request.angle));
    double x = request.x;
    double y = request.y;
    const double end = request.x + request.length;
    // The window only trims where gems may appear; the path is still computed from its start, so
    // the curve keeps its shape.
    const double windowStart = request.x + request.sdiff;
    const double windowEnd = end - request.ediff;
    int c = 0;  // path points inside the window
    int k = 0;  // gem candidates (every third of those points)
    while (x < end) {
        // The speed changes before the position, so the start point itself is never a candidate.
        // For x 0, y -10, angle -45, speed 9.3 and length 430, the first point is about (6.6,
        // -16.1), the highest lies near y = -51 at step 13, and the walk ends after 66 steps at
        // about (434, 639).
        vy += GRAVITY * TIME_STEP;
        x += vx;
        y += vy;
        if (x >= windowStart && x <= windowEnd) {
            // The first point inside the window always carries a gem. At speed 9.3 and 45 degrees
            // a step is 6.58 px wide, so gems are about 20, 39 or 59 px apart for a thinning of 1,
            // 2 or 3.
            if (c % 3 == 0) {
                if (k % m == 0) list.push_back(CoursePieces::gem(x, y, request.kind));
                ++k;
            }
            ++c;
        }
    }
    return {x, y};
}

void CourseManager::addGemEllipse(std::vector<CoursePiece>& list, const EllipseRequest& request) {
    // With a step of 0 or less the angle would never pass edeg and the loop would not end. A start
    // angle above edeg simply adds no gems.
    ENGINE_ASSERT(request.diff > 0, "addGemEllipse: the angle step must be above 0");
    const int m = PatternsImpl::thinning(*this);
    // The angles are counted, not summed, so that the last one lands exactly on edeg.
    for (int i = 0;; ++i) {
        // For 180 to 250 in steps of 10, i runs from 0 to 7. A thinning of 3 keeps 180, 210 and
        // 240, so the last angle carries a gem only if its index is a multiple of the thinning.
        const double a = request.sdeg + i * request.diff;
        if (a > request.edeg) break;
        if (i % m != 0) continue;
        const double ca = std::cos(radians(a));
        const double sa = std::sin(radians(a));
        double px = 0, py = 0;
        // Turns the point around the ellipse's centre, not the origin. For centre (50, -240),
        // radii 160 and 140, angle 180 and theta 20, the untilted point (-110, -240) moves to
        // about (-100.4, -294.7). An unset theta gives the same points as 0.
        if (request.theta) {
            const double ct = std::cos(radians(*request.theta));
            const double st = std::sin(radians(*request.theta));
            px = request.x + request.xr * ca * ct - request.yr * sa * st;
            py = request.y + request.xr * ca * st + request.yr * sa * ct;
        } else {
            px = request.x + request.xr * ca;
            py = request.y + request.yr * sa;
        }
        list.push_back(CoursePieces::gem(px, py, request.kind));
    }
}

void CourseManager::addGimmick(std::vector<CoursePiece>& list, const GimmickRequest& request) {
    // The term is a minimum distance: with a term of 500 nothing is added at 499, and the gimmick
    // appears from 500 on. Without a term it is added at any distance.
    if (request.term && GameData::scoreDistance < *request.term) return;
    if (m_s.isSea)
        PatternsImpl::seaForm(*this, list, request.type);
    else
        PatternsImpl::landForm(*this, list, request.type);
}

// The returned label is also the kind of the appended pieces. It does not identify the number,
// since 7 and 28 return the same text.
std::string CourseManager::addBigPattern(std::vector<CoursePiece>& list, int number) {
    const CoursePatterns::Pattern* pattern = CoursePatterns::findBigPattern(number);
    ENGINE_ASSERT(pattern != nullptr, "addBigPattern: no big pattern has this number (1-28 without 9 and 19)");
    return PatternsImpl::apply(*this, list, *pattern);
}

std::string CourseManager::addSmallPattern(std::vector<CoursePiece>& list, int number) {
    const CoursePatterns::Pattern* pattern = CoursePatterns::findSmallPattern(number);
    ENGINE_ASSERT(pattern != nullptr, "addSmallPattern: small patterns are numbered 1 to 4");
    return PatternsImpl::apply(*this, list, *pattern);
}

// Returns a copy, so the caller may shuffle or shorten it without touching the tables. Repeated
// numbers are kept, because they carry the weighting.
std::vector<int> CourseManager::bigPatternList() const {
    const std::span<const int> list = CoursePatterns::patternList(GameData::stageType, SaveData::getChallengeNo());
    return {list.begin(), list.end()};
}
