#pragma once
// DonabeEventDialog: the clay-pot event after a race whose clay-pot mode damaged the golden pot.
// At opening it does the bookkeeping — the race's attack points are added to the damage of the
// pot under attack and saved; when the damage reaches the pot's durability the pot breaks: the
// pot number goes up, the damage starts again at 0 and the reward of the pot's kind is drawn,
// granted and saved (DonabeReward) — and then shows it: the pot, a count-up of this race's damage
// against the durability, the gold-pot and seasonal-pot parts, and for a broken pot a break
// animation that uncovers the reward card.
//
// Standard dialog (blocker 0.58, pop-in, pop-out), events "closed" only. Its close control, the
// "閉じる" button, is made when the count-up ends (at once for a race without attack points); it
// is usable from the end of the pop-in. The count-up and the break animation run through the
// dialog's own registries, so they stop when the dialog (or the scene holding it) goes away.
#include <functional>
#include <string>

#include "Script/Scene/Dialog/Dialog.hpp"
#include "Script/Scene/Dialog/DonabeReward.hpp"

class DonabeEventDialog final : public Dialog {
public:
    static constexpr double COUNT_MS = 50;

    // The attack points of the race and their gold-pot and seasonal-pot parts.
    static DialogHandle<DonabeEventDialog> open(Session& session, engine::DisplayObject parent, int attackPoints, int goldPoints,
                                                int bonusPoints, DialogListener listener);

    // The durability of pot n: 50 + floor(50 × (n − 1) × 0.2).
    [[nodiscard]] static int durability(int potNumber);
    // The pot picture of a kind (0-9): always the second crack stage.
    [[nodiscard]] static std::string getDonabeName(int kind);

    [[nodiscard]] bool broke() const { return m_broke; }
    [[nodiscard]] const DonabeReward::Grant& reward() const { return m_grant; }
    [[nodiscard]] engine::DisplayObject counter() const { return m_counter.front; }
    [[nodiscard]] engine::DisplayObject durabilityText() const { return m_durabilityText.front; }
    [[nodiscard]] engine::DisplayObject rewardLayer() const { return m_rewardLayer; }
    [[nodiscard]] engine::DisplayObject statusLayer() const { return m_statusLayer; }

private:
    friend class Dialog;
    DonabeEventDialog(Session& session, engine::DisplayObject parent, int attackPoints, int goldPoints, int bonusPoints,
                      DialogListener listener);
    void buildContent() override;
    void count(int firing);
    void showCount(int damage, int durabilityLeft);
    void makeCloseButton();
    // The break animation's steps, each started by the completion of the one before.
    void breakPot();
    void blink();
    void splitPot();
    void flyLeft();
    void flyRight();
    void uncover();
    std::function<void(engine::NodeId)> then(void (DonabeEventDialog::*step)());

    int m_attack, m_gold, m_bonus;
    int m_potNumber = 1;  // the pot under attack
    int m_pictureKind = 0;
    int m_durability = 50;
    int m_damageBefore = 0;
    int m_damageAfter = 0;  // as saved: 0 after a break
    bool m_broke = false;
    DonabeReward::Grant m_grant;
    int m_shownDurability = 0;
    int m_blinkStep = 0;

    engine::DisplayObject m_rewardLayer;
    engine::DisplayObject m_statusLayer;
    engine::DisplayObject m_pot;
    engine::DisplayObject m_left, m_right, m_flash;
    DrawUtility::TextWithShadow m_counter;
    DrawUtility::TextWithShadow m_durabilityText;
};
