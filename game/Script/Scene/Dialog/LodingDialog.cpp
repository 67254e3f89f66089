/*
 * Shows the waiting box and turns its wheel from a frame loop until closeNow() takes it down. The
 * loop's handle is kept in m_spin so that closing can stop this one callback.
 */
#include "Script/Scene/Dialog/LodingDialog.hpp"

#include <cmath>

#include "engine/app/Runtime.hpp"

namespace {
Dialog::Style overlayStyle() {
    Dialog::Style s;
    s.centred = false;
    s.blockerAtOrigin = true;
    return s;
}
}  // namespace

DialogHandle<LodingDialog> LodingDialog::open(Session& session, engine::DisplayObject parent, DialogListener listener) {
    return make<LodingDialog>(session, std::move(parent), std::move(listener));
}

LodingDialog::LodingDialog(Session& session, engine::DisplayObject parent, DialogListener listener)
    : Dialog(session, std::move(parent), std::move(listener), overlayStyle()) {}

double LodingDialog::spinStep(double rotation, double fps) {
    // fmod keeps the sign of its input, so a negative angle needs a full turn added: from 10 at 60
    // frames a second, 10 + 3 - 30 = -17 becomes 343.
    double next = std::fmod(rotation + 3 - fps / 2, 360.0);
    if (next < 0) next += 360;
    return next;
}

void LodingDialog::buildContent() {
    using namespace DrawUtility;
    const engine::DisplayObject p = panel();
    engine::DisplayObject box = newImage(p, "dialog_back.png", 0, 0, 0.4, 0.2);
    box.setFillColor(0, 0, 0);
    box.setAlpha(0.5);
    m_spinner = newImage(p, "loading.png", 0, 0, 1.2, 1.2);
    newTextWithShadow(p, "通信中", 0, 0, 30);
    // Read once, while building; without a runtime 30 is assumed.
    const double fps = runtime() ? runtime()->fps() : 30;
    engine::DisplayObject spinner = m_spinner;
    m_spin = loops().add([spinner, fps](const engine::FrameEvent&) {
        engine::DisplayObject s = spinner;
        s.setRotation(spinStep(s.rotation(), fps));
    });
}

void LodingDialog::closeNow() {
    if (state() == State::Closing || state() == State::Closed) return;
    // The loop goes first, so no later frame turns a spinner that has been removed.
    loops().remove(m_spin);
    m_spinner.removeSelf();
    m_spinner = {};
    closeAtOnce();
}
