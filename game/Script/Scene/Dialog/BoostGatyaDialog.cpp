/*
 * Shows the multiplier won in the boost roulette as a card that spins in. The ratio given to
 * open() is kept in m_ratio and selects the picture and both texts. The content is built first,
 * then animateIn() plays the sound and the spin, whose end calls shown(); onClosing() later stops
 * what still moves or waits.
 */
#include "Script/Scene/Dialog/BoostGatyaDialog.hpp"

#include <utility>

#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "Script/Scene/Dialog/RewardCard.hpp"

namespace {

Dialog::Style boostStyle() {
    Dialog::Style style;
    style.blockerAlpha = BoostGatyaDialog::BLOCKER_ALPHA;
    style.reportsWillClose = true;
    return style;
}

}  // namespace

// Ratio 3 gives "roulette/r3.png". The ratio is not checked, so a picture has to exist for each
// value passed in.
std::string BoostGatyaDialog::rouletteImage(int ratio) { return "roulette/r" + std::to_string(ratio) + ".png"; }
std::string BoostGatyaDialog::headline(int ratio) { return "ブースト.." + std::to_string(ratio) + "倍！！"; }
std::string BoostGatyaDialog::explanation(int ratio) {
    return "60分間、経験値が" + std::to_string(ratio) + "倍になります";
}

DialogHandle<BoostGatyaDialog> BoostGatyaDialog::open(Session& session, engine::DisplayObject parent, int ratio,
                                                      DialogListener listener) {
    GoogleAnalytics::sendScreenEasyTracker(SCREEN_NAME);
    return make<BoostGatyaDialog>(session, std::move(parent), ratio, std::move(listener));
}

BoostGatyaDialog::BoostGatyaDialog(Session& session, engine::DisplayObject parent, int ratio, DialogListener listener)
    : Dialog(session, std::move(parent), std::move(listener), boostStyle()), m_ratio(ratio) {}

void BoostGatyaDialog::buildContent() {
    using namespace DrawUtility;
    const engine::DisplayObject p = panel();
    // Added first so that the card covers its middle. It gets the dialog's loops() registry, which
    // onClosing() clears.
    m_shine = RewardCard::newShine(p, 0, 0, loops());
    newImage(p, "dialog_back.png", 0, 30, 0.96, 1);
    newImage(p, rouletteImage(m_ratio), 0, 10, 0.4, 0.4);
    newTextWithShadow(p, headline(m_ratio), 0, -230, 50).setFillColor(1, 0, 0);
    newTextWithShadow(p, explanation(m_ratio), 0, 200, 30).setFillColor(0, 0, 0);
    addCloseControl(newTextButton(p, "mydialog_button_black.png", "OK!", 0, 300, 1, 1, 0, 0, 50, closeAction()));
}

void BoostGatyaDialog::animateIn() {
    session().audio().playSE("lot");
    // The spin's end callback does nothing if the dialog was destroyed during the spin.
    std::weak_ptr<Dialog> weak = weak_from_this();
    RewardCard::spinIn(panel(), transitions(), RewardCard::SPIN_STEP_MS, [weak] {
        if (auto self = weak.lock()) static_cast<BoostGatyaDialog&>(*self).shown();
    });
}

// Removes the shine and clears this dialog's timers and per-frame callbacks, so none of them runs
// on while the card leaves. transitions() is not touched here.
void BoostGatyaDialog::onClosing() {
    m_shine.removeSelf();
    timers().cancelAll();
    loops().clearAll();
}
