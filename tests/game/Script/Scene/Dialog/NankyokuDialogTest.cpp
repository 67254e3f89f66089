// The South Pole notice: the milestone really reached is saved at opening and shown in kilometres
// with its bonus.
#include <gtest/gtest.h>

#include <string>

#include "DialogTestSupport.hpp"
#include "Script/Session.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Model/Content.hpp"
#include "Script/Model/Nankyoku.hpp"
#include "Script/Scene/Dialog/NankyokuDialog.hpp"

using dialog_test::DialogFixture;
using dialog_test::showsText;

namespace {
class NankyokuDialogTest : public DialogFixture {
protected:
    // The comments come from the authored content, as in the game.
    NankyokuDialogTest() {
        EXPECT_FALSE(Content::load(std::filesystem::path(ZANDORU_SOURCE_DIR) / "assets" / std::string(Content::DIRECTORY)));
        Nankyoku::init();
    }
};
}  // namespace

TEST_F(NankyokuDialogTest, SavesTheLastMilestoneReachedAndShowsItsDistanceInKilometres) {
    // The expected texts are written out: the comments of assets/content/nankyoku.tsv and the
    // bonuses of the milestone table (15 and 257 per mille).
    const struct {
        double total;
        int row;
        const char* km;
        const char* comment;
        const char* percent;
    } cases[] = {{599, 0, "0", "自宅の前からスタート", "0"},
                 {600, 1, "0.6", "有名サーキットを一周", "1.5"},
                 {15'120'000, 56, "15120", "ついに南極大陸に到着！", "25.7"},
                 {1e12, 56, "15120", "ついに南極大陸に到着！", "25.7"}};
    for (const auto& c : cases) {
        SaveData::active().setTotalDistance(c.total);
        auto d = NankyokuDialog::open(session(), layer, recorder()).lock();
        EXPECT_EQ(d->reachedRow(), c.row) << c.total;
        EXPECT_EQ(SaveData::active().getNankyoku(), c.row);
        EXPECT_TRUE(showsText(d->panel(), std::string("累計で") + c.km + "kmを走った!")) << c.total;
        EXPECT_TRUE(showsText(d->panel(), c.comment)) << c.total;
        EXPECT_TRUE(showsText(d->panel(), std::string("スコアボーナス") + c.percent + "%発生!")) << c.total;
        d->panel().removeSelf();
        d->blocker().removeSelf();
    }
    // A milestone between: the row's distance (row 2, 16 km), not the total.
    SaveData::active().setTotalDistance(16'001);
    auto d = NankyokuDialog::open(session(), layer, recorder()).lock();
    EXPECT_EQ(d->reachedRow(), 2);
    EXPECT_TRUE(showsText(d->panel(), "累計で16kmを走った!"));
    EXPECT_TRUE(showsText(d->panel(), "となり町のコンビニ"));
    EXPECT_TRUE(showsText(d->panel(), "スコアボーナス2.1%発生!"));
}
