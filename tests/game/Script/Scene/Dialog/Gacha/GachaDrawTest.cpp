// One draw of the rider gacha with an injected pick: only rivals not owned can be won, the ticket
// is spent and both are saved; without a candidate the ticket stays.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "../DialogTestSupport.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Scene/Dialog/Gacha/GachaDraw.hpp"

using Kind = GachaDraw::Outcome::Kind;

namespace {
class GachaDrawTest : public dialog_test::DialogFixture {
protected:
    SaveData& save() { return m_core.session().saveData(); }
    void own(int first, int last) {
        for (int k = first; k <= last; ++k) save().setTolviHaveNo(1000 + k, 1);
    }
};
// A pick that always answers `position` and remembers the count it was asked about.
struct FixedPick {
    std::int64_t position;
    std::int64_t* asked;
    std::int64_t operator()(std::int64_t count) const {
        *asked = count;
        return position;
    }
};
}  // namespace

TEST_F(GachaDrawTest, EveryPositionWinsARivalNotOwnedYet) {
    own(1, 3);
    const struct {
        std::int64_t position;
        int rival;
    } cases[] = {{1, 4}, {2, 5}, {285, 288}, {0, 4}, {999, 288}};  // out-of-range picks stay inside
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        save().setGachaTicketNum(1);
        for (int k = 4; k <= 288; ++k) save().setTolviHaveNo(1000 + k, 0);
        std::int64_t asked = 0;
        const auto out = GachaDraw::draw(save(), FixedPick{c.position, &asked});
        EXPECT_EQ(asked, 285);
        ASSERT_EQ(out.kind, Kind::Won);
        EXPECT_EQ(out.rival, c.rival);
        EXPECT_EQ(out.ticketsLeft, 0);
        EXPECT_EQ(save().getTolviHaveNo(1000 + c.rival), 1);
        EXPECT_EQ(save().getGachaTicketNum(), 0);
    }
}

TEST_F(GachaDrawTest, TheLastMissingRivalThenACompleteSetThatKeepsTheTicket) {
    own(1, 288);
    save().setTolviHaveNo(1000 + 150, 0);
    save().setGachaTicketNum(2);
    save().setTotalGachaCount(7);
    std::int64_t asked = 0;
    const auto first = GachaDraw::draw(save(), FixedPick{1, &asked});
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(first.kind, Kind::Won);
    EXPECT_EQ(first.rival, 150);
    EXPECT_EQ(first.ticketsLeft, 1);
    EXPECT_TRUE(GachaDraw::candidates(save()).empty());
    const auto second = GachaDraw::draw(save(), FixedPick{1, &asked});
    EXPECT_EQ(second.kind, Kind::Complete);
    EXPECT_EQ(save().getGachaTicketNum(), 1);
    // The lottery's draw count is no business of the rider gacha.
    EXPECT_EQ(save().getTotalGachaCount(), 7);
    // The won rival and the spent ticket are in the files.
    ASSERT_TRUE(save().waitForSaves());
    ASSERT_TRUE(save().load());
    EXPECT_EQ(save().getTolviHaveNo(1150), 1);
    EXPECT_EQ(save().getGachaTicketNum(), 1);
}

TEST_F(GachaDrawTest, WithoutATicketNothingHappens) {
    std::int64_t asked = -1;
    const auto out = GachaDraw::draw(save(), FixedPick{1, &asked});
    EXPECT_EQ(out.kind, Kind::NoTicket);
    EXPECT_EQ(asked, -1);
    EXPECT_EQ(GachaDraw::candidates(save()).size(), 288u);
}

TEST_F(GachaDrawTest, TheGamesRandomNeverWinsAnOwnedRival) {
    own(1, 280);
    engine::Random random(42);
    std::set<int> won;
    for (int i = 0; i < 8; ++i) {
        save().setGachaTicketNum(1);
        const auto out = GachaDraw::draw(save(), [&](std::int64_t n) { return random.integer(1, n); });
        ASSERT_EQ(out.kind, Kind::Won);
        EXPECT_GT(out.rival, 280);
        won.insert(out.rival);
    }
    EXPECT_EQ(won.size(), 8u);  // each draw took a different one of the eight left
}
