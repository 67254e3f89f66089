#pragma once
// The fixed patterns of the course as data: 26 big patterns (numbers 1-28 without 9 and 19),
// 4 small ones, and the lists the chooser draws big patterns from. CourseGimmicks::addBigPattern
// and addSmallPattern append a pattern's records to a chunk list, every record with the
// pattern's label as its kind; the gem arcs and gimmick segments are code (CourseGimmicks.cpp).
//
// An entry's values are world px offsets, as the chunk records they become (CoursePiece.hpp):
// road and gap entries are cursor moves, gem and arc entries are offsets from the cursor at the
// moment their record is realised. The tables are constant for the whole run.
#include <span>
#include <string_view>

namespace CoursePatterns {

enum class Op {
    Slope,        // slope (x, y)
    Step,         // step (x, y)
    Hole,         // hole (x = width, y = drop)
    Cannon,       // cannon (x, y)
    Corn,         // corn (x, y)
    Corn90,       // corn90 (x, y)
    Ramp,         // a jump ramp (1, 0)
    BigGem,       // a big gem at (x, y)
    Parabola,     // a gem parabola from (x, y) at `angle` with speed `v` over `length`, no margins
    BridgeLeft,   // the record "scorebridgeleft" 300/0
    BridgeRight,  // the record "scorebridgeright" 300/0
    OneInThree,   // the next `count` entries are applied only when random(3) > 2
};

struct Entry {
    Op op = Op::Slope;
    double x = 0;
    double y = 0;
    double angle = 0;   // Parabola: degrees, negative = upward
    double v = 0;       // Parabola: launch speed
    double length = 0;  // Parabola: horizontal extent
    // When set, y is drawn when the entry is applied: random(yFrom, yTo) of the course's draws.
    bool randomY = false;
    int yFrom = 0, yTo = 0;
    int count = 0;      // OneInThree
};

struct Pattern {
    int number = 0;
    std::string_view label;  // the pieces' kind and the chunk's label
    std::span<const Entry> entries;
};

// The big patterns in number order (26 of them).
[[nodiscard]] std::span<const Pattern> bigPatterns();
// The big pattern with this number, or nullptr (9, 19 and numbers outside 1-28 are none).
[[nodiscard]] const Pattern* findBigPattern(int number);
// The small patterns 1-4 in number order.
[[nodiscard]] std::span<const Pattern> smallPatterns();
[[nodiscard]] const Pattern* findSmallPattern(int number);

// The big-pattern list of a race: by stage type ("quenvar" has its own list) and, for any other
// stage type, by the challenge number (2 or less: pattern 6 only). Patterns 5, 7 and 11 are in
// no list.
[[nodiscard]] std::span<const int> patternList(std::string_view stageType, double challengeNo);

}  // namespace CoursePatterns
