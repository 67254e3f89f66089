// Stage-item rows: the lookup's range, the rows built from the text table, and copies.
#include "Script/Model/Skill.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "Script/Data/MultiLanguage.hpp"

namespace {

// Checks the stage-item rows that the fixture's constructor builds before each test. The lookup
// takes a double and returns an optional row by value, so a caller must handle an empty result and
// may change what it received without touching the table.
class SkillTest : public ::testing::Test {
protected:
    SkillTest() { Skill::init(); }
};

TEST_F(SkillTest, LooksUpIdsOneToFifteenOnly) {
    EXPECT_EQ(Skill::size(), 15);
    struct Case {
        double id;
        bool found;
    };
    // NaN is unequal to everything, itself included, so a range check written as two rejecting
    // comparisons would let it through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Converting 1e300, infinity or NaN to an integer is undefined in C++, so such ids have to be
    // turned away before any conversion.
    for (const Case c : {Case{1, true}, Case{15, true}, Case{16, false}, Case{0, false}, Case{-1, false},
                         Case{2.5, false}, Case{nan, false}, Case{1e300, false},
                         Case{std::numeric_limits<double>::infinity(), false}}) {
        EXPECT_EQ(Skill::getData(c.id).has_value(), c.found) << "id " << c.id;
    }
}

TEST_F(SkillTest, RowsCarryTheTextTableWordsTheLotteryFlagAndThePicture) {
    for (int id = 1; id <= 15; ++id) {
        SCOPED_TRACE(id);
        const auto row = Skill::getData(id);
        ASSERT_TRUE(row);
        // value() throws when the text table has no such key, so an absent word fails the test.
        EXPECT_EQ(row->name, MultiLanguage::get("lot_name_" + std::to_string(id)).value());
        EXPECT_EQ(row->explain, MultiLanguage::get("lot_explain_" + std::to_string(id)).value());
        EXPECT_FALSE(row->name.empty());
        // Ids 1 to 5 carry the flag 1, ids 6 to 15 carry 0.
        EXPECT_EQ(row->effect, id <= 5 ? 1 : 0);
    }
    EXPECT_EQ(Skill::getData(1)->image, "lot_01.png");
    EXPECT_EQ(Skill::getData(5)->image, "lot_05.png");
    // Ids 6 and 15 share one picture, unlike ids 1 and 5, whose pictures carry their own number.
    EXPECT_EQ(Skill::getData(6)->image, "lot_00.png");
    EXPECT_EQ(Skill::getData(15)->image, "lot_00.png");
}

TEST_F(SkillTest, ARowRewrittenByAScreenIsThatScreensCopyOnly) {
    auto shown = Skill::getData(Skill::DAKADAMA_X4).value();
    const std::string original = shown.name;
    shown.name = "でか玉4倍!!";
    // A second lookup must still give the old name; a lookup handing out a reference to the stored
    // row would show the new one.
    EXPECT_EQ(Skill::getData(Skill::DAKADAMA_X4)->name, original);
}

}  // namespace
