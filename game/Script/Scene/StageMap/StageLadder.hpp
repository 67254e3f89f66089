#pragma once
// StageLadder: what the stage map shows of the rival ladder, worked out from the save's challenge
// number n (1-864, 865 once every rival is beaten) and the races lost in a row against the
// current rival. Pure: no display, no save; the map and its tests read the same answers.
//
// Position: lap 1 for n up to 288, 2 up to 576, 3 above (865 included); the in-lap number
// m = (n − 1) mod 288 + 1; the lap offset L = 288 × (lap − 1); the current prefecture
// P = ceil(m / 6) and the current city c = m mod 6 (0 read as 6). City k of prefecture S is the
// in-lap rival 6S − 6 + k.
//
// Rows: a rival's name, picture and city come from the first lap's row r; its target from row
// r + L. The current rival's target is shown relieved (SystemUtility::reScore with the lost-race
// count), every other target plain; a rival line reads "<name> <target with commas>点".
//
// Past the end (n above 864) the map shows its all-clear presentation: every prefecture counts as
// cleared, the current city has no red ring, no strip button is red, "ALL CLEAR!" stands in the
// detail of the opening prefecture and its rival line is the fixed rival's "佐藤 ??,???,???点" —
// never a target taken from a row.
#include <optional>
#include <string>
#include <vector>

namespace StageLadder {

inline constexpr const char* UNKNOWN_TARGET = " ??????点";         // after a later rival's name
inline constexpr const char* UNKNOWN_LINE = "?????? ??????点";     // a later rival in lap 1
inline constexpr const char* UNKNOWN_CITY = "？？？？？";
inline constexpr const char* ALL_CLEAR_LINE = "佐藤 ??,???,???点";
inline constexpr const char* ALL_CLEAR_TITLE = "ALL CLEAR!";
inline constexpr const char* BLIND_PICTURE = "char_blind_q.png";
inline constexpr const char* ALL_CLEAR_PICTURE = "rival/rival289.png";
inline constexpr const char* LATER_LAP_PICTURE = "rival/rival289.png";  // a later city tapped in laps 2, 3

struct Position {
    int n = 1;          // the challenge number as the save holds it (below 1 read as 1)
    int lap = 1;        // 1-3
    int m = 1;          // in-lap number, 1-288
    int lapOffset = 0;  // 0, 288, 576
    int prefecture = 1; // P, 1-48
    int city = 1;       // c, 1-6
    bool allClear = false;
    int lostRaces = 0;  // races lost in a row against the current rival

    [[nodiscard]] static Position of(int challengeNo, int lostRaces);
    // The prefectures the strip lists: 1..min(P + 1, 48) in lap 1, all 48 later.
    [[nodiscard]] int stripCount() const;
    // "" in lap 1, "真・全国への道" in lap 2, "極・全国への道" in lap 3.
    [[nodiscard]] std::string lapTitle() const;
    // S is cleared (before P, or every S past the end).
    [[nodiscard]] bool isCleared(int s) const;
};

// The strip's content offset that centres button s: 460 − 260 × s.
[[nodiscard]] double stripOffset(int s);
// Button k of the strip: its picture, and whether it is darkened (black at 40 %).
struct StripButton {
    std::string image;
    bool darkened = false;
};
[[nodiscard]] StripButton stripButton(const Position& pos, int k);

// The prefecture's name (PREFECTURES row s; " " for a row that is none).
[[nodiscard]] std::string prefectureName(int s);

// One city control of the detail for prefecture s.
struct City {
    std::string ring;   // "map_ringb.png", "map_ringr.png", "map_ringg.png"
    std::string name;   // the CITYS row, or "？？？？？"
    bool red = false;   // the current city's name
};
[[nodiscard]] City city(const Position& pos, int s, int k);

// The rival a detail shows: picture, line and what becomes of the comment balloon.
enum class Balloon { Show, Remove, Keep };
struct RivalView {
    std::string picture;
    std::string line;
    Balloon balloon = Balloon::Keep;
};
// When the detail for s is built.
[[nodiscard]] RivalView detailRival(const Position& pos, int s);
// When city k of prefecture s is tapped.
[[nodiscard]] RivalView cityRival(const Position& pos, int s, int k);
// The balloon appears only after more than 5 lost races in a row (and never past the end).
[[nodiscard]] bool showsBalloon(const Position& pos);

// "<name> <target>点" with the target's digits grouped by commas.
[[nodiscard]] std::string rivalLine(const std::string& name, double target);

}  // namespace StageLadder
