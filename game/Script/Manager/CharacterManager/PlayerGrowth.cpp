// Growth: the gold grow item makes the player big for a time that depends on the rider, its
// skill and the stage item; the picture flashes before the end; a clay pot held at the end puts
// the shrink off by 12 s.
#include <algorithm>

#include "Script/Data/GameData.hpp"
#include "Script/Session.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/CharacterManager/ItemModels.hpp"
#include "Script/Manager/CharacterManager/PlayerGrowth.hpp"
#include "Script/Manager/CharacterManager/Rider.hpp"
#include "Script/Manager/CharacterManager/RiderEffects.hpp"
#include "Script/Manager/CharacterManager/RiderLinks.hpp"
#include "Script/Model/Skill.hpp"
#include "Script/Util/TimerManager.hpp"

namespace Riders {

namespace {

using engine::DisplayObject;

constexpr double POT_SHRINK_DELAY_MS = 12000;
constexpr double FLASH_LEAD_MS = 600;
constexpr double BASE_GROW_MS = 4000;
constexpr double BIG_TIME_EXTRA_MS = 6000;

}  // namespace

// Riders 5, 9 and 15 replace the base time, while the BICTIME skills add to it and are not looked
// at for those three. With a skill value of 3 another rider gets 4000 + 3 * 1000 = 7000 ms.
double PlayerGrowth::growTimeMs() {
    const int rider = RiderLinks::currentRider();
    double t = BASE_GROW_MS;
    if (rider == 5 || rider == 9) {
        t = RiderLinks::characterBigTime(rider);
    } else if (rider == 15) {
        t = GameData::active().tolviSkillValue * 1000;
    } else if (GameData::active().tolviSkillName == "BICTIME1" || GameData::active().tolviSkillName == "BICTIME2" ||
               GameData::active().tolviSkillName == "BICTIME3") {
        // The skill's value is in seconds.
        t += GameData::active().tolviSkillValue * 1000;
    }
    // Added last, so it stacks on each of the cases above: 7000 ms becomes 13000.
    if (static_cast<int>(SaveData::active().getSkillNo()) == Skill::BIG_TIME) t += BIG_TIME_EXTRA_MS;
    return t;
}

void PlayerGrowth::pulsePicture(double to) {
    RiderEffects::scaleTo(m_l.transitions, m_l.body.picture(), 100, 1.2);
    // The second tween starts when the first has run its 100 ms. The target is captured by value
    // because the timer fires after this call has returned.
    m_l.timers.set(100, [this, to](const engine::TimerEvent&) { RiderEffects::scaleTo(m_l.transitions, m_l.body.picture(), 100, to); }, 1);
}

void PlayerGrowth::grow() {
    // A grow item touched while big neither extends the time nor starts a second pair of timers,
    // so one shrink belongs to one growth.
    if (m_l.run.riders.grown) return;
    m_l.run.riders.grown = true;
    Session::active().audio().playSE("growup", 1);
    m_l.replaceBody(BIG_RADIUS, BIG_DENSITY);
    m_models.scaleGrownGroups(2);
    pulsePicture(BIG_PICTURE_SCALE);
    const double t = growTimeMs();
    // The clamp keeps the delay from going negative when the grow time is under 600 ms; the flash
    // then starts at once.
    m_l.timers.set(
        std::max(0.0, t - FLASH_LEAD_MS),
        [this](const engine::TimerEvent&) {
            // The pot is checked when the flash is due, not when the growth began, and holding one
            // leaves the flash out.
            if (m_l.run.riders.inPot) return;
            auto tint = [this](bool red) {
                if (red) m_l.body.picture().setFillColor(0.9, 0.16, 0.16, 0.8);
                else m_l.body.picture().setFillColor(1, 1, 1, 1);
            };
            tint(true);
            // With the tint above this gives red at 0, white at 100, red at 200 and white at 300
            // ms, so the picture is back to plain colour 300 ms before the grow time ends. Each
            // timer holds its own copy of the lambda.
            m_l.timers.set(100, [tint](const engine::TimerEvent&) { tint(false); }, 1);
            m_l.timers.set(200, [tint](const engine::TimerEvent&) { tint(true); }, 1);
            m_l.timers.set(300, [tint](const engine::TimerEvent&) { tint(false); }, 1);
        },
        1);
    m_l.timers.set(
        std::max(0.0, t),
        [this](const engine::TimerEvent&) {
            // During the extra 12 s the grown flag stays set, so grow() keeps ignoring new items.
            // The pot is not checked again afterwards.
            if (m_l.run.riders.inPot) m_l.timers.set(POT_SHRINK_DELAY_MS, [this](const engine::TimerEvent&) { shrink(); }, 1);
            else shrink();
        },
        1);
}

void PlayerGrowth::shrink() {
    m_l.run.riders.grown = false;
    // Read before the body is replaced and written back to the new one, so a shrink in mid-jump
    // does not break the player's motion.
    const engine::display::Vec2 v = m_l.body.velocity();
    m_l.replaceBody(NORMAL_RADIUS, NORMAL_DENSITY);
    m_l.body.setVelocity(v.x, v.y);
    pulsePicture(PICTURE_SCALE);
    // Undoes the factor 2 from grow(); the factors multiply, so each growth needs exactly one
    // shrink.
    m_models.scaleGrownGroups(0.5);
}

}  // namespace Riders
