// The race's input: the tap area and its jumps, the jump commentary, the jump hint and the pause
// button.
#include "Script/Scene/Game/RaceInput.hpp"

#include "Script/Scene/Game/RaceBroadcast.hpp"
#include "engine/app/Runtime.hpp"

namespace Game {
namespace {

// Added at both ends of the content height, so the tap area reaches 90 units above and below it.
constexpr double TAP_MARGIN = 90;
// The range from 3 to 8 must match the six flags in m_jumpLines, which are indexed by the count
// minus 3.
constexpr int FIRST_JUMP_LINE = 3;
constexpr int LAST_JUMP_LINE = 8;

}  // namespace

RaceInput::RaceInput(Links links) : m_l(std::move(links)) {
    m_l.timers.set(INPUT_LOCK_MS, m_l.guard([this](const engine::TimerEvent&) { m_inputLocked = false; }), 1);
    const engine::Screen& screen = m_l.screen;
    m_tapArea = engine::display::newRect(m_l.layer, screen.contentWidth / 2, screen.contentHeight / 2,
                                         screen.contentWidth, screen.contentHeight + 2 * TAP_MARGIN);
    m_tapArea.setName("tapArea");
    // The area is not drawn, so setInput switches its touches through the hit-test flag instead.
    m_tapArea.setVisible(false);
    // Checks the guard by hand because the handler must return a bool, while a callback wrapped by
    // the guard returns nothing.
    m_tapArea.setTouchHandler([guard = m_l.guard, this](const engine::TouchEvent& e) {
        return guard.alive() ? onTap(e) : true;
    });
    m_jumpHint = DrawUtility::newImage(m_l.layer, "jumpbutton.png", screen.contentWidth / 2, screen.contentHeight - 160);
    engine::TweenParams fade;
    fade.timeMs = JUMP_HINT_FADE_MS;
    fade.to = {{engine::display::Prop::Alpha, 0}};
    m_l.transitions.to(m_jumpHint, std::move(fade));
    m_pauseButton = DrawUtility::newCircleButton(m_l.layer, "pause", 45, 45, 0.5, 0.5,
                                                 m_l.guard([this](DrawUtility::Button&) { m_l.pause(); }));
    // Comes last because it writes to the tap area and the pause button made above.
    setInput(false);
}

// Leaves the starting lock alone: with input switched on during the first 500 ms, the pause button
// works but taps still do not jump.
void RaceInput::setInput(bool on) {
    m_inputOn = on;
    m_tapArea.setHitTestable(on);
    if (m_pauseButton) m_pauseButton->setEnabled(on);
}

bool RaceInput::onTap(const engine::TouchEvent& e) {
    if (e.phase != engine::TouchPhase::Began || !m_inputOn || m_inputLocked || m_l.crashed() || !m_l.player)
        return true;
    const auto [jumped, count] = m_l.player->jump();
    // While the greeting is on, the jump itself still counts but its line is not used up, so a
    // later flight can still show it.
    if (!jumped || count < FIRST_JUMP_LINE || Broadcast::getStatus().category == Broadcast::Category::greet)
        return true;
    if (count <= LAST_JUMP_LINE) {
        // A fifth jump uses flag 2 and the category two after jump3, so the six jump categories
        // must stay consecutive in the enum. The cleared flag keeps later flights from repeating
        // the line; from the ninth jump on there is no such limit.
        bool& line = m_jumpLines[static_cast<std::size_t>(count - FIRST_JUMP_LINE)];
        if (line) {
            line = false;
            Broadcast::change(static_cast<Broadcast::Category>(static_cast<int>(Broadcast::Category::jump3) + count -
                                                               FIRST_JUMP_LINE));
        }
    } else {
        Broadcast::change(Broadcast::Category::jumpa);
    }
    return true;
}

void RaceInput::remove() {
    m_tapArea.removeSelf();
    if (m_pauseButton) m_pauseButton->group.removeSelf();
}

}  // namespace Game
