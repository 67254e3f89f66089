/*
 * Builds the race's texts, faces and gem slots once in a given layer, then changes them through
 * the handles it keeps. The create calls therefore come before the setters that write to their
 * objects. The score and commentary are pairs of a front text and a shadow, and each setter writes
 * the front first and copies its text back to the shadow. The slots share one list of pulse
 * timers, which pulseSlots fills and resetSlots empties. Tips are kept nowhere: each one removes
 * its own group when its last tween completes.
 */
#include "Script/Scene/Game/RaceHud.hpp"

#include "Script/Data/MultiLanguage.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "engine/tween/Easing.hpp"

using engine::DisplayObject;
using engine::display::Prop;

namespace {

constexpr double ITEM_NAME_Y = 30;
constexpr double SCORE_Y = 100;
constexpr double TARGET_Y = 140;
constexpr double COMMENTARY_Y = 185;
constexpr double ROW_Y = 240;
constexpr double ROW_STEP = 64;
constexpr double PANEL_Y = 300;
constexpr double SLOT_STEP = 48;
constexpr double SLOT_SCALE = 0.45;  // three slots side by side in 48-unit steps
constexpr double SLOT_X = 110;
constexpr double SLOT_GREY_ALPHA = 0.45;
constexpr double PULSE_PERIOD_MS = 250;
constexpr double PULSE_MS = 100;
// Used three times in a tip: as the length of the growth, and as both the delay and the length of
// the rise, so a tip lasts 1400 ms in all.
constexpr double TIP_GROW_MS = 700;
constexpr double TIP_RISE = 15;

std::string text(const char* key) { return MultiLanguage::get(key).value_or(std::string()); }

// The parameter is a handle, so recolouring the copy recolours the object in the layer, and the
// same handle goes back to the caller to be stored.
DisplayObject textShadow(DisplayObject t) {
    t.setFillColor(0, 0, 0, 0.55);
    return t;
}

}  // namespace

RaceHud::RaceHud(DisplayObject layer, double contentWidth, TimerManager& timers, TransitionManager& transitions)
    : m_layer(std::move(layer)), m_width(contentWidth), m_timers(timers), m_transitions(transitions) {}

// Each shadow is made before its front text so that it is drawn beneath it. Both use the same size
// and differ only in position: the commentary shadow sits 2 units right and down, the larger
// score's 3 units.
void RaceHud::createTexts(const std::optional<std::string>& stageItemName) {
    if (stageItemName) DrawUtility::newTextWithShadow(m_layer, *stageItemName, m_width / 2, ITEM_NAME_Y, 26);
    // The white commentary and score run over the sky: a dark shadow under each keeps them
    // readable over any background.
    m_commentaryShadow = textShadow(DrawUtility::newText(m_layer, std::string(), m_width / 2 + 2, COMMENTARY_Y + 2, 26));
    m_commentary = DrawUtility::newText(m_layer, std::string(), m_width / 2, COMMENTARY_Y, 26);
    m_commentary.setName("commentary");
    m_scoreShadow = textShadow(DrawUtility::newText(m_layer, std::string(), m_width - 117, SCORE_Y + 3, 40, 1));
    m_score = DrawUtility::newText(m_layer, std::string(), m_width - 120, SCORE_Y, 40, 1);
    m_score.setName("score");
}

// An empty line is stored as a single space, so commentaryText() then returns " " and not an empty
// string.
void RaceHud::setCommentary(const std::string& line) {
    m_commentary.setText(line.empty() ? " " : line);
    m_commentaryShadow.setText(m_commentary.text());
}

void RaceHud::setScore(long long score) {
    m_score.setText(SystemUtility::separeteNumberWithComma(score));
    m_scoreShadow.setText(m_score.text());
}

void RaceHud::createChallengeRow(const std::vector<RowEntry>& entries) {
    // Centres six slots on the screen: slot 1 lies 2.5 * 64 = 160 units left of the middle and
    // slot 6 lies 160 units right of it.
    const double left = m_width / 2 - 2.5 * ROW_STEP;
    for (const RowEntry& e : entries) {
        const double x = left + (e.slot - 1) * ROW_STEP;
        DrawUtility::newImage(m_layer, e.picture, x, ROW_Y, 0.3, 0.3);
        DisplayObject mark = DrawUtility::newImage(m_layer, "button_kind_close.png", x, ROW_Y, 0.6, 0.6);
        mark.setVisible(false);
        // Marks are kept in the order of the entries, not by slot number, and markBeaten counts in
        // that same order.
        m_marks.push_back(mark);
    }
}

void RaceHud::markBeaten(std::size_t index) {
    if (index < m_marks.size()) m_marks[index].setVisible(true);
}

// An index past the row gives an empty handle, just as markBeaten ignores such an index.
DisplayObject RaceHud::beatenMark(std::size_t index) const { return index < m_marks.size() ? m_marks[index] : DisplayObject(); }

