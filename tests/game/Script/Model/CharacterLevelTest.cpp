// Rider level rows and what the current level gives.
#include "Script/Model/CharacterLevel.hpp"
#include "../../SessionSupport.hpp"
#include "Script/Session.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "Script/Data/GameData.hpp"
#include "Script/Data/SaveData.hpp"
#include "engine/app/Runtime.hpp"

namespace {

// The skill value lives in GameData and not in a fixture member, so it is zeroed both before and
// after each test. Without that, the 15 set by the clay pot test could reach a later test.
class CharacterLevelTest : public ::testing::Test {
protected:
    CharacterLevelTest() {
        SaveData::active().init();
        GameData::active().tolviSkillValue = 0;
    }
    ~CharacterLevelTest() override { GameData::active().tolviSkillValue = 0; }

    engine::Runtime rt{engine::RuntimeConfig{}};
    engine::Runtime::Scope scope{rt};
    Session& session = test_support::keepSession(rt);
};

// A row fills one of three values depending on the rider: btime for 5 and 9, dBonus for 6, bonus
// for 7 and 8. Other riders, missing levels, fractions and NaN find no row.
TEST_F(CharacterLevelTest, RowsOfRidersFiveToNineAtTheirFirstLastAndPastTheirLastLevel) {
    struct Case {
        double rider, level;
        std::optional<int> btime, dBonus, bonus;
        bool found;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Rider 7 has a row at level 0, with bonus 0, where riders 5, 6 and 8 have none. Rider 5's
    // 5000, 9400 and 13000 at levels 1, 9 and 20 do not lie on one line, so the middle case guards
    // against plain interpolation.
    const Case cases[] = {
        {5, 1, 5000, {}, {}, true},    {5, 20, 13000, {}, {}, true}, {5, 21, {}, {}, {}, false},
        {5, 0, {}, {}, {}, false},     {5, 9, 9400, {}, {}, true},   {6, 1, {}, 10, {}, true},
        {6, 9, {}, 18, {}, true},      {6, 10, {}, 20, {}, true},    {6, 11, {}, {}, {}, false},
        {6, 0, {}, {}, {}, false},     {7, 0, {}, {}, 0, true},      {7, 10, {}, {}, 10, true},
        {7, 11, {}, {}, {}, false},    {8, 1, {}, {}, 10, true},     {8, 10, {}, {}, 100, true},
        {8, 0, {}, {}, {}, false},     {9, 1, 4000, {}, {}, true},   {9, 8, 10000, {}, {}, true},
        {9, 9, {}, {}, {}, false},     {4, 1, {}, {}, {}, false},    {10, 1, {}, {}, {}, false},
        {1005, 1, {}, {}, {}, false},  {5, 2.5, {}, {}, {}, false},  {5, nan, {}, {}, {}, false},
        {5.5, 1, {}, {}, {}, false},   {nan, 1, {}, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "rider " << c.rider << " level " << c.level);
        const auto row = CharacterLevel::getCharacterLevel(c.rider, c.level);
        // A mismatch ends the test here, because reading through an empty row below would be
        // undefined.
        ASSERT_EQ(row.has_value(), c.found);
        if (!row) continue;
        // Comparing optionals also requires the unused values to be empty: a row of rider 6 with a
        // btime would fail.
        EXPECT_EQ(row->btime, c.btime);
        EXPECT_EQ(row->dBonus, c.dBonus);
        EXPECT_EQ(row->bonus, c.bonus);
    }
}

TEST_F(CharacterLevelTest, GrowTimeFollowsTheSavedLevelAndFallsBackTo4000) {
    EXPECT_EQ(CharacterLevel::getCharacterBigTime(5), 4000);  // not owned
    SaveData::active().setTolviHaveNo(5, 20);
    EXPECT_EQ(CharacterLevel::getCharacterBigTime(5), 13000);
    SaveData::active().setTolviHaveNo(5, 21);
    EXPECT_EQ(CharacterLevel::getCharacterBigTime(5), 4000);
    SaveData::active().setTolviHaveNo(5, -3);
    EXPECT_EQ(CharacterLevel::getCharacterBigTime(5), 4000);
    // Rider 9's level 1 row also holds 4000, the fallback value, so level 8 is used to prove that
    // the row was read.
    SaveData::active().setTolviHaveNo(9, 8);
    EXPECT_EQ(CharacterLevel::getCharacterBigTime(9), 10000);
    SaveData::active().setTolviHaveNo(1, 5);
    EXPECT_EQ(CharacterLevel::getCharacterBigTime(1), 4000);  // no rows for rider 1
}

TEST_F(CharacterLevelTest, ClayPotBonusIsRiderSixsRowElseTheWonSkillsValue) {
    EXPECT_EQ(CharacterLevel::getCharacterDonabeBonus(6), 10);  // rider 6 reads at least level 1
    SaveData::active().setTolviHaveNo(6, 10);
    EXPECT_EQ(CharacterLevel::getCharacterDonabeBonus(6), 20);
    EXPECT_EQ(CharacterLevel::getCharacterDonabeBonus(1001), 0);  // no skill value was ever set
    // With a value other than 0, the fallback can be told apart from a plain zero.
    GameData::active().tolviSkillValue = 15;
    EXPECT_EQ(CharacterLevel::getCharacterDonabeBonus(1001), 15);
    EXPECT_EQ(CharacterLevel::getCharacterDonabeBonus(5), 15);
    SaveData::active().setTolviHaveNo(6, 11);  // past the last row: the skill value again
    EXPECT_EQ(CharacterLevel::getCharacterDonabeBonus(6), 15);
}

// Without a saved level both riders give 0 by different routes: rider 7 has a level 0 row holding
// 0, rider 8 has no such row. At level 4 rider 7 gains 4 and rider 8 gains 40.
TEST_F(CharacterLevelTest, ScoreBonusOfRidersSevenAndEightElseZero) {
    EXPECT_EQ(CharacterLevel::getCharacterScoreBonus(7), 0);
    EXPECT_EQ(CharacterLevel::getCharacterScoreBonus(8), 0);
    SaveData::active().setTolviHaveNo(7, 4);
    SaveData::active().setTolviHaveNo(8, 4);
    EXPECT_EQ(CharacterLevel::getCharacterScoreBonus(7), 4);
    EXPECT_EQ(CharacterLevel::getCharacterScoreBonus(8), 40);
    SaveData::active().setTolviHaveNo(5, 4);
    // Rider 5's rows carry no bonus, so an owned level still gives 0.
    EXPECT_EQ(CharacterLevel::getCharacterScoreBonus(5), 0);
    EXPECT_EQ(CharacterLevel::getCharacterScoreBonus(1e300), 0);
}

}  // namespace
