/*
 * Shows the screen for a player without lives and leads on to the life-present offer or a store
 * page. buildContent() lays out the panel and gives the heal sprite its own touch handler and
 * pulse. onHealTouch() follows one finger from press to release, then closes the dialog and opens
 * the offer in the child layer. The tap guard and a delayed timer keep repeated releases from
 * opening it again at once.
 */
#include "Script/Scene/Dialog/RepairDialog.hpp"

#include <string>

#include "Script/Data/GameConst.hpp"
#include "Script/Data/MultiLanguage.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "Script/Manager/Online/OnlineServices.hpp"
#include "Script/Scene/MainMenu/MenuOpeners.hpp"
#include "engine/app/Runtime.hpp"

namespace {
constexpr double BACK_X_SCALE = 0.9;
constexpr double BACK_Y_SCALE = 1.2;
// dialog_back.png's natural size.
constexpr double BACK_W = 560;
constexpr double BACK_H = 700;
constexpr double PRESSED = 0.9;
// The heal button's two frames of 425 × 150; the speaker's two of 200 × 200.
constexpr int HEAL_FRAME_W = 425;
constexpr int HEAL_FRAME_H = 150;
constexpr int SPEAKER_FRAME = 200;

// Describes a sheet with two equal frames side by side, so the sheet is twice as wide as a frame:
// 850 × 150 for the heal button.
engine::display::SpriteSequence twoFrames(int w, int h) {
    engine::display::SpriteSequence seq;
    seq.frameWidth = w;
    seq.frameHeight = h;
    seq.sheetWidth = 2 * w;
    seq.sheetHeight = h;
    seq.count = 2;
    seq.timeMs = 1000;
    return seq;
}

// A key without a text gives an empty string, so the label stays blank and the dialog still opens.
std::string text(const char* key) { return MultiLanguage::get(key).value_or(""); }
}  // namespace

// The child layer is requested because onHealTouch() opens the offer in it.
RepairDialog::RepairDialog(Session& session, engine::DisplayObject parent, DialogListener listener)
    : Dialog(session, std::move(parent), std::move(listener), Style{.hasChildLayer = true}) {}

DialogHandle<RepairDialog> RepairDialog::open(Session& session, engine::DisplayObject parent, DialogListener listener) {
    return make<RepairDialog>(session, std::move(parent), std::move(listener));
}

void RepairDialog::buildContent() {
    using namespace DrawUtility;
    session().online().ranking().asyncUpdateUserAccessPage("lifezero");
    const engine::DisplayObject p = panel();
    newImage(p, "dialog_back.png", 0, 0, BACK_X_SCALE, BACK_Y_SCALE);
    // Positions count from the panel's centre and use the scaled background: x is 560 × 0.9 / 2 -
    // 50 = 202 and y is 20 - 700 × 1.2 / 2 = -400, near the top right corner.
    addCloseControl(newCircleButton(p, "close", BACK_W * BACK_X_SCALE / 2 - 50, 20 - BACK_H * BACK_Y_SCALE / 2, 0.5, 0.5,
                                    closeAction()));
    GoogleAnalytics::sendScreenEasyTracker("nolifepoint_dialog");
    newTextWithShadow(p, text("title_repair"), 0, -300, 30).setFillColor(0, 0, 0);

    const std::string dir(GameConst::IMAGE_DIR);
    const engine::DisplayObject speaker = engine::display::newSprite(p, dir + "sumanee.png", twoFrames(SPEAKER_FRAME, SPEAKER_FRAME));
    speaker.setPosition(0, -215);
    speaker.play();
    newTextLine(p, text("label_repair"), 0, -100, 30, 30, {.isShadow = true}).setFillColor(0, 0, 0);

    m_store = addControl(newButton(p, "button_recommend_dx1.png", 0, 220, 1, 1, act(&RepairDialog::onStore)));

    m_heal = engine::display::newSprite(p, dir + "button_repair_heal2.png", twoFrames(HEAL_FRAME_W, HEAL_FRAME_H));
    m_heal.setName("healButton");
    m_heal.setPosition(0, 40);
    m_heal.play();
    std::weak_ptr<Dialog> weak = weak_from_this();
    // The heal button is a bare sprite, not one of the controls registered through addControl(),
    // so its handler checks the dialog's state itself. Once the dialog is gone it returns false
    // and leaves the touch unhandled.
    m_heal.setTouchHandler([weak](const engine::TouchEvent& e) {
        auto self = std::static_pointer_cast<RepairDialog>(weak.lock());
        return self ? self->onHealTouch(e) : false;
    });
    // Made after m_heal, which it animates. The runtime is dereferenced unchecked, so it must
    // exist while the content is built.
    m_pulse = std::make_unique<ButtonPulse>(*runtime(), m_heal, 1, 1.1, 0.94);
    m_pulse->start();
}

bool RepairDialog::onHealTouch(const engine::TouchEvent& e) {
    if (state() != State::Open) return true;  // the screen swallows touches but does nothing
    std::weak_ptr<Dialog> weak = weak_from_this();
    // Set on each event that gets this far, before the phase is looked at. The release that
    // disarms the guard has thus already started a timer that arms it again.
    timers().set(
        TAP_GUARD_MS,
        [weak](const engine::TimerEvent&) {
            if (auto self = std::static_pointer_cast<RepairDialog>(weak.lock())) self->m_tapGuard = true;
        },
        1);
    engine::Runtime* rt = runtime();
    switch (e.phase) {
        case engine::TouchPhase::Began:
            m_healTouch = e.id;
            // Focus keeps this finger's later events coming to the button even when it slides off,
            // so the pressed scale is undone wherever the finger lifts.
            if (rt) rt->input().setFocus(m_heal.id(), e.id);
            m_heal.setScale(PRESSED, PRESSED);
            break;
        case engine::TouchPhase::Moved: break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled: {
            // Only the finger that pressed last can complete the tap; the release of another one
            // is ignored. An m_healTouch of 0 means that no press is being followed.
            if (m_healTouch != e.id) break;
            m_healTouch = 0;
            if (rt) rt->input().setFocus({}, e.id);
            m_heal.setScale(1, 1);
            // The pulse ends with the first completed release and is not started again, even if
            // the guard then stops the action.
            m_pulse->stop();
            if (!m_tapGuard) break;
            m_tapGuard = false;
            // The layer and the session are fetched before close(), so opening the offer does not
            // depend on what closing does to the dialog. The handler's shared pointer keeps this
            // object alive until the method returns.
            const engine::DisplayObject offerLayer = childLayer();
            Session& owner = session();
            close();
            MainMenu::Openers::lifePresent(owner, offerLayer, {});
            break;
        }
    }
    return true;
}

void RepairDialog::onStore() { MainMenu::Openers::siblingStorePage(session()); }

void RepairDialog::onClosing() {
    // The pulse is missing if closing comes before the content was built, and may already have
    // been stopped by a release.
    if (m_pulse) m_pulse->stop();
}
