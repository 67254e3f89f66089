/*
 * Adds attack points to the damage of a saved pot and plays out the result. The constructor
 * settles everything first: it updates the save data and decides whether the pot broke.
 * buildContent() then draws the numbers from before the attack, and a timer drives count() until
 * they match the settled ones. The last count adds the close button and, for a broken pot, starts
 * a chain in which each tween's completion calls the next step: blink(), splitPot(), flyLeft(),
 * flyRight(), uncover().
 */
#include "Script/Scene/Dialog/DonabeEventDialog.hpp"
#include "Script/Session.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "Script/Data/GameConst.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "engine/core/Log.hpp"
#include "engine/tween/Easing.hpp"

using engine::display::Prop;

namespace {
constexpr int MAX_POT_NUMBER = 1'000'000;  // far beyond any play; keeps the arithmetic in range
constexpr double LINE_WIDTH = 574;

// A save number that must be a whole number of at least 1, else the first pot.
int potNumberOf(double saved) {
    // 2.5, 0 and NaN all give pot 1. The range is checked before the cast because converting a
    // double that does not fit an int is undefined behaviour.
    if (!std::isfinite(saved) || saved != std::floor(saved) || saved < 1 || saved > MAX_POT_NUMBER) return 1;
    return static_cast<int>(saved);
}
int damageOf(double saved) {
    // Negative or non-finite damage counts as none, and 12.7 becomes 12; the cap of 1e9 is applied
    // while the value is still a double, so the cast fits an int.
    if (!std::isfinite(saved) || saved < 0) return 0;
    return static_cast<int>(std::min(std::floor(saved), 1e9));
}
}  // namespace

// Each pot takes 10 points more than the one before: pot 1 has 50, pot 2 has 50 + 50 * 1 * 0.2 =
// 60, pot 11 has 150.
int DonabeEventDialog::durability(int n) { return 50 + static_cast<int>(std::floor(50 * (n - 1) * 0.2)); }

std::string DonabeEventDialog::getDonabeName(int kind) {
    // The second modulo keeps the digit within 0 to 9 for negative kinds too: 23 gives 3, and -3
    // gives (-3 + 10) % 10 = 7.
    return "item_db_gold" + std::to_string(((kind % 10) + 10) % 10) + "_2.png";
}

DonabeEventDialog::DonabeEventDialog(Session& session, engine::DisplayObject parent, int attackPoints, int goldPoints, int bonusPoints,
                                     DialogListener listener)
    : Dialog(session, std::move(parent), std::move(listener)),
      m_attack(std::max(0, attackPoints)),
      m_gold(goldPoints),
      m_bonus(bonusPoints) {
    GoogleAnalytics::sendScreenEasyTracker("donabeevent_dialog");
    m_potNumber = potNumberOf(session.saveData().getGoldNumber());
    m_damageBefore = damageOf(session.saveData().getGoldPoint());
    m_durability = durability(m_potNumber);
    m_damageAfter = m_damageBefore + m_attack;
    session.saveData().setGoldPoint(m_damageAfter);
    if (!session.saveData().save()) engine::log::print("DonabeEventDialog: saving the pot damage failed");
    // Pot 1 with 45 damage and 10 attack points reaches 55, which is at least 50, so it breaks and
    // pot 2 starts at 0. m_potNumber keeps the number of the broken pot, which the title and the
    // reward use later.
    m_broke = m_damageAfter >= m_durability;
    if (m_broke) {
        // Damage beyond the durability is dropped, not carried to the next pot.
        session.saveData().setGoldNumber(m_potNumber + 1);
        session.saveData().setGoldPoint(0);
        m_damageAfter = 0;
    }
    m_pictureKind = (m_broke ? m_potNumber + 1 : m_potNumber) % 10;
}

DialogHandle<DonabeEventDialog> DonabeEventDialog::open(Session& session, engine::DisplayObject parent, int attackPoints, int goldPoints,
                                                        int bonusPoints, DialogListener listener) {
    return make<DonabeEventDialog>(session, std::move(parent), attackPoints, goldPoints, bonusPoints, std::move(listener));
}

