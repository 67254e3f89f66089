#pragma once
// RaceScoring: the race's score arithmetic and the rival ladder as the race sees it, without any
// display or timer: the metre award, gem points, the rider's skill, the challenge row of rivals
// and their targets and pictures. Pure functions of their arguments (and of the constant rival
// table of Challenge); the race scene and the race end call them.
//
// Numbers taken from the save (the challenge number, the rider number) are range-checked here:
// a rival that the table does not have reads as Challenge::fixedRival(), a picture number outside
// the first lap gives DEFAULT_RIVAL_PICTURE.
#include <optional>
#include <string>
#include <vector>

#include "Script/Model/Challenge.hpp"

namespace RaceScoring {

// Metres per px of world x.
inline constexpr double PX_PER_METRE = 20;
// Distance milestones every this many metres (a toast and +3 experience).
inline constexpr int MILESTONE_METRES = 500;
inline constexpr double MILESTONE_EXP = 3;
// The distance of the chasing rival.
inline constexpr int RIVAL_METRES = 800;
// A ghost bike comes this many points before a rival's full target.
inline constexpr int GHOST_LEAD = 3000;
// The target of a rival past the ladder's end grows by this for each number past it.
inline constexpr double PAST_END_STEP = 10'000'000;
// The picture shown for a rival whose number is none.
inline constexpr const char* DEFAULT_RIVAL_PICTURE = "rival/rival1.png";

// The rider's own skill for the race (GameData::tolviSkillName / tolviSkillValue).
struct RiderSkill {
    std::optional<std::string> name;  // nothing: no skill
    double value = 0;
};
// Rivals won in the gacha carry their bicycle's skill; riders 11-15 their own at level × 5.
[[nodiscard]] RiderSkill riderSkill(int riderNo, double riderLevel);

// b = max(95, 50 + 15 × level).
[[nodiscard]] double awardBase(double playerLevel);

struct AwardInput {
    double playerLevel = 1;
    double potBonusPercent = 0;  // the rider's clay-pot bonus (CharacterLevel)
    bool fever = false;          // the run's fever flag
    int riderNo = 1;
    int stageItem = 0;
    RiderSkill skill;
};
// The points of one metre award.
[[nodiscard]] long long metreAward(const AwardInput& in);

// The points of a gem pickup: getDropNum × 15, × 20 at excitement 70 or more, × 100 while the
// landing chain is 3 or more.
[[nodiscard]] long long gemPoints(int dropNum, int excite, int landingCount);

// The rival table's row n, or the fixed rival for a number the table does not have.
[[nodiscard]] Challenge::Rival rival(const std::vector<Challenge::Rival>& rivals, double n);
// Picture "rival/rival<p>.png" of rival n (later laps reuse the first lap's pictures), or
// DEFAULT_RIVAL_PICTURE for a number that is no rival.
[[nodiscard]] std::string rivalPicture(double n);

// The ladder as one race sees it, from the saved challenge number N.
struct Ladder {
    int saved = 1;         // N as stored (whole number)
    int start = 1;         // C: N, or N − 288 past the ladder's end
    int group = 1;         // g = ceil(C / 6)
    int last = 6;          // 6 g: the group's last rival
    bool pastEnd = false;  // N exceeds the rival count
};
[[nodiscard]] Ladder ladder(double savedChallengeNo, int rivalCount);

// The full target F(i) of row entry i (with the past-the-end rule).
[[nodiscard]] double fullTarget(const std::vector<Challenge::Rival>& rivals, const Ladder& l, int i);
// The relieved target the race end compares with: reScore(losses, score of rival N), or the
// past-the-end target.
[[nodiscard]] double relievedTarget(const std::vector<Challenge::Rival>& rivals, double savedChallengeNo,
                                    double losses);

// The row slot (1-6) of rival i: i mod 6, 6 for a remainder of 0.
[[nodiscard]] int rowSlot(int i);

}  // namespace RaceScoring