void RaceHud::createTarget(double target, const std::string& facePicture) {
    // The cast drops any fraction, so a target of 1500.7 is shown from 1500.
    m_target = DrawUtility::newTextWithShadow(m_layer, SystemUtility::separeteNumberWithComma(static_cast<long long>(target)),
                                              m_width - 120, TARGET_Y, 28, 1);
    m_target.group.setName("target");
    m_face = DrawUtility::newImage(m_layer, facePicture, m_width - 60, SCORE_Y + 10, 0.5, 0.5);
}

void RaceHud::setTargetText(const std::string& t) { m_target.setText(t); }

void RaceHud::setNextRivalFace(const std::string& facePicture) {
    m_face.removeSelf();
    m_face = DrawUtility::newImage(m_layer, facePicture, m_width - 50, SCORE_Y, 0.6, 0.6);
}

// The handle is emptied as well, so rivalFace() no longer refers to the removed picture.
void RaceHud::removeRivalFace() {
    m_face.removeSelf();
    m_face = DisplayObject();
}

// The slots stand at x 110, 158 and 206, and the frame is centred on the middle one. The closing
// resetSlots gives a new panel the same grey state as a later reset.
void RaceHud::createBigGemPanel() {
    DrawUtility::newImage(m_layer, "frame_heart.png", SLOT_X + SLOT_STEP, PANEL_Y);
    DrawUtility::newText(m_layer, text("label_big_gem"), SLOT_X - 55, PANEL_Y, 22);
    for (int i = 0; i < 3; ++i) {
        DisplayObject s = DrawUtility::newImage(m_layer, "item_score.png", SLOT_X + i * SLOT_STEP, PANEL_Y,
                                                SLOT_SCALE, SLOT_SCALE);
        s.setName("bigGemSlot");
        m_slots[static_cast<std::size_t>(i)] = s;
    }
    resetSlots();
}

void RaceHud::fillSlot(int slot, engine::display::Color colour) {
    // Slots count from 1 here but from 0 in the array; any other number is ignored before it can
    // index out of range.
    if (slot < 1 || slot > 3) return;
    m_slots[static_cast<std::size_t>(slot - 1)].setFillColor(colour.r, colour.g, colour.b, 1);
}

// The timers are cancelled before the slots are restored, so no new pulse starts on a grey slot.
// Emptying the list lets the next pulseSlots start afresh.
void RaceHud::resetSlots() {
    for (const TimerHandle& p : m_pulses) p.cancel();
    m_pulses.clear();
    for (const DisplayObject& s : m_slots) {
        s.setFillColor(0, 0, 0, SLOT_GREY_ALPHA);
        s.setScale(SLOT_SCALE, SLOT_SCALE);
    }
}

// Every call adds three more timers, so resetSlots belongs between two calls. A pulse takes 100 ms
// of each 250 ms period, which leaves the slot at rest for 150 ms.
void RaceHud::pulseSlots() {
    for (const DisplayObject& s : m_slots) {
        m_pulses.push_back(m_timers.set(
            PULSE_PERIOD_MS,
            [this, s](const engine::TimerEvent&) {
                engine::TweenParams p;
                p.timeMs = PULSE_MS;
                // This easing runs to the target and back within one tween, so a slot swells from
                // 0.45 to 0.54 and ends at its own scale without a second tween.
                p.easing = engine::easing::continuousLoop;
                p.to = {{Prop::XScale, 1.2 * SLOT_SCALE}, {Prop::YScale, 1.2 * SLOT_SCALE}};
                m_transitions.to(s, std::move(p));
            },
            0));
    }
}

void RaceHud::tip(const std::string& t, double x, double y) {
    DrawUtility::TextWithShadow popup = DrawUtility::newTextWithShadow(m_layer, t, x, y, 30);
    popup.setFillColor(1, 1, 0);
    popup.group.setScale(0.1, 0.1);
    engine::TweenParams grow;
    grow.timeMs = TIP_GROW_MS;
    grow.easing = engine::easing::outElastic;
    grow.to = {{Prop::XScale, 1.2}, {Prop::YScale, 1.2}};
    m_transitions.to(popup.group, std::move(grow));
    engine::TweenParams rise;
    rise.timeMs = TIP_GROW_MS;
    // The delay equals the growth time, so the rise and fade begin just as the growth ends. A tip
    // made at y 200 ends at 185, fully transparent.
    rise.delayMs = TIP_GROW_MS;
    rise.easing = engine::easing::outExpo;
    rise.to = {{Prop::Y, y - TIP_RISE}, {Prop::Alpha, 0}};
    // Captures the group and not the HUD, so the removal needs nothing from this object.
    rise.onComplete = [group = popup.group](engine::NodeId) { group.removeSelf(); };
    m_transitions.to(popup.group, std::move(rise));
}

std::string RaceHud::scoreText() const { return m_score.text(); }
std::string RaceHud::commentaryText() const { return m_commentary.text(); }
std::string RaceHud::targetText() const { return m_target.front.text(); }
