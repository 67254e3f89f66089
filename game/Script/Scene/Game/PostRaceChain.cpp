// The race end: the race is settled in the save (RaceEnd::settle), the result screen opens, and
// when it has closed the checks run and the post-race chain opens its dialogs one after another,
// each on the previous one's "closed", ending with the change to the after-race title scene.
#include "Script/Scene/Game/PostRaceChain.hpp"
#include "Script/Session.hpp"

#include "Script/Data/GameData.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/Course/CourseManager.hpp"
#include "Script/Manager/LifeTimer.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/scene/SceneManager.hpp"

namespace Game {
namespace {
constexpr const char* RETITLE_SCENE = "Script.Scene.ReTitle";
}

// Order matters: the outcome is settled first, then the run experience and gem counter are brought
// in line with it, then the sounds change, and last the result screen opens with the finished
// figures.
void PostRaceChain::settle(const RaceEnd::RaceResult& race) {
    if (m_ended) return;
    // Raised before the save is touched, so a repeated call cannot settle the same race twice.
    m_ended = true;
    RaceEnd::Env env;
    env.clock = {m_l.rt.wallClock().now(), m_l.rt.wallClock().local().hour};
    env.services = &m_l.services;
    // The reference to the lives object is needed only while RaceEnd::settle runs; env is a local
    // and goes away with this call.
    env.useLife = [&lives = m_l.session.lives()] { lives.useLife(); };
    m_outcome = RaceEnd::settle(race, env);
    // The course's counter holds the new best's 3 as well, as the result screen reads it.
    if (m_outcome->isBest) m_l.run.updateTolviExp(RaceScoring::MILESTONE_EXP);
    m_l.session.gameData().superDropCnt = static_cast<int>(m_outcome->bigGems);

    AudioManager& audio = m_l.session.audio();
    audio.stopBGM(audio.getCurentBGMTrack());
    audio.stopAllSE();
    audio.playSE("result");

    const RaceDialogs::ResultValues values{m_outcome->score, m_outcome->isBest, m_outcome->distance, m_outcome->exp,
                                           m_outcome->bigGems};
    m_l.dialogs.openResult(m_l.dialogLayer, values, m_l.guard([this] { onResultClosed(); }));
}

// Relies on settle having filled m_outcome and stored the new distances, because stationCheck and
// milestoneCheck read those from the save.
void PostRaceChain::onResultClosed() {
    RaceEnd::countResultScreen();
    // Points above zero are what bring the clay-pot dialog into the chain.
    m_potDue = m_l.meters.donabeAttackPoint() > 0;
    RaceEnd::ChainInput in;
    in.levelUp = RaceEnd::levelUpCheck(m_outcome->exp);
    in.stationDue = RaceEnd::stationCheck();
    in.milestoneDue = RaceEnd::milestoneCheck();
    in.potDue = m_potDue;
    in.won = m_outcome->won;
    in.beaten = m_outcome->beaten;
    in.rivalCount = m_outcome->rivalCount;
    in.score = m_outcome->score;
    // The plan is made once from these answers and then only walked through, so save changes made
    // while the dialogs are open do not alter it.
    m_chain = RaceEnd::planChain(in);
    m_chainIndex = 0;
    runChainStep();
}

// Opens one step per call and returns; the dialog's close callback makes the next call. A plan of
// Yamanotesen and Charity therefore takes two calls, and Charity's own callback changes the scene.
void PostRaceChain::runChainStep() {
    if (m_chainIndex >= m_chain.size()) {
        toReTitle();
        return;
    }
    const RaceEnd::ChainStep step = m_chain[m_chainIndex++];
    // The guard wraps the callback because a dialog may report its close after the race scene has
    // gone.
    auto next = m_l.guard([this] { runChainStep(); });
    RaceDialogs& d = m_l.dialogs;
    const engine::DisplayObject layer = m_l.dialogLayer;
    switch (step) {
        case RaceEnd::ChainStep::Levelup: d.openLevelup(layer, next); break;
        case RaceEnd::ChainStep::DonabeEvent:
            d.openDonabeEvent(layer, m_l.meters.donabeAttackPoint(), m_l.meters.donabeAttackPointGold(),
                              m_l.meters.donabeAttackPointBonus(), next);
            break;
        case RaceEnd::ChainStep::Yamanotesen: d.openYamanotesen(layer, next); break;
        case RaceEnd::ChainStep::Nankyoku: d.openNankyoku(layer, next); break;
        case RaceEnd::ChainStep::NextChallenge: d.openNextChallenge(layer, m_outcome->beaten, m_outcome->next, next); break;
        case RaceEnd::ChainStep::Rate: rateStep(); break;
        // Takes toReTitle in place of `next`, as nothing follows Charity in a plan.
        case RaceEnd::ChainStep::Charity: d.openCharity(layer, m_l.guard([this] { toReTitle(); })); break;
    }
}

// Closes the chain without returning to runChainStep. A score, day count or waiting time that
// falls short skips the dialog and goes straight to the title.
void PostRaceChain::rateStep() {
    const std::int64_t now = m_l.rt.wallClock().now();
    if (!RaceEnd::rateDue(m_outcome->score, now)) {
        toReTitle();
        return;
    }
    m_l.services.showRateDialog(m_l.guard([this](const std::string& answer) {
        // The answer is stored before the scene changes, so the choice is in the save when the
        // title scene starts.
        RaceEnd::rateAnswered(answer, m_l.rt.wallClock().now());
        toReTitle();
    }));
}

void PostRaceChain::toReTitle() { m_l.rt.scenes().gotoScene(RETITLE_SCENE); }

}  // namespace Game
