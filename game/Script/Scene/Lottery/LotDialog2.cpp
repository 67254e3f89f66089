/*
 * Shows the item now held and opens the result card when the player draws again. When the card
 * starts closing, this dialog removes itself without an animation and reports UsedGem, which
 * LotDialog1 uses to refresh its gem label. Repair events from the card are passed on unchanged.
 */
#include "Script/Scene/Lottery/LotDialog2.hpp"

#include "Script/Data/MultiLanguage.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Model/Skill.hpp"
#include "Script/Scene/Lottery/LotResultDialog.hpp"

using engine::DisplayObject;

namespace {
std::string text(const char* key) { return MultiLanguage::get(key).value_or(""); }
// LotDialog1 already dims the screen below this dialog, so a visible blocker here would darken it
// twice.
Dialog::Style secondStyle() {
    Dialog::Style s;
    s.blockerAlpha = 0;
    return s;
}
}  // namespace

DialogHandle<LotDialog2> LotDialog2::open(Session& session, DisplayObject parent, DialogListener listener,
                                          LotDraw::Uniform uniform) {
    return make<LotDialog2>(session, std::move(parent), std::move(listener), std::move(uniform));
}

LotDialog2::LotDialog2(Session& session, DisplayObject parent, DialogListener listener, LotDraw::Uniform uniform)
    : Dialog(session, std::move(parent), std::move(listener), secondStyle()), m_uniform(std::move(uniform)) {}

// Number 0 and a number without a skill row both give the "none" label, so a stale saved number
// still shows a text.
std::string LotDialog2::heldItemName(int skillNo) {
    if (skillNo == 0) return text("label_lot_none");
    const auto row = Skill::getData(skillNo);
    return row ? row->name : text("label_lot_none");
}

void LotDialog2::buildContent() {
    using namespace DrawUtility;
    const DisplayObject p = panel();
    newImage(p, "dialog_back.png", 0, 0, 0.9, 0.9);
    addCloseControl(newCircleButton(p, "close", 220, -280, 0.5, 0.5, closeAction()));
    newImage(p, "lot_second.png", 0, -130, 1.5, 1.5);
    newTextWithShadow(p, text("label_lot_next"), 0, 20, 32).setFillColor(0, 0, 1);
    newTextWithShadow(p, heldItemName(session().saveData().getSkillNo()), 0, 80, 36).setFillColor(1, 0, 0);
    m_draw = addControl(newTextButton(p, "mydialog_button_black.png", text("button_gacha"), 0, 220, 1, 1, 0, 0, 55,
                                      act(&LotDialog2::onDraw)));
}

void LotDialog2::onDraw() {
    // Weak, so the card's listener doesn't keep this dialog alive. Once locked, self holds it
    // until the handler returns, even though vanish finishes the dialog on the way.
    std::weak_ptr<Dialog> weak = weak_from_this();
    (void)LotResultDialog::open(session(), parent(), m_listeners.bind([weak](const DialogEvent& e) {
        auto self = std::static_pointer_cast<LotDialog2>(weak.lock());
        if (!self) return;
        if (e.kind == DialogEventKind::WillClose) self->vanish();
        else if (e.kind == DialogEventKind::RepairedAllBike) self->report(e);
    }), m_uniform);
}

void LotDialog2::vanish() {
    // Gone at once, without the pop-out: the card is still shrinking above.
    close();
    // If close() did not bring the dialog into Closing, stop here, so that UsedGem and closed()
    // don't follow a close that never began.
    if (state() != State::Closing) return;
    // Sent before closed() ends the dialog, so the opener hears of the spent gems first.
    report({DialogEventKind::UsedGem});
    closed();
}
