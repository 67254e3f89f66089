#pragma once
// BonustimeDialog: the bonus-time notice — the picture "tips_bonustime.png" at full size with the
// round "close" button (scale 0.5) inside its top right corner. The title scene opens it at launch
// during the bonus hours, when it has refilled the lives; the notice grants nothing. Standard
// dialog (blocker 0.58, pop-in, pop-out); the close button and the back key close it; "closed"
// goes to the listener of the last opening.
#include "Script/Scene/Dialog/Dialog.hpp"

class BonustimeDialog final : public Dialog {
public:
    static constexpr const char* IMAGE = "tips_bonustime.png";
    // The picture's natural size (assets/sizes.json).
    static constexpr double IMAGE_WIDTH = 520;
    static constexpr double IMAGE_HEIGHT = 640;

    static DialogHandle<BonustimeDialog> open(Session& session, engine::DisplayObject parent, DialogListener listener);

private:
    friend class Dialog;
    BonustimeDialog(Session& session, engine::DisplayObject parent, DialogListener listener)
        : Dialog(session, std::move(parent), std::move(listener)) {}
    void buildContent() override;

};
