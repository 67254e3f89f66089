#pragma once
// The repair-shop character at the bottom of the main menu, centred at four fifths of the screen
// height, with one tip beside it: a tip drawn at random from the 27 (MenuTexts), or — when no
// boost runs and a second draw from 1 to 2 gives 2 — the boost hint instead. The tip is a
// multi-line text (size 24, black) wrapped inside a box of 400 × 300 whose top left corner stands
// to the right of the character; the texts are short enough to stay inside it.
#include <string>

#include "Script/Session.hpp"
#include "engine/display/Object.hpp"

namespace MainMenu {

class TipPanel {
public:
    static constexpr double BOX_WIDTH = 400;
    static constexpr double BOX_HEIGHT = 300;
    static constexpr double FONT_SIZE = 24;

    TipPanel(Session& session, engine::DisplayObject group) : m_session(session), m_group(std::move(group)) {}

    void build();

    [[nodiscard]] engine::DisplayObject tip() const { return m_tip; }
    // The box the tip stays inside, in content coordinates.
    [[nodiscard]] engine::display::Bounds box() const { return m_box; }

private:
    Session& m_session;
    engine::DisplayObject m_group;
    engine::DisplayObject m_tip;
    engine::display::Bounds m_box{};
};

}  // namespace MainMenu
