/*
 * Shows the big gems held and routes a press of the draw button to a refusal toast, the result
 * card or LotDialog2. The opened dialog reports back through a bound listener, which refreshes the
 * gem label and forwards repair events to this dialog's own listener. The save is read anew for
 * each press and each refresh, so no gem count is cached here.
 */
#include "Script/Scene/Lottery/LotDialog1.hpp"

#include "Script/Data/MultiLanguage.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/Online/OnlineServices.hpp"
#include "Script/Scene/Lottery/LotDialog2.hpp"
#include "Script/Scene/Lottery/LotResultDialog.hpp"
#include "Script/Util/Toast.hpp"
#include "engine/app/Runtime.hpp"

using engine::DisplayObject;

namespace {
// A missing text shows as an empty string instead of failing.
std::string text(const char* key) { return MultiLanguage::get(key).value_or(""); }
}  // namespace

DialogHandle<LotDialog1> LotDialog1::open(Session& session, DisplayObject parent, DialogListener listener,
                                          LotDraw::Uniform uniform) {
    return make<LotDialog1>(session, std::move(parent), std::move(listener), std::move(uniform));
}

LotDialog1::LotDialog1(Session& session, DisplayObject parent, DialogListener listener, LotDraw::Uniform uniform)
    : Dialog(session, std::move(parent), std::move(listener)), m_uniform(std::move(uniform)) {}

std::string LotDialog1::gemText(int gems) { return text("label_lot_gem") + std::to_string(gems); }

void LotDialog1::buildContent() {
    using namespace DrawUtility;
    session().online().ranking().asyncUpdateUserAccessPage("gacha");
    const DisplayObject p = panel();
    newImage(p, "dialog_back.png", 0, 0, 0.9, 0.9);
    addCloseControl(newCircleButton(p, "close", 220, -280, 0.5, 0.5, closeAction()));
    newImage(p, "lot.png", 0, -90, 1.5, 1.5);
    m_gemLabel = newTextWithShadow(p, gemText(session().saveData().getLotGemNum()), 0, 110, 30);
    m_gemLabel.setFillColor(0, 0, 0);
    m_draw = addControl(newTextButton(p, "mydialog_button_black.png", text("button_gacha"), 0, 220, 1, 1, 0, 0, 55,
                                      act(&LotDialog1::onDraw)));
}

void LotDialog1::refreshGems() { m_gemLabel.setText(gemText(session().saveData().getLotGemNum())); }

// Only the repair event goes further. WillClose and UsedGem from an opened dialog end here, so the
// owner doesn't take them for events of this one.
void LotDialog1::passOn(const DialogEvent& e) {
    if (e.kind == DialogEventKind::RepairedAllBike) report(e);
}

void LotDialog1::onDraw() {
    SaveData& save = session().saveData();
    engine::Runtime* rt = runtime();
    // Decided before anything opens, from the gems and the draw count as saved at this moment.
    switch (LotDraw::refusal(save.getLotGemNum(), save.getLotLimitCount())) {
        case LotDraw::Refusal::NoGem:
            // Without a runtime or a toast layer the refusal is silent, but the draw is still
            // refused.
            if (rt && Toast::hasLayer(*rt)) Toast::show(*rt, text("toast_no_gem"));
            return;
        case LotDraw::Refusal::Limit:
            if (rt && Toast::hasLayer(*rt)) Toast::show(*rt, text("toast_lot_limit"));
            return;
        case LotDraw::Refusal::None:
            break;
    }
    // The listeners hold a weak pointer, so an opened dialog doesn't keep this one alive. If this
    // one is already gone, lock() gives null and the event is dropped.
    std::weak_ptr<Dialog> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<LotDialog1>(weak.lock()); };
    // A count of 0 means no draw since the last race, so there is no need to warn about replacing
    // an item. m_uniform is passed without a move in both branches, because a later press needs it
    // again.
    if (save.getLotLimitCount() == 0) {
        (void)LotResultDialog::open(session(), parent(), m_listeners.bind([self](const DialogEvent& e) {
            auto d = self();
            if (!d) return;
            // The label is read again as the card starts to close, so the new count already shows
            // while the card shrinks.
            if (e.kind == DialogEventKind::WillClose) d->refreshGems();
            d->passOn(e);
        }), m_uniform);
    } else {
        (void)LotDialog2::open(session(), parent(), m_listeners.bind([self](const DialogEvent& e) {
            auto d = self();
            if (!d) return;
            // LotDialog2 opens the card itself and sends UsedGem once that card starts closing, so
            // this branch waits for that event instead of WillClose.
            if (e.kind == DialogEventKind::UsedGem) d->refreshGems();
            d->passOn(e);
        }), m_uniform);
    }
}
