#pragma once
// LotDialog2: shown in place of an immediate draw for the second and every later draw between two
// races — the item held now ("現在の効果"), which a new draw replaces, and the draw button. It makes
// no test of its own (LotDialog1 has checked the gems and the limit). Its draw opens the result
// card into the same parent; when the card starts closing this dialog vanishes at once (no
// animation) and reports "usedGem" and then "closed", while the card goes on shrinking.
//
// Blocker of opacity 0 (it lies over LotDialog1). Its own close control and the back key close it
// with the standard exit and report "closed" alone; "repairedAllBike" of a draw is passed on.
#include "Script/Scene/Dialog/Dialog.hpp"
#include "Script/Scene/Lottery/LotDraw.hpp"

class LotDialog2 final : public Dialog {
public:
    static DialogHandle<LotDialog2> open(Session& session, engine::DisplayObject parent, DialogListener listener,
                                         LotDraw::Uniform uniform = {});

    // The name of the item held ("なし" for none).
    [[nodiscard]] static std::string heldItemName(int skillNo);
    [[nodiscard]] const DrawUtility::ButtonPtr& drawControl() const { return m_draw; }

private:
    friend class Dialog;
    LotDialog2(Session& session, engine::DisplayObject parent, DialogListener listener, LotDraw::Uniform uniform);
    void buildContent() override;
    void onDraw();
    void vanish();

    LotDraw::Uniform m_uniform;
    DrawUtility::ButtonPtr m_draw;
    ListenerToken m_listeners;
};
