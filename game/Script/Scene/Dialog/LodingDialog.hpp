#pragma once
// LodingDialog: the network-wait overlay shown while a request to the social ranking service runs
// — a dimmed screen with a small dark box, a spinning wheel and the word "通信中". It has no
// control; its opener closes it (closeNow()) when the answer is in.
//
// Placement: the panel and the blocker (opacity 0.58) stand at the origin of the parent (the
// ranking panel's group, whose origin is the screen centre). The standard pop-in and pop-out.
//
// Closing: closeNow() closes in any state, the pop-in included (it stops where it is): the
// spinner stops and goes, the blocker turns transparent, the box shrinks out and the listener gets
// "closed" once. A second call while the box shrinks, or a call after it has gone, does nothing.
// The back key does the same at any time. Events: "closed" only.
//
// The spinner turns every frame by 3 − F / 2 degrees (F the display's frame rate): 12 degrees
// backwards a frame at 30 frames a second, 27 at 60.
#include "Script/Scene/Dialog/Dialog.hpp"

class LodingDialog final : public Dialog {
public:
    static DialogHandle<LodingDialog> open(Session& session, engine::DisplayObject parent, DialogListener listener);

    // The spinner's next rotation in degrees, kept in [0, 360).
    [[nodiscard]] static double spinStep(double rotation, double fps);

    void closeNow();

    [[nodiscard]] engine::DisplayObject spinner() const { return m_spinner; }

private:
    friend class Dialog;
    LodingDialog(Session& session, engine::DisplayObject parent, DialogListener listener);
    void buildContent() override;
    void onBackKeyPressed() override { closeNow(); }

    engine::DisplayObject m_spinner;
    LoopHandle m_spin;
};
