/*
 * Builds the item choice's display and turns its presses into calls on the rules in
 * StageItemSlots. pressSlot passes each press to m_selection and mirrors the outcome in the slot
 * buttons' alpha and the name text. PLAY runs in two steps: onPlay closes the dialog, then a timer
 * calls payAndRun, which works out the payment from the save as it stands at that moment. Gems are
 * read from the save at each press and again at payment, never from the label.
 */
#include "Script/Scene/StageItem/StageItemDialog.hpp"

#include <algorithm>

#include "Script/Data/GameData.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "Script/Model/Skill.hpp"
#include "Script/Scene/StageMap/MenuCalls.hpp"
#include "engine/app/Runtime.hpp"

using engine::DisplayObject;

namespace {
constexpr double BACK_SCALE_X = 0.9;
constexpr double BACK_SCALE_Y = 0.84;
constexpr double BACK_WIDTH = 640;   // "result_backiritem.png"
constexpr double BACK_HEIGHT = 900;
constexpr std::array<double, 4> SLOT_X = {-210, -70, 70, 210};
constexpr double SLOT_Y_TOP = -110;
constexpr double SLOT_Y_BOTTOM = 60;
constexpr double SLOT_SCALE = 0.8;

Dialog::Style itemStyle() {
    Dialog::Style s;
    s.hasChildLayer = true;
    return s;
}
}  // namespace

DialogHandle<StageItemDialog> StageItemDialog::open(Session& session, DisplayObject parent, DialogListener listener) {
    return make<StageItemDialog>(session, std::move(parent), std::move(listener));
}

StageItemDialog::StageItemDialog(Session& session, DisplayObject parent, DialogListener listener)
    : Dialog(session, std::move(parent), std::move(listener), itemStyle()) {}

std::string StageItemDialog::gemText(int gems) { return "でか玉所持数：" + std::to_string(gems); }

// Without a runtime the answer is false, so the prices for the other platforms apply.
bool StageItemDialog::android() const {
    const engine::Runtime* rt = runtime();
    return rt && rt->platform() == engine::Platform::Android;
}

// Clamps i in the same way as StageItemSlots::slot, so button and slot data agree for any number:
// 0 gives slot 1 and 9 gives slot 8.
const DrawUtility::ButtonPtr& StageItemDialog::slotButton(int i) const {
    return m_slots[static_cast<std::size_t>(std::clamp(i, 1, StageItemSlots::SLOT_COUNT) - 1)];
}

void StageItemDialog::buildContent() {
    using namespace DrawUtility;
    SaveData& save = session().saveData();
    m_rival = StageItemSlots::rivalText(save.getChallengeNo(), save.getChallengeCnt());
    const DisplayObject p = panel();

    newImage(p, "result_backiritem.png", 0, 0, BACK_SCALE_X, BACK_SCALE_Y);
    // The button sits at the scaled picture's top right corner: x = 640 × 0.9 / 2 − 48 = 240 and y
    // = 10 − 900 × 0.84 / 2 = −368.
    addCloseControl(newCircleButton(p, "close", BACK_WIDTH * BACK_SCALE_X / 2 - 48, 10 - BACK_HEIGHT * BACK_SCALE_Y / 2,
                                    0.5, 0.5, closeAction()));
    m_gemLabel = newText(p, gemText(save.getLotGemNum()), 130, -330, 30);
    m_gemLabel.setFillColor(0, 0, 1);
    newImage(p, "txt_wide.png", 0, -240, 0.9, 0.9);
    m_nameText = newText(p, StageItemSlots::PROMPT, 0, -240, 30);
    m_nameText.setFillColor(0, 0, 0);

    const bool onAndroid = android();
    for (int i = 1; i <= StageItemSlots::SLOT_COUNT; ++i) {
        // Slots 1-4 fill the top row and 5-8 the bottom one, left to right: slot 6 gives (6 − 1) %
        // 4 = 1, so x = −70, with y = 60.
        const double x = SLOT_X[static_cast<std::size_t>((i - 1) % 4)];
        const double y = i <= 4 ? SLOT_Y_TOP : SLOT_Y_BOTTOM;
        newImage(p, "lot_item0.png", x, y, SLOT_SCALE, SLOT_SCALE);
        // The dialog keeps the button and the button keeps this handler, so a strong pointer here
        // would form a cycle and the dialog would never be freed.
        std::weak_ptr<Dialog> weak = weak_from_this();
        auto& button = m_slots[static_cast<std::size_t>(i - 1)];
        button = addControl(newButton(p, StageItemSlots::slot(i).picture, x, y, SLOT_SCALE, SLOT_SCALE, [weak, i](Button&) {
            if (auto self = std::static_pointer_cast<StageItemDialog>(weak.lock())) self->pressSlot(i);
        }));
        // Every slot starts dim because m_selection starts empty; full alpha marks the selected
        // slot. The price plate and its number go into the panel, not into the button's group, so
        // they stay bright either way.
        button->group.setAlpha(DIM_ALPHA);
        newImage(p, "item_score_green.png", x - 36, y + 78, 0.55, 0.55);
        newText(p, std::to_string(StageItemSlots::price(i, onAndroid)), x, y + 78, 34, 0).setFillColor(0, 0, 0);
    }

    newImage(p, "txtwin_fukidasi.png", 0, 220);
    newTextWithShadow(p, m_rival.nextLine, 0, 202, 24).setFillColor(0, 0, 0);
    newTextWithShadow(p, m_rival.rivalLine, 0, 230, 24).setFillColor(0, 0, 0);

    m_play = addControl(newTextButton(p, "button_short.png", "", 0, 326, 1, 0.9, 0, 0, 48, act(&StageItemDialog::onPlay)));
    newTextWithShadow(m_play->group, "PLAY", 0, 0, 48);
    m_video = addControl(newTextButton(p, "button_dbget.png", "", 224, 326, 0.9, 0.9, 0, 0, 30, act(&StageItemDialog::onVideo)));

    std::weak_ptr<Dialog> weak = weak_from_this();
    // The registration is kept in m_gemHook so that onClosing can give it up while the dialog
    // object still exists.
    m_gemHook = session().hooks().stageItemDialogGlogalSetGemTxt.set([weak](const std::string& text) {
        if (auto self = std::static_pointer_cast<StageItemDialog>(weak.lock())) self->glogalSetGemTxt(text);
    });
}

