#pragma once
// PlayerJumps: the player's jumps and footing. Free jumps, apex-window extra jumps, the
// propeller's flap and the sea's stroke, the landing chain and the sparkle; whether the player
// stands on the ground and on which piece; the launches that throw it into the air (ramps,
// cannons, the bounce off a stomped rider).
#include <memory>
#include <utility>

#include "Script/Manager/CharacterManager/PlayerLinks.hpp"
#include "Script/Util/TimerManager.hpp"
#include "engine/display/Object.hpp"

namespace Riders {

class ItemModels;

// The jumps' and the footing's state. Initial values are those of a new player.
struct JumpState {
    int jumpCount = 0;
    int landingCount = 0;       // the landing chain's length
    bool chainWindow = false;   // 150 ms after a landing that ended a jump
    bool onGround = false;
    bool groundLock = false;    // ground contacts are not landings
    bool jumpLock = false;      // free jumps refused
    bool rampLock = false;
    bool cannonFlight = false;
    int landingGroundId = -1;   // the id of the ground of the last landing (-1: none yet)
    TimerHandle starEffect;     // the running sparkle's star timer
};

class PlayerJumps {
public:
    // `models` tells which model is held (the propeller flaps, the sea strokes) and runs the
    // propeller's wing. `start` is the state to begin from (a new player's by default).
    PlayerJumps(PlayerLinks links, ItemModels& models, JumpState start = {})
        : m_l(std::move(links)), m_models(models), m_s(std::move(start)) {}

    [[nodiscard]] const JumpState& state() const { return m_s; }

    // A tap: (accepted, jumpCount after the call).
    std::pair<bool, int> jump();
    // The sparkle of `durationMs`; while one runs the player's stomps crash the stomped rider.
    void sparkle(double durationMs);
    [[nodiscard]] bool isSparkling() const;
    void stopSparkle();

    // ---- footing --------------------------------------------------------------------------
    // A landing on the ground piece `groundId`: on the ground, free jumps allowed again, and
    // after jumps the chain window opens for 150 ms and the count goes back to 0.
    void touchDown(int groundId);
    // The contact with ground piece `groundId` ended on a piece that does not continue: off
    // the ground when it is the piece of the last landing.
    void groundEnded(int groundId);
    // Off the ground (the crash).
    void liftOff() { m_s.onGround = false; }
    [[nodiscard]] bool groundLocked() const { return m_s.groundLock; }
    // Ends a cannon flight; true when one was under way.
    bool endCannonFlight();

    // ---- launches ---------------------------------------------------------------------------
    // A jump ramp touched: the spring, the push (a crashed rider is thrown far). True when the
    // rider was crashed: its speed clamp is to be lifted.
    bool rampLaunch(const engine::DisplayObject& ramp);
    // A cannon touched: the rider is set at its mouth and shot; the caller lifts the speed clamp.
    void cannonLaunch(const engine::DisplayObject& cannon);
    // A stomp on `other`: the sound, the other thrown back (crashed while sparkling), the bounce.
    void stomp(Rider& other);

private:
    void landed();
    void normalJump();
    void flap();
    void stroke();
    void groundLockFor2Frames();
    [[nodiscard]] double pushScale() const { return PlayerLinks::fpsC() * m_l.forceScale(); }

    PlayerLinks m_l;
    ItemModels& m_models;
    JumpState m_s;
};

}  // namespace Riders
