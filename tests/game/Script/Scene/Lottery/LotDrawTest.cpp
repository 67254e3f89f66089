// One draw of the big-gem lottery: the draw table with an injected random, the refusals, and what
// a drawn item does to the save.
#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <vector>

#include "../Dialog/DialogTestSupport.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Scene/Lottery/LotDraw.hpp"

namespace {

// Answers the queued numbers in order and records each range asked for.
struct Scripted {
    std::deque<int> answers;
    std::vector<std::pair<int, int>> asked;
    LotDraw::Uniform fn() {
        return [this](int lo, int hi) {
            asked.emplace_back(lo, hi);
            const int v = answers.front();
            answers.pop_front();
            return v;
        };
    }
};

}  // namespace

TEST(LotDraw, TheDrawTable) {
    const struct {
        int lives;
        std::deque<int> answers;
        int item;
        std::vector<std::pair<int, int>> asked;
    } cases[] = {
        {7, {1, 3}, 3, {{1, 10}, {1, 4}}},   // every life held: a win from 1-4
        {7, {7, 4}, 4, {{1, 10}, {1, 4}}},   // 7 is still a win
        {6, {7, 5}, 5, {{1, 10}, {1, 5}}},   // lives missing: 1-5, the refill among them
        {0, {2, 1}, 1, {{1, 10}, {1, 5}}},
        {7, {8, 6}, 6, {{1, 10}, {6, 8}}},   // above 7: a miss from 6-8
        {3, {10, 8}, 8, {{1, 10}, {6, 8}}},
    };
    for (const auto& c : cases) {
        Scripted s{c.answers, {}};
        EXPECT_EQ(LotDraw::drawItem(c.lives, s.fn()), c.item);
        EXPECT_EQ(s.asked, c.asked);
    }
}

TEST(LotDraw, Refusals) {
    EXPECT_EQ(LotDraw::refusal(9, 0), LotDraw::Refusal::NoGem);
    EXPECT_EQ(LotDraw::refusal(10, 0), LotDraw::Refusal::None);
    EXPECT_EQ(LotDraw::refusal(10, 99998), LotDraw::Refusal::None);
    EXPECT_EQ(LotDraw::refusal(100, 99999), LotDraw::Refusal::Limit);
    EXPECT_EQ(LotDraw::refusal(5, 99999), LotDraw::Refusal::NoGem) << "the gems are tested first";
}

class LotChargeTest : public dialog_test::DialogFixture {
protected:
    SaveData& save() { return m_core.session().saveData(); }
};

TEST_F(LotChargeTest, WhatADrawnItemDoes) {
    save().setLotGemNum(10);
    save().setLife(6);
    save().setLifeTime(12345);
    save().setSkillNo(1);
    save().setLotLimitCount(0);
    EXPECT_EQ(LotDraw::charge(save(), 5), 1) << "one life refilled";
    EXPECT_EQ(save().getLife(), 7);
    EXPECT_EQ(save().getSkillNo(), 0) << "the item held is lost";
    EXPECT_EQ(save().getLotGemNum(), 0) << "exactly 10 gems leave 0";
    EXPECT_EQ(save().getLotLimitCount(), 1);

    save().setLotGemNum(30);
    save().setSkillNo(3);
    EXPECT_EQ(LotDraw::charge(save(), 7), 0);
    EXPECT_EQ(save().getSkillNo(), 7) << "a miss replaces the item held";
    EXPECT_EQ(save().getLotGemNum(), 20);
    EXPECT_EQ(save().getLotLimitCount(), 2);

    EXPECT_EQ(LotDraw::charge(save(), 5), 0) << "full lives: nothing added";
    EXPECT_EQ(save().getSkillNo(), 0);
    const int total = save().getTotalGachaCount();
    LotDraw::countDraw(save());
    EXPECT_EQ(save().getTotalGachaCount(), total + 1);
    ASSERT_TRUE(save().waitForSaves());
}
