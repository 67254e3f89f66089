/*
 * Draws and charges the item while the card is being built, then lets a chain of three tweens
 * reveal what is already settled. The item, the win flag and the lives added are fixed in
 * buildContent(); the animation and onShown() only read them. Closing takes down the shine, which
 * lies outside the panel.
 */
#include "Script/Scene/Lottery/LotResultDialog.hpp"

#include <cmath>

#include "Script/Data/MultiLanguage.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "Script/Model/Skill.hpp"
#include "Script/Scene/StageMap/MenuCalls.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/tween/Easing.hpp"

using engine::DisplayObject;
using engine::display::Prop;

namespace {
Dialog::Style resultStyle() {
    Dialog::Style s;
    s.blockerAlpha = 0;
    s.startScale = 0.25;
    s.startAlpha = 0.25;
    s.reportsWillClose = true;
    return s;
}
std::string text(const char* key) { return MultiLanguage::get(key).value_or(""); }
}  // namespace

DialogHandle<LotResultDialog> LotResultDialog::open(Session& session, DisplayObject parent, DialogListener listener,
                                                    LotDraw::Uniform uniform) {
    return make<LotResultDialog>(session, std::move(parent), std::move(listener), std::move(uniform));
}

LotResultDialog::LotResultDialog(Session& session, DisplayObject parent, DialogListener listener, LotDraw::Uniform uniform)
    : Dialog(session, std::move(parent), std::move(listener), resultStyle()), m_uniform(std::move(uniform)) {}

void LotResultDialog::buildContent() {
    using namespace DrawUtility;
    SaveData& save = session().saveData();
    engine::Runtime* rt = runtime();
    if (!m_uniform) {
        // The generator keeps the runtime's serial, not a pointer, and looks it up at each draw;
        // if that runtime is gone the draw falls back to the lowest number of the range.
        const engine::RuntimeSerial serial = rt->serial();
        m_uniform = [serial](int lo, int hi) {
            engine::Runtime* r = engine::Runtime::find(serial);
            return r ? static_cast<int>(r->random().integer(lo, hi)) : lo;
        };
    }
    // The lives must be read before charge(), which may refill them: they decide whether the
    // refill item can be drawn at all.
    m_item = LotDraw::drawItem(save.getLife(), m_uniform);
    GoogleAnalytics::sendScreenEasyTracker("lot_result_dialog/" + std::to_string(m_item));
    m_added = LotDraw::charge(save, m_item);

    const auto row = Skill::getData(m_item);
    // An item without a data row counts as a miss and gets the fallback picture and an empty
    // explanation.
    m_win = row && row->effect == 1;
    const DisplayObject p = panel();
    newImage(p, "dialog_back.png", 0, 0, 0.9, 0.9);
    addCloseControl(newCircleButton(p, "close", 220, -280, 0.5, 0.5, closeAction()));
    newTextWithShadow(p, text("title_lot"), 0, -250, 30).setFillColor(0.15, 0.25, 0.6);
    if (m_win) newTextWithShadow(p, text("label_congrats"), 0, -180, 50).setFillColor(1, 0, 0);
    newImage(p, row ? row->image : std::string("lot_00.png"), 0, -30, 1.5, 1.5);
    newTextLine(p, row ? row->explain : std::string(), 0, 160, 30, 40, {.isShadow = true}).setFillColor(0, 0, 0);

    // The shine hangs on the parent, so it neither spins nor scales with the panel.
    m_shine = newImage(parent(), "effect_shiny.png", contentWidth() / 2, contentHeight() / 2, 1.5, 1.5);
    m_shine.setName("lotShine");
    const DisplayObject shine = m_shine;
    loops().add([shine](const engine::FrameEvent&) {
        shine.setRotation(std::fmod(shine.rotation() + 3 - SystemUtility::FPS_C(), 360));
    });

    session().audio().playSE("lot");
    LotDraw::countDraw(save);
    MenuCalls::updateDekatama(session());
}

void LotResultDialog::animateIn() {
    panel().setScale(style().startScale, style().startScale);
    panel().setAlpha(style().startAlpha);
    spin(0);
}

// Each step starts the next from its completion, so shown() runs about 1500 ms after animateIn().
// Only the last step raises the opacity; until then the card stays at the starting 0.25 while it
// turns and grows.
void LotResultDialog::spin(int step) {
    // The callback holds a weak reference, so a pending tween does not keep the dialog alive, and
    // the chain ends once the dialog is gone.
    std::weak_ptr<Dialog> weak = weak_from_this();
    engine::TweenParams params;
    params.timeMs = STEP_MS;
    if (step == 0) {
        params.to = {{Prop::Rotation, 360}};
    } else if (step == 1) {
        params.to = {{Prop::XScale, 2}, {Prop::YScale, 2}};
    } else {
        params.easing = engine::easing::outExpo;
        params.to = {{Prop::XScale, 1}, {Prop::YScale, 1}, {Prop::Alpha, 1}};
    }
    params.onComplete = [weak, step](engine::NodeId) {
        auto self = std::static_pointer_cast<LotResultDialog>(weak.lock());
        if (!self) return;
        if (step < 2) self->spin(step + 1); else self->shown();
    };
    transitions().to(panel(), std::move(params));
}

void LotResultDialog::onShown() {
    if (m_added > 0) report({DialogEventKind::RepairedAllBike, m_added});
    // A listener called by report() may start closing the card, so the state is read after it; a
    // closing panel must not get another tween.
    if (!m_win && state() == State::Open)
        transitions().to(panel(), {.timeMs = 20,
                                   .easing = engine::easing::outExpo,
                                   .to = {{Prop::Rotation, MISS_ROTATION}, {Prop::Y, MISS_Y}}});
}

void LotResultDialog::onClosing() {
    m_shine.removeSelf();
    timers().cancelAll();
    loops().clearAll();
}
