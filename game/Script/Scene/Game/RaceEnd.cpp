/*
 * Turns a finished race into save changes and decides what the player is shown afterwards. settle
 * runs first: it works out the final score, gems and experience, and updates lives, stage slot,
 * rival ladder, records and totals. The check functions come next and depend on it, since they
 * compare the distances it stored and add the experience it returned. Their answers go into
 * planChain, which lists the dialogs in order, and the rate functions handle the rating prompt at
 * the end. All of them share the active SaveData, so the order of calls affects the results.
 */
#include "Script/Scene/Game/RaceEnd.hpp"
#include "Script/Session.hpp"

#include <algorithm>
#include <cmath>

#include "Script/Data/GameConst.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "Script/Model/CharacterLevel.hpp"
#include "Script/Model/Nankyoku.hpp"
#include "Script/Model/PlayerLevel.hpp"
#include "Script/Model/Skill.hpp"
#include "Script/Model/Station.hpp"

namespace RaceEnd {
namespace {

constexpr double BOOST_SECONDS = 3600;
constexpr double LEVEL_UP_GEMS = 30;

// A rider without a skill name matches nothing.
bool skillIs(const RaceScoring::RiderSkill& skill, std::initializer_list<const char*> names) {
    if (!skill.name) return false;
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return *skill.name == n; });
}

// Scores below CHARITY_SOCRE and races ending in a bonus hour cost no life. Otherwise a bonus life
// goes first and is saved at once; only when none is left is env.useLife called, if it was
// supplied.
void spendLife(long long score, const Env& env) {
    if (score < GameConst::CHARITY_SOCRE || isBonusHour(env.clock.localHour)) return;
    if (SaveData::active().getBonusLife() > 0) {
        SaveData::active().setBonusLife(SaveData::active().getBonusLife() - 1);
        (void)SaveData::active().save();
    } else if (env.useLife) {
        env.useLife();
    }
}

// The slot counts from 1 and wraps: with a table of 5 entries, 4 becomes 5 and 5 becomes 1.
void advanceStageSlot() {
    const double next = SaveData::active().getStageIndex() + 1;
    SaveData::active().setStageIndex(next > static_cast<double>(GameConst::STAGE_TYPE_TABLE.size()) ? 1 : next);
}

// Step 8; fills won, beaten and next.
void settleLadder(const RaceResult& race, long long score, Outcome& out) {
    const std::vector<Challenge::Rival> rivals = Challenge::get(Challenge::RIVALS);
    const int count = static_cast<int>(rivals.size());
    out.rivalCount = count;
    const RaceScoring::Ladder l = RaceScoring::ladder(SaveData::active().getChallengeNo(), count);
    double target = race.relievedTarget;
    // Past the last rival the target keeps growing from that rival's score, by one PAST_END_STEP
    // for each number beyond the count.
    if (l.pastEnd && !rivals.empty()) target = rivals.back().score + RaceScoring::PAST_END_STEP * (l.saved - count);
    // A tie is a loss. A loss only raises the attempt counter, leaving `won` false and the stored
    // rival unchanged.
    if (!(static_cast<double>(score) > target)) {
        SaveData::active().setChallengeCnt(SaveData::active().getChallengeCnt() + 1);
        return;
    }
    out.won = true;
    out.beaten = l.saved;
    int next = l.saved + 1;
    // True when the win crosses into a new group or passes the last rival. With groups of 5,
    // beating rival 5 gives next 6, and 6 % 5 is 1, so the boss flag and a ticket are granted.
    if (next % Challenge::RIVALS_PER_GROUP == 1 || next > count) {
        SaveData::active().setIsBossClear(1);
        SaveData::active().setGachaTicketNum(SaveData::active().getGachaTicketNum() + 1);
    }
    Challenge::Rival row;
    if (next > count) {
        // The number stops at one past the end: with 50 rivals, a win at 50 stores 51, and a win
        // at 51 gives 52 and is brought back to 51. The last rival's row is stored with it, or the
        // fixed rival if the list is empty.
        next = count + 1;
        row = rivals.empty() ? Challenge::fixedRival() : rivals.back();
    } else {
        row = RaceScoring::rival(rivals, next);
    }
    out.next = next;
    SaveData::active().setChallengeNo(next);
    SaveData::active().setChallengeTargetScore(SaveData::ChallengeTarget{row.name, static_cast<double>(row.score),
                                                                static_cast<double>(row.skill)});
    // Attempts are counted per rival, so a new one starts at zero.
    SaveData::active().setChallengeCnt(0);
}

