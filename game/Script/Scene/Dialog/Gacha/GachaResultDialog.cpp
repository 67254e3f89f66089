/*
 * Builds the win card and drives its entrance. buildContent lays out the shared parts and hands
 * over to the rival or the collaboration branch; animateIn then replaces the usual entrance with
 * three chained tweens, the last of which calls shown(). The shine is a child of the parent, not
 * of the panel, so it needs its own stacking on opening and its own removal on closing.
 */
#include "Script/Scene/Dialog/Gacha/GachaResultDialog.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "Script/Data/MultiLanguage.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "Script/Model/Challenge.hpp"
#include "Script/Session.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "engine/tween/Easing.hpp"

using engine::DisplayObject;
using engine::display::Prop;

namespace {
constexpr const char* SHINE_IMAGE = "effect_shiny.png";
constexpr double SHINE_SCALE = 1.5;
constexpr double START_SCALE = 0.25;
constexpr double START_ALPHA = 0.25;
constexpr double GROWN_SCALE = 2;
constexpr double PICTURE_SCALE = 1.4;
constexpr double PICTURE_Y = -50;
constexpr double TITLE_Y = -225;
constexpr double SKILL_Y = 160;
constexpr double NOTE_Y = 385;
constexpr int FIRST_COLLAB = 11;
constexpr int LAST_COLLAB = 15;

// A key without an entry gives empty text, so the card is still built, with nothing between the
// brackets.
std::string text(const std::string& key) { return MultiLanguage::get(key).value_or(""); }
}  // namespace

GachaResultDialog::GachaResultDialog(Session& session, DisplayObject parent, int rivalNo, DialogListener listener,
                                     bool isCollab)
    : Dialog(session, std::move(parent), std::move(listener),
             Style{.blockerAlpha = BLOCKER_ALPHA, .startScale = START_SCALE, .startAlpha = START_ALPHA,
                   .reportsWillClose = true}),
      m_number(rivalNo),
      m_collab(isCollab) {}

DialogHandle<GachaResultDialog> GachaResultDialog::open(Session& session, DisplayObject parent, int rivalNo,
                                                        DialogListener listener, bool isCollab) {
    return make<GachaResultDialog>(session, std::move(parent), rivalNo, std::move(listener), isCollab);
}

void GachaResultDialog::buildContent() {
    using namespace DrawUtility;
    // The shine turns behind the card, at its centre.
    m_shine = newImage(parent(), SHINE_IMAGE, contentWidth() / 2, contentHeight() / 2, SHINE_SCALE, SHINE_SCALE);
    m_shine.setName("shine");
    // The shine joined the parent after the panel, so the panel has to be raised above it again.
    panel().toFront();
    const DisplayObject shine = m_shine;
    // The callback holds its own handle to the shine and never touches the dialog. The step is 3
    // minus FPS_C(): a value of 30 would turn the shine by -27 degrees. fmod keeps the sign, so
    // the angle stays between -360 and 360 and does not grow without end.
    loops().add([shine](const engine::FrameEvent&) {
        shine.setRotation(std::fmod(shine.rotation() + (3 - SystemUtility::FPS_C()), 360));
    });

    const DisplayObject p = panel();
    newImage(p, "dialog_back.png", 0, 0, 0.96, 1);
    newText(p, "キャラガチャ", 0, -300, 44).setFillColor(0, 0, 0);
    addCloseControl(newTextButton(p, "mydialog_button_black.png", "OK!", 0, 275, 1, 1, 0, 0, 44, closeAction()));
    GoogleAnalytics::sendScreenEasyTracker("tolviGacha_result_dialog/1");
    if (m_collab) {
        buildCollaboration();
    } else {
        buildRival();
    }
}

// The table is indexed from 0, so rival 5 reads rivals[4]. A number outside the lap or past the
// end of the table falls back to a default row: the picture is left out, since its file name is
// made from the number, but the name and skill texts are still drawn from that row.
void GachaResultDialog::buildRival() {
    using namespace DrawUtility;
    const DisplayObject p = panel();
    const auto rivals = Challenge::get(Challenge::RIVALS);
    const bool known = m_number >= 1 && m_number <= Challenge::RIVALS_PER_LAP &&
                       static_cast<std::size_t>(m_number) <= rivals.size();
    const Challenge::Rival row = known ? rivals[static_cast<std::size_t>(m_number - 1)] : Challenge::Rival{};
    if (known) newImage(p, "rival/rival" + std::to_string(m_number) + ".png", 0, PICTURE_Y, PICTURE_SCALE, PICTURE_SCALE);
    newTextWithShadow(p, "「" + row.name + "」獲得！", 0, TITLE_Y, 50).setFillColor(1, 0, 0);
    const auto skill = Challenge::get(Challenge::SKILLS, row.skill);
    // If the skill is not found, the heading stands alone with an empty line below it.
    const std::string explain = skill ? std::string(skill->explain) : std::string();
    newTextLine(p, "-保有スキル-\n" + explain, 0, SKILL_Y, 30, 40, {.isShadow = true}).setFillColor(0, 0, 0);
}

