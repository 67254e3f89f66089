/*
 * Computes points per metre and per gem, finds a rider's skill, and places a race on the ladder of
 * rivals. The skill from riderSkill feeds metreAward through AwardInput, while the Ladder from
 * ladder tells fullTarget whether to read a table score or extend the last one. Nothing is
 * remembered between calls, so callers pass in the level, rider and saved numbers each time.
 */
#include "Script/Scene/Game/RaceScoring.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "Script/Model/RowIndex.hpp"
#include "Script/Util/SystemUtility.hpp"

namespace RaceScoring {
namespace {

// The order matters: riderSkill indexes this by riderNo - 11, so rider 13 gets "TROVANEL_JUMP_UP".
constexpr std::array<const char*, 5> TROVANEL_SKILLS = {"TROVANEL_SCORE_UP", "TROVANEL_MOTHER", "TROVANEL_JUMP_UP",
                                                        "TROVANEL_SPEED_UP", "TROVANEL_BIGGER_UP"};

bool isOneOf(const std::optional<std::string>& name, std::initializer_list<std::string_view> names) {
    if (!name) return false;
    return std::find(names.begin(), names.end(), std::string_view(*name)) != names.end();
}

}  // namespace

RiderSkill riderSkill(int riderNo, double riderLevel) {
    RiderSkill skill;
    // Rider 1007 reads rival row 7, whose skill number then selects the skill row. If either row
    // is missing, the result has no name and value 0.
    if (riderNo > 1000) {
        const auto row = Challenge::get(Challenge::RIVALS, riderNo - 1000);
        if (!row) return skill;
        const auto s = Challenge::get(Challenge::SKILLS, row->skill);
        if (!s) return skill;
        skill.name = std::string(s->name);
        skill.value = s->value;
    } else if (riderNo >= 11 && riderNo <= 15) {
        skill.name = TROVANEL_SKILLS[static_cast<std::size_t>(riderNo - 11)];
        skill.value = riderLevel * 5;
    }
    return skill;
}

// The lower bound holds up to level 3 (50 + 45 = 95); level 4 gives 110.
double awardBase(double playerLevel) { return std::max(95.0, 50 + 15 * playerLevel); }

long long metreAward(const AwardInput& in) {
    const double b = awardBase(in.playerLevel);
    double points = 0;
    // Each part is floored separately. At level 4 (b = 110) the plain share is 99, stage item 15
    // adds floor(5.5) = 5, and a score skill of value 10 adds 11, 115 in all.
    if ((in.fever && in.riderNo == 6) || isOneOf(in.skill.name, {"DONABE1", "DONABE2", "DONABE3"}))
        points += std::floor(0.9 * b + 0.9 * b * in.potBonusPercent / 100);
    else
        points += std::floor(0.9 * b);
    if (in.stageItem == 15) points += std::floor(0.05 * b);
    if (isOneOf(in.skill.name, {"SCORE1", "SCORE2", "SCORE3", "TROVANEL_SCORE_UP"}))
        points += std::floor(b * in.skill.value / 100);
    return static_cast<long long>(points);
}

long long gemPoints(int dropNum, int excite, int landingCount) {
    // The landing chain is tested first, so a chain of 3 pays 100 per drop whatever the
    // excitement.
    const int m = landingCount >= 3 ? 100 : (excite >= 70 ? 20 : 15);
    return static_cast<long long>(dropNum) * m;
}

Challenge::Rival rival(const std::vector<Challenge::Rival>& rivals, double n) {
    if (const auto i = RowIndex::of(n, 1, static_cast<int>(rivals.size()))) return rivals[static_cast<std::size_t>(*i - 1)];
    return Challenge::fixedRival();
}

std::string rivalPicture(double n) { return Challenge::rivalPicture(n).value_or(DEFAULT_RIVAL_PICTURE); }

Ladder ladder(double savedChallengeNo, int rivalCount) {
    Ladder l;
    // A stored number that is no whole number of at least 1 reads as the first rival.
    l.saved = std::isfinite(savedChallengeNo) && savedChallengeNo >= 1 && std::floor(savedChallengeNo) == savedChallengeNo
                  ? static_cast<int>(std::min(savedChallengeNo, 1e9))
                  : 1;
    // With 288 rivals, a saved 290 is past the end: start 2, group (2 + 5) / 6 = 1, last 6.
    l.pastEnd = l.saved > rivalCount;
    l.start = l.pastEnd ? std::max(1, l.saved - Challenge::RIVALS_PER_LAP) : l.saved;
    l.group = (l.start + Challenge::RIVALS_PER_GROUP - 1) / Challenge::RIVALS_PER_GROUP;
    l.last = l.group * Challenge::RIVALS_PER_GROUP;
    return l;
}

double fullTarget(const std::vector<Challenge::Rival>& rivals, const Ladder& l, int i) {
    // An empty table also counts as past the end, so this test keeps back() from an empty vector
    // and lets the fixed rival answer.
    if (l.pastEnd && !rivals.empty())
        return rivals.back().score + PAST_END_STEP * (l.saved + i - static_cast<int>(rivals.size()));
    return rival(rivals, i).score;
}

double relievedTarget(const std::vector<Challenge::Rival>& rivals, double savedChallengeNo, double losses) {
    const Ladder l = ladder(savedChallengeNo, static_cast<int>(rivals.size()));
    if (l.pastEnd && !rivals.empty())
        return rivals.back().score + PAST_END_STEP * (l.saved - static_cast<int>(rivals.size()));
    // Clamped before the cast, because converting a double outside int's range is undefined; a
    // non-finite count reads as no losses.
    const int tries = std::isfinite(losses) ? static_cast<int>(std::clamp(losses, 0.0, 1e6)) : 0;
    return SystemUtility::reScore(tries, rival(rivals, l.saved).score);
}

int rowSlot(int i) {
    // Rival 12 leaves remainder 0 and takes slot 6; rival 13 starts again at slot 1.
    const int r = i % Challenge::RIVALS_PER_GROUP;
    return r == 0 ? Challenge::RIVALS_PER_GROUP : r;
}

}  // namespace RaceScoring
