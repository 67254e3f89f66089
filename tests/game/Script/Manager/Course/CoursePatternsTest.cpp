// Fixed patterns, gimmick segments and gem arcs: the records they append to a chunk list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CoursePartsRig.hpp"
#include "Script/Session.hpp"
#include "Script/Manager/Course/CoursePatterns.hpp"

using chooser_test::CourseParts;
using chooser_test::CourseRig;
using chooser_test::withoutGems;
using namespace CoursePieces;

namespace {

// Calls the pattern, gimmick and gem-arc builders of a rigged course on a plain vector and
// compares the appended records with ones written out by hand or spelled in the notation that
// expected() parses. A typical case queues its random draws on the rig, sets the distance, cave or
// sea state the builder reads, makes the call, and asks usedUp() so that a draw left over fails
// the test. That state sits in rig.state(), GameData::active() and SaveData::active() and must be
// set before the builder runs. The tables of CoursePatterns are also checked on their own, without
// a rig.
class PatternsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // make() comes first because course() dereferences rig.parts.
        rig.make();
        // Excitement decides how many gems an arc keeps. At 90 no candidate is dropped, so the
        // record counts below are exact; a test about thinning sets its own value.
        course().setExcite(90);
    }
    CourseParts& course() { return *rig.parts; }
    CourseRig rig;
};

// The records of a table row in the tables' own notation, e.g.
// "slope 50/0; big 75/25; hole 150/0; ramp; parabola 0/-10 -45 9.3 430; bridge left".
// A parabola row expands into the gems addGemParabola lays (its coordinates are checked on
// their own below).
std::vector<CoursePiece> expected(CourseParts& c, const std::string& notation, const std::string& kind) {
    std::vector<CoursePiece> out;
    std::stringstream rows(notation);
    std::string row;
    // Semicolons separate the rows. Extracting op skips the blank after one, and a row of blanks
    // alone, as after a closing semicolon, leaves op empty and is passed over.
    while (std::getline(rows, row, ';')) {
        std::stringstream words(row);
        std::string op, xy;
        words >> op;
        if (op.empty()) continue;
        // Ramps and bridges have no coordinates, so they are finished before the x/y word is read;
        // falling through would hand an empty string to std::stod, which throws.
        if (op == "ramp") {
            out.push_back(jumpRamp(kind));
            continue;
        }
        if (op == "bridge") {
            std::string side;
            words >> side;
            // Anything but "left" counts as right, so a misspelt left shows up as a mismatch of
            // records and not as an unknown row.
            out.push_back(side == "left" ? scoreBridgeLeft(kind) : scoreBridgeRight(kind));
            continue;
        }
        words >> xy;
        // "50/-10" splits at index 2 into x 50 and y -10. The slash is required: without one, npos
        // + 1 wraps to 0 and both numbers would be read from the whole word.
        const auto slash = xy.find('/');
        const double x = std::stod(xy.substr(0, slash));
        const double y = std::stod(xy.substr(slash + 1));
        if (op == "slope") out.push_back(slope(x, y, kind));
        else if (op == "step") out.push_back(step(x, y, kind));
        else if (op == "hole") out.push_back(hole(x, y, kind));
        else if (op == "cannon") out.push_back(cannon(x, y, kind));
        else if (op == "corn") out.push_back(corn(x, y, kind));
        else if (op == "corn90") out.push_back(corn90(x, y, kind));
        else if (op == "big") out.push_back(bigGem(x, y, kind));
        else if (op == "parabola") {
            // The gems come from the course's own addGemParabola at its present excitement, so the
            // comparison holds only if the excitement has not changed since the pattern was added.
            // Margins keep the defaults of ParabolaRequest.
            ParabolaRequest r;
            r.x = x;
            r.y = y;
            words >> r.angle >> r.v >> r.length;
            r.kind = kind;
            c.addGemParabola(out, r);
        } else {
            // ADD_FAILURE marks the test failed and goes on; an ASSERT macro would not compile
            // here, since it returns without a value from a function that must return a vector.
            ADD_FAILURE() << "unknown row " << row;
        }
    }
    return out;
}

// One expected application of a pattern. The label does double duty: it is the string the add call
// returns and the kind that each appended record carries. In pieces the random heights are already
// replaced by the values in draws, in the order they are drawn.
struct PatternCase {
    int number;
    const char* label;
    const char* pieces;
    std::vector<std::int64_t> draws;  // scripted values of the pattern's random entries
};

