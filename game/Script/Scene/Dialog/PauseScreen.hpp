#pragma once
// PauseScreen: the race's pause overlay. The race pauses itself and opens it; on "closed" the race
// resumes. Blocker 0.58, events "closed" only. Instead of popping, its group (at (0, 0) of the
// parent) slides: the resume button (the circle of kind "next", the close control, at the content
// centre) rises from one content height below over 500 ms, and on closing slides back down while
// fading out. Its tweens run through its own registry, so it moves while the race's registries
// are paused.
#include "Script/Scene/Dialog/Dialog.hpp"

class PauseScreen final : public Dialog {
public:
    static DialogHandle<PauseScreen> open(Session& session, engine::DisplayObject parent, DialogListener listener);

private:
    friend class Dialog;
    PauseScreen(Session& session, engine::DisplayObject parent, DialogListener listener);
    void buildContent() override;
    void animateIn() override;
    void animateOut() override;
    void slide(double y, double alpha, void (Dialog::*done)());
};
