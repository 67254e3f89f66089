// The South Pole notice: the milestone really reached is saved at opening and shown in kilometres
// with its bonus.
#include <gtest/gtest.h>

#include <string>

#include "DialogTestSupport.hpp"
#include "Script/Session.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Model/Nankyoku.hpp"
#include "Script/Scene/Dialog/NankyokuDialog.hpp"

using dialog_test::DialogFixture;
using dialog_test::showsText;

namespace {
class NankyokuDialogTest : public DialogFixture {
protected:
    NankyokuDialogTest() { Nankyoku::init(); }
};
}  // namespace

TEST_F(NankyokuDialogTest, SavesTheLastMilestoneReachedAndShowsItsDistanceInKilometres) {
    const struct {
        double total;
        int row;
        const char* km;
    } cases[] = {{599, 0, "0"}, {600, 1, "0.6"}, {15'120'000, 56, "15120"}, {1e12, 56, "15120"}};
    for (const auto& c : cases) {
        SaveData::active().setTotalDistance(c.total);
        auto d = NankyokuDialog::open(layer, recorder()).lock();
        EXPECT_EQ(d->reachedRow(), c.row) << c.total;
        EXPECT_EQ(SaveData::active().getNankyoku(), c.row);
        EXPECT_TRUE(showsText(d->panel(), std::string("累計で") + c.km + "kmを走った!")) << c.total;
        EXPECT_TRUE(showsText(d->panel(), Nankyoku::getData(c.row)->comment));
        EXPECT_TRUE(showsText(d->panel(), "スコアボーナス" + *Nankyoku::percentText(c.row) + "%発生!"));
        d->panel().removeSelf();
        d->blocker().removeSelf();
    }
    // A milestone between: the row's distance, not the total.
    const auto row2 = *Nankyoku::getData(2);
    SaveData::active().setTotalDistance(row2.distance + 1);
    auto d = NankyokuDialog::open(layer, recorder()).lock();
    EXPECT_EQ(d->reachedRow(), 2);
    char km[32];
    std::snprintf(km, sizeof km, "%.14g", row2.distance / 1000.0);
    EXPECT_TRUE(showsText(d->panel(), std::string("累計で") + km + "kmを走った!"));
}
