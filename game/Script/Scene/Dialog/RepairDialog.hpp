#pragma once
// RepairDialog: the out-of-lives screen. The main menu's run action opens it instead of a race
// when no life is left (the lives are the player's bicycles, which the repair-shop character is
// still repairing). Two ways out: the animated heal button, which closes the screen and opens the
// life-present offer (a video refills every life) in the screen's childLayer, and a button that
// opens the store page of a sibling game. Standard dialog (blocker 0.58, pop-in, pop-out, the
// close control and the back key while it is enabled); reports "closed" only. The childLayer
// stays in the parent after the screen has gone, with the offer in it.
//
// The heal button acts on the first release only: a tap guard, armed at opening, is disarmed by
// that release; every touch on the button arms it again 2000 ms later.
#include <memory>

#include "Script/Scene/Dialog/Dialog.hpp"
#include "Script/Util/ButtonPulse.hpp"

class RepairDialog final : public Dialog {
public:
    static constexpr double TAP_GUARD_MS = 2000;

    static DialogHandle<RepairDialog> open(Session& session, engine::DisplayObject parent, DialogListener listener);

    [[nodiscard]] engine::DisplayObject healButton() const { return m_heal; }
    [[nodiscard]] const DrawUtility::ButtonPtr& storeButton() const { return m_store; }
    [[nodiscard]] bool tapGuard() const { return m_tapGuard; }
    [[nodiscard]] bool pulsing() const { return m_pulse && m_pulse->isRunning(); }

private:
    friend class Dialog;
    RepairDialog(Session& session, engine::DisplayObject parent, DialogListener listener);
    void buildContent() override;
    void onClosing() override;
    bool onHealTouch(const engine::TouchEvent& e);
    void onStore();

    engine::DisplayObject m_heal;
    DrawUtility::ButtonPtr m_store;
    std::unique_ptr<ButtonPulse> m_pulse;
    bool m_tapGuard = true;
    int m_healTouch = 0;
};
