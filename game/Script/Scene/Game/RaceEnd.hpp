#pragma once
// RaceEnd: the race's bookkeeping after the crash and the checks that decide the post-race chain,
// as a unit over the save document (SaveData accessors) with the clock handed in. It has no
// display, no timers and no scene: the race scene gathers what the race produced (RaceResult),
// calls settle() 1000 ms after the crash, opens the result screen with the Outcome, and when that
// screen has closed calls afterResult() and runs the steps planChain() lists (PostRaceChain).
//
// Order of settle(), each step on the save in memory:
//   1 station and South Pole score bonuses   2 new best (3 more experience, game-service report)
//   3 distance report                        4 best run distance
//   5 analytics "GAME RESULT"                6 lives (10,000 points or more, outside the bonus
//                                              hours 12 and 19: a bonus life first)
//   7 stage-type slot (+1, 8 wraps to 1)     8 ladder: a win (score above the target) moves to
//                                              the next rival, a group's or the ladder's end
//                                              gives the stage-cleared flag and a ticket; a loss
//                                              counts one more lost race
//   9 best score                             10 stage item used up, lottery count, total distance
//   11 big gems with every multiplier        12 save
//   13 long-ride achievement                 15 the race's experience with its multipliers
// (step 14, the result sound, is the scene's.)
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Script/Scene/Game/RaceScoring.hpp"
#include "Script/Scene/Game/RaceServices.hpp"

namespace RaceEnd {

// What the race hands over, all taken when the race was created or counted during it.
struct RaceResult {
    long long score = 0;          // S before the bonuses
    double distance = 0;          // D, metres (GameData::scoreDistance)
    long long bigGems = 0;        // B as collected (GameData::superDropCnt)
    std::string stageType;        // at creation
    int stageItem = 0;            // at creation (0 none)
    int riderNo = 1;
    RaceScoring::RiderSkill skill;
    double relievedTarget = 0;    // T
    double raceExp = 1;           // the course's experience counter before the race end
};

// The wall clock as the race end reads it.
struct Clock {
    std::int64_t now = 0;  // epoch seconds
    int localHour = 0;     // 0-23
};

struct Env {
    Clock clock;
    RaceServices* services = nullptr;   // may be null: nothing is reported
    std::function<void()> useLife;      // takes one life and saves (LifeTimer::useLife)
};

struct Outcome {
    long long score = 0;     // S with the bonuses
    bool isBest = false;
    double distance = 0;     // D
    double exp = 0;          // E, for the result screen and the level-up check
    long long bigGems = 0;   // B with its multipliers
    bool won = false;
    int beaten = 0;          // the rival beaten (a win only)
    int next = 0;            // the next rival (a win only)
    int rivalCount = 0;
};

// The hours in which a race costs no life.
[[nodiscard]] bool isBonusHour(int localHour);
// "/0_10000", "/10000_20000", …
[[nodiscard]] std::string scoreBand(long long score);

// Settles the race in the save document and saves it (steps 1-13 and 15).
Outcome settle(const RaceResult& race, const Env& env);

// ---- after the result screen ------------------------------------------------------------

// The result-screen counter: counts each result screen until the flag turns true at the fourth.
void countResultScreen();

// Adds the race's experience: true on a level-up (at most one; the lives refill to 7 when fewer
// are held, 30 big gems). Saves. At the top level nothing is added and the answer is false.
bool levelUpCheck(double exp);
// True (and the loop-line record flag set and saved) when the best run reaches the next station.
bool stationCheck();
// True (and the South Pole record flag set and saved) when the total reaches the next milestone.
bool milestoneCheck();

// The steps of the post-race chain, in order. Each opens its dialog and the next one waits for
// its "closed". The list always ends with Rate (the rating prompt when due, then the after-race
// title) or Charity (the notice, then the after-race title without the prompt).
enum class ChainStep { Levelup, DonabeEvent, Yamanotesen, Nankyoku, NextChallenge, Rate, Charity };
[[nodiscard]] const char* toString(ChainStep step);

struct ChainInput {
    bool levelUp = false;
    bool potDue = false;
    bool stationDue = false;
    bool milestoneDue = false;
    bool won = false;
    int beaten = 0;
    int rivalCount = 0;
    long long score = 0;
};
[[nodiscard]] std::vector<ChainStep> planChain(const ChainInput& in);

// The rating prompt is due: not rated, S ≥ RATE_SOCRE, play days ≥ RATE_DAY and a day past the
// last "later".
[[nodiscard]] bool rateDue(long long score, std::int64_t now);
// The prompt's answer: "later" stores the time, any other answer marks rating done; saves.
void rateAnswered(const std::string& answer, std::int64_t now);

}  // namespace RaceEnd
