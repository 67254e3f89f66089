// The fixed big and small patterns of the course as data, and the lists the chooser draws big
// patterns from (see CoursePatterns.hpp; CourseGimmicks applies them).
#include "Script/Manager/Course/CoursePatterns.hpp"

using CoursePatterns::Entry;
using CoursePatterns::Op;
using CoursePatterns::Pattern;

// ---- pattern tables ----------------------------------------------------------------------------

namespace {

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
    // The 0 is a placeholder for y; randomY tells the code applying the pattern to draw the real
    // value from yFrom and yTo.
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
// The 1 only keeps the record from being 0/0, which the realiser would skip; the ramp's own road
// has a fixed length.
constexpr Entry ramp() { return entry(Op::Ramp, 1, 0); }
constexpr Entry big(double x, double y) { return entry(Op::BigGem, x, y); }
constexpr Entry para(double x, double y, double angle, double v, double length) {
    Entry e = entry(Op::Parabola, x, y);
    e.angle = angle;
    e.v = v;
    e.length = length;
    return e;
}
constexpr Entry bridgeLeft() { return entry(Op::BridgeLeft, 300, 0); }
constexpr Entry bridgeRight() { return entry(Op::BridgeRight, 300, 0); }
// A marker, not a piece: `count` covers the entries directly after it, so adding or removing
// entries there means changing the count too.
constexpr Entry oneInThree(int count) {
    Entry e = entry(Op::OneInThree, 0, 0);
    e.count = count;
    return e;
}

// A gem is listed before the hole it hangs in, because its offset is taken from the cursor before
// the gap moves it: 75 is the middle of the 150 px gap, 25 px below the road.
constexpr Entry BIG1[] = {slope(50, 0), big(75, 25), hole(150, 0), slope(50, 0)};
// The gem offset reaches past the hole: the far road starts at (400, 800), so (500, 650) is 100 px
// along it and 150 px above it.
constexpr Entry BIG2[] = {slope(150, 0), para(0, -10, -45, 9.3, 430), big(500, 650), hole(400, 800),
                          slope(300, 0)};
// The landing is at (130, 150), so the gem is 30 px in and 40 px up, right over the ramp, whose
// picture is also centred 30 px in. The second hole climbs the 150 px back.
constexpr Entry BIG3[] = {slope(150, 0), big(160, 110), hole(130, 150), ramp(), hole(130, -150), slope(100, 0)};
constexpr Entry BIG4[] = {slope(200, 0), cannon(150, 0), hole(700, -300), big(0, -100), slope(100, -10)};
constexpr Entry BIG5[] = {slope(150, 0),   para(0, -10, -45, 9.3, 430),  big(600, 700),
                          hole(400, 800),  para(50, -10, -50, 9.3, 100), slope(300, 0)};
constexpr Entry BIG6[] = {slope(400, 0), big(0, -100), slope(400, -10)};
// The left bridge ends 55 px lower and the right one rises 55 px, so the road leaves at its
// starting height. The gem is over the short road between them.
constexpr Entry BIG7[] = {bridgeLeft(), big(20, -20), bridgeRight()};
constexpr Entry BIG8[] = {slope(150, 0), step(0, -40),   slope(200, 0), para(150, -70, 35, 9.3, 350), big(95, -90),
                          hole(250, 700), slope(120, 0), hole(80, 0),   slope(220, 0)};
// The four drawn slopes fall 72 to 80 px in total over 200 px before the big drop.
constexpr Entry BIG10[] = {slopeR(50, 18, 20), slopeR(50, 18, 20), slopeR(50, 18, 20), slopeR(50, 18, 20),
                           big(100, 0),        hole(450, 700),      slope(120, 0),      hole(20, -30),
                           slope(40, 0),       hole(10, 40),        slope(20, 0),       hole(10, -60),
                           slope(100, 0)};
constexpr Entry BIG11[] = {slope(150, 0), big(80, -110), hole(120, -70), slope(60, 0),  para(50, 0, 50, 9.3, 60),
                           hole(100, 180), big(50, -20), slope(150, 0),  step(0, -30), slope(200, 0)};
// Rising gaps with a 10 px foothold between them; the road ends 80 px higher (−50 − 40 + 10).
constexpr Entry BIG12[] = {slope(150, 0), hole(50, -50), slope(10, 0), hole(50, -40), slope(100, 10)};
// In the pit each corn runs the road back 50 px. Counted from the pit's near edge the cursor goes
// 100, 50, 150, 100, which puts the spikes at 45 and 95, and the last hole climbs the 130 px out.
constexpr Entry BIG13[] = {slope(100, 0), para(90, 40, -45, 9.3, 10), para(140, 40, -45, 9.3, 10),
                           big(120, 50),  hole(50, 130),              slope(100, 0),
                           corn(-50, 0),  slope(100, 0),              corn(-50, 0),
                           hole(90, -130), slope(100, 0)};
// The gem follows its road, so its x is negative: −140 from the end of the 180 px road is 40 px
// past the step.
constexpr Entry BIG14[] = {slope(150, 0), para(0, -10, -45, 9.3, 430), hole(400, 800), slope(450, 0),
                           step(0, -60),  slope(180, 0),               big(-140, -20), slope(150, 0)};
// Each corn90 is a 40 px vertical edge with a spike on its face. The heights add up to 175 − 90 −
// 40 − 40, leaving the road 5 px lower than it began.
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
// The corn's road is a vertical 20 px drop; with x at 0, it is the y value that keeps the record
// from being skipped.
constexpr Entry BIG21[] = {slope(100, 0), big(130, 40),   hole(90, 130), slope(90, 0),
                           corn(0, 20),   hole(90, -130), slope(100, 0)};
constexpr Entry BIG22[] = {slope(150, 0), hole(50, -50), slope(10, 0), hole(50, -40), slope(100, 0), big(0, -20),
                           slope(100, 0), hole(50, -50), slope(10, 0), hole(50, -40), slope(100, 10)};
// Gems move no cursor, so consecutive ones with the same x stack in a column, here 100 and 30 px
// above the road.
constexpr Entry BIG23[] = {slope(400, 0), big(0, -100), big(0, -30), slope(400, -10)};
constexpr Entry BIG24[] = {slope(400, 0), big(0, -110), big(0, -50), slope(400, -10)};
constexpr Entry BIG25[] = {slope(400, 0), big(0, -120), big(0, -75), big(0, -30), slope(400, -10)};
constexpr Entry BIG26[] = {slope(50, 0), big(75, -100), big(75, 25), hole(150, 0), slope(50, 0)};
constexpr Entry BIG27[] = {slope(150, 0), big(160, -110), big(160, 110), hole(130, 150),
                           ramp(),        hole(130, -150), slope(100, 0)};
constexpr Entry BIG28[] = {bridgeLeft(), big(20, -100), big(20, -20), bridgeRight()};

// Look patterns up by number, not by index or label: 9 is absent, so number 10 is at index 8, and
// 7 and 28 share a label.
constexpr Pattern BIG_PATTERNS[] = {
    {1, "big1", BIG1},     {2, "big2", BIG2},     {3, "big3", BIG3},     {4, "cannon", BIG4},
    {5, "big5", BIG5},     {6, "big6", BIG6},     {7, "scorebridge", BIG7}, {8, "big8", BIG8},
    {10, "big10", BIG10},  {11, "big11", BIG11},  {12, "big12", BIG12},  {13, "big13", BIG13},
    {14, "big14", BIG14},  {15, "big15", BIG15},  {16, "big16", BIG16},  {17, "big17", BIG17},
    {18, "big18", BIG18},  {20, "big20", BIG20},  {21, "big21", BIG21},  {22, "big22", BIG22},
    {23, "big23", BIG23},  {24, "big24", BIG24},  {25, "big25", BIG25},  {26, "big26", BIG26},
    {27, "big27", BIG27},  {28, "scorebridge", BIG28},
};

// Nine drawn slopes of 50 px fall 90 to 135 px in total, with a gem arc after each group of three.
constexpr Entry SMALL1[] = {slopeR(50, 10, 15), slopeR(50, 10, 15), slopeR(50, 10, 15),
                            para(50, -10, -10, 9.3, 150),
                            slopeR(50, 10, 15), slopeR(50, 10, 15), slopeR(50, 10, 15),
                            para(50, -10, -40, 9.3, 200),
                            slopeR(50, 10, 15), slopeR(50, 10, 15), slopeR(50, 10, 15),
                            slope(200, 0)};
// oneInThree(2) governs the slope and the arc right after it; when they are left out, the closing
// slope, arc and 400 px road still follow.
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
// 23, 24 and 25 are pattern 6 with more gems, and 26 is pattern 1 with a second gem. A number
// added here needs an entry in BIG_PATTERNS, or findBigPattern returns nullptr for it.
constexpr int NORMAL_LIST[] = {1, 2, 3, 4, 6, 23, 24, 25, 26};

}  // namespace

namespace CoursePatterns {

std::span<const Pattern> bigPatterns() { return BIG_PATTERNS; }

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

// The stage type is tested first, so a "quenvar" race gets its own list even at challenge 1.
// Elsewhere 2 gives the first list and 2.5 the normal one. The span views a constant table and
// stays valid for the whole run.
std::span<const int> patternList(std::string_view stageType, double challengeNo) {
    if (stageType == "quenvar") return QUENVAR_LIST;
    if (challengeNo <= 2) return FIRST_CHALLENGES_LIST;
    return NORMAL_LIST;
}

}  // namespace CoursePatterns