// The order of steps decides the result. Take 10 gems, a rider bonus of 20 and a skill value of
// 50: the bonus is 2, from the raw count; the X2 item makes 20; adding the bonus gives 22; the
// skill adds 11, for 33.
long long bigGems(const RaceResult& race) {
    long long b = race.bigGems;
    const long long bonus8 =
        race.riderNo == 8 ? static_cast<long long>(std::floor(static_cast<double>(b) *
                                                              CharacterLevel::getCharacterScoreBonus(8) / 100))
                          : 0;
    if (race.stageItem == Skill::DAKADAMA_X2) b *= 2;
    if (race.stageItem == Skill::DAKADAMA_X4) b *= 4;
    b += bonus8;
    if (skillIs(race.skill, {"DEKADAMA1", "DEKADAMA2", "DEKADAMA3"}))
        b += static_cast<long long>(std::floor(static_cast<double>(b) * race.skill.value / 100));
    return b;
}

// The new-best extra is added before the multipliers and so grows with them: 7 from the race plus
// 3 makes 10, and EXP_X2 turns that into 20. A boost less than 3600 old then multiplies the result
// by its ratio.
double experience(const RaceResult& race, bool isBest, const Clock& clock) {
    double e = race.raceExp + (isBest ? RaceScoring::MILESTONE_EXP : 0);
    if (race.stageItem == Skill::EXP_X2) e *= 2;
    if (race.stageItem == Skill::EXP_X4) e *= 4;
    if (static_cast<double>(clock.now) - SaveData::active().getBoostTime() < BOOST_SECONDS) e *= SaveData::active().getBoostRatio();
    return e;
}

}  // namespace

// Covers the full local hours 12:00 to 12:59 and 19:00 to 19:59.
bool isBonusHour(int localHour) { return localHour == 12 || localHour == 19; }

std::string scoreBand(long long score) {
    if (score <= GameConst::CHARITY_SOCRE) return "/0_10000";
    // Integer division drops the last four digits: 23456 gives 20000 and the label "/20000_30000".
    const long long low = score / 10000 * 10000;
    return "/" + std::to_string(low) + "_" + std::to_string(low + 10000);
}

// Must run once per race, since it adds to totals and spends a life. `services` may be null, in
// which case nothing is reported.
Outcome settle(const RaceResult& race, const Env& env) {
    Outcome out;
    out.distance = race.distance;
    // 1. Both bonuses are taken from the score before either is added.
    const long long s0 = race.score;
    const long long s = s0 + Station::scoreBonus(s0, SaveData::active().getStation()) +
                        Nankyoku::scoreBonus(s0, SaveData::active().getNankyoku());
    out.score = s;
    // 2-3.
    out.isBest = static_cast<double>(s) > SaveData::active().getBestScore();
    if (out.isBest && env.services) env.services->sendHiscore(s);
    if (env.services) env.services->sendDistance(race.distance);
    // 4.
    if (race.distance > SaveData::active().getNoMissDistance()) SaveData::active().setNoMissDistance(race.distance);
    // 5.
    GoogleAnalytics::sendEvent("GAME RESULT", race.stageType, scoreBand(s), static_cast<double>(s));
    // 6-8.
    spendLife(s, env);
    advanceStageSlot();
    settleLadder(race, s, out);
    // 9-10.
    if (out.isBest) SaveData::active().setBestScore(static_cast<double>(s));
    SaveData::active().setSkillNo(0);
    SaveData::active().setLotLimitCount(0);
    SaveData::active().setTotalDistance(SaveData::active().getTotalDistance() + race.distance);
    // 11-12.
    out.bigGems = bigGems(race);
    // The gems are credited here, but the experience is only returned in out.exp; levelUpCheck
    // adds it to the save later.
    SaveData::active().setLotGemNum(SaveData::active().getLotGemNum() + static_cast<double>(out.bigGems));
    (void)SaveData::active().save();
    // 13, 15.
    if (env.services) env.services->unlockLongRideAchievement(race.distance, race.stageType);
    out.exp = experience(race, out.isBest, env.clock);
    return out;
}

