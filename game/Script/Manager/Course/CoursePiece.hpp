#pragma once
// Makers for the records of a chunk list. The record itself, CoursePiece (type, xValue, yValue,
// kind, isBig, isLast), and its PieceType are declared with the course's value types in
// CourseTypes.hpp, because the schedule keeps the last realised record (`lastPiece`).
//
// A chunk list is written by the chooser and the patterns and realised in order at the build
// cursor by the realiser (CourseRealiser::realizePieces). Values are world px (x to the right, y downward):
//   slope, step   cursor move (dx, dy): one road piece (a step is usually a vertical edge)
//   hole          gap width, drop of the far side (negative: the far side is higher)
//   score         the gem's offset from the cursor at the moment the record is realised
//   item          the length of the road under the item sign (the sign shows itemCourse)
//   jumpramp      1, 0: a ramp, then 60 px of road
//   cannon        road under the cannon (dx, dy)
//   corn, corn90  road after the spike (dx, dy; a corn's dx may be negative)
//   bridge        x non-zero and ignored, y the drop of the far side
//   scorebridgeleft / scorebridgeright   non-zero and ignored
// A record whose two values are both 0 is skipped by the realiser.
#include <string>
#include <utility>

#include "Script/Manager/Course/CourseTypes.hpp"

namespace CoursePieces {

[[nodiscard]] inline CoursePiece make(PieceType type, double x, double y, std::string kind = {}) {
    CoursePiece piece;
    piece.type = type;
    piece.xValue = x;
    piece.yValue = y;
    piece.kind = std::move(kind);
    return piece;
}

[[nodiscard]] inline CoursePiece slope(double dx, double dy, std::string kind = {}) {
    return make(PieceType::Slope, dx, dy, std::move(kind));
}
[[nodiscard]] inline CoursePiece step(double dx, double dy, std::string kind = {}) {
    return make(PieceType::Step, dx, dy, std::move(kind));
}
[[nodiscard]] inline CoursePiece hole(double width, double dy, std::string kind = {}) {
    return make(PieceType::Hole, width, dy, std::move(kind));
}
// An ordinary gem at offset (x, y) from the cursor.
[[nodiscard]] inline CoursePiece gem(double x, double y, std::string kind = {}) {
    return make(PieceType::Score, x, y, std::move(kind));
}
// A big gem at offset (x, y) from the cursor.
[[nodiscard]] inline CoursePiece bigGem(double x, double y, std::string kind = {}) {
    CoursePiece piece = make(PieceType::Score, x, y, std::move(kind));
    piece.isBig = true;
    return piece;
}
[[nodiscard]] inline CoursePiece item(double length, std::string kind = {}) {
    return make(PieceType::Item, length, 0, std::move(kind));
}
[[nodiscard]] inline CoursePiece jumpRamp(std::string kind = {}) {
    return make(PieceType::JumpRamp, 1, 0, std::move(kind));
}
[[nodiscard]] inline CoursePiece cannon(double dx, double dy, std::string kind = {}) {
    return make(PieceType::Cannon, dx, dy, std::move(kind));
}
[[nodiscard]] inline CoursePiece corn(double dx, double dy, std::string kind = {}) {
    return make(PieceType::Corn, dx, dy, std::move(kind));
}
[[nodiscard]] inline CoursePiece corn90(double dx, double dy, std::string kind = {}) {
    return make(PieceType::Corn90, dx, dy, std::move(kind));
}
[[nodiscard]] inline CoursePiece bridge(double x, double dy, std::string kind = {}) {
    return make(PieceType::Bridge, x, dy, std::move(kind));
}
[[nodiscard]] inline CoursePiece scoreBridgeLeft(std::string kind = {}) {
    return make(PieceType::ScoreBridgeLeft, 300, 0, std::move(kind));
}
[[nodiscard]] inline CoursePiece scoreBridgeRight(std::string kind = {}) {
    return make(PieceType::ScoreBridgeRight, 300, 0, std::move(kind));
}

}  // namespace CoursePieces

// Two records are equal when every field is.
[[nodiscard]] inline bool operator==(const CoursePiece& a, const CoursePiece& b) {
    return a.type == b.type && a.xValue == b.xValue && a.yValue == b.yValue && a.kind == b.kind &&
           a.isBig == b.isBig && a.isLast == b.isLast;
}