// A few big patterns, chosen so that every kind of entry appears (random entries with the
// scripted values); the invariants below hold for every pattern of the tables.
const std::vector<PatternCase> BIG = {
    {1, "big1", "slope 50/0; big 75/25; hole 150/0; slope 50/0", {}},
    {4, "cannon", "slope 200/0; cannon 150/0; hole 700/-300; big 0/-100; slope 100/-10", {}},
    {7, "scorebridge", "bridge left; big 20/-20; bridge right", {}},
    {10, "big10",
     "slope 50/18; slope 50/20; slope 50/19; slope 50/18; big 100/0; hole 450/700; slope 120/0; hole 20/-30; "
     "slope 40/0; hole 10/40; slope 20/0; hole 10/-60; slope 100/0",
     {18, 20, 19, 18}},
    {13, "big13",
     "slope 100/0; parabola 90/40 -45 9.3 10; parabola 140/40 -45 9.3 10; big 120/50; hole 50/130; slope 100/0; "
     "corn -50/0; slope 100/0; corn -50/0; hole 90/-130; slope 100/0",
     {}},
    {15, "big15",
     "slope 150/0; big 170/135; hole 140/175; ramp; hole 220/-90; corn90 0/-40; corn90 0/-40; slope 200/0", {}},
    {18, "big18",
     "slope 150/0; big 160/140; parabola 20/-10 20 9.3 150; hole 120/160; slope 140/0; "
     "parabola -20/-40 -50 9.3 120; ramp; hole 50/-60; slope 200/0; big -180/-20",
     {}},
};

// Small patterns 1 (random heights), 2 (both outcomes of its one-in-three entries) and 4.
const std::vector<PatternCase> SMALL = {
    {1, "small1",
     "slope 50/10; slope 50/15; slope 50/12; parabola 50/-10 -10 9.3 150; slope 50/11; slope 50/13; slope 50/14; "
     "parabola 50/-10 -40 9.3 200; slope 50/15; slope 50/10; slope 50/10; slope 200/0",
     {10, 15, 12, 11, 13, 14, 15, 10, 10}},
    {2, "small2",
     "slope 200/0; parabola 50/-10 -50 9.3 150; slope 170/0; parabola 50/-10 -50 9.3 150; slope 170/0; "
     "parabola 50/-10 -50 9.3 150; slope 400/0",
     {3}},
    {2, "small2",
     "slope 200/0; parabola 50/-10 -50 9.3 150; slope 170/0; parabola 50/-10 -50 9.3 150; slope 400/0", {2}},
    {4, "small4",
     "slope 150/0; parabola 0/-10 -30 9.3 150; slope 100/0; step 0/50; slope 100/0; parabola -20/-10 -50 9.3 120; "
     "step 0/50; slope 120/0; parabola 50/-40 -50 9.3 100; slope 400/0",
     {}},
};

}  // namespace

TEST_F(PatternsTest, BigPatternRowsAppendTheirTableWithTheirLabel) {
    for (const PatternCase& p : BIG) {
        SCOPED_TRACE("big pattern " + std::to_string(p.number));
        // The draws must be queued before the call that consumes them. For pattern 10 the values
        // 18, 20, 19, 18 come back as the heights of its first four slopes.
        for (std::int64_t v : p.draws) rig.random().push(v);
        std::vector<CoursePiece> list;
        EXPECT_EQ(course().addBigPattern(list, p.number), p.label);
        // A pattern that draws fewer values than scripted fails here, which also keeps leftovers
        // from reaching the next case of the loop.
        EXPECT_TRUE(rig.random().usedUp());
        EXPECT_EQ(list, expected(course(), p.pieces, p.label));
    }
}

TEST_F(PatternsTest, SmallPatternRowsAppendTheirTableWithTheirLabel) {
    for (const PatternCase& p : SMALL) {
        SCOPED_TRACE("small pattern " + std::to_string(p.number));
        // Pattern 2 draws once. A 3 lets its optional entries in, one more 170-px slope and arc
        // before the closing 400-px slope; a 2 leaves them out, so that two arcs remain.
        for (std::int64_t v : p.draws) rig.random().push(v);
        std::vector<CoursePiece> list;
        EXPECT_EQ(course().addSmallPattern(list, p.number), p.label);
        EXPECT_TRUE(rig.random().usedUp());
        EXPECT_EQ(list, expected(course(), p.pieces, p.label));
    }
}

TEST(PatternTablesTest, NumbersAndLabelsOfTheTables) {
    std::vector<int> bigNumbers;
    for (const CoursePatterns::Pattern& p : CoursePatterns::bigPatterns()) {
        bigNumbers.push_back(p.number);
        // Labels do not identify a pattern: 7 and 28 share "scorebridge". Only the number does,
        // and the remaining labels are "big" with the number appended.
        const char* special = p.number == 4 ? "cannon" : (p.number == 7 || p.number == 28) ? "scorebridge" : nullptr;
        EXPECT_EQ(p.label, special ? std::string(special) : "big" + std::to_string(p.number)) << p.number;
        // Addresses are compared, not contents: the lookup has to return the very element of the
        // table, which must therefore outlive the call.
        EXPECT_EQ(CoursePatterns::findBigPattern(p.number), &p);
    }
    std::vector<int> want;
    // The numbering has holes at 9 and 19. Comparing whole vectors also catches a duplicate or a
    // number out of order.
    for (int n = 1; n <= 28; ++n)
        if (n != 9 && n != 19) want.push_back(n);
    EXPECT_EQ(bigNumbers, want);  // 26 patterns in number order
    std::vector<int> smallNumbers;
    for (const CoursePatterns::Pattern& p : CoursePatterns::smallPatterns()) {
        smallNumbers.push_back(p.number);
        EXPECT_EQ(p.label, "small" + std::to_string(p.number));
    }
    EXPECT_EQ(smallNumbers, (std::vector<int>{1, 2, 3, 4}));
}

