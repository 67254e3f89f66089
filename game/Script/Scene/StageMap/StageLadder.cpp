/*
 * Turns a challenge number and a count of lost races into the texts, pictures and flags the stage
 * map draws. Position::of does the arithmetic once, and the other functions choose their answer
 * from its fields. Names, pictures and cities are looked up by in-lap row, while targets add the
 * lap offset. Past the end the in-lap number wraps round to 1, so allClear has to be tested before
 * anything is compared with the current prefecture or rival.
 */
#include "Script/Scene/StageMap/StageLadder.hpp"

#include <algorithm>
#include <cmath>

#include "Script/Model/Challenge.hpp"
#include "Script/Util/SystemUtility.hpp"

namespace StageLadder {
namespace {

constexpr const char* RING_BEATEN = "map_ringb.png";
constexpr const char* RING_CURRENT = "map_ringr.png";
constexpr const char* RING_LATER = "map_ringg.png";

// A row that does not exist gives an empty name here, and a score of 0 in rivalScore.
std::string rivalName(int row) {
    const auto rival = Challenge::get(Challenge::RIVALS, row);
    return rival ? rival->name : std::string();
}
int rivalScore(int row) {
    const auto rival = Challenge::get(Challenge::RIVALS, row);
    return rival ? rival->score : 0;
}
std::string picture(int r) { return "rival/rival" + std::to_string(r) + ".png"; }

}  // namespace

Position Position::of(int challengeNo, int lostRaces) {
    Position p;
    p.n = std::max(challengeNo, 1);
    p.lostRaces = std::max(lostRaces, 0);
    p.allClear = p.n > Challenge::RIVAL_COUNT;
    p.lap = p.n <= Challenge::RIVALS_PER_LAP ? 1 : p.n <= 2 * Challenge::RIVALS_PER_LAP ? 2 : 3;
    // For n = 300: lap 2, m = 299 mod 288 + 1 = 12, offset 288, prefecture (12 + 5) / 6 = 2, and
    // city 6 because 12 mod 6 is 0. For n = 865: lap 3, m = 1, so prefecture 1 and city 1.
    p.m = (p.n - 1) % Challenge::RIVALS_PER_LAP + 1;
    p.lapOffset = Challenge::RIVALS_PER_LAP * (p.lap - 1);
    p.prefecture = (p.m + Challenge::RIVALS_PER_GROUP - 1) / Challenge::RIVALS_PER_GROUP;
    p.city = p.m % Challenge::RIVALS_PER_GROUP == 0 ? Challenge::RIVALS_PER_GROUP : p.m % Challenge::RIVALS_PER_GROUP;
    return p;
}

int Position::stripCount() const {
    return lap == 1 ? std::min(prefecture + 1, Challenge::STAGES_PER_LAP) : Challenge::STAGES_PER_LAP;
}

std::string Position::lapTitle() const {
    if (lap == 2) return "真・全国への道";
    if (lap == 3) return "極・全国への道";
    return {};
}

// At n = 865 the prefecture is 1, so without allClear no prefecture would count as cleared.
bool Position::isCleared(int s) const { return allClear || s < prefecture; }

double stripOffset(int s) { return 460.0 - 260.0 * s; }

StripButton stripButton(const Position& pos, int k) {
    if (pos.allClear || k < pos.prefecture) return {"button_short.png", false};
    if (k == pos.prefecture) return {"button_short_red.png", false};
    return {"button_short.png", true};
}

std::string prefectureName(int s) { return Challenge::get(Challenge::PREFECTURES, s).value_or(" "); }

City city(const Position& pos, int s, int k) {
    // City 4 of prefecture 3 is row 6 × 2 + 4 = 16, in every lap.
    const int r = Challenge::RIVALS_PER_GROUP * (s - 1) + k;
    const std::string name = Challenge::get(Challenge::CITYS, r).value_or("");
    if (pos.isCleared(s)) return {RING_BEATEN, name, false};
    if (s == pos.prefecture) {
        if (k < pos.city) return {RING_BEATEN, name, false};
        if (k == pos.city) return {RING_CURRENT, name, true};
        return {RING_LATER, name, false};
    }
    return {RING_LATER, pos.lap == 1 ? std::string(UNKNOWN_CITY) : name, false};
}

std::string rivalLine(const std::string& name, double target) {
    // The fraction is dropped, not rounded: 12345.7 reads as 12,345.
    return name + " " + SystemUtility::separeteNumberWithComma(static_cast<long long>(std::floor(target))) + "点";
}

bool showsBalloon(const Position& pos) { return !pos.allClear && pos.lostRaces > 5; }

RivalView detailRival(const Position& pos, int s) {
    // Must come before the isCleared test, which is also true here and would show the last rival
    // of the prefecture with a target.
    if (pos.allClear && s == pos.prefecture) return {ALL_CLEAR_PICTURE, ALL_CLEAR_LINE, Balloon::Remove};
    if (pos.isCleared(s)) {
        // A cleared prefecture is represented by its last rival: in lap 2, prefecture 3 takes the
        // name from row 18 and the target from row 18 + 288 = 306.
        const int last = Challenge::RIVALS_PER_GROUP * s;
        return {picture(last), rivalLine(rivalName(last), rivalScore(last + pos.lapOffset)), Balloon::Remove};
    }
    if (s == pos.prefecture) {
        const double target = SystemUtility::reScore(pos.lostRaces, rivalScore(pos.m + pos.lapOffset));
        return {picture(pos.m), rivalLine(rivalName(pos.m), target), showsBalloon(pos) ? Balloon::Show : Balloon::Remove};
    }
    const int last = Challenge::RIVALS_PER_GROUP * s;
    if (pos.lap == 1) return {BLIND_PICTURE, UNKNOWN_LINE, Balloon::Remove};
    return {picture(last), rivalName(last) + UNKNOWN_TARGET, Balloon::Remove};
}

RivalView cityRival(const Position& pos, int s, int k) {
    const int r = Challenge::RIVALS_PER_GROUP * (s - 1) + k;
    if (pos.isCleared(s) || s == pos.prefecture) {
        // Only the current rival gets the relieved target. With m = 16, tapping city 5 of
        // prefecture 3 gives r = 17 and its plain target, although that rival is still ahead. The
        // allClear test stops the wrapped m = 1 from matching the first city.
        if (!pos.allClear && r == pos.m) {
            const double target = SystemUtility::reScore(pos.lostRaces, rivalScore(r + pos.lapOffset));
            return {picture(r), rivalLine(rivalName(r), target), showsBalloon(pos) ? Balloon::Show : Balloon::Remove};
        }
        return {picture(r), rivalLine(rivalName(r), rivalScore(r + pos.lapOffset)), Balloon::Remove};
    }
    if (pos.lap == 1) return {BLIND_PICTURE, UNKNOWN_LINE, Balloon::Keep};
    return {LATER_LAP_PICTURE, rivalName(r) + UNKNOWN_TARGET, Balloon::Keep};
}

}  // namespace StageLadder
