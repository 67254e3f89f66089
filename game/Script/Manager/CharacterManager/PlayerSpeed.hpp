#pragma once
// PlayerSpeed: the player's speed cap and everything that moves it, in one owner. The race's
// speed ramp sets the cap (set), the motor and the sea models step it up or down for a second
// and put it back when they are dropped; nothing else writes it. Beside the cap it keeps the
// speed rule's clamp (a cannon or a crash ramp lifts it), the spin floor on the ground and the
// kinds of the last contact that began (which decide whether a slow rider is pushed back up).
#include <memory>
#include <utility>
#include <vector>

#include "Script/Manager/CharacterManager/PlayerLinks.hpp"
#include "Script/Manager/CharacterManager/RiderTypes.hpp"
#include "Script/Model/ContactKinds.hpp"
#include "Script/Util/TimerManager.hpp"

namespace Riders {

struct RiderShared;

class PlayerSpeed {
public:
    // set() rescales the manager's force scale (through `shared`) and the world's gravity.
    PlayerSpeed(PlayerLinks links, std::weak_ptr<RiderShared> shared)
        : m_l(std::move(links)), m_shared(std::move(shared)) {}

    // Sets the cap (px/s), with the rider skill "TROVANEL_SPEED_UP", and rescales the force
    // scale and the gravity; inside the sea the cap stays at SEA_MAX_SPEED and nothing else
    // changes.
    void set(double speed);
    [[nodiscard]] double cap() const { return m_cap; }

    // The speed rule of one step on the velocity (vx, vy): a rider above the cap is held to it
    // (while the clamp is on), one more than SPEED_SLACK below it is pushed back up unless the
    // last contact may throw it back. True when the rider was thrown backwards with the clamp
    // on: the rider crashes.
    [[nodiscard]] bool rule(double& vx, double vy);
    // The kinds of the contact that began last.
    void noteContact(Attr type, Attr2 type2) {
        m_lastType = type;
        m_lastType2 = type2;
    }
    [[nodiscard]] bool clamped() const { return m_clamp; }
    void releaseClamp() { m_clamp = false; }  // a cannon shot, a ramp after the crash
    void restoreClamp() { m_clamp = true; }   // the landing after a cannon flight

    // Degrees per second the body spins at least on the ground.
    [[nodiscard]] double spinFloor() const { return m_spinFloor; }
    void setSpinFloor(double degreesPerSecond) { m_spinFloor = degreesPerSecond; }

    // The motor: the cap rises by 50 after 100 ms and 500 ms and is 600 after 1 s; the spin floor
    // is the motor's. endMotor puts both back.
    void startMotor();
    void endMotor();
    // The sea: the cap falls by 50 after 100 ms and 500 ms and is SEA_MAX_SPEED after 1 s; the
    // spin floor is the sea's. endSea puts the cap to at least BASIC_SPEED and the spin floor
    // back, and returns the cap (the caller sets it once the sea flag is down).
    void startSea();
    [[nodiscard]] double endSea();
    // Cancels the cap steps still to come (a model dropped early).
    void stopSteps();

private:
    PlayerLinks m_l;
    std::weak_ptr<RiderShared> m_shared;

    double m_cap = 0;
    double m_savedCap = 0;
    bool m_clamp = true;
    double m_spinFloor = PLAYER_SPIN_FLOOR;
    double m_savedSpinFloor = 0;
    Attr m_lastType = Attr::None;
    Attr2 m_lastType2 = Attr2::None;
    std::vector<TimerHandle> m_steps;
};

}  // namespace Riders