// What holds for every entry of both tables: random heights have a range, a one-in-three entry
// covers entries that follow it, gaps have a width.
TEST(PatternTablesTest, EveryEntryIsWellFormed) {
    for (const auto table : {CoursePatterns::bigPatterns(), CoursePatterns::smallPatterns()}) {
        for (const CoursePatterns::Pattern& p : table) {
            SCOPED_TRACE(std::string(p.label) + " " + std::to_string(p.number));
            // ASSERT leaves the whole test at the first empty pattern, so later patterns go
            // unchecked until that one is filled.
            ASSERT_FALSE(p.entries.empty());
            for (std::size_t i = 0; i < p.entries.size(); ++i) {
                const CoursePatterns::Entry& e = p.entries[i];
                if (e.randomY) {
                    // Equal bounds are allowed and fix the height to one value; reversed bounds
                    // would make an empty range to draw from.
                    EXPECT_LE(e.yFrom, e.yTo) << "entry " << i;
                }
                if (e.op == CoursePatterns::Op::OneInThree) {
                    // The count says how many following entries the draw governs, so zero would
                    // make the draw pointless. The next check keeps the last governed entry inside
                    // the pattern: a count of 2 at index 5 reaches index 7 and needs at least 8
                    // entries.
                    EXPECT_GT(e.count, 0) << "entry " << i;
                    EXPECT_LE(i + static_cast<std::size_t>(e.count), p.entries.size() - 1) << "entry " << i;
                }
                if (e.op == CoursePatterns::Op::Hole) {
                    EXPECT_GT(e.x, 0) << "entry " << i;
                }
                if (e.op == CoursePatterns::Op::Parabola) {
                    // An arc advances by v times the cosine of its angle at each point. A positive
                    // v and an angle strictly between -90 and 90 keep that step above zero, so the
                    // path makes headway towards its length.
                    EXPECT_GT(e.v, 0) << "entry " << i;
                    EXPECT_GT(e.angle, -90) << "entry " << i;
                    EXPECT_LT(e.angle, 90) << "entry " << i;
                }
            }
        }
    }
}

// Applied with any draws, every pattern returns its label, marks every record with it and moves
// the course forward.
TEST_F(PatternsTest, EveryPatternAppliesWithItsLabelAndMovesTheCourseOn) {
    // No values are scripted in this test, so the heights and optional entries vary; the three
    // rounds give each pattern several chances to take a different course.
    rig.random().useShared(true);
    for (int round = 0; round < 3; ++round) {
        for (const bool big : {true, false}) {
            for (const CoursePatterns::Pattern& p : big ? CoursePatterns::bigPatterns() : CoursePatterns::smallPatterns()) {
                SCOPED_TRACE(std::string(p.label) + " " + std::to_string(p.number));
                std::vector<CoursePiece> list;
                const std::string label =
                    big ? course().addBigPattern(list, p.number) : course().addSmallPattern(list, p.number);
                EXPECT_EQ(label, p.label);
                ASSERT_FALSE(list.empty());
                // Sums the horizontal movement that the records themselves state. Holes count as
                // well as slopes, and a corn may count backwards: pattern 13 gives 100 + 50 + 100
                // - 50 + 100 - 50 + 90 + 100 = 440.
                double advance = 0;
                for (const CoursePiece& r : list) {
                    EXPECT_EQ(r.kind, p.label);
                    // Gems hold an offset from the cursor and not a movement, while ramps and
                    // score bridges get their road from the realisation, so xValue says nothing
                    // about progress for these types.
                    if (r.type != PieceType::Score && r.type != PieceType::ScoreBridgeLeft &&
                        r.type != PieceType::ScoreBridgeRight && r.type != PieceType::JumpRamp)
                        advance += r.xValue;
                }
                // Pattern 7 consists of two score bridges and a big gem. Its sum is 0 although its
                // bridges do take up road, so the check on the advance is skipped for such a list.
                const bool bridgeOnly = std::all_of(list.begin(), list.end(), [](const CoursePiece& r) {
                    return r.type == PieceType::Score || r.type == PieceType::ScoreBridgeLeft ||
                           r.type == PieceType::ScoreBridgeRight;
                });
                if (!bridgeOnly) {
                    EXPECT_GT(advance, 0);
                }
            }
        }
    }
}

