#pragma once
// CourseMeters: the course's meters — the excitement meter that sets the commentary's mood, the
// fever flag of the clay-pot mode, and the clay-pot bookkeeping (the colours of the three big
// gems held, the gold chain, the attack points, the big-pot timer).
//
// Ownership: owned by its CourseManager; the big-pot timer runs on the course's timer registry
// (so it pauses, resumes and ends with the course). The commentary is a weak reference. The fever
// flag is the run's (CourseRunState), shared by every course object of the run.
#include <array>
#include <memory>

#include "Script/Manager/Course/CourseInterfaces.hpp"
#include "Script/Util/TimerManager.hpp"

class CourseMeters {
public:
    CourseMeters(bool isTitle, std::weak_ptr<BroadcastPort> broadcast, TimerManager& timers);
    CourseMeters(const CourseMeters&) = delete;
    CourseMeters& operator=(const CourseMeters&) = delete;

    // ---- excitement (0..100, 90 at first; a title course keeps it) ---------------------------
    // Adds delta (clamped) and, when the commentary runs a random category, switches it to the
    // mood of the new value.
    void exciteUp(int delta);
    [[nodiscard]] int excite() const { return m_excite; }

    // ---- clay pot ----------------------------------------------------------------------------
    // The colour (1 blue, 2 orange, 3 gold; 0 none) of held big gem `slot` (1..3).
    void setSuperDropNumColor(int slot, int colour);
    [[nodiscard]] int superDropNumColor(int slot) const;
    // True when all three held big gems have this colour.
    [[nodiscard]] bool allColours(int colour) const;
    // How many of the three held big gems are gold.
    [[nodiscard]] int goldCount() const;
    void setDBGoldStartFlg(bool flag) { m_dbGoldStartFlg = flag; }
    [[nodiscard]] bool dbGoldStartFlg() const { return m_dbGoldStartFlg; }
    [[nodiscard]] int dbGoldContinue() const { return m_dbGoldContinue; }
    void setDBgoldContinue(int number) { m_dbGoldContinue = number; }
    // Adds the points of the held colours (by gold count 0, 6, 11, 12) to the total and to the
    // gold (three golds) or the bonus account.
    void setDonabeAttackPoint();
    [[nodiscard]] int donabeAttackPoint() const { return m_donabeAttackPoint; }
    [[nodiscard]] int donabeAttackPointGold() const { return m_donabeAttackPointGold; }
    [[nodiscard]] int donabeAttackPointBonus() const { return m_donabeAttackPointBonus; }
    // The big pot: setDBTimer sets it and (re)starts its timer (30 s, 60 s with the stage item
    // LONGER_MAGIC_POT), which clears it; the chooser decides it for each pot stretch.
    void setDBTimer();
    void setBigDB(bool isBig);  // cancels a running big-pot timer
    [[nodiscard]] bool isBigDB() const { return m_isBigDB; }

private:
    bool m_isTitle;
    std::weak_ptr<BroadcastPort> m_broadcast;
    TimerManager& m_timers;
    int m_excite = 90;
    std::array<int, 3> m_superDropNumColor{0, 0, 0};
    bool m_dbGoldStartFlg = false;
    int m_dbGoldContinue = 0;
    bool m_isBigDB = false;
    TimerHandle m_dbTimer;
    int m_donabeAttackPoint = 0, m_donabeAttackPointGold = 0, m_donabeAttackPointBonus = 0;
};
