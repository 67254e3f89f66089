#pragma once
// LotResultDialog: the big-gem lottery's result card. Opening makes the draw at once, charges it
// (10 big gems, one more draw since the last race) and saves before anything is shown; then the
// card spins in (rotation to 360 in 500 ms, scale 2 in 500 ms, back to scale 1 at full opacity in
// 500 ms, exponential ease-out) under a turning shine, with the item's picture, "アタリ!!" for a win
// and the item's explanation. When the spin ends the close control works, "repairedAllBike" (with
// the lives added) is reported when lives were refilled, and a miss snaps askew (5°).
//
// Events: "repairedAllBike", "willClose" when closing starts, "closed" when the card is gone. The
// blocker is transparent (the card lies over the lottery's entry).
#include "Script/Scene/Dialog/Dialog.hpp"
#include "Script/Scene/Lottery/LotDraw.hpp"

class LotResultDialog final : public Dialog {
public:
    static constexpr double STEP_MS = 500;
    static constexpr double MISS_ROTATION = 5;
    static constexpr double MISS_Y = 500;

    // `uniform` draws the numbers (the runtime's random generator when empty).
    static DialogHandle<LotResultDialog> open(Session& session, engine::DisplayObject parent, DialogListener listener,
                                              LotDraw::Uniform uniform = {});

    [[nodiscard]] int item() const { return m_item; }
    [[nodiscard]] int livesAdded() const { return m_added; }
    [[nodiscard]] engine::DisplayObject shine() const { return m_shine; }

private:
    friend class Dialog;
    LotResultDialog(Session& session, engine::DisplayObject parent, DialogListener listener, LotDraw::Uniform uniform);
    void buildContent() override;
    void animateIn() override;
    void onShown() override;
    void onClosing() override;
    void spin(int step);

    LotDraw::Uniform m_uniform;
    int m_item = 0;
    int m_added = 0;
    bool m_win = false;
    engine::DisplayObject m_shine;
};