TEST_F(PatternsTest, PatternsAppendToWhatTheListHolds) {
    std::vector<CoursePiece> list{slope(50, 0, "x")};
    course().addBigPattern(list, 6);
    // Three records join the one already there. ASSERT guards the indexing that follows, and
    // list[0] shows that the earlier record keeps its place and its kind.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], slope(50, 0, "x"));
    EXPECT_EQ(list[1], slope(400, 0, "big6"));
}

TEST(PatternListsTest, ByStageTypeAndChallengeNumber) {
    // Order and repeats are part of the expectation. Six numbers (13, 17, 18, 20, 21, 22) stand
    // twice, so the 22 places name 16 different patterns.
    const std::vector<int> quenvar = {4,  6,  8,  10, 13, 17, 18, 20, 21, 22, 12,
                                      13, 14, 15, 16, 17, 18, 20, 21, 22, 27, 28};
    const auto q = CoursePatterns::patternList("quenvar", 1);
    EXPECT_EQ(std::vector<int>(q.begin(), q.end()), quenvar);
    // The first two challenges offer pattern 6 alone; the longer list starts with challenge 3.
    for (double challenge : {1.0, 2.0}) {
        const auto early = CoursePatterns::patternList("normal", challenge);
        EXPECT_EQ(std::vector<int>(early.begin(), early.end()), std::vector<int>{6});
    }
    // Both spellings of the stage type are accepted and must yield the same list.
    for (const char* stage : {"normal", "nomal"}) {
        const auto later = CoursePatterns::patternList(stage, 3);
        EXPECT_EQ(std::vector<int>(later.begin(), later.end()), (std::vector<int>{1, 2, 3, 4, 6, 23, 24, 25, 26}));
    }
    // Every listed number is a pattern; 5, 7 and 11 are patterns in no list.
    std::set<int> listed;
    // The set folds the repeated numbers together, so each listed pattern is looked up once.
    for (int n : quenvar) listed.insert(n);
    for (int n : {1, 2, 3, 4, 6, 23, 24, 25, 26}) listed.insert(n);
    for (int n : listed) EXPECT_NE(CoursePatterns::findBigPattern(n), nullptr) << n;
    for (int n : {5, 7, 11}) {
        EXPECT_EQ(listed.count(n), 0u);
        EXPECT_NE(CoursePatterns::findBigPattern(n), nullptr);
    }
    // 0 and 29 lie outside the numbering, 9 and 19 are its holes. An unknown number answers with a
    // null pointer, which a caller has to test.
    for (int n : {0, 9, 19, 29}) EXPECT_EQ(CoursePatterns::findBigPattern(n), nullptr) << n;
}

TEST_F(PatternsTest, TheCourseDrawsFromTheListOfItsRace) {
    EXPECT_EQ(course().bigPatternList(), std::vector<int>{6});  // a new save: challenge 1
    // The list is worked out at the call from the save and the stage type of the moment, so a
    // change takes effect without making the rig again. Challenge 40 still falls under the list
    // that starts at 3.
    SaveData::active().setChallengeNo(40);
    EXPECT_EQ(course().bigPatternList(), (std::vector<int>{1, 2, 3, 4, 6, 23, 24, 25, 26}));
    // The challenge number is still 40 here, and the stage type gives the same 22 places as it
    // does at challenge 1 above.
    GameData::active().stageType = "quenvar";
    EXPECT_EQ(course().bigPatternList().size(), 22u);
}

// ---- gem arcs --------------------------------------------------------------------------------

