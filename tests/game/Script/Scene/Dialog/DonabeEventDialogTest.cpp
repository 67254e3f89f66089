// The clay-pot event: the bookkeeping at opening, the count-up (also with no points, and when the
// dialog goes away mid-count), the close button's timing, the break animation and the rewards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "DialogTestSupport.hpp"
#include "Script/Session.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Model/GoldItem.hpp"
#include "Script/Model/PlayerLevel.hpp"
#include "Script/Scene/Dialog/DonabeEventDialog.hpp"
#include "Script/Scene/Dialog/DonabeReward.hpp"
#include "engine/time/Random.hpp"

using dialog_test::DialogFixture;
using dialog_test::showsText;

namespace {
class DonabeEventDialogTest : public DialogFixture {
protected:
    DonabeEventDialogTest() {
        Session::active().audio().init();
        GoldItem::init();
        PlayerLevel::init();
    }
    // Frames at 30 fps until `ms` after the opening.
    void until(double ms) {
        while (rt().frameClock().nowMs() < ms - 1e-6) rt().step();
    }
};
}  // namespace

TEST_F(DonabeEventDialogTest, APotThatBreaksSavesTheNextPotAndCountsUpToZeroDurability) {
    SaveData::active().setGoldNumber(1);
    SaveData::active().setGoldPoint(40);
    SaveData::active().setTolviHaveNo(2, 0);
    auto d = DonabeEventDialog::open(session(), layer, 12, 10, 2, recorder()).lock();
    // The save holds the outcome before anything moves.
    EXPECT_TRUE(d->broke());
    EXPECT_EQ(SaveData::active().getGoldNumber(), 2);
    EXPECT_EQ(SaveData::active().getGoldPoint(), 0);
    EXPECT_EQ(d->reward().row, 2);  // kind 1: rider 2
    EXPECT_TRUE(d->reward().newRider);
    EXPECT_EQ(SaveData::active().getTolviHaveNo(2), 1);
    EXPECT_TRUE(showsText(d->panel(), "1回目"));
    EXPECT_EQ(d->counter().text(), "0");
    EXPECT_EQ(d->durabilityText().text(), "土鍋耐久度 10 / 50");
    EXPECT_DOUBLE_EQ(d->rewardLayer().alpha(), 0);
    EXPECT_TRUE(showsText(d->rewardLayer(), *GoldItem::getData(2)->name));

    until(300);
    EXPECT_EQ(d->counter().text(), "6");
    EXPECT_EQ(d->durabilityText().text(), "土鍋耐久度 4 / 50");
    until(550);
    EXPECT_EQ(d->counter().text(), "11");
    EXPECT_EQ(d->durabilityText().text(), "土鍋耐久度 0 / 50");  // never below 0
    EXPECT_FALSE(d->closeControl());
    backKey();  // no close button yet: nothing
    until(600);
    EXPECT_EQ(d->counter().text(), "12");
    EXPECT_EQ(d->durabilityText().text(), "土鍋耐久度 0 / 50");
    ASSERT_TRUE(d->closeControl());
    EXPECT_TRUE(d->closeControl()->isEnabled());

    // The break animation: blinks (1.4 s), the flash (2.8 s), the halves (0.2 s), then the card
    // while the flash fades (1 s).
    until(600 + 4300);
    EXPECT_TRUE(d->statusLayer().isValid());
    until(600 + 4800);  // each chained step ends on a frame boundary, so the steps add a little
    EXPECT_FALSE(d->statusLayer().isValid());
    EXPECT_DOUBLE_EQ(d->rewardLayer().alpha(), 1);
    until(600 + 6000);
    EXPECT_EQ(rt().tweens().liveCount(), 0u);  // the flash has faded and gone
    backKey();
    until(600 + 6600);
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
}

TEST_F(DonabeEventDialogTest, APotThatHoldsEndsAtItsDurabilityLeft) {
    const struct {
        double pot, before;
        int attack;
        bool breaks;
        const char* end;
    } cases[] = {{3, 0, 25, false, "土鍋耐久度 45 / 70"}, {3, 45, 25, true, "土鍋耐久度 0 / 70"},
                 {3, 44, 25, false, "土鍋耐久度 1 / 70"}};
    for (const auto& c : cases) {
        SaveData::active().setGoldNumber(c.pot);
        SaveData::active().setGoldPoint(c.before);
        auto d = DonabeEventDialog::open(session(), layer, c.attack, c.attack, 0, {}).lock();
        EXPECT_EQ(d->broke(), c.breaks) << c.before;
        EXPECT_EQ(SaveData::active().getGoldPoint(), c.breaks ? 0 : c.before + c.attack);
        EXPECT_EQ(SaveData::active().getGoldNumber(), c.breaks ? c.pot + 1 : c.pot);
        frames(c.attack * 2);
        EXPECT_EQ(d->durabilityText().text(), c.end) << c.before;
        EXPECT_EQ(d->counter().text(), std::to_string(c.attack));
        d->panel().removeSelf();
        d->blocker().removeSelf();
        frames(1);
    }
}

TEST_F(DonabeEventDialogTest, NoPointsShowsTheCloseButtonAtOnceUsableAfterThePopIn) {
    auto d = DonabeEventDialog::open(session(), layer, 0, 0, 0, recorder()).lock();
    ASSERT_TRUE(d->closeControl());
    EXPECT_FALSE(d->closeControl()->isEnabled());
    EXPECT_EQ(d->counter().text(), "0");
    frames(ANIMATION_FRAMES);
    EXPECT_TRUE(d->closeControl()->isEnabled());
    EXPECT_EQ(rt().timers().liveCount(), 0u);  // nothing counting for ever
    tapButton(d->closeControl());
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
}

