// The rider-event handler of the race: gems and big gems to the score and the HUD, tip popups,
// the clay-pot backgrounds, the returning rival and the player's crash; the race end's record.
#include "Script/Data/GameConst.hpp"
#include "Script/Session.hpp"
#include "Script/Data/GameData.hpp"
#include "Script/Data/MultiLanguage.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Scene/Game/Game.hpp"
#include "Script/Util/Toast.hpp"

namespace Game {
namespace {

// A key without a text gives an empty string, so callers can join the result without testing it.
std::string text(const char* key) { return MultiLanguage::get(key).value_or(std::string()); }

// Five or more gems share the top grade, as does any count below 1, through the default.
const char* gradeKey(int getNum) {
    switch (getNum) {
        case 1: return "tip_grade_good";
        case 2: return "tip_grade_nice";
        case 3: return "tip_grade_great";
        case 4: return "tip_grade_wonderful";
        default: return "tip_grade_excellent";
    }
}

constexpr double TIP_ABOVE = 20;

}  // namespace

// Receives the events of the computer riders sent by sendRival and sendGhost as well as the
// player's, so a Gameover is sorted by charaType: the player's ends the race, an "enemy" is sent
// again later, and other types are ignored.
void RaceScene::onRiderEvent(const Riders::RiderEvent& e) {
    switch (e.action) {
        case Riders::RiderAction::GetDrop: onDrop(e); break;
        case Riders::RiderAction::Gameover:
            if (e.charaType == "player") {
                onPlayerCrash();
            } else if (e.charaType == "enemy") {
                m_timers.set(RIVAL_RETURN_MS, guarded([this](const engine::TimerEvent&) {
                                 // Tested when the timer fires, not when it is set, because the
                                 // player can crash in between.
                                 if (!m_crashed) sendRival();
                             }),
                             1);
            }
            break;
        case Riders::RiderAction::StartDonabe:
            // A "goldContinue" start or end goes to the backdrop alone; createFeverBG and
            // deleteFeverBG are left out, so m_bgLayer is not handed over for it.
            if (e.type == "goldContinue")
                m_course->backdrop().continueEndFeverBG();
            else
                m_course->createFeverBG(m_bgLayer);
            break;
        case Riders::RiderAction::EndDonabe:
            if (e.type == "goldContinue")
                m_course->backdrop().continueFeverBG();
            else
                m_course->deleteFeverBG(m_bgLayer);
            break;
    }
}

void RaceScene::onDrop(const Riders::RiderEvent& e) {
    // Every pickup chimes, in the rider's voice where it has one, so a gem is heard as well as
    // seen. The refresh a clay pot's end sends (a "big" record with no colour and no points) is
    // no pickup.
    if (e.type != "big" || e.color || e.getDropNum > 0) m_session.audio().playSE("getit");
    if (e.type == "big") {
        // The slots follow the count in GameData rather than the event, so that count must already
        // be up to date when the event arrives. Zero clears the row.
        const int held = GameData::active().superDropNum;
        if (held == 0) {
            m_hud->resetSlots();
        } else {
            // If MAX_BIG_GEM were 5, counts 1 to 4 would fill their slot, while 5 needs
            // isMaxBigGem as well. Without a colour nothing is filled.
            if ((held < GameConst::MAX_BIG_GEM || e.isMaxBigGem) && e.color) m_hud->fillSlot(held, *e.color);
            if (e.isMaxBigGem) {
                Toast::show(text("toast_max_big_gem"), TOAST_Y);
                m_hud->pulseSlots();
            }
        }
    }
    // This only displays the bonus; points reach the score through getDropNum below.
    if (e.connectBonus)
        tip(text("tip_connect_bonus") + std::to_string(*e.connectBonus * GameConst::GEM_CONNECT_BONUS));
    // Completing a whole group earns a graded tip, one point of run experience and one Good count.
    if (e.isAllGet) {
        tip(text(gradeKey(e.getNum)) + std::to_string(e.getPoint));
        m_run.updateTolviExp(1);
        m_run.terms.addTermsCount(TermCounter::Good);
    }
    if (e.getDropNum != 0)
        m_progress->addGemPoints(e.getDropNum, m_course->meters().excite(), m_player->landingCount());
}

// Places the text over the rider's head: with y 500 and a body height of 80 the anchor is 500 - 40
// - 20 = 440. The HUD takes screen coordinates, hence the conversion out of the scrolling world.
void RaceScene::tip(const std::string& t) {
    const engine::DisplayObject body = m_player->body();
    const double top = m_player->y() - body.height() / 2 - TIP_ABOVE;
    const engine::display::Vec2 at = m_world->group.localToContent(m_player->x(), top);
    m_hud->tip(t, at.x, at.y);
}

// Shuts the race down in one go. m_crashed is set first, since frame, pauseRace and the rival
// timers all test it; it also keeps a second crash event from booking another race end.
void RaceScene::onPlayerCrash() {
    if (m_crashed) return;
    m_crashed = true;
    m_input->setInput(false);
    m_resumeSlot.reset();
    m_course->camera().setCameraFix(true);
    changeCommentaryNow(Broadcast::Category::final);
    m_speedRamp.cancel();
    // Pausing cannot hold this timer up, because pauseRace returns once m_crashed is set.
    m_timers.set(RACE_END_MS, guarded([this](const engine::TimerEvent&) { raceEnd(); }), 1);
}

// Builds the record for PostRaceChain::settle, which does the storing and opens the result screen.
// The big gem count has to be read before that call, as settle overwrites it in GameData.
void RaceScene::raceEnd() {
    if (m_postRace->hasEnded()) return;
    RaceEnd::RaceResult race;
    race.score = m_progress->state().score;
    race.distance = GameData::active().scoreDistance;
    race.bigGems = GameData::active().superDropCnt;
    race.stageType = m_setup.stageType;
    race.stageItem = m_setup.stageItem;
    race.riderNo = m_setup.riderNo;
    race.skill = {GameData::active().tolviSkillName, GameData::active().tolviSkillValue};
    race.relievedTarget = m_setup.relievedTarget;
    race.raceExp = m_run.getTolviExp();
    m_postRace->settle(race);
}

}  // namespace Game
