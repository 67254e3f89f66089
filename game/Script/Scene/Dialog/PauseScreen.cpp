/*
 * Builds the pause overlay from one button and replaces the dialog's opening and closing motions
 * with a vertical slide. Both motions go through one helper, which reports back to the base dialog
 * when the tween ends.
 */
#include "Script/Scene/Dialog/PauseScreen.hpp"

#include "engine/tween/Easing.hpp"

namespace {
Dialog::Style pauseStyle() {
    Dialog::Style style;
    // Without centring, positions count from the parent's top left corner, which is why the button
    // is placed at half the content's width and height.
    style.centred = false;
    return style;
}
}  // namespace

PauseScreen::PauseScreen(Session& session, engine::DisplayObject parent, DialogListener listener)
    : Dialog(session, std::move(parent), std::move(listener), pauseStyle()) {}

DialogHandle<PauseScreen> PauseScreen::open(Session& session, engine::DisplayObject parent, DialogListener listener) {
    return make<PauseScreen>(session, std::move(parent), std::move(listener));
}

void PauseScreen::buildContent() {
    addCloseControl(DrawUtility::newCircleButton(panel(), "next", contentWidth() / 2, contentHeight() / 2, 1, 1,
                                                 closeAction()));
}

void PauseScreen::animateIn() {
    // The start position has to be set before the tween, which moves the panel from where it
    // stands to y 0.
    panel().setY(contentHeight());
    slide(0, 1, &PauseScreen::shown);
}

void PauseScreen::animateOut() { slide(contentHeight(), 0, &PauseScreen::closed); }

void PauseScreen::slide(double y, double alpha, void (Dialog::*done)()) {
    // The tween keeps only a weak reference, so a dialog destroyed during the slide is not kept
    // alive and its completion step is skipped.
    std::weak_ptr<Dialog> weak = weak_from_this();
    engine::TweenParams params;
    params.timeMs = ANIMATION_MS;
    params.easing = engine::easing::outExpo;
    params.to = {{engine::display::Prop::Y, y}, {engine::display::Prop::Alpha, alpha}};
    params.onComplete = [weak, done](engine::NodeId) {
        if (auto self = weak.lock()) (self.get()->*done)();
    };
    transitions().to(panel(), std::move(params));
}
