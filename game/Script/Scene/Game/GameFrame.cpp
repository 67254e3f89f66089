// The race's per-frame step (the progress, then the 800 m rival), the speed ramp, the commentary
// pacing and sending the computer riders.
#include <algorithm>
#include <cmath>

#include "Script/Data/GameConst.hpp"
#include "Script/Session.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Model/Skill.hpp"
#include "Script/Scene/Game/Game.hpp"

namespace Game {
namespace {

// A screen position just left of the edge; contentToLocal turns it into world coordinates, so
// riders enter from behind wherever the course has scrolled to.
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

// The draw that decides whether riders 3 and 12 escape the 800 m rival, by their level.
int escapeThreshold(double level) {
    // The result is the highest draw that still escapes. At level 4 it is 17, so a draw of 17
    // escapes and 18 does not; levels outside 2 to 5 get 14.
    if (level == 2) return 15;
    if (level == 3) return 16;
    if (level == 4) return 17;
    if (level == 5) return 18;
    return 14;
}

}  // namespace

// Does nothing without a player or once the player is out. Progress is stepped before the rival
// check, and both get the same distance.
void RaceScene::frame() {
    if (!m_player || m_crashed || m_player->isGameover()) return;
    // Rounding up gives a whole number of metres, which the equality test in checkRival relies on:
    // everything above 799 and up to 800 reads as 800, often for several frames in a row.
    const double d = std::ceil(m_player->x() / RaceScoring::PX_PER_METRE);
    m_progress->step(d);
    checkRival(d);
}

void RaceScene::checkRival(double d) {
    if (d != RaceScoring::RIVAL_METRES || m_rivalCheckDone) return;
    // Set before the draw so that the later frames reading 800 do not start a second set of
    // timers; only an escape clears it again.
    m_rivalCheckDone = true;
    if (m_setup.riderNo == 3 || m_setup.riderNo == 12) {
        const auto r = m_rt.random().integer(1, 20);
        if (r <= escapeThreshold(SaveData::active().getTolviHaveNo(m_setup.riderNo))) {
            m_rivalCheckDone = false;  // drawn again in the next frame that still reads 800 m
            return;
        }
    }
    // The flag stays set on this return, so with this item the race gets neither the flat stretch
    // nor the rival from this check.
    if (m_setup.stageItem == Skill::NO_MORE_LUCIFER) return;
    // The flat stretch begins now. The first timer fires after 3000 ms and starts two more, so the
    // rival comes 4000 ms after the check and the flat stretch ends after 5000 ms, leaving the
    // rival level ground for its first second.
    m_course->schedule().flatFlg = true;
    m_timers.set(
        FLAT_BEFORE_RIVAL_MS,
        guarded([this](const engine::TimerEvent&) {
            m_timers.set(RIVAL_AFTER_FLAT_MS, guarded([this](const engine::TimerEvent&) {
                             // The player may have crashed during the wait. The timer that ends
                             // the flat stretch has no such test and clears the flag either way.
                             if (m_crashed) return;
                             changeCommentaryNow(Broadcast::Category::rival);
                             sendRival();
                         }),
                         1);
            m_timers.set(FLAT_END_AFTER_MS,
                         guarded([this](const engine::TimerEvent&) { m_course->schedule().flatFlg = false; }), 1);
        }),
        1);
}

// Serves both the 800 m check and the rival's return after its own crash. The player must exist,
// as its position and speed set the rival's.
void RaceScene::sendRival() {
    const double x = m_world->group.contentToLocal(SEND_SCREEN_X, 0).x;
    auto rival = m_riders->addEnemy(Riders::RiderKind::Enemy, m_world, m_course, x, m_player->y() - RIVAL_LIFT,
                                    RIVAL_SPIN_FLOOR, m_player,
                                    guarded([this](const Riders::RiderEvent& e) { onRiderEvent(e); }));
    const double f = SystemUtility::FPS_C();
    // The lead is fixed at the moment of sending: with a player cap of 300 the rival gets 350, and
    // later steps of the player's speed ramp do not raise it.
    rival->setMaxSpeed(m_player->maxSpeed() + RIVAL_SPEED_LEAD);
    rival->setVelocity(m_player->velocity().x + RIVAL_SPEED_LEAD, 0);
    rival->push(SEND_PUSH * f, -SEND_PUSH * f);
    rival->setRotate(SEND_ROTATION);
}

// Like sendRival, but with a random start 400 to 640 above the player and a random lead. `entry`
// is only passed through to addDokuro.
void RaceScene::sendGhost(int entry) {
    engine::Random& random = m_rt.random();
    const double x = m_world->group.contentToLocal(SEND_SCREEN_X, 0).x + static_cast<double>(random.integer(30, 80));
    const double y = m_player->y() - static_cast<double>(random.integer(400, 640));
    auto ghost = m_riders->addDokuro(m_world, m_course, x, y, GHOST_SPIN_FLOOR, m_player, entry,
                                     guarded([this](const Riders::RiderEvent& e) { onRiderEvent(e); }));
    const double f = SystemUtility::FPS_C();
    ghost->setMaxSpeed(m_player->maxSpeed() + static_cast<double>(random.integer(70, 100)));
    // Drawn separately from the cap above, so the starting speed can lie over or under it, for
    // example a lead of 95 under a cap lead of 72.
    ghost->setVelocity(m_player->velocity().x + static_cast<double>(random.integer(70, 100)), 0);
    ghost->push(SEND_PUSH * f, -SEND_PUSH * f);
    ghost->setRotate(SEND_ROTATION);
}

// Raises the player's speed cap by SPEED_RAMP_STEP at each tick. The handle is kept because
// onPlayerCrash cancels the ramp.
void RaceScene::startSpeedRamp() {
    m_speedRamp = m_timers.set(
        SPEED_RAMP_MS,
        guarded([this](const engine::TimerEvent&) {
            if (!m_player) return;
            const double cap = m_player->maxSpeed();
            // A cap that already stands at or above PLAYER_MAX_SPEED is left as it is; min keeps
            // the last step from overshooting.
            if (cap < GameConst::PLAYER_MAX_SPEED)
                m_player->setMaxSpeed(std::min<double>(cap + SPEED_RAMP_STEP, GameConst::PLAYER_MAX_SPEED));
        }),
        0);
}

// Shows one line and books the next call by that line's byte length, so longer lines stay up
// longer. Each call sets a one-shot timer, which keeps a single chain running.
void RaceScene::pacingStep() {
    const Broadcast::Line line = Broadcast::get(m_rt.random());
    m_hud->setCommentary(line.text);
    m_pacing = m_timers.set(static_cast<double>(line.byteLength) * PACING_MS_PER_BYTE,
                            guarded([this](const engine::TimerEvent&) { pacingStep(); }), 1);
}

// The category changes first so that pacingStep draws from the new one. The pending timer has to
// be cancelled, or its chain would go on beside the new one and lines would replace each other too
// early.
void RaceScene::changeCommentaryNow(Broadcast::Category category) {
    Broadcast::change(category);
    m_pacing.cancel();
    pacingStep();
}

}  // namespace Game
