// The race end: 1000 ms after the crash the race is settled in the save (RaceEnd::settle), the
// result screen opens, and when it has closed the checks run and the post-race chain opens its
// dialogs one after another, each on the previous one's "closed", ending with the change to the
// after-race title scene.
#include "Script/Data/GameData.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/LifeTimer.hpp"
#include "Script/Scene/Game/Game.hpp"

namespace Game {
namespace {
constexpr const char* RETITLE_SCENE = "Script.Scene.ReTitle";
}

// Copies the race's final figures out of the scene, GameData and CourseManager, lets
// RaceEnd::settle write them to the save, and shows the outcome it returns. The ended flag goes up
// before anything is stored, so a second call cannot spend another life or move the stage on
// twice.
void RaceScene::raceEnd() {
    if (m_s.ended) return;
    m_s.ended = true;
    RaceEnd::RaceResult race;
    race.score = m_s.score;
    race.distance = GameData::scoreDistance;
    race.bigGems = GameData::superDropCnt;
    race.stageType = m_s.stageType;
    race.stageItem = m_s.stageItem;
    race.riderNo = m_s.riderNo;
    race.skill = {GameData::tolviSkillName, GameData::tolviSkillValue};
    race.relievedTarget = m_s.relievedTarget;
    race.raceExp = CourseManager::getTolviExp();
    RaceEnd::Env env;
    // One clock reading serves the whole settlement, so the bonus-hour test and the boost test
    // judge the same moment.
    env.clock = {m_rt.wallClock().now(), m_rt.wallClock().local().hour};
    env.services = m_env.services.get();
    env.useLife = [] { LifeTimer::useLife(); };
    m_outcome = RaceEnd::settle(race, env);
    // The course's counter holds the new best's 3 as well, as the result screen reads it.
    if (m_outcome->isBest) CourseManager::updateTolviExp(RaceScoring::MILESTONE_EXP);
    // Must stay after settle: race.bigGems took the raw count from this counter, which from here
    // on holds the count with its multipliers applied.
    GameData::superDropCnt = static_cast<int>(m_outcome->bigGems);

    AudioManager::stopBGM(AudioManager::getCurentBGMTrack());
    AudioManager::stopAllSE();
    AudioManager::playSE("result");

    const RaceDialogs::ResultValues values{m_outcome->score, m_outcome->isBest, m_outcome->distance, m_outcome->exp,
                                           m_outcome->bigGems};
    m_env.dialogs->openResult(m_dialogLayer, values, guarded([this] { onResultClosed(); }));
}

void RaceScene::onResultClosed() {
    RaceEnd::countResultScreen();
    m_potDue = m_course->meters().donabeAttackPoint() > 0;
    RaceEnd::ChainInput in;
    // Does more than test: it adds the race's experience to the save, so calling it twice for one
    // race would count that experience twice.
    in.levelUp = RaceEnd::levelUpCheck(m_outcome->exp);
    in.stationDue = RaceEnd::stationCheck();
    in.milestoneDue = RaceEnd::milestoneCheck();
    in.potDue = m_potDue;
    in.won = m_outcome->won;
    in.beaten = m_outcome->beaten;
    in.rivalCount = m_outcome->rivalCount;
    in.score = m_outcome->score;
    m_chain = RaceEnd::planChain(in);
    m_chainIndex = 0;
    runChainStep();
}

void RaceScene::runChainStep() {
    if (m_chainIndex >= m_chain.size()) {
        toReTitle();
        return;
    }
    // The index moves on before the dialog opens, because `next` re-enters this method and has to
    // find the following step. With the chain Levelup, NextChallenge, Rate, closing the level-up
    // dialog comes back with index 1 and opens NextChallenge.
    const RaceEnd::ChainStep step = m_chain[m_chainIndex++];
    auto next = guarded([this] { runChainStep(); });
    RaceDialogs& d = *m_env.dialogs;
    switch (step) {
        case RaceEnd::ChainStep::Levelup: d.openLevelup(m_dialogLayer, next); break;
        case RaceEnd::ChainStep::DonabeEvent:
            d.openDonabeEvent(m_dialogLayer, m_course->meters().donabeAttackPoint(), m_course->meters().donabeAttackPointGold(),
                              m_course->meters().donabeAttackPointBonus(), next);
            break;
        case RaceEnd::ChainStep::Yamanotesen: d.openYamanotesen(m_dialogLayer, next); break;
        case RaceEnd::ChainStep::Nankyoku: d.openNankyoku(m_dialogLayer, next); break;
        case RaceEnd::ChainStep::NextChallenge:
            d.openNextChallenge(m_dialogLayer, m_outcome->beaten, m_outcome->next, next);
            break;
        case RaceEnd::ChainStep::Rate: rateStep(); break;
        // Charity leaves for the title directly instead of taking `next`; planChain puts it last.
        case RaceEnd::ChainStep::Charity: d.openCharity(m_dialogLayer, guarded([this] { toReTitle(); })); break;
    }
}

// Every way out of this step ends in toReTitle: at once when no rating is due, otherwise once the
// answer is in.
void RaceScene::rateStep() {
    const std::int64_t now = m_rt.wallClock().now();
    if (!RaceEnd::rateDue(m_outcome->score, now)) {
        toReTitle();
        return;
    }
    m_env.services->showRateDialog(guarded([this](const std::string& answer) {
        // The clock is read again here, since the dialog may have stood open for a while and a
        // "later" is timed from the answer.
        RaceEnd::rateAnswered(answer, m_rt.wallClock().now());
        toReTitle();
    }));
}

void RaceScene::toReTitle() { m_rt.scenes().gotoScene(RETITLE_SCENE); }

}  // namespace Game