void DonabeEventDialog::buildContent() {
    using namespace DrawUtility;
    const engine::DisplayObject p = panel();
    newImage(p, "dialog_back.png", 0, 0, 1, 1.2);
    // The reward is created before the status layer and stays at opacity 0 until uncover() shows
    // it. It exists only for a broken pot.
    if (m_broke) {
        m_rewardLayer = engine::display::newGroup(p);
        m_rewardLayer.setAlpha(0);
        // Draws, grants and saves (buildContent runs only while the dialog's runtime exists).
        m_grant = DonabeReward::getItemFunc(m_rewardLayer, m_potNumber % 10, runtime()->random());
    }
    newImage(p, "donabematuri.png", 0, -280, 0.6, 0.6);
    newImage(p, "bikabika.png", -210, -278, 0.9, 0.9);
    newTextWithShadow(p, std::to_string(m_potNumber) + "回目", -248, -278, 30, 0);

    m_statusLayer = engine::display::newGroup(p);
    const engine::DisplayObject s = m_statusLayer;
    m_pot = newImage(s, getDonabeName(m_pictureKind), 0, -108, 1.4, 1.4);
    for (double y : {24.0, 170.0}) {
        const engine::DisplayObject line = newImage(s, "ranking_line.png", 0, y);
        // A picture that reports no width keeps its scale, as the division would have no usable
        // result.
        if (line.width() > 0) line.setXScale(LINE_WIDTH / line.width());
    }
    // Starts from what was left before this attack, not from the settled value: with 45 damage on
    // pot 1 the text opens at 5 / 50 and count() lowers it.
    m_shownDurability = m_durability - m_damageBefore;
    m_durabilityText = newTextWithShadow(s, "", 0, 72, 30);
    m_durabilityText.setFillColor(0, 0, 0);
    m_counter = newTextWithShadow(s, "0", 0, 122, 60);
    m_counter.setFillColor(0, 0, 0);
    showCount(0, m_shownDurability);
    newTextWithShadow(s, "のダメージ", 122, 132, 30).setFillColor(0, 0, 0);
    newTextWithShadow(s, "金の土鍋", -220, 220, 30).setFillColor(0, 0, 0);
    newImage(s, "item_db_gold" + std::to_string(m_pictureKind) + "_1.png", -130, 220, 0.3, 0.3);
    newTextWithShadow(s, std::to_string(m_gold), -80, 220, 30).setFillColor(0, 0, 0);
    newTextWithShadow(s, "季節の土鍋", 40, 220, 30).setFillColor(0, 0, 0);
    newImage(s, std::string(GameConst::SEASON_EVENT_IMAGE_TABLE[0]), 150, 220, 0.3, 0.3);
    newImage(s, std::string(GameConst::SEASON_EVENT_IMAGE_TABLE[1]), 210, 220, 0.3, 0.3);
    newTextWithShadow(s, std::to_string(m_bonus), 260, 220, 30).setFillColor(0, 0, 0);

    if (m_attack == 0) {
        // Nothing to count: the close button at once (a repeating timer of 0 firings would run for ever).
        makeCloseButton();
        return;
    }
    // One firing for each attack point, so 10 points count up in ten ticks. The callback holds the
    // dialog weakly because the timer registry is a member of it.
    std::weak_ptr<Dialog> weak = weak_from_this();
    timers().set(
        COUNT_MS,
        [weak](const engine::TimerEvent& e) {
            if (auto self = weak.lock()) static_cast<DonabeEventDialog&>(*self).count(e.count);
        },
        m_attack);
}

void DonabeEventDialog::showCount(int damage, int durabilityLeft) {
    m_counter.setText(std::to_string(damage));
    m_durabilityText.setText("土鍋耐久度 " + std::to_string(std::max(0, durabilityLeft)) + " / " +
                             std::to_string(m_durability));
}

// Shows one more point of damage. With 5 durability left and 10 attack points, the durability
// falls to 0 at the fifth tick and is held there while the damage goes on to 10.
void DonabeEventDialog::count(int i) {
    int damage = i;
    --m_shownDurability;
    const bool last = i >= m_attack;
    if (last) {
        damage = m_attack;
        // The constructor has zeroed m_damageAfter for a broken pot, so the subtraction would show
        // full durability; hence the separate 0.
        m_shownDurability = m_broke ? 0 : m_durability - m_damageAfter;
        makeCloseButton();
    }
    m_shownDurability = std::max(0, m_shownDurability);
    // Odd counts only, so the sound starts with the first hit and plays on every second one.
    if (i % 2 == 1) session().audio().playSE("break");
    showCount(damage, m_shownDurability);
    if (last && m_broke) breakPot();
}

