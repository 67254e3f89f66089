/*
 * Keeps the excitement value and the clay-pot state, and turns excitement into a commentary
 * category. Riders' gem colours go into three slots, from which the gold count decides how many
 * attack points are added and to which account. The big-pot flag is either set for a limited time
 * by a timer or set directly, and both routes first cancel the running timer.
 */
#include "Script/Manager/Course/CourseMeters.hpp"

#include <algorithm>
#include <utility>

#include "Script/Manager/Course/CourseLook.hpp"
#include "Script/Model/Skill.hpp"

namespace {

constexpr int EXCITE_MIN = 0;
constexpr int EXCITE_MAX = 100;
// Mood bands of the commentary: at or above GOOD "goodsituation", at or above FAIR "situation",
// below it "badsituation".
constexpr int EXCITE_GOOD = 70;
constexpr int EXCITE_FAIR = 20;

constexpr int GOLD = 3;  // the colour number of a gold big gem

constexpr double BIG_POT_MS = 30000;
constexpr double BIG_POT_LONG_MS = 60000;  // with the stage item LONGER_MAGIC_POT


}  // namespace

CourseMeters::CourseMeters(bool isTitle, std::weak_ptr<BroadcastPort> broadcast, TimerManager& timers)
    : m_isTitle(isTitle), m_broadcast(std::move(broadcast)), m_timers(timers) {}

void CourseMeters::exciteUp(int delta) {
    if (m_isTitle) return;
    m_excite = std::clamp(m_excite + delta, EXCITE_MIN, EXCITE_MAX);

    const std::shared_ptr<BroadcastPort> broadcast = m_broadcast.lock();
    if (!broadcast) return;
    const BroadcastPort::Status status = broadcast->getStatus();
    if (!status.isRandom) return;  // a scripted category is never interrupted by the mood
    const char* mood = m_excite >= EXCITE_GOOD   ? "goodsituation"
                       : m_excite >= EXCITE_FAIR ? "situation"
                                                 : "badsituation";
    // Changes only when the band does: falling from 70 to 69 switches to "situation", while 69 to
    // 68 calls nothing.
    if (status.category != mood) broadcast->change(mood);
}

void CourseMeters::setSuperDropNumColor(int slot, int colour) {
    // A slot outside 1..3 is ignored here and reads as 0, the same as an empty slot, in the getter
    // below.
    if (slot >= 1 && slot <= 3) m_superDropNumColor[static_cast<std::size_t>(slot - 1)] = colour;
}

int CourseMeters::superDropNumColor(int slot) const {
    return slot >= 1 && slot <= 3 ? m_superDropNumColor[static_cast<std::size_t>(slot - 1)] : 0;
}

bool CourseMeters::allColours(int colour) const {
    return std::all_of(m_superDropNumColor.begin(), m_superDropNumColor.end(), [colour](int c) { return c == colour; });
}

int CourseMeters::goldCount() const {
    return static_cast<int>(std::count(m_superDropNumColor.begin(), m_superDropNumColor.end(), GOLD));
}

void CourseMeters::setDonabeAttackPoint() {
    const int golds = goldCount();
    // The base values 0, 6, 10 and 11 by gold count, times 1.1 rounded down.
    static constexpr std::array<int, 4> POINTS{0, 6, 11, 12};
    // The count comes from three slots, so the index stays within 0..3. Two golds add 11 to the
    // bonus account and the total, three add 12 to the gold account and the total, so the total
    // equals the two accounts together.
    const int points = POINTS[static_cast<std::size_t>(golds)];
    if (golds == 3)
        m_donabeAttackPointGold += points;
    else
        m_donabeAttackPointBonus += points;
    m_donabeAttackPoint += points;
}

void CourseMeters::setDBTimer() {
    // Without this, an earlier countdown would clear the flag too soon: set again after 20 s, a 30
    // s pot would end 10 s later.
    m_dbTimer.cancel();
    m_isBigDB = true;
    const double ms = CourseLook::isArmed(Skill::LONGER_MAGIC_POT) ? BIG_POT_LONG_MS : BIG_POT_MS;
    m_dbTimer = m_timers.set(ms, [this](const engine::TimerEvent&) { m_isBigDB = false; }, 1);
}

void CourseMeters::setBigDB(bool isBig) {
    m_dbTimer.cancel();
    m_isBigDB = isBig;
}


