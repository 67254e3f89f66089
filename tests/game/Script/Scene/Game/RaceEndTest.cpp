// The race end's bookkeeping over the save document and the post-race chain's order, as tables
// of situations on the pure unit (no scene).
#include "Script/Scene/Game/RaceEnd.hpp"
#include "Script/Session.hpp"

#include <gtest/gtest.h>

#include "RaceTestSupport.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/LifeTimer.hpp"
#include "Script/Model/Challenge.hpp"
#include "Script/Model/PlayerLevel.hpp"
#include "Script/Model/Skill.hpp"
#include "Script/Scene/Game/RaceScoring.hpp"

namespace {

using RaceEnd::ChainStep;

// Settles finished races against a real save document and checks the save, the returned outcome
// and the recorded service calls afterwards; later tests call the follow-up checks, the chain
// planner and the rate prompt rules directly. Tests that touch the save build a Fixture, whose
// constructor initialises the active save, so starting numbers go into SaveData::active() after
// the fixture and before the call under test. race() reads the rival number and loss count from
// that save, and settle() writes the results back to it.
struct Fixture {
    explicit Fixture(const std::string& clock = "2026-12-26T13:00:00+09:00")
        : core(core_test::Options{clock}) {
        // Runs in the body, once core exists, because the models and the save are set up on the
        // active runtime.
        race_test::prepareModels();
    }
    RaceEnd::Outcome settle(RaceEnd::RaceResult race) {
        RaceEnd::Env env;
        // The free hours are judged by local time, so the hour comes from the wall clock's local
        // view: 12:30 at +09:00 passes 12, not the UTC hour 3.
        env.clock = {core.now(), core.rt().wallClock().local().hour};
        env.services = &services;
        // Spends from the active session's real life timer, so the lives tests cover the timer's
        // effect on the save as well as the rule that decides whether to call it.
        env.useLife = [] { Session::active().lives().useLife(); };
        return RaceEnd::settle(race, env);
    }
    // A race against the saved rival with the relieved target the race would take.
    RaceEnd::RaceResult race(long long score, double distance = 100) {
        RaceEnd::RaceResult r;
        r.score = score;
        r.distance = distance;
        r.stageType = "nomal";
        // The target is fixed at this moment from the saved rival number and losses, so both must
        // be set before race() is called; a later change to the save does not alter it.
        r.relievedTarget = RaceScoring::relievedTarget(Challenge::get(Challenge::RIVALS), SaveData::active().getChallengeNo(),
                                                       SaveData::active().getChallengeCnt());
        return r;
    }
    core_test::CoreRuntime core;
    race_test::RecordingServices services;
};

// ---- lives by the clock rule ------------------------------------------------------------

struct LivesCase {
    const char* clock;
    long long score;
    double bonusLives;
    // Lives and bonus lives expected after the race, counted from the seven lives of a fresh save.
    double lives, bonusAfter;
    bool clockStarted;
};

// A race costs a life when it scores at least 10,000 outside the hours 12 and 19. The rows at
// 11:59 and 20:00 sit just outside those hours, and the rows at 10,000 and 9,999 sit on either
// side of the score line.
TEST(RaceEndLives, ClockRuleScoreLineAndBonusLife) {
    const LivesCase cases[] = {
        {"2026-12-26T12:30:00+09:00", 20000, 0, 7, 0, false},  // bonus hour 12
        {"2026-12-26T19:05:00+09:00", 20000, 0, 7, 0, false},  // bonus hour 19
        {"2026-12-26T13:00:00+09:00", 20000, 0, 6, 0, true},
        {"2026-12-26T11:59:00+09:00", 10000, 0, 6, 0, true},   // exactly 10,000 costs a life
        {"2026-12-26T20:00:00+09:00", 10000, 0, 6, 0, true},
        {"2026-12-26T13:00:00+09:00", 9999, 0, 7, 0, false},   // below 10,000 costs nothing
        {"2026-12-26T13:00:00+09:00", 20000, 2, 7, 1, false},  // a bonus life first, clock untouched
    };
    for (const LivesCase& c : cases) {
        SCOPED_TRACE(std::string(c.clock) + " " + std::to_string(c.score));
        Fixture f(c.clock);
        // Set after the fixture is built, since building it initialises the save and would wipe
        // the value.
        SaveData::active().setBonusLife(c.bonusLives);
        f.settle(f.race(c.score));
        EXPECT_EQ(SaveData::active().getLife(), c.lives);
        EXPECT_EQ(SaveData::active().getBonusLife(), c.bonusAfter);
        // A life time of 0 means the recovery clock is not running. It stays 0 when no ordinary
        // life was spent, including when a bonus life paid for the race.
        EXPECT_EQ(SaveData::active().getLifeTime() > 0, c.clockStarted);
        if (c.clockStarted) {
            // The test clock does not move between settling and this line, so the stored start
            // must match exactly. The save keeps its numbers as doubles, hence the cast.
            EXPECT_EQ(SaveData::active().getLifeTime(), static_cast<double>(f.core.now()));
        }
    }
}

// Bands are 10,000 wide and include their upper edge: 10,000 still belongs to the first band and
// 10,001 opens the second. Zero has no band below it and falls into the first as well.
TEST(RaceEndBand, AnalyticsBandEdges) {
    EXPECT_EQ(RaceEnd::scoreBand(0), "/0_10000");
    EXPECT_EQ(RaceEnd::scoreBand(10000), "/0_10000");
    EXPECT_EQ(RaceEnd::scoreBand(10001), "/10000_20000");
    EXPECT_EQ(RaceEnd::scoreBand(25000), "/20000_30000");
    EXPECT_EQ(RaceEnd::scoreBand(1234567), "/1230000_1240000");
}

// ---- the ladder ---------------------------------------------------------------------------

struct LadderCase {
    const char* what;
    // Rival number and loss count in the save before the race; the loss count can lower the
    // target.
    double saved, losses;
    long long score;
    bool won;
    // Both are 0 in the outcome of a lost race, so 0 never stands for a rival here.
    int beaten, next;
    double savedAfter, lossesAfter, tickets, bossClear;
};

// A win needs a score strictly above the target, moves the saved rival on by one and clears the
// losses; a loss keeps the rival and adds one to the count. Rival 2 shows the relief: its 20,000
// drops to 19,500 after five losses, so 19,501 wins while 19,500 makes the sixth loss. Closing a
// group of six gives one ticket and the boss flag, as does 864, which is 6 times 144. Beyond the
// ladder the number stays at 865, yet a win still gives both.
TEST(RaceEndLadder, WinsLossesGroupEndsAndTheEnd) {
    const LadderCase cases[] = {
        {"one point over rival 1", 1, 0, 10001, true, 1, 2, 2, 0, 0, 0},
        {"equal to the target is a loss", 1, 0, 10000, false, 0, 0, 1, 1, 0, 0},
        {"the relieved target after 5 losses", 2, 5, 19501, true, 2, 3, 3, 0, 0, 0},
        {"just under the relieved target", 2, 5, 19500, false, 0, 0, 2, 6, 0, 0},
        {"rival 6 closes the group", 6, 0, 60001, true, 6, 7, 7, 0, 1, 1},
        {"the last rival", 864, 0, 2'000'000'000, true, 864, 865, 865, 0, 1, 1},
        {"past the end", 865, 0, 2'000'000'000, true, 865, 865, 865, 0, 1, 1},
        {"past the end below the target", 865, 0, 9'000'000, false, 0, 0, 865, 1, 0, 0},
    };
    for (const LadderCase& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        // Rival and losses must be in the save before f.race() below, which takes the relieved
        // target from them.
        SaveData::active().setChallengeNo(c.saved);
        SaveData::active().setChallengeCnt(c.losses);
        const RaceEnd::Outcome o = f.settle(f.race(c.score));
        EXPECT_EQ(o.won, c.won);
        EXPECT_EQ(o.beaten, c.beaten);
        EXPECT_EQ(o.next, c.next);
        EXPECT_EQ(SaveData::active().getChallengeNo(), c.savedAfter);
        EXPECT_EQ(SaveData::active().getChallengeCnt(), c.lossesAfter);
        EXPECT_EQ(SaveData::active().getGachaTicketNum(), c.tickets);
        EXPECT_EQ(SaveData::active().getIsBossClear(), c.bossClear);
        if (c.won) {
            const SaveData::ChallengeTargetValue target = SaveData::active().getChallengeTargetScore();
            // The saved target is a variant, and get_if yields null when it holds another
            // alternative. The assertion that follows ends the test before a null row could be
            // read.
            const auto* row = std::get_if<SaveData::ChallengeTarget>(&target);
            ASSERT_NE(row, nullptr);
            // A win stores the next rival's name and full score. After the last rival next is 865,
            // which has no row, so the lookup is held at 864 and the last rival stays the stored
            // target.
            const auto expected = Challenge::get(Challenge::RIVALS, std::min(c.next, Challenge::RIVAL_COUNT));
            EXPECT_EQ(row->name, expected->name);
            EXPECT_EQ(row->score, expected->score);
        }
    }
}

// The outcome's beaten rival comes from the number in the save when the race is settled, not from
// the one it was created with. The race starts at 4, the save stands at 5 by the end, and settling
// advances it one step to 6.
TEST(RaceEndLadder, RivalsBeatenDuringTheRaceAdvanceFromTheLastOfThem) {
    Fixture f;
    SaveData::active().setChallengeNo(4);
    RaceEnd::RaceResult r = f.race(60001);  // the relieved target of rival 4, taken at creation
    SaveData::active().setChallengeNo(5);             // rivals 4 and 5 beaten and saved during the race
    const RaceEnd::Outcome o = f.settle(r);
    EXPECT_TRUE(o.won);
    EXPECT_EQ(o.beaten, 5);
    EXPECT_EQ(SaveData::active().getChallengeNo(), 6);
}

// ---- score, best, distances, stage slot, items, big gems, experience -----------------------

TEST(RaceEndSettle, BonusesBestDistancesAndOneSave) {
    Fixture f;
    SaveData::active().setStation(1);   // 1.5 %
    SaveData::active().setNankyoku(1);  // 1.5 %
    // Placed exactly on the settled score to test the tie. Were the second 1.5 % taken from
    // 10,150, the score would come to 10,302 and count as a new best.
    SaveData::active().setBestScore(10300);
    // Longer than the 120 of this race, so the record must stay, while the total below grows by
    // the full distance from 1,000 to 1,120.
    SaveData::active().setNoMissDistance(150);
    SaveData::active().setTotalDistance(1000);
    SaveData::active().setStageIndex(8);
    // The skill and the lot count hold for one race; values other than 0 are stored so that the
    // reset by settle() can be seen.
    SaveData::active().setSkillNo(3);
    SaveData::active().setLotLimitCount(7);
    const RaceEnd::Outcome o = f.settle(f.race(10000, 120));
    EXPECT_EQ(o.score, 10300 + 0) << "both bonuses from the score before either: 10000 + 150 + 150";
    EXPECT_FALSE(o.isBest) << "equal to the best is no new best";
    EXPECT_EQ(SaveData::active().getBestScore(), 10300);
    EXPECT_EQ(SaveData::active().getNoMissDistance(), 150);
    EXPECT_EQ(SaveData::active().getTotalDistance(), 1120);
    EXPECT_EQ(SaveData::active().getStageIndex(), 1) << "slot 8 wraps to 1";
    EXPECT_EQ(SaveData::active().getSkillNo(), 0);
    EXPECT_EQ(SaveData::active().getLotLimitCount(), 0);
    // What was settled is on disk once the writer has landed it.
    ASSERT_TRUE(SaveData::active().waitForSaves());
    const auto onDisk = core_test::readFile(f.core.dir() / std::string(SaveData::MAIN_FILE));
    ASSERT_TRUE(onDisk);
    // Comparing the whole text, not single fields, shows that nothing settled was left in memory
    // only.
    EXPECT_EQ(*onDisk, SaveData::active().getJsonData());
    // No hiscore is sent because the best was only equalled, but the distance is reported even
    // though it is no record. The vector comparison fixes the order of the calls too.
    EXPECT_EQ(f.services.calls, (std::vector<std::string>{"distance 120", "longRide 120 nomal"}));

    // A second fixture initialises the save again, so neither the bonuses nor the records set
    // above carry over and 6,000 is settled as it is.
    Fixture g;
    SaveData::active().setBestScore(5000);
    const RaceEnd::Outcome best = g.settle(g.race(6000, 700));
    EXPECT_TRUE(best.isBest);
    EXPECT_EQ(SaveData::active().getBestScore(), 6000);
    EXPECT_EQ(SaveData::active().getNoMissDistance(), 700);
    EXPECT_EQ(g.services.calls, (std::vector<std::string>{"hiscore 6000", "distance 700", "longRide 700 nomal"}));
}

// One race's big gems with the rider, stage item and rider skill that may multiply them; a null
// skill means the rider has none.
struct GemCase {
    const char* what;
    int rider;
    double riderLevel;
    int item;
    const char* skill;
    double skillValue;
    long long collected, expected;
};

// The order of the steps matters to the result. Rider 8 with ten gems gets 20 from the item plus 1
// worked out from the ten collected, making 21. The 20 % skill comes last and works on the doubled
// 20, giving 24; taken from the ten collected it would give only 22.
TEST(RaceEndSettle, BigGemsWithEveryMultiplier) {
    const GemCase cases[] = {
        {"plain", 1, 1, 0, nullptr, 0, 7, 7},
        {"twice", 1, 1, Skill::DAKADAMA_X2, nullptr, 0, 7, 14},
        {"four times", 1, 1, Skill::DAKADAMA_X4, nullptr, 0, 7, 28},
        {"rider 8's bonus from the gems as collected", 8, 1, Skill::DAKADAMA_X2, nullptr, 0, 10, 21},
        {"rider skill after the rest", 1, 1, Skill::DAKADAMA_X2, "DEKADAMA2", 20, 10, 24},
    };
    for (const GemCase& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        // The rider's level is stored in the save under the rider's number, while the race result
        // carries only the number.
        SaveData::active().setTolviHaveNo(c.rider, c.riderLevel);
        // Starting from 100 shows that the gems are added to the stock and do not replace it.
        SaveData::active().setLotGemNum(100);
        RaceEnd::RaceResult r = f.race(100);
        r.riderNo = c.rider;
        r.stageItem = c.item;
        r.bigGems = c.collected;
        // Guarded because building a std::string from a null pointer is undefined; without a skill
        // the result keeps its default.
        if (c.skill) r.skill = {std::string(c.skill), c.skillValue};
        const RaceEnd::Outcome o = f.settle(r);
        EXPECT_EQ(o.bigGems, c.expected);
        EXPECT_EQ(SaveData::active().getLotGemNum(), 100 + c.expected);
    }
}

TEST(RaceEndSettle, ExperienceWithBestItemsAndBoost) {
    Fixture f;
    SaveData::active().setBoostRatio(2);
    SaveData::active().setBoostTime();  // now: the boost lasts an hour
    RaceEnd::RaceResult r = f.race(500);
    r.raceExp = 5;
    r.stageItem = Skill::EXP_X2;
    const RaceEnd::Outcome o = f.settle(r);
    EXPECT_TRUE(o.isBest);
    // The new best adds 3 to the 5 earned before anything is multiplied; the item and the boost
    // then double it in turn, 8 to 16 to 32.
    EXPECT_EQ(o.exp, (5 + 3) * 2 * 2);

    Fixture g;
    // A best out of reach removes the extra 3, and the newly initialised save has no boost, so
    // only the item counts: 5 times 4.
    SaveData::active().setBestScore(1e9);
    RaceEnd::RaceResult q = g.race(500);
    q.raceExp = 5;
    q.stageItem = Skill::EXP_X4;
    EXPECT_EQ(g.settle(q).exp, 20);
}

// ---- the checks after the result screen -----------------------------------------------------

TEST(RaceEndChecks, LevelUpRefillsAndStopsAtTheThreshold) {
    Fixture f;
    // Read from the level table, so the test follows the content if the threshold changes.
    const double need2 = PlayerLevel::getData(2)->needexp;
    SaveData::active().setLife(3);
    SaveData::active().setLifeTime(12345);
    SaveData::active().setLotGemNum(10);
    // One check raises the level by one at most and cuts the experience to that level's threshold,
    // dropping the surplus 500. It also fills the lives from 3 to 7, stops the recovery clock and
    // adds 30 big gems to the 10 held.
    EXPECT_TRUE(RaceEnd::levelUpCheck(need2 + 500));
    EXPECT_EQ(SaveData::active().getLevel(), 2);
    EXPECT_EQ(SaveData::active().getExp(), need2) << "the rest of the experience is lost";
    EXPECT_EQ(SaveData::active().getLife(), 7);
    EXPECT_EQ(SaveData::active().getLifeTime(), 0);
    EXPECT_EQ(SaveData::active().getLotGemNum(), 40);

    // Without a level-up the experience is kept in full: the check adds the 1 point to the
    // threshold value left by the call before.
    EXPECT_FALSE(RaceEnd::levelUpCheck(1));
    EXPECT_EQ(SaveData::active().getExp(), need2 + 1);
    EXPECT_EQ(SaveData::active().getLevel(), 2);

    // Seven lives held (and a bonus life) are left alone.
    SaveData::active().setBonusLife(1);
    EXPECT_TRUE(RaceEnd::levelUpCheck(1e9));
    EXPECT_EQ(SaveData::active().getLife(), 7);
    EXPECT_EQ(SaveData::active().getBonusLife(), 1);

    // The top level, and a stored level above it, add nothing.
    for (double top : {static_cast<double>(PlayerLevel::size()), 500.0}) {
        SaveData::active().setLevel(top);
        SaveData::active().setExp(42);
        EXPECT_FALSE(RaceEnd::levelUpCheck(1e9));
        EXPECT_EQ(SaveData::active().getExp(), 42);
    }
}

// Stations go by the longest single distance and milestones by the total distance. Reaching the
// threshold exactly is enough: one metre less leaves the check false, and a due check also sets
// its flag in the save.
TEST(RaceEndChecks, StationAndMilestoneFlags) {
    Fixture f;
    const double station1 = Station::getData(1)->distance;
    const double milestone1 = Nankyoku::getData(1)->distance;
    SaveData::active().setNoMissDistance(station1 - 1);
    SaveData::active().setTotalDistance(milestone1 - 1);
    EXPECT_FALSE(RaceEnd::stationCheck());
    EXPECT_FALSE(RaceEnd::milestoneCheck());
    EXPECT_EQ(SaveData::active().getFlgYamanotesen(), 0);
    SaveData::active().setNoMissDistance(station1);
    SaveData::active().setTotalDistance(milestone1);
    EXPECT_TRUE(RaceEnd::stationCheck());
    EXPECT_TRUE(RaceEnd::milestoneCheck());
    EXPECT_EQ(SaveData::active().getFlgYamanotesen(), 1);
    EXPECT_EQ(SaveData::active().getFlgNankyoku(), 1);
    // Past the last station and milestone nothing is due.
    SaveData::active().setStation(Station::size());
    SaveData::active().setNankyoku(Nankyoku::size());
    SaveData::active().setNoMissDistance(1e12);
    SaveData::active().setTotalDistance(1e12);
    EXPECT_FALSE(RaceEnd::stationCheck());
    EXPECT_FALSE(RaceEnd::milestoneCheck());
}

// The flag turns on at the fourth result screen. The fifth call leaves the counter at 4, so it
// cannot grow without limit.
TEST(RaceEndChecks, ResultScreenCounterStopsAtTheFourth) {
    Fixture f;
    for (int i = 1; i <= 3; ++i) {
        RaceEnd::countResultScreen();
        EXPECT_FALSE(SaveData::active().getResultAdFlg()) << i;
    }
    RaceEnd::countResultScreen();
    EXPECT_TRUE(SaveData::active().getResultAdFlg());
    RaceEnd::countResultScreen();
    EXPECT_EQ(SaveData::active().getResultAdCounter(), 4);
}

// ---- the chain's order ------------------------------------------------------------------------

struct ChainCase {
    const char* what;
    // Filled by position: level-up, pot damage, station and milestone due, race won, rival beaten,
    // ladder size, score.
    RaceEnd::ChainInput in;
    std::vector<ChainStep> steps;
};

// Steps that are due keep one fixed order, and the chain ends in exactly one of Rate or Charity.
// Charity needs both a lost race and a score below 10,000, so a win with 1 point still ends in
// Rate. NextChallenge appears only while the beaten rival is on the ladder: 864 of 864 shows it,
// 865 does not.
TEST(RaceEndChain, OrderOfTheSteps) {
    using S = ChainStep;
    const ChainCase cases[] = {
        {"every check due and a win", {true, true, true, true, true, 3, 864, 50000},
         {S::Levelup, S::DonabeEvent, S::Yamanotesen, S::Nankyoku, S::NextChallenge, S::Rate}},
        {"level-up only, low score", {true, false, false, false, false, 0, 864, 9999}, {S::Levelup, S::Charity}},
        {"pot damage and a station", {false, true, true, false, false, 0, 864, 20000},
         {S::DonabeEvent, S::Yamanotesen, S::Rate}},
        {"milestone only, low score", {false, false, false, true, false, 0, 864, 100}, {S::Nankyoku, S::Charity}},
        {"a rival beaten with a low score", {false, false, false, false, true, 7, 864, 5000},
         {S::NextChallenge, S::Rate}},
        {"the last rival beaten", {false, false, false, false, true, 864, 864, 1}, {S::NextChallenge, S::Rate}},
        {"past the ladder's end", {false, false, false, false, true, 865, 864, 1}, {S::Rate}},
        {"nothing due, 10,000 points", {false, false, false, false, false, 0, 864, 10000}, {S::Rate}},
        {"nothing due, 9,999 points", {false, false, false, false, false, 0, 864, 9999}, {S::Charity}},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RaceEnd::planChain(c.in), c.steps);
    }
}

// The prompt needs a score of 500,000, six days of play and a full day (86,400 seconds) since the
// last one. Starting from values that just meet all three, each refusal misses a single limit by
// one.
TEST(RaceEndChain, RatePromptRules) {
    Fixture f;
    const std::int64_t now = f.core.now();
    SaveData::active().setPlayingDayCount(6);
    SaveData::active().setLastRateTime(static_cast<double>(now - 86400));
    EXPECT_TRUE(RaceEnd::rateDue(500000, now));
    EXPECT_FALSE(RaceEnd::rateDue(499999, now));
    SaveData::active().setLastRateTime(static_cast<double>(now - 86399));
    EXPECT_FALSE(RaceEnd::rateDue(500000, now));
    // Restores the waiting time, so that the day count alone causes the next refusal.
    SaveData::active().setLastRateTime(static_cast<double>(now - 86400));
    SaveData::active().setPlayingDayCount(5);
    EXPECT_FALSE(RaceEnd::rateDue(500000, now));
    SaveData::active().setPlayingDayCount(6);
    // Any answer given here restarts the wait from now, but "later" leaves the prompt open for
    // another day.
    RaceEnd::rateAnswered("later", now);
    EXPECT_EQ(SaveData::active().getLastRateTime(), static_cast<double>(now));
    EXPECT_FALSE(SaveData::active().isRateDone());
    RaceEnd::rateAnswered("rate", now);
    EXPECT_TRUE(SaveData::active().isRateDone());
    // Score and waiting time are far above their limits, so only the stored "rate" answer can be
    // what refuses the prompt, and it does so for good.
    EXPECT_FALSE(RaceEnd::rateDue(10'000'000, now + 1'000'000));
}

}  // namespace