void StageItemDialog::glogalSetGemTxt(const std::string& text) { m_gemLabel.setText(text); }

void StageItemDialog::pressSlot(int i) {
    // Read before press(), which overwrites the selection: the button to dim is known only from
    // here.
    const std::optional<int> before = m_selection.selected();
    const int price = StageItemSlots::price(i, android());
    switch (m_selection.press(i, session().saveData().getLotGemNum(), android())) {
        case StageItemSlots::Selection::Outcome::Selected: {
            // A press on the selected slot comes back as Cleared, so before is never i here. With
            // slot 3 selected, pressing 5 dims 3 and lights 5; on a first selection there is
            // nothing to dim.
            if (before) slotButton(*before)->group.setAlpha(DIM_ALPHA);
            slotButton(i)->group.setAlpha(1);
            const auto row = Skill::getData(StageItemSlots::slot(i).skill);
            // A skill without a row in the table leaves the name text empty.
            m_nameText.setText(StageItemSlots::displayName(row ? row->name : std::string()));
            break;
        }
        case StageItemSlots::Selection::Outcome::Cleared:
            slotButton(i)->group.setAlpha(DIM_ALPHA);
            m_nameText.setText(StageItemSlots::PROMPT);
            break;
        case StageItemSlots::Selection::Outcome::TooDear:
            // No alpha changes here: a slot selected earlier stays lit and is still the one PLAY
            // will try to pay for, although the name text now shows the message.
            m_nameText.setText(StageItemSlots::TOO_DEAR);
            if (android())
                MenuCalls::openItemOffer(session(), childLayer(), price, StageItemSlots::slot(i).skill,
                                         m_listeners.bind([](const DialogEvent&) {}));
            break;
    }
}

void StageItemDialog::onVideo() {
    MenuCalls::openDekaOffer(session(), childLayer(), m_listeners.bind([](const DialogEvent&) {}));
}

void StageItemDialog::onPlay() {
    // Must be set before close(), because onClosing reads it to tell PLAY from the close control
    // and the back key.
    m_starting = true;
    close();
    std::weak_ptr<Dialog> weak = weak_from_this();
    // PAY_DELAY_MS has to stay shorter than the pop-out: the callback holds only a weak pointer,
    // and if the dialog were gone by then, nothing would be paid and no race would start.
    timers().set(
        PAY_DELAY_MS,
        [weak](const engine::TimerEvent&) {
            if (auto self = std::static_pointer_cast<StageItemDialog>(weak.lock())) self->payAndRun();
        },
        1);
}

// Runs for every way of closing. The hook goes first, so later gem texts no longer reach this
// dialog's label.
void StageItemDialog::onClosing() {
    m_gemHook.reset();
    if (m_starting) report({DialogEventKind::WillClose});
}

void StageItemDialog::payAndRun() {
    // The blocker stops swallowing touches (it stays in the tree: it holds the dialog until the
    // panel has gone).
    blocker().setHitTestable(false);
    SaveData& save = session().saveData();
    // pay() only computes the result; the save is changed below. Gems and lives are read here
    // because both may have changed since the slot was pressed.
    const StageItemSlots::Payment pay =
        StageItemSlots::pay(m_selection.selected(), save.getLotGemNum(), save.getLife(), android());
    if (pay.paid) {
        // Gems and item are both set before the single save(), so one write stores the payment
        // together with what it bought.
        save.setLotGemNum(pay.gemsAfter);
        save.setSkillNo(pay.skill);
        (void)save.save();
        MenuCalls::updateDekatama(session());
    }
    GoogleAnalytics::sendEvent("GAME START", pay.action, pay.label, 0);
    // The race starts whether or not an item was paid for. The stage type is the one the map put
    // into the game data before it opened this dialog.
    MenuCalls::runAction(session(), session().gameData().stageType);
}