TEST_F(PatternsTest, AParabolaLaysEveryThirdPathPointOfItsWindow) {
    // A path point lies v cos(angle) further right than the one before, and the vertical step
    // grows by 0.49 downward each time. For angle -45 and v 9.3 both steps start at about 6.58, so
    // the first point from (-50, -10) is x = -43.42 and y = -10 - 6.58 + 0.49 = -16.09.
    struct Case {
        ParabolaRequest request;
        int excite;
        std::vector<std::pair<double, double>> gems;
        // Where the path stops, which need not be a gem: the first point at or beyond the length.
        // With steps of 6.576 and length 130 that is point 20, at -50 + 131.52 = 81.52.
        std::pair<double, double> end;
    };
    // The end margin is set on the finished request because it is not among the arguments passed
    // to parabolaRequest here.
    const auto req = [](double x, double y, double angle, double v, double length, double sdiff, double ediff) {
        ParabolaRequest r = parabolaRequest(x, y, angle, v, length, "motor", sdiff);
        r.ediff = ediff;
        return r;
    };
    // In the last case the margins leave x from -20 to 60. Point 5 at -17.12 is the first inside,
    // and counting by threes starts there: 5, 8, 11, 14, with 17 at 61.8 already outside. Every
    // second candidate then leaves points 5 and 11. The margins do not move the returned end.
    const std::vector<Case> cases = {
        {req(0, 0, 0, 10, 30, 0, 0), 90, {{10, 0.49}}, {30, 2.94}},
        {req(-50, -10, -45, 9.3, 130, 0, 0),
         90,
         {{-43.4239069350, -16.0860930650},
          {-23.6956277399, -31.4043722601},
          {-3.9673485448, -42.3126514552},
          {15.7609306503, -48.8109306503},
          {35.4892098455, -50.8992098455},
          {55.2174890406, -48.5774890406},
          {74.9457682357, -41.8457682357}},
         {81.5218613007, -38.6218613007}},
        // Margins 30 and 20, and every second candidate at excitement 50.
        {req(-50, -10, -45, 9.3, 130, 30, 20),
         50,
         {{-17.1195346748, -35.5304653252}, {22.3370237154, -49.9970237154}},
         {81.5218613007, -38.6218613007}},
    };
    for (const Case& c : cases) {
        course().setExcite(c.excite);
        std::vector<CoursePiece> list;
        const engine::display::Vec2 end = course().addGemParabola(list, c.request);
        EXPECT_NEAR(end.x, c.end.first, 1e-6);
        EXPECT_NEAR(end.y, c.end.second, 1e-6);
        // Sizes have to agree before the loop, which indexes c.gems with positions of list.
        ASSERT_EQ(list.size(), c.gems.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list[i].type, PieceType::Score);
            EXPECT_FALSE(list[i].isBig);
            EXPECT_EQ(list[i].kind, "motor");
            EXPECT_NEAR(list[i].xValue, c.gems[i].first, 1e-6);
            EXPECT_NEAR(list[i].yValue, c.gems[i].second, 1e-6);
        }
    }
}

TEST_F(PatternsTest, ExcitementThinsTheGemsOfAnArc) {
    ParabolaRequest r;
    r.angle = -10;
    r.v = 5;
    r.length = 300;  // 60 path points, 20 candidates
    // The start and end angles lie 70 degrees apart, which in steps of 5 makes 14 intervals and
    // therefore 15 points.
    EllipseRequest e;
    e.xr = 50;
    e.yr = 200;
    e.sdeg = 180;
    e.edeg = 250;
    e.diff = 5;  // 15 points, 250 included
    e.theta = 20;
    // At 70 and 90 each candidate stays, at 20 and 50 every second, at 0 and 10 every third. The
    // first candidate is kept, so the counts round up: 15 by twos gives 8, 20 by threes gives 7.
    for (const auto& [excite, parabolaGems, ellipseGems] :
         std::vector<std::tuple<int, std::size_t, std::size_t>>{{90, 20, 15}, {70, 20, 15}, {50, 10, 8},
                                                               {20, 10, 8},  {10, 7, 5},   {0, 7, 5}}) {
        course().setExcite(excite);
        std::vector<CoursePiece> list;
        course().addGemParabola(list, r);
        EXPECT_EQ(list.size(), parabolaGems) << "excite " << excite;
        // Without clearing, the parabola's gems would be counted again, since the builders append.
        list.clear();
        course().addGemEllipse(list, e);
        EXPECT_EQ(list.size(), ellipseGems) << "excite " << excite;
    }
}

TEST_F(PatternsTest, AnEllipseArcIncludesBothEndAnglesAndTurnsByTheta) {
    EllipseRequest e;
    e.xr = 100;
    e.yr = 50;
    e.sdeg = 0;
    e.edeg = 90;
    e.diff = 45;
    e.kind = "propeller";
    std::vector<CoursePiece> list;
    course().addGemEllipse(list, e);
    ASSERT_EQ(list.size(), 3u);
    // Unturned points are (xr cos a, yr sin a): 0 degrees gives (100, 0), 45 gives (70.71, 35.36)
    // and 90 gives (0, 50).
    const double expectedPlain[3][2] = {{100, 0}, {70.71067811865476, 35.35533905932738}, {0, 50}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(list[i].xValue, expectedPlain[i][0], 1e-9);
        EXPECT_NEAR(list[i].yValue, expectedPlain[i][1], 1e-9);
        EXPECT_EQ(list[i].kind, "propeller");
    }
    list.clear();
    e.x = 10;
    e.y = -20;
    e.theta = 90;  // (x − yr sin a, y + xr cos a)
    course().addGemEllipse(list, e);
    ASSERT_EQ(list.size(), 3u);
    // Angle 0 lands at (10 - 0, -20 + 100) = (10, 80), and angle 90, checked below as the third
    // point, at (10 - 50, -20 + 0) = (-40, -20).
    EXPECT_NEAR(list[0].xValue, 10, 1e-9);
    EXPECT_NEAR(list[0].yValue, 80, 1e-9);
    EXPECT_NEAR(list[2].xValue, -40, 1e-9);
    EXPECT_NEAR(list[2].yValue, -20, 1e-9);
}

