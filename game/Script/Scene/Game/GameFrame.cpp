// The race's per-frame step (distance, metre awards, milestones, the challenge row, the 800 m
// rival), the speed ramp, the commentary pacing and sending the computer riders.
#include <algorithm>
#include <cmath>

#include "Script/Data/GameConst.hpp"
#include "Script/Session.hpp"
#include "Script/Data/GameData.hpp"
#include "Script/Data/MultiLanguage.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Model/Skill.hpp"
#include "Script/Scene/Game/Game.hpp"
#include "Script/Util/Toast.hpp"

namespace Game {
namespace {

constexpr double SEND_SCREEN_X = -30;
constexpr double RIVAL_SPIN_FLOOR = 3000;
constexpr double GHOST_SPIN_FLOOR = 3400;
constexpr double RIVAL_LIFT = 50;
constexpr double RIVAL_SPEED_LEAD = 50;
constexpr double SEND_PUSH = 30;
constexpr double SEND_ROTATION = -30;
constexpr double FLAT_BEFORE_RIVAL_MS = 3000;
constexpr double RIVAL_AFTER_FLAT_MS = 1000;
constexpr double FLAT_END_AFTER_MS = 2000;
constexpr const char* STAGE_CLEAR_TEXT = "\u3000\u3000ステージクリア！";

// The draw that decides whether riders 3 and 12 escape the 800 m rival, by their level.
int escapeThreshold(double level) {
    if (level == 2) return 15;
    if (level == 3) return 16;
    if (level == 4) return 17;
    if (level == 5) return 18;
    return 14;
}

}  // namespace

void RaceScene::frame() {
    if (!m_player || m_s.crashed || m_player->isGameover()) return;
    const double d = std::ceil(m_player->x() / RaceScoring::PX_PER_METRE);
    GameData::scoreDistance = d;
    if (d > m_s.lastAwarded) awardMetres(d);
    // A rider pushed back never earns the same metres twice: the mark only grows.
    m_s.lastAwarded = std::max(m_s.lastAwarded, d);
    if (d > 0 && std::fmod(d, RaceScoring::MILESTONE_METRES) == 0 && d > m_s.lastMilestone) {
        m_s.lastMilestone = d;
        CourseManager::updateTolviExp(RaceScoring::MILESTONE_EXP);
        Toast::show(std::to_string(static_cast<long long>(d)) +
                        MultiLanguage::get("toast_achieved_distance").value_or(std::string()),
                    TOAST_Y);
    }
    if (m_s.challengeRace) checkChallengeRow();
    checkRival(d);
}

void RaceScene::awardMetres(double) {
    RaceScoring::AwardInput in;
    in.playerLevel = m_s.playerLevel;
    in.potBonusPercent = m_s.potBonusPercent;
    in.fever = CourseManager::getFever();
    in.riderNo = m_s.riderNo;
    in.stageItem = m_s.stageItem;
    in.skill = {GameData::tolviSkillName, GameData::tolviSkillValue};
    m_s.score += RaceScoring::metreAward(in);
    m_hud->setScore(m_s.score);
}

void RaceScene::checkChallengeRow() {
    const RaceScoring::Ladder& l = m_s.ladder;
    const double score = static_cast<double>(m_s.score);
    if (m_s.nextGhost <= l.last &&
        score > RaceScoring::fullTarget(m_s.rivals, l, m_s.nextGhost) - RaceScoring::GHOST_LEAD) {
        sendGhost(m_s.nextGhost);
        ++m_s.nextGhost;
    }
    // Past the ladder's end the row shows rivals of the last lap again; beating them would move
    // the saved number back into the ladder, so nothing is beaten there during a race.
    if (l.pastEnd) return;
    const int k = m_s.nextBeat;
    if (k > l.last || !(score > RaceScoring::fullTarget(m_s.rivals, l, k))) return;
    SaveData::active().setChallengeNo(k);
    (void)SaveData::active().save();
    m_s.nextBeat = k + 1;
    m_hud->markBeaten(static_cast<std::size_t>(k - l.start));
    const std::string beaten = RaceScoring::rival(m_s.rivals, k).name + "に勝った！";
    if (m_s.nextBeat <= l.last) {
        Toast::show(beaten, TOAST_Y);
        m_hud->setTargetText(SystemUtility::separeteNumberWithComma(
            static_cast<long long>(RaceScoring::fullTarget(m_s.rivals, l, m_s.nextBeat))));
        m_hud->setNextRivalFace(RaceScoring::rivalPicture(m_s.nextBeat));
    } else {
        const std::string prefecture = Challenge::get(Challenge::PREFECTURES, l.group).value_or(std::string());
        Toast::show(beaten + "\n" + prefecture + "クリア！", TOAST_Y);
        m_hud->setTargetText(STAGE_CLEAR_TEXT);
        m_hud->removeRivalFace();
    }
}

void RaceScene::checkRival(double d) {
    if (d != RaceScoring::RIVAL_METRES || m_s.rivalCheckDone) return;
    m_s.rivalCheckDone = true;
    if (m_s.riderNo == 3 || m_s.riderNo == 12) {
        const auto r = m_rt.random().integer(1, 20);
        if (r <= escapeThreshold(SaveData::active().getTolviHaveNo(m_s.riderNo))) {
            m_s.rivalCheckDone = false;  // drawn again in the next frame that still reads 800 m
            return;
        }
    }
    if (m_s.stageItem == Skill::NO_MORE_LUCIFER) return;
    m_course->setFlatFlg(true);
    m_timers.set(
        FLAT_BEFORE_RIVAL_MS,
        guarded([this](const engine::TimerEvent&) {
            m_timers.set(RIVAL_AFTER_FLAT_MS, guarded([this](const engine::TimerEvent&) {
                             if (m_s.crashed) return;
                             changeCommentaryNow(Broadcast::Category::rival);
                             sendRival();
                         }),
                         1);
            m_timers.set(FLAT_END_AFTER_MS,
                         guarded([this](const engine::TimerEvent&) { m_course->setFlatFlg(false); }), 1);
        }),
        1);
}

void RaceScene::sendRival() {
    const double x = m_world->group.contentToLocal(SEND_SCREEN_X, 0).x;
    auto rival = m_riders->addEnemy(Riders::RiderKind::Enemy, m_world, m_course, x, m_player->y() - RIVAL_LIFT,
                                    RIVAL_SPIN_FLOOR, m_player,
                                    guarded([this](const Riders::RiderEvent& e) { onRiderEvent(e); }));
    const double f = SystemUtility::FPS_C();
    rival->setMaxSpeed(m_player->maxSpeed() + RIVAL_SPEED_LEAD);
    rival->setVelocity(m_player->velocity().x + RIVAL_SPEED_LEAD, 0);
    rival->push(SEND_PUSH * f, -SEND_PUSH * f);
    rival->setRotate(SEND_ROTATION);
}

void RaceScene::sendGhost(int entry) {
    engine::Random& random = m_rt.random();
    const double x = m_world->group.contentToLocal(SEND_SCREEN_X, 0).x + static_cast<double>(random.integer(30, 80));
    const double y = m_player->y() - static_cast<double>(random.integer(400, 640));
    auto ghost = m_riders->addDokuro(m_world, m_course, x, y, GHOST_SPIN_FLOOR, m_player, entry,
                                     guarded([this](const Riders::RiderEvent& e) { onRiderEvent(e); }));
    const double f = SystemUtility::FPS_C();
    ghost->setMaxSpeed(m_player->maxSpeed() + static_cast<double>(random.integer(70, 100)));
    ghost->setVelocity(m_player->velocity().x + static_cast<double>(random.integer(70, 100)), 0);
    ghost->push(SEND_PUSH * f, -SEND_PUSH * f);
    ghost->setRotate(SEND_ROTATION);
}

void RaceScene::startSpeedRamp() {
    m_speedRamp = m_timers.set(
        SPEED_RAMP_MS,
        guarded([this](const engine::TimerEvent&) {
            if (!m_player) return;
            const double cap = m_player->maxSpeed();
            if (cap < GameConst::PLAYER_MAX_SPEED)
                m_player->setMaxSpeed(std::min<double>(cap + SPEED_RAMP_STEP, GameConst::PLAYER_MAX_SPEED));
        }),
        0);
}

void RaceScene::pacingStep() {
    const Broadcast::Line line = Broadcast::get(m_rt.random());
    m_hud->setCommentary(line.text);
    m_pacing = m_timers.set(static_cast<double>(line.byteLength) * PACING_MS_PER_BYTE,
                            guarded([this](const engine::TimerEvent&) { pacingStep(); }), 1);
}

void RaceScene::changeCommentaryNow(Broadcast::Category category) {
    Broadcast::change(category);
    m_pacing.cancel();
    pacingStep();
}

}  // namespace Game
