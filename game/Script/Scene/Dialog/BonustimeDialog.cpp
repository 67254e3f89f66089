/*
 * Shows one picture with a close button placed on it; opening, closing and events are left to the
 * Dialog base.
 */
#include "Script/Scene/Dialog/BonustimeDialog.hpp"

namespace {

constexpr double CLOSE_SCALE = 0.5;
constexpr double CLOSE_INSET = 40;  // the close button's centre from the picture's top right corner

}  // namespace

DialogHandle<BonustimeDialog> BonustimeDialog::open(Session& session, engine::DisplayObject parent,
                                                    DialogListener listener) {
    return make<BonustimeDialog>(session, std::move(parent), std::move(listener));
}

void BonustimeDialog::buildContent() {
    using namespace DrawUtility;
    const engine::DisplayObject p = panel();
    newImage(p, IMAGE, 0, 0);
    // The panel's origin is the picture's centre, so the button sits at 520 / 2 - 40 = 220 and
    // -640 / 2 + 40 = -280. Changing the picture means updating its size constants too.
    addCloseControl(newCircleButton(p, "close", IMAGE_WIDTH / 2 - CLOSE_INSET, -IMAGE_HEIGHT / 2 + CLOSE_INSET,
                                    CLOSE_SCALE, CLOSE_SCALE, closeAction()));
}