TEST_F(PatternsTest, ThePatternThirteenArcsYieldOneGemAtMost) {
    std::vector<CoursePiece> list;
    // Both arcs of this pattern have length 10 while a step covers about 6.58 px. The second point
    // would lie at 13.15, outside the window, so an arc has room for one gem.
    course().addBigPattern(list, 13);
    int gems = 0;
    // The condition adds 1 or 0. The pattern's own big gem is also of type Score and has to be
    // kept out of the count.
    for (const CoursePiece& p : list) gems += p.type == PieceType::Score && !p.isBig;
    EXPECT_LE(gems, 2);
    EXPECT_GE(gems, 1);
}

// ---- gimmick segments ------------------------------------------------------------------------

TEST_F(PatternsTest, TheLandPropellerSegmentEndsWithTheLongGap) {
    ItemCourse item;
    item.item = "propeller";
    item.length = 70;
    rig.state().itemCourse = item;
    // The draw enters the record negated: 2 becomes the slope 200/-2, which climbs because y grows
    // downward.
    rig.random().push(2);  // the last slope's rise
    std::vector<CoursePiece> list;
    course().addGimmick(list, {GimmickType::Propeller, std::nullopt});
    EXPECT_TRUE(rig.random().usedUp());
    const std::vector<CoursePiece> shape = {slope(100, 0, "propeller"), slope(100, 10, "propeller"),
                                            bigGem(350, -15, "propeller"), bigGem(670, 0, "propeller"),
                                            hole(1000, 0, "propeller"), slope(200, -2, "propeller")};
    // withoutGems drops the ordinary gems and leaves the big ones, which is why two bigGem records
    // are part of the shape.
    EXPECT_EQ(withoutGems(list), shape);
    // Five arcs of 15 points each (every point at excitement 90).
    EXPECT_EQ(list.size() - shape.size(), 75u);
}

TEST_F(PatternsTest, LandSegmentsFollowTheirTables) {
    // "updown": n = 1 + random(4) times a slope of 90 + random(5) × 10 and a rolling hole.
    course().setExcite(10);
    // After the count come two draws for each hole: the width term and then the height, from which
    // 36 is taken. So 3 and 50 give width 90 + 30 = 120 and height 14, while 1 and 10 give 100 and
    // -26.
    rig.random().push({1, 3, 50, 1, 10});  // n 2; w 120, r 14; w 100, r -26
    std::vector<CoursePiece> list;
    course().addGimmick(list, {GimmickType::UpDown, std::nullopt});
    EXPECT_TRUE(rig.random().usedUp());
    std::vector<CoursePiece> want = {slope(50, 0, "updown"), hole(150, -20, "updown"), slope(120, 0, "updown")};
    {
        ParabolaRequest r;
        r.x = -5;
        r.y = -10;
        r.angle = -45;
        r.v = 9.3;
        // The guiding arc is 30 px longer than the hole it spans. Its gems are appended before the
        // hole record, as the order here shows.
        r.length = 134 + 30;
        r.kind = "updown";
        course().addGemParabola(want, r);
        want.push_back(hole(134, 14, "updown"));
        want.push_back(slope(100, 0, "updown"));
        // Only the length differs for the second hole, so the request is used again. At excitement
        // 10 both arcs are thinned to every third candidate, in the expected list as in the real
        // one.
        r.length = 120 + 30;
        course().addGemParabola(want, r);
        want.push_back(hole(120, -26, "updown"));
        want.push_back(slope(50, 0, "updown"));
    }
    EXPECT_EQ(list, want);

    // "steps": stairs of 30-px steps with a guiding arc each.
    course().setExcite(90);
    list.clear();
    // The first draw makes two stairs. Each stair then draws a width term and a rise: 1 and 3 give
    // the slope 150/-3, 171 and 1 give 320/-1, so the width is the draw plus 149.
    rig.random().push({2, 1, 3, 171, 1});
    course().addGimmick(list, {GimmickType::Steps, std::nullopt});
    EXPECT_TRUE(rig.random().usedUp());
    EXPECT_EQ(withoutGems(list), (std::vector<CoursePiece>{slope(100, 0, "steps"), step(0, -30, "steps"),
                                                           slope(150, -3, "steps"), step(0, -30, "steps"),
                                                           slope(320, -1, "steps")}));

    // "rockfall": 1400 px of level road.
    list.clear();
    // Nothing is queued for this segment, and the plain list is compared without withoutGems, so a
    // gem on this road would fail the test.
    course().addGimmick(list, {GimmickType::Rockfall, std::nullopt});
    EXPECT_EQ(list, (std::vector<CoursePiece>{slope(500, 0, "rockfall"), slope(500, 0, "rockfall"),
                                              slope(400, 0, "rockfall")}));
}