// While the flag is set, nothing is counted.
void countResultScreen() {
    if (SaveData::active().getResultAdFlg()) return;
    const double counter = SaveData::active().getResultAdCounter() + 1;
    SaveData::active().setResultAdCounter(counter);
    const double c = counter - 2;
    // True at counts 4, 7, 10 and so on: a stored 3 becomes 4, c is 2, and the flag is set.
    if (c > 0 && std::fmod(c, 3) == 2) {
        SaveData::active().setResultAdFlg(true);
        (void)SaveData::active().save();
    }
}

// Adds the race's experience and grants at most one level per call. At the top level it returns
// early and the experience is not added.
bool levelUpCheck(double exp) {
    const double level = SaveData::active().getLevel();
    const double x = SaveData::active().getExp();
    if (level + 1 > PlayerLevel::size()) return false;
    const auto row = PlayerLevel::getData(level + 1);
    if (!row) return false;  // a stored level that is no level: nothing to add to
    if (row->needexp <= x + exp) {
        // The total is set to the threshold itself: with 90 stored, 20 earned and 100 needed, 100
        // is kept and the level rises.
        SaveData::active().setExp(row->needexp);
        SaveData::active().setLevel(level + 1);
        // Lives are filled up only from below the maximum, so a larger stock is not cut down.
        if (SaveData::active().getLife() < GameConst::MAX_LIFE_NUM) {
            SaveData::active().setLife(GameConst::MAX_LIFE_NUM);
            SaveData::active().setLifeTime(0);
        }
        SaveData::active().setLotGemNum(SaveData::active().getLotGemNum() + LEVEL_UP_GEMS);
        (void)SaveData::active().save();
        return true;
    }
    SaveData::active().setExp(x + exp);
    (void)SaveData::active().save();
    return false;
}

// Reads the no-miss distance that settle may just have raised, so it must follow settle.
bool stationCheck() {
    if (!Station::isDue(SaveData::active().getStation(), SaveData::active().getNoMissDistance())) return false;
    SaveData::active().setFlgYamanotesen(1);
    (void)SaveData::active().save();
    return true;
}

// Works on the total distance, which already includes this race once settle has run.
bool milestoneCheck() {
    if (!Nankyoku::isDue(SaveData::active().getNankyoku(), SaveData::active().getTotalDistance())) return false;
    SaveData::active().setFlgNankyoku(1);
    (void)SaveData::active().save();
    return true;
}

const char* toString(ChainStep step) {
    switch (step) {
        case ChainStep::Levelup: return "levelup";
        case ChainStep::DonabeEvent: return "donabeEvent";
        case ChainStep::Yamanotesen: return "yamanotesen";
        case ChainStep::Nankyoku: return "nankyoku";
        case ChainStep::NextChallenge: return "nextChallenge";
        case ChainStep::Rate: return "rate";
        case ChainStep::Charity: return "charity";
    }
    return "?";
}

// The notices come first in a fixed order, and each plan ends with exactly one Rate or Charity,
// the two steps that lead to the title scene. A lost race below CHARITY_SOCRE gets Charity.
std::vector<ChainStep> planChain(const ChainInput& in) {
    std::vector<ChainStep> steps;
    if (in.levelUp) steps.push_back(ChainStep::Levelup);
    if (in.potDue) steps.push_back(ChainStep::DonabeEvent);
    if (in.stationDue) steps.push_back(ChainStep::Yamanotesen);
    if (in.milestoneDue) steps.push_back(ChainStep::Nankyoku);
    if (in.won) {
        if (in.beaten <= in.rivalCount) steps.push_back(ChainStep::NextChallenge);
        steps.push_back(ChainStep::Rate);
    } else if (in.score >= GameConst::CHARITY_SOCRE) {
        steps.push_back(ChainStep::Rate);
    } else {
        steps.push_back(ChainStep::Charity);
    }
    return steps;
}

// All four conditions must hold: not yet answered for good, a high enough score, enough days
// played, and enough time since the last "later".
bool rateDue(long long score, std::int64_t now) {
    return !SaveData::active().isRateDone() && score >= GameConst::RATE_SOCRE &&
           SaveData::active().getPlayingDayCount() >= GameConst::RATE_DAY &&
           static_cast<double>(now) - SaveData::active().getLastRateTime() >= GameConst::RATE_LATER_TIME;
}

// Only "later" allows the question to return; any other answer, whatever its text, ends it for
// good.
void rateAnswered(const std::string& answer, std::int64_t now) {
    if (answer == "later")
        SaveData::active().setLastRateTime(static_cast<double>(now));
    else
        SaveData::active().setRateDone(true);
    (void)SaveData::active().save();
}

}  // namespace RaceEnd