TEST_F(DonabeEventDialogTest, AFewPointsMakeTheButtonEarlyButUsableOnlyWhenThePopInEnds) {
    auto d = DonabeEventDialog::open(session(), layer, 3, 3, 0, recorder()).lock();
    until(150);
    ASSERT_TRUE(d->closeControl());
    EXPECT_FALSE(d->closeControl()->isEnabled());
    backKey();
    tapButton(d->closeControl());
    until(500);
    EXPECT_EQ(d->state(), Dialog::State::Open);
    EXPECT_TRUE(d->closeControl()->isEnabled());
    backKey();
    EXPECT_EQ(d->state(), Dialog::State::Closing);
}

TEST_F(DonabeEventDialogTest, TheCountUpStopsWhenTheDialogGoesAwayMidCount) {
    SaveData::active().setGoldNumber(1);
    SaveData::active().setGoldPoint(0);
    engine::DisplayObject scene = engine::display::newGroup(layer);
    auto handle = DonabeEventDialog::open(session(), scene, 40, 40, 0, recorder());
    until(300);
    EXPECT_GT(rt().timers().liveCount(), 0u);
    scene.removeSelf();  // the scene goes away
    frames(1);
    EXPECT_TRUE(handle.expired());
    EXPECT_EQ(rt().timers().liveCount(), 0u);
    EXPECT_EQ(rt().tweens().liveCount(), 0u);
    frames(60);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(SaveData::active().getGoldPoint(), 40);  // the outcome was saved at opening
}

TEST_F(DonabeEventDialogTest, ClosingDuringTheBreakAnimationStopsIt) {
    SaveData::active().setGoldNumber(1);
    SaveData::active().setGoldPoint(49);
    auto d = DonabeEventDialog::open(session(), layer, 1, 1, 0, recorder()).lock();
    until(600);  // the pop-in has ended; the break animation runs
    d->close();
    until(600 + 500);
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
    EXPECT_EQ(rt().tweens().liveCount(), 0u);
}

TEST_F(DonabeEventDialogTest, RewardsGrantedByRow) {
    SaveData::active().setTolviHaveNo(2, 5);
    EXPECT_FALSE(DonabeReward::grant(2).newRider);
    EXPECT_EQ(SaveData::active().getTolviHaveNo(2), 5);  // at its top level it gets nothing
    SaveData::active().setTolviHaveNo(3, 0);
    EXPECT_TRUE(DonabeReward::grant(3).newRider);
    EXPECT_EQ(SaveData::active().getTolviHaveNo(3), 1);
    SaveData::active().setTolviHaveNo(4, 2);
    EXPECT_FALSE(DonabeReward::grant(4).newRider);
    EXPECT_EQ(SaveData::active().getTolviHaveNo(4), 3);

    SaveData::active().setLotGemNum(10);
    DonabeReward::grant(5);
    DonabeReward::grant(6);
    EXPECT_EQ(SaveData::active().getLotGemNum(), 810);

    SaveData::active().setLevel(119);
    SaveData::active().setExp(0);
    DonabeReward::grant(7);
    EXPECT_EQ(SaveData::active().getExp(), PlayerLevel::getData(120)->needexp - 1);
    SaveData::active().setLevel(120);
    SaveData::active().setExp(123);
    DonabeReward::grant(7);
    EXPECT_EQ(SaveData::active().getExp(), 123);
}

// Each draw maps its number x to the row of its band. A twin generator with the same seed tells
// which x the draw had; the rows expected for each x are written out from the reward table.
TEST_F(DonabeEventDialogTest, EachDrawnNumberGivesTheRowOfItsBand) {
    struct Kind {
        int kind;
        std::vector<int> rowForX;  // rowForX[x - 1]
    };
    const Kind kinds[] = {
        {2, {3, 4, 6, 6, 6, 7, 7, 7, 5, 5}},
        {3, {3, 4, 6, 6, 6, 7, 7, 7, 5, 5}},
        {4, {3, 4, 6, 6, 6, 7, 7, 7, 5, 5}},
        {5, {2, 3, 3, 4, 4, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 5, 5, 5, 5}},
        {0, {2, 3, 3, 3, 4, 4, 4, 6, 7, 5}},
        {6, {2, 3, 3, 3, 4, 4, 4, 6, 7, 5}},
        {9, {2, 3, 3, 3, 4, 4, 4, 6, 7, 5}},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.kind);
        engine::Random random(77), twin(77);
        const auto n = static_cast<std::int64_t>(k.rowForX.size());
        std::vector<bool> seen(k.rowForX.size(), false);
        for (int i = 0; i < 40 * static_cast<int>(n); ++i) {
            const std::int64_t x = twin.integer(1, n);
            seen[static_cast<std::size_t>(x - 1)] = true;
            EXPECT_EQ(DonabeReward::drawRow(k.kind, random), k.rowForX[static_cast<std::size_t>(x - 1)]) << "x " << x;
        }
        EXPECT_EQ(std::count(seen.begin(), seen.end(), true), n) << "every x was drawn";
    }
    // Kind 1 draws nothing: always row 2, and the generator is left as it was.
    engine::Random random(5), twin(5);
    EXPECT_EQ(DonabeReward::drawRow(1, random), 2);
    EXPECT_EQ(random.integer(1, 1000), twin.integer(1, 1000));
}

TEST_F(DonabeEventDialogTest, PotsAndTheirNames) {
    EXPECT_EQ(DonabeEventDialog::durability(1), 50);
    EXPECT_EQ(DonabeEventDialog::durability(3), 70);
    EXPECT_EQ(DonabeEventDialog::getDonabeName(12), "item_db_gold2_2.png");
}
