#pragma once
// RaceInput: the race's input. A tap area over the whole screen makes the player jump (after a
// 500 ms lock from the race's start, never after the crash); the third to eighth jumps of a
// flight each switch the commentary to their line once per race, later ones to the "jumpa"
// line. Beside it the jump hint that fades out and the pause button. Input is off until the
// scene shows and again from the crash.
#include <array>
#include <functional>
#include <memory>

#include "Script/Manager/CharacterManager/PlayerRider.hpp"
#include "Script/Scene/Game/RaceGuard.hpp"
#include "Script/Util/DrawUtility.hpp"
#include "Script/Util/TimerManager.hpp"
#include "Script/Util/TransitionManager.hpp"
#include "engine/display/Object.hpp"

namespace engine {
class Screen;
}

namespace Game {

inline constexpr double INPUT_LOCK_MS = 500;
inline constexpr double JUMP_HINT_FADE_MS = 8000;

class RaceInput {
public:
    struct Links {
        engine::DisplayObject layer;  // the HUD layer
        const engine::Screen& screen;
        TimerManager& timers;
        TransitionManager& transitions;
        RaceGuard guard;
        std::shared_ptr<Riders::PlayerRider> player;
        std::function<bool()> crashed;  // the race has seen the player's crash
        std::function<void()> pause;    // the pause button
    };
    // Makes the tap area, the jump hint and the pause button, input off, and starts the lock.
    explicit RaceInput(Links links);

    // Input on or off: the tap area's hits and the pause button.
    void setInput(bool on);
    [[nodiscard]] bool isOn() const { return m_inputOn; }
    [[nodiscard]] bool isLocked() const { return m_inputLocked; }
    [[nodiscard]] engine::DisplayObject tapArea() const { return m_tapArea; }
    [[nodiscard]] std::shared_ptr<const DrawUtility::Button> pauseButton() const { return m_pauseButton; }
    // Removes the tap area and the pause button (the scene's destroy).
    void remove();

private:
    bool onTap(const engine::TouchEvent& e);

    Links m_l;
    engine::DisplayObject m_tapArea;
    engine::DisplayObject m_jumpHint;
    DrawUtility::ButtonPtr m_pauseButton;
    bool m_inputLocked = true;
    bool m_inputOn = false;
    std::array<bool, 6> m_jumpLines{true, true, true, true, true, true};  // counts 3 to 8
};

}  // namespace Game