void GachaResultDialog::buildCollaboration() {
    using namespace DrawUtility;
    if (m_number < FIRST_COLLAB || m_number > LAST_COLLAB) return;  // neither picture nor texts
    const DisplayObject p = panel();
    // The number forms both the picture's path and the text keys: 12 uses trovanel/12.png,
    // trovanel_character12 and trovanel_character12_description.
    const std::string key = "trovanel_character" + std::to_string(m_number);
    newImage(p, "trovanel/" + std::to_string(m_number) + ".png", 0, PICTURE_Y, PICTURE_SCALE, PICTURE_SCALE);
    newTextWithShadow(p, "「" + text(key) + "」獲得！", 0, TITLE_Y, 50).setFillColor(1, 0, 0);
    newTextLine(p, text(key + "_description"), 0, SKILL_Y, 30, 40, {.isShadow = true}).setFillColor(0, 0, 0);
}

// The steps are written in reverse, because each lambda captures the one that follows it: turn
// starts grow, grow starts settle, and settle calls shown(). At SPIN_STEP_MS each, shown() comes
// about 900 ms after the start.
void GachaResultDialog::animateIn() {
    session().audio().playSE("lot");
    const DisplayObject card = panel();
    card.setScale(START_SCALE, START_SCALE);
    card.setAlpha(START_ALPHA);
    card.setRotation(0);
    // The tween callbacks hold the dialog weakly, so a pending step does not keep it alive; each
    // step locks the pointer first and ends the chain if the dialog is gone.
    std::weak_ptr<Dialog> weak = weak_from_this();
    // Three steps, each started when the one before ends; cancelling the registry ends the chain.
    auto settle = [weak, card] {
        auto self = std::static_pointer_cast<GachaResultDialog>(weak.lock());
        if (!self) return;
        engine::TweenParams p;
        p.timeMs = SPIN_STEP_MS;
        p.easing = engine::easing::outExpo;
        // This undoes the growth from 2 to 1 and is the only step that raises the opacity, so the
        // card stays at START_ALPHA through the turn and the growth.
        p.to = {{Prop::XScale, 1}, {Prop::YScale, 1}, {Prop::Alpha, 1}};
        p.onComplete = [weak](engine::NodeId) {
            if (auto s = std::static_pointer_cast<GachaResultDialog>(weak.lock())) s->shown();
        };
        self->transitions().to(card, std::move(p));
    };
    auto grow = [weak, card, settle] {
        auto self = std::static_pointer_cast<GachaResultDialog>(weak.lock());
        if (!self) return;
        engine::TweenParams p;
        p.timeMs = SPIN_STEP_MS;
        p.to = {{Prop::XScale, GROWN_SCALE}, {Prop::YScale, GROWN_SCALE}};
        p.onComplete = [settle](engine::NodeId) { settle(); };
        self->transitions().to(card, std::move(p));
    };
    engine::TweenParams turn;
    turn.timeMs = SPIN_STEP_MS;
    // The turn starts from the rotation of 0 set above and ends at 360, which looks the same, so
    // no step has to turn the card back.
    turn.to = {{Prop::Rotation, 360}};
    turn.onComplete = [grow](engine::NodeId) { grow(); };
    transitions().to(card, std::move(turn));
}

// The note waits for the end of the entrance and is added to the panel, so it moves and goes with
// the card.
void GachaResultDialog::onShown() {
    if (!m_collab) {
        DrawUtility::newText(panel(), NOTE, 0, NOTE_Y, 18).setFillColor(1, 0, 0);
    }
}

// The panel's pop-out would not take the shine along, so it is removed here. Clearing the loops in
// the same call stops the callback that still holds the shine's handle.
void GachaResultDialog::onClosing() {
    m_shine.removeSelf();
    timers().cancelAll();
    loops().clearAll();
    // The card leaves in front of the blocker, which keeps its opacity until it is removed.
    blocker().setAlpha(BLOCKER_ALPHA);
}