void DonabeEventDialog::makeCloseButton() {
    // Keeps the dialog to a single close button if this is called again.
    if (closeControl()) return;
    addCloseControl(DrawUtility::newTextButton(panel(), "mydialog_button_black.png", "閉じる", 0, 300, 0.9, 0.9, 0, 0,
                                               50, closeAction()));
}

// Wraps a step as a tween completion. It holds the dialog weakly, so the chain simply ends if the
// dialog is destroyed between two steps.
std::function<void(engine::NodeId)> DonabeEventDialog::then(void (DonabeEventDialog::*step)()) {
    std::weak_ptr<Dialog> weak = weak_from_this();
    return [weak, step](engine::NodeId) {
        if (auto self = weak.lock()) (static_cast<DonabeEventDialog&>(*self).*step)();
    };
}

// Break animation, step 1: the pot blinks.
void DonabeEventDialog::breakPot() {
    m_blinkStep = 0;
    blink();
}

// Runs once per entry, since each completion calls it again with m_blinkStep one higher. The entry
// at index 5 leads to splitPot() instead, so the index stays inside the tables; both tables and
// the 6 below must change together. The six tweens take 5 * 100 + 1000 = 1500 ms.
void DonabeEventDialog::blink() {
    static constexpr double ALPHAS[] = {0.2, 1, 0.2, 1, 0.2, 1};
    static constexpr double TIMES[] = {100, 100, 100, 100, 100, 1000};
    const int step = m_blinkStep++;
    transitions().to(m_pot, {.timeMs = TIMES[step],
                             .easing = engine::easing::outExpo,
                             .to = {{Prop::Alpha, ALPHAS[step]}},
                             .onComplete = then(step + 1 < 6 ? &DonabeEventDialog::blink : &DonabeEventDialog::splitPot)});
}

// Step 2: the pot splits in two halves under a growing white flash.
void DonabeEventDialog::splitPot() {
    using namespace DrawUtility;
    m_pot.removeSelf();
    session().audio().playSE("break");
    // The halves and the flash go into the panel rather than the status layer, so uncover() can
    // remove that layer without taking the flash with it.
    const engine::DisplayObject p = panel();
    m_left = newImage(p, "donabe_left.png", -80, -108, 1.4, 1.4);
    m_right = newImage(p, "donabe_right.png", 70, -108, 1.4, 1.4);
    m_flash = newImage(p, "whiteout_maru.png", 0, -50, 0.1, 0.1);
    m_flash.setAlpha(0);
    // The halves stay in place for these 2800 ms, as flyLeft() starts only when the flash is fully
    // grown.
    transitions().to(m_flash, {.timeMs = 2800,
                               .easing = engine::easing::outExpo,
                               .to = {{Prop::XScale, 10}, {Prop::YScale, 10}, {Prop::Alpha, 1}},
                               .onComplete = then(&DonabeEventDialog::flyLeft)});
}

// Step 3: the halves fly apart, the left one first.
void DonabeEventDialog::flyLeft() {
    transitions().to(m_left, {.timeMs = 100,
                              .easing = engine::easing::outExpo,
                              .to = {{Prop::X, -170}, {Prop::Y, 120}, {Prop::Rotation, 300}},
                              .onComplete = then(&DonabeEventDialog::flyRight)});
}

void DonabeEventDialog::flyRight() {
    transitions().to(m_right, {.timeMs = 100,
                               .easing = engine::easing::outExpo,
                               .to = {{Prop::X, 130}, {Prop::Y, 120}, {Prop::Rotation, -290}},
                               .onComplete = then(&DonabeEventDialog::uncover)});
}

// Step 4: the status gives way to the reward card and the flash fades.
void DonabeEventDialog::uncover() {
    // Takes the counter and durability texts with it, so this must not run before the last
    // count(), which is the one that starts the break.
    m_statusLayer.removeSelf();
    // m_rewardLayer is set here because only breakPot() leads to this step, and count() calls that
    // only when m_broke is true.
    m_rewardLayer.setAlpha(1);
    session().audio().playSE("result");
    // The completion captures this copy and not the dialog, so it needs no weak pointer to remove
    // the flash.
    const engine::DisplayObject flash = m_flash;
    transitions().to(flash, {.timeMs = 1000,
                             .easing = engine::easing::outExpo,
                             .to = {{Prop::Alpha, 0.1}},
                             .onComplete = [flash](engine::NodeId) { flash.removeSelf(); }});
}
