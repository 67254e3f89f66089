#pragma once
// LotDialog1: the big-gem lottery's entry — the big gems held and the draw button ("交換する", 10
// big gems a draw). No screen of the game opens it; the debug dialog and the test bed do.
//
// The draw button: below 10 big gems the toast "toast_no_gem"; at the draw limit between two races
// the toast "toast_lot_limit"; the first draw since the last race opens the result card at once,
// later ones LotDialog2 first (which shows the item a new draw would replace). Both open into this
// dialog's parent, above it; when a draw's card starts closing the big-gem label is read again.
//
// Standard dialog (blocker 0.58, pop-in, pop-out). Events: "closed", and every "repairedAllBike" of
// a draw passed on unchanged.
#include "Script/Scene/Dialog/Dialog.hpp"
#include "Script/Scene/Lottery/LotDraw.hpp"

class LotDialog1 final : public Dialog {
public:
    // `uniform` is handed to the result card (the runtime's random generator when empty).
    static DialogHandle<LotDialog1> open(Session& session, engine::DisplayObject parent, DialogListener listener,
                                         LotDraw::Uniform uniform = {});

    [[nodiscard]] static std::string gemText(int gems);
    [[nodiscard]] const DrawUtility::TextWithShadow& gemLabel() const { return m_gemLabel; }
    [[nodiscard]] const DrawUtility::ButtonPtr& drawControl() const { return m_draw; }

private:
    friend class Dialog;
    LotDialog1(Session& session, engine::DisplayObject parent, DialogListener listener, LotDraw::Uniform uniform);
    void buildContent() override;
    void onDraw();
    void refreshGems();
    void passOn(const DialogEvent& e);

    LotDraw::Uniform m_uniform;
    DrawUtility::TextWithShadow m_gemLabel;
    DrawUtility::ButtonPtr m_draw;
    ListenerToken m_listeners;
};
