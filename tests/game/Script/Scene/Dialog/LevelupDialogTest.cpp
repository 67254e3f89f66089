// The level-up notice: its texts by level and its close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogTestSupport.hpp"
#include "Script/Session.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Scene/Dialog/LevelupDialog.hpp"

using dialog_test::DialogFixture;
using dialog_test::showsText;

namespace {
// Opens the level-up notice for four levels in turn on one shared layer, checks the texts that
// depend on the level and the fixed ones, then closes it by its button and lets the closing run
// out before the next level.
class LevelupDialogTest : public DialogFixture {};
}  // namespace

TEST_F(LevelupDialogTest, TheLevelUpNoticeNamesTheRankingOnlyAtLevelThree) {
    const struct {
        int level;
        const char* third;
    } cases[] = {{2, "スコアボーナスアップ"}, {3, "ランキング開放"}, {4, "スコアボーナスアップ"}, {120, "スコアボーナスアップ"}};
    for (const auto& c : cases) {
        SaveData::active().setLevel(c.level);
        auto d = LevelupDialog::open(session(), layer, recorder()).lock();
        EXPECT_TRUE(showsText(d->panel(), "LV " + std::to_string(c.level))) << c.level;
        EXPECT_TRUE(showsText(d->panel(), c.third)) << c.level;
        EXPECT_TRUE(showsText(d->panel(), "体力全回復"));
        EXPECT_TRUE(showsText(d->panel(), "でか玉+30個"));
        frames(ANIMATION_FRAMES);
        tapButton(d->closeControl());
        frames(ANIMATION_FRAMES);
        EXPECT_EQ(d->state(), Dialog::State::Closed);
    }
    // The recorder collects from all four rounds, so four events mean one report for each notice.
    EXPECT_EQ(events.size(), 4u);
}