TEST_F(PatternsTest, ALandStepHasNoArcInTheCave) {
    for (bool cave : {false, true}) {
        rig.state().isCave = cave;
        // Queued before the refused call on purpose: if that call drew anything, the hole and its
        // height of 180 and 200 would not come out below.
        rig.random().push({180, 200});
        std::vector<CoursePiece> list;
        course().addGimmick(list, {GimmickType::Step, 100});  // term 100 with the distance at 0
        EXPECT_TRUE(list.empty());
        // Equality is enough: a term of 100 is met at distance 100.
        GameData::active().scoreDistance = 100;
        course().addGimmick(list, {GimmickType::Step, 100});
        // The second pass again begins with a call that must be refused, so the distance goes back
        // to 0.
        GameData::active().scoreDistance = 0;
        EXPECT_TRUE(rig.random().usedUp());
        EXPECT_EQ(withoutGems(list), (std::vector<CoursePiece>{hole(180, 200, "step"), slope(150, 10, "step")}));
        // Two records are the hole and its slope; any more are arc gems, which are expected
        // outside the cave and not inside it.
        EXPECT_EQ(list.size() > 2, !cave) << "cave " << cave;
    }
}

TEST_F(PatternsTest, ATermKeepsASegmentOutUntilTheDistanceReachesIt) {
    std::vector<CoursePiece> list;
    // One metre short of the term on land, and below, one short of another term in the sea: the
    // gate works the same way in both.
    GameData::active().scoreDistance = 249;
    course().addGimmick(list, {GimmickType::UpDown, 250});
    EXPECT_TRUE(list.empty());
    rig.state().isSea = true;
    GameData::active().scoreDistance = 99;
    course().addGimmick(list, {GimmickType::UpDown, 100});
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(rig.random().usedUp());  // nothing was drawn
}

