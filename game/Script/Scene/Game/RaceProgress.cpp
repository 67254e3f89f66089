// The race's progress: distance, metre awards, milestones and the challenge row.
#include "Script/Scene/Game/RaceProgress.hpp"
#include "Script/Session.hpp"

#include <algorithm>
#include <cmath>

#include "Script/Data/GameData.hpp"
#include "Script/Data/MultiLanguage.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "Script/Util/Toast.hpp"

namespace Game {
namespace {

constexpr const char* STAGE_CLEAR_TEXT = "\u3000\u3000ステージクリア！";

}  // namespace

RaceProgress::RaceProgress(const RaceSetup& setup, CourseRunState& run, RaceHud& hud,
                           std::function<void(int)> sendGhost)
    : m_setup(setup), m_run(run), m_hud(hud), m_sendGhost(std::move(sendGhost)) {
    // Ghosts and wins advance separately from the same first rival, because a rival's ghost is due
    // before its target is beaten.
    m_s.nextGhost = setup.ladder.start;
    m_s.nextBeat = setup.ladder.start;
}

// Gives at most one metre award per call, however far d has moved past the mark. The comparison
// has to come before the mark is raised, or no distance would ever count as new.
void RaceProgress::step(double d) {
    GameData::active().scoreDistance = d;
    if (d > m_s.lastAwarded) awardMetres();
    // A rider pushed back never earns the same metres twice: the mark only grows.
    m_s.lastAwarded = std::max(m_s.lastAwarded, d);
    // The distance must be an exact multiple of the milestone. Zero is excluded because it would
    // pass the remainder test at the start, and the last comparison stops a repeated distance from
    // paying twice.
    if (d > 0 && std::fmod(d, RaceScoring::MILESTONE_METRES) == 0 && d > m_s.lastMilestone) {
        m_s.lastMilestone = d;
        m_run.updateTolviExp(RaceScoring::MILESTONE_EXP);
        Toast::show(std::to_string(static_cast<long long>(d)) +
                        MultiLanguage::get("toast_achieved_distance").value_or(std::string()),
                    TOAST_Y);
    }
    if (m_setup.challengeRace) checkChallengeRow();
}

void RaceProgress::awardMetres() {
    RaceScoring::AwardInput in;
    in.playerLevel = m_setup.playerLevel;
    in.potBonusPercent = m_setup.potBonusPercent;
    in.fever = m_run.fever;
    in.riderNo = m_setup.riderNo;
    in.stageItem = m_setup.stageItem;
    // The skill is read afresh from the game data at each award, while the other inputs are fixed
    // by the setup, apart from the run's fever state.
    in.skill = {GameData::active().tolviSkillName, GameData::active().tolviSkillValue};
    m_s.score += RaceScoring::metreAward(in);
    m_hud.setScore(m_s.score);
}

// Does not refresh the display; the new points appear with the next metre award.
void RaceProgress::addGemPoints(int getDropNum, int excite, int landingCount) {
    m_s.score += RaceScoring::gemPoints(getDropNum, excite, landingCount);
}

// Sends at most one ghost and beats at most one rival per call, so a score that leaps past several
// targets is worked off over the following steps.
void RaceProgress::checkChallengeRow() {
    const RaceScoring::Ladder& l = m_setup.ladder;
    const std::vector<Challenge::Rival>& rivals = m_setup.rivals;
    const double score = static_cast<double>(m_s.score);
    if (m_s.nextGhost <= l.last && score > RaceScoring::fullTarget(rivals, l, m_s.nextGhost) - RaceScoring::GHOST_LEAD) {
        m_sendGhost(m_s.nextGhost);
        ++m_s.nextGhost;
    }
    // Past the ladder's end the row shows rivals of the last lap again; beating them would move
    // the saved number back into the ladder, so nothing is beaten there during a race.
    if (l.pastEnd) return;
    const int k = m_s.nextBeat;
    // The score must be above the target; an equal score does not beat the rival.
    if (k > l.last || !(score > RaceScoring::fullTarget(rivals, l, k))) return;
    // The win is written to the save at once, during the race, and not left to the race's end.
    SaveData::active().setChallengeNo(k);
    (void)SaveData::active().save();
    m_s.nextBeat = k + 1;
    // Turns the rival number into a row index, which relies on the row beginning at the ladder's
    // start: with a start of 7, beating rival 9 marks entry 2, the third face.
    m_hud.markBeaten(static_cast<std::size_t>(k - l.start));
    const std::string beaten = RaceScoring::rival(rivals, k).name + "に勝った！";
    // With a last rival of 12, beating 11 brings up the target and face of 12, while beating 12
    // leaves no next rival and shows the cleared text.
    if (m_s.nextBeat <= l.last) {
        Toast::show(beaten, TOAST_Y);
        m_hud.setTargetText(SystemUtility::separeteNumberWithComma(
            static_cast<long long>(RaceScoring::fullTarget(rivals, l, m_s.nextBeat))));
        m_hud.setNextRivalFace(RaceScoring::rivalPicture(m_s.nextBeat));
    } else {
        const std::string prefecture = Challenge::get(Challenge::PREFECTURES, l.group).value_or(std::string());
        Toast::show(beaten + "\n" + prefecture + "クリア！", TOAST_Y);
        m_hud.setTargetText(STAGE_CLEAR_TEXT);
        m_hud.removeRivalFace();
    }
}

}  // namespace Game
