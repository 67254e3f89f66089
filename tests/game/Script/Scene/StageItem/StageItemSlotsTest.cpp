// The item choice's rules: prices by platform, the selection against the gems held, the payment
// at PLAY (checked again against the gems then), the names shown and the rival line.
#include <gtest/gtest.h>

#include <string>

#include "../../Model/ModelTestSupport.hpp"
#include "Script/Model/Challenge.hpp"
#include "Script/Scene/StageItem/StageItemSlots.hpp"
#include "Script/Util/SystemUtility.hpp"

using StageItemSlots::Selection;

// Checks the item choice's rules without a screen: prices and skills by slot, then the selection
// state, then the payment as a function of selection, gems, lives and platform, and last the
// texts. The price is compared with the gems twice, at the press and again at PLAY, so the two
// tests cover the same limit at different moments. Only the rival line needs the content loaded.
TEST(StageItemSlots, PricesByPlatform) {
    const int android[] = {15, 40, 15, 30, 15, 20, 15, 30};
    // Slot 5 is the one difference: 5 gems here against 15 on Android.
    const int other[] = {15, 40, 15, 30, 5, 20, 15, 30};
    // The skill is not the slot number and does not rise with it: slot 6 has skill 13, slot 7 has
    // 12.
    const int skills[] = {1, 2, 3, 4, 10, 13, 12, 15};
    // Slots count from 1 and the arrays from 0, hence i - 1.
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(StageItemSlots::price(i, true), android[i - 1]) << i;
        EXPECT_EQ(StageItemSlots::price(i, false), other[i - 1]) << i;
        EXPECT_EQ(StageItemSlots::slot(i).skill, skills[i - 1]) << i;
    }
}

TEST(StageItemSlots, SelectionAgainstTheGemsHeld) {
    // 14 gems: elsewhere only slot 5 (5 gems) fits; on Android nothing does.
    for (int i = 1; i <= 8; ++i) {
        // New selections on each turn, so that no earlier slot can turn a press into a clearing
        // one.
        Selection ios, android;
        EXPECT_EQ(ios.press(i, 14, false), i == 5 ? Selection::Outcome::Selected : Selection::Outcome::TooDear) << i;
        EXPECT_EQ(android.press(i, 14, true), Selection::Outcome::TooDear) << i;
        EXPECT_FALSE(android.selected());
    }
    Selection s;
    EXPECT_EQ(s.press(2, 100, true), Selection::Outcome::Selected);
    EXPECT_EQ(s.press(3, 100, true), Selection::Outcome::Selected);
    EXPECT_EQ(s.selected(), 3) << "another slot takes the selection's place";
    EXPECT_EQ(s.press(2, 30, true), Selection::Outcome::TooDear);
    EXPECT_EQ(s.selected(), 3) << "a slot too dear keeps the selection";
    EXPECT_EQ(s.press(3, 100, true), Selection::Outcome::Cleared);
    EXPECT_FALSE(s.selected());
    // Slot 6 costs 20, so the comparison must accept equality.
    EXPECT_EQ(s.press(6, 20, false), Selection::Outcome::Selected) << "exactly the price is enough";
}

TEST(StageItemSlots, PaymentAtPlay) {
    // after is the gems left and skill the one armed, 0 for none. Slot 2 leaves 100 - 40 = 60;
    // slot 5 leaves 85 on Android and 95 elsewhere; slot 8 uses up all 30.
    const struct {
        std::optional<int> selected;
        int gems, lives;
        bool android;
        bool paid;
        int after, skill;
        std::string action, label;
    } cases[] = {
        {2, 100, 3, true, true, 60, 2, "Selected Item", "ID:2"},
        {5, 100, 3, true, true, 85, 10, "Selected Item", "ID:5"},
        {5, 100, 3, false, true, 95, 10, "Selected Item", "ID:5"},
        {8, 30, 1, false, true, 0, 15, "Selected Item", "ID:8"},
        {std::nullopt, 100, 3, true, false, 100, 0, "Not Selected Item", ""},
        {2, 100, 0, true, false, 100, 0, "Not Selected Item", ""},   // no life: the run action refuses
        {2, 39, 3, true, false, 39, 0, "Not Selected Item", ""},     // the gems were spent meanwhile
    };
    // An unpaid row keeps its gems, arms nothing and has an empty label, whichever of the three
    // reasons applies.
    for (const auto& c : cases) {
        const auto p = StageItemSlots::pay(c.selected, c.gems, c.lives, c.android);
        // Several rows share a label, so the gems are added to tell them apart in a failure.
        SCOPED_TRACE(c.label + " " + std::to_string(c.gems));
        EXPECT_EQ(p.paid, c.paid);
        EXPECT_EQ(p.gemsAfter, c.after);
        EXPECT_EQ(p.skill, c.skill);
        EXPECT_EQ(p.action, c.action);
        EXPECT_EQ(p.label, c.label);
    }
}

TEST(StageItemSlots, NamesPutでか玉InPlaceOfTheOldWords) {
    EXPECT_EQ(StageItemSlots::displayName("おにぎり4倍"), "でか玉4倍");
    // Both old words are replaced, and each time they occur, not just the first.
    EXPECT_EQ(StageItemSlots::displayName("グラサンとおにぎりとグラサン"), "でか玉とでか玉とでか玉");
    EXPECT_EQ(StageItemSlots::displayName("スコアアップ"), "スコアアップ");
}

TEST(StageItemSlots, TheRivalLine) {
    model_test::loadContent();
    const auto r24 = *Challenge::get(Challenge::RIVALS, 24);
    const auto r600 = *Challenge::get(Challenge::RIVALS, 600);
    // 600 - 2 × 288 = 24 is the place in the lap. The name comes from that row, but the score
    // comes from row 600 itself and is relieved for 7 losses.
    const auto t600 = StageItemSlots::rivalText(600, 7);
    EXPECT_EQ(t600.nextLine, "次は静岡県");  // in-lap 24: prefecture 4
    EXPECT_EQ(t600.rivalLine, "挑戦者「" + r24.name + "」 目標スコア : " +
                                  std::to_string(static_cast<long long>(SystemUtility::reScore(7, r600.score))) + "点");
    const auto r288 = *Challenge::get(Challenge::RIVALS, 288);
    const auto r864 = *Challenge::get(Challenge::RIVALS, 864);
    // 865 is past the last rival, so the line falls back to 864 = 3 × 288: name from row 288,
    // score from row 864.
    const auto done = StageItemSlots::rivalText(865, 0);
    EXPECT_EQ(done.nextLine, "次は東京都　クリア済み！もう一回挑戦！");
    EXPECT_EQ(done.rivalLine, "挑戦者「" + r288.name + "」 目標スコア : " + std::to_string(r864.score) + "点");
    // Below 1000 there would be no comma in any case, and the search after this would prove
    // nothing.
    EXPECT_GE(r864.score, 1000) << "a plain number, without digit grouping";
    EXPECT_EQ(done.rivalLine.find(','), std::string::npos);
}
