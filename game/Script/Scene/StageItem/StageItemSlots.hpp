#pragma once
// The pre-race item choice's eight slots and their rules, without any display: the stage item and
// picture of each slot, the prices by platform, the selection against the big gems held, the
// payment at PLAY and the rival line the choice shows.
//
// Prices (big gems) are the same on every platform except slot 5 (four times the race's big gems):
// 15 on Android, 5 elsewhere.
#include <array>
#include <optional>
#include <string>

namespace StageItemSlots {

inline constexpr int SLOT_COUNT = 8;

struct Slot {
    int skill;            // the stage item (Skill id) the slot arms
    const char* picture;  // the slot's button picture
    int androidPrice;
    int otherPrice;
};

inline constexpr std::array<Slot, SLOT_COUNT> SLOTS = {{
    {1, "lot_item1.png", 15, 15},    // Skill::HIGHER_JUMPS
    {2, "lot_item2.png", 40, 40},    // Skill::LONGER_MAGIC_POT
    {3, "lot_item3.png", 15, 15},    // Skill::BIGGER_LIGHTS
    {4, "lot_item4.png", 30, 30},    // Skill::NO_MORE_LUCIFER
    {10, "lot_item10r.png", 15, 5},  // Skill::DAKADAMA_X4
    {13, "lot_item13.png", 20, 20},  // Skill::BIG_TIME
    {12, "lot_item12.png", 15, 15},  // Skill::EXP_X4
    {15, "lot_item15.png", 30, 30},  // Skill::SCORE_UP
}};

inline constexpr const char* PROMPT = "アイテムを選択してください！";
inline constexpr const char* TOO_DEAR = "でか玉が足りません！";

// Slot i (1-8).
[[nodiscard]] const Slot& slot(int i);
[[nodiscard]] int price(int i, bool android);

// The item's name as the choice shows it: the row's name with every "グラサン" and "おにぎり"
// replaced by "でか玉" (on the caller's copy; the stage-item table is never changed).
[[nodiscard]] std::string displayName(std::string name);

// The selection: none at opening.
class Selection {
public:
    enum class Outcome { Selected, Cleared, TooDear };
    // Slot i pressed with `gems` held: selects it (in place of another), clears it when it was
    // the selection, or leaves the selection as it was when its price is above the gems.
    Outcome press(int i, int gems, bool android);
    [[nodiscard]] std::optional<int> selected() const { return m_selected; }

private:
    std::optional<int> m_selected;
};

// What PLAY does with the selection, the gems and the lives held at that moment. A selected slot
// is paid and armed only while a life is held and its price still fits the gems (they may have
// been spent meanwhile); otherwise nothing is paid or armed.
struct Payment {
    bool paid = false;
    int gemsAfter = 0;  // the gems held after paying
    int skill = 0;      // the item armed (when paid)
    std::string action; // the analytics action: "Selected Item" or "Not Selected Item"
    std::string label;  // "ID:<slot>" or ""
};
[[nodiscard]] Payment pay(std::optional<int> selected, int gems, int lives, bool android);

// The rival the choice names, from the challenge number n (past the ladder's end: the last row).
struct RivalText {
    std::string nextLine;   // "次は<prefecture>" (+ "　クリア済み！もう一回挑戦！" past the end)
    std::string rivalLine;  // "挑戦者「<name>」 目標スコア : <target>点"
};
[[nodiscard]] RivalText rivalText(int challengeNo, int lostRaces);

}  // namespace StageItemSlots
