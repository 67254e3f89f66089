#pragma once
// PrefectureStrip: the stage map's horizontal strip of prefecture buttons, a scroll view 640 wide
// with its top-left corner at (−320, 140) of the panel, without background and without vertical
// scrolling. Button k (1..Position::stripCount()) sits at (120 + 260 × (k − 1), 80) of the content,
// scale 0.8, with the prefecture's name on it (size 30): red for the current prefecture, plain for
// cleared ones, darkened (black at 40 %) for the next one.
//
// Touches on a button (every phase is consumed, while the owner says controls are on):
//   - any movement calls onMove (the map hides its detail);
//   - once the finger has moved more than 10 units across from where it began, the strip takes the
//     touch and scrolls with it, and the button selects nothing;
//   - a release or a cancelled touch that stayed with the button presses it (0.77 in 40 ms, back to
//     0.8 42 ms later in 40 ms) and calls onSelect(k).
//
// Ownership: the map keeps the strip; its view lives in the panel. The buttons' handlers hold the
// strip's shared state weakly, so a touch after the strip is gone does nothing.
#include <functional>
#include <memory>
#include <vector>

#include "Script/Scene/StageMap/StageLadder.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"
#include "engine/widget/ScrollView.hpp"

class PrefectureStrip {
public:
    static constexpr double LEFT = -320;
    static constexpr double TOP = 140;
    static constexpr double WIDTH = 640;
    static constexpr double HEIGHT = 160;
    static constexpr double BUTTON_SCALE = 0.8;
    static constexpr double PRESSED_SCALE = 0.77;

    struct Callbacks {
        std::function<bool()> enabled;       // controls on
        std::function<void()> onMove;        // a finger moved on a button
        std::function<void(int k)> onSelect; // a button was pressed
    };

    PrefectureStrip(engine::Runtime& rt, engine::DisplayObject panel, const StageLadder::Position& pos,
                    Callbacks callbacks);
    ~PrefectureStrip();
    PrefectureStrip(const PrefectureStrip&) = delete;
    PrefectureStrip& operator=(const PrefectureStrip&) = delete;

    // Scrolls so that button s stands in the middle (content offset 460 − 260 × s).
    void scrollTo(int s, double timeMs);

    [[nodiscard]] engine::widget::ScrollView& scrollView();
    [[nodiscard]] int count() const;
    // Button k's group (1-based; empty outside the list).
    [[nodiscard]] engine::DisplayObject button(int k) const;

    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
};