TEST_F(PatternsTest, MountainAndSteepSlopeStartTimedStretches) {
    struct Case {
        GimmickType type;
        bool cave;
        double distance;
        // A mountain draws direction (1 gives d 1, 2 gives d -1) and time. Outside the cave a
        // steep slope draws the downhill grade, then the direction, where 2 is down; uphill draws
        // a grade of its own before the time. So 4, 1, 3, 4 drops the first 4 and gives d -3 for 4
        // seconds. In the cave the first grade serves both directions.
        std::vector<std::int64_t> draws;
        int d, holeRate, isDown;
        std::pair<std::int64_t, std::int64_t> timerRange;
    };
    const std::vector<Case> cases = {
        {GimmickType::Mountain, false, 1001, {1, 10}, 1, 2, 0, {2, 10}},
        {GimmickType::Mountain, false, 600, {2, 2}, -1, 3, 0, {2, 5}},
        {GimmickType::Mountain, false, 500, {2, 3}, -1, 5, 0, {2, 3}},
        // Outside the cave: downhill 3 to 5, uphill −2 or −3.
        {GimmickType::SteepSlope, false, 1200, {5, 2, 6}, 5, 4, 1, {2, 6}},
        {GimmickType::SteepSlope, false, 800, {4, 1, 3, 4}, -3, 4, -1, {2, 4}},
        {GimmickType::SteepSlope, false, 100, {3, 1, 2, 3}, -2, 5, -1, {2, 3}},
        // In the cave gentle: 1 or 2 either way.
        {GimmickType::SteepSlope, true, 100, {2, 1, 2}, -2, 5, -1, {2, 3}},
        {GimmickType::SteepSlope, true, 100, {1, 2, 2}, 1, 5, 1, {2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(toString(c.type)) + " at " + std::to_string(c.distance));
        rig.state().isCave = c.cave;
        // Both records are cleared so that a stretch started by the previous case cannot satisfy
        // the checks of this one.
        rig.state().mountain = {};
        rig.state().steepSlope = {};
        GameData::active().scoreDistance = c.distance;
        for (std::int64_t v : c.draws) rig.random().push(v);
        const std::size_t askedBefore = rig.random().asked().size();
        std::vector<CoursePiece> list;
        course().addGimmick(list, {c.type, std::nullopt});
        EXPECT_TRUE(rig.random().usedUp());
        EXPECT_TRUE(list.empty());
        // The time is the last thing drawn, so its range is the latest one asked. That range
        // widens with the distance, from 2 to 3 up to 2 to 10 for a mountain.
        EXPECT_EQ(rig.random().asked().back(), c.timerRange);
        EXPECT_GT(rig.random().asked().size(), askedBefore);
        // Bound by reference after the call, so the checks read the record that the segment has
        // just written.
        const StretchRecord& r = c.type == GimmickType::Mountain ? rig.state().mountain : rig.state().steepSlope;
        EXPECT_TRUE(r.is);
        EXPECT_EQ(r.d, c.d);
        EXPECT_EQ(r.holeRate, c.holeRate);
        EXPECT_EQ(r.isDown, c.isDown);
    }
}

TEST_F(PatternsTest, AStretchEndsWhenItsTimerFires) {
    rig.random().push({1, 3});  // d 1; 3 s
    std::vector<CoursePiece> list;
    course().addGimmick(list, {GimmickType::Mountain, std::nullopt});
    ASSERT_TRUE(rig.state().mountain.is);
    rig.steps(89);  // 2.97 s at 30 fps
    EXPECT_TRUE(rig.state().mountain.is);
    // Frame 91 is 3.03 s. Stopping one frame short of 3 s and one past it leaves room for the
    // timer to fire on either side of frame 90.
    rig.steps(2);
    EXPECT_FALSE(rig.state().mountain.is);
}

TEST_F(PatternsTest, SeaSegmentsAlternateTheirGemSides) {
    rig.state().isSea = true;
    GameData::active().scoreDistance = 150;
    // updown (left set: the first of a new course), then step (right), then updown (left).
    rig.random().push({10, 50});
    // The queued 10 and 50 become the heights of the second and third hole after 36 is taken off:
    // -26 and 14.
    std::vector<CoursePiece> first;
    course().addGimmick(first, {GimmickType::UpDown, 100});
    EXPECT_EQ(withoutGems(first),
              (std::vector<CoursePiece>{slope(200, 0, "updown"), hole(100, 20, "updown"), slope(100, 0, "updown"),
                                        hole(50, -26, "updown"), slope(100, 0, "updown"), hole(50, 14, "updown"),
                                        slope(50, 0, "updown"), bigGem(194, -240, "updown")}));
    // One draw serves both holes with opposite signs: 40 down, then 40 up.
    rig.random().push(40);
    std::vector<CoursePiece> second;
    course().addGimmick(second, {GimmickType::Step, 100});
    EXPECT_EQ(withoutGems(second),
              (std::vector<CoursePiece>{hole(50, 40, "step"), slope(100, 10, "step"), hole(50, -40, "step"),
                                        slope(100, -10, "step"), bigGem(514, -220, "step")}));
    rig.random().push({1, 72});
    std::vector<CoursePiece> third;
    course().addGimmick(third, {GimmickType::UpDown, 100});
    // The big gem is appended after the ordinary ones, so back() finds it. Its return to x 194
    // shows that the side is shared by the segment types and flips with each segment built.
    EXPECT_EQ(third.back(), bigGem(194, -240, "updown"));
    EXPECT_TRUE(rig.random().usedUp());

    // The left and right ellipse pairs: 8 points each (0→70 or 180→250 by 10 and the other arc).
    EXPECT_EQ(first.size() - withoutGems(first).size(), 16u);
    // Left gems lie around x 50, right ones around x 340.
    for (const CoursePiece& p : second)
        if (p.type == PieceType::Score && !p.isBig) {
            EXPECT_GT(p.xValue, 150);
        }
    for (const CoursePiece& p : first)
        if (p.type == PieceType::Score && !p.isBig) {
            EXPECT_LT(p.xValue, 250);
        }
}

TEST_F(PatternsTest, InTheSeaMountainAndSteepSlopeBuildStairsAndStartNoStretch) {
    rig.state().isSea = true;
    for (GimmickType type : {GimmickType::Mountain, GimmickType::SteepSlope, GimmickType::Steps}) {
        const std::string kind = toString(type);
        // The draws are the drop of both holes, used negated, and the rise of each of the two
        // later slopes: 12, 1 and 3.
        rig.random().push({12, 1, 3});
        std::vector<CoursePiece> list;
        course().addGimmick(list, {type, std::nullopt});
        EXPECT_TRUE(rig.random().usedUp());
        const std::vector<CoursePiece> shape = withoutGems(list);
        ASSERT_EQ(shape.size(), 8u) << kind;
        // The last record is left out of the comparison and only has to be a big gem; its position
        // is not pinned down here.
        EXPECT_EQ(std::vector<CoursePiece>(shape.begin(), shape.end() - 1),
                  (std::vector<CoursePiece>{slope(100, 0, kind), step(50, 30, kind), hole(50, -12, kind),
                                            slope(50, -1, kind), step(50, 30, kind), hole(50, -12, kind),
                                            slope(50, -3, kind)}));
        EXPECT_TRUE(shape.back().isBig);
        // On land these two types would have set their record and appended nothing, so both halves
        // of that behaviour have to be absent in the sea.
        EXPECT_FALSE(rig.state().mountain.is);
        EXPECT_FALSE(rig.state().steepSlope.is);
    }
}
