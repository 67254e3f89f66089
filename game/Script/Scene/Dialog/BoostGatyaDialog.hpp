#pragma once
// BoostGatyaDialog: the result card of the experience-boost roulette — the multiplier (2, 3 or 4)
// that a boost video has just won and that the main menu has already stored. Its panel group
// holds, bottom to top, the turning shine, the card "dialog_back.png" (0.96 wide, 30 below the
// centre), the roulette picture "roulette/r<ratio>.png" at 0.4, the headline "ブースト..<ratio>倍！！",
// the line "60分間、経験値が<ratio>倍になります" and the "OK!" button, which closes the card (the
// back key presses it once it is enabled).
//
// Opening: blocker 0.7, the analytics screen "boostGatya_result_dialog/", the sound effect "lot";
// the card spins in (RewardCard::spinIn, 300 ms a step) and "OK!" is enabled when the spin ends.
// Closing: "OK!" disabled, the shine removed and the per-frame and timer registries cleared,
// "willClose", the card shrinks to 0.5 and fades out in 500 ms, then "closed" (to the listener
// of the last opening).
#include <string>

#include "Script/Scene/Dialog/Dialog.hpp"

class BoostGatyaDialog final : public Dialog {
public:
    static constexpr const char* SCREEN_NAME = "boostGatya_result_dialog/";
    static constexpr double BLOCKER_ALPHA = 0.7;

    [[nodiscard]] static std::string rouletteImage(int ratio);  // "roulette/r" + ratio + ".png"
    [[nodiscard]] static std::string headline(int ratio);       // "ブースト.." + ratio + "倍！！"
    [[nodiscard]] static std::string explanation(int ratio);    // "60分間、経験値が" + ratio + "倍になります"

    static DialogHandle<BoostGatyaDialog> open(Session& session, engine::DisplayObject parent, int ratio,
                                               DialogListener listener);

private:
    friend class Dialog;
    BoostGatyaDialog(Session& session, engine::DisplayObject parent, int ratio, DialogListener listener);
    void buildContent() override;
    void animateIn() override;
    void onClosing() override;

    int m_ratio;
    engine::DisplayObject m_shine;
};
