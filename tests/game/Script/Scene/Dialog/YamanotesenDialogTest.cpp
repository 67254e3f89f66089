// The loop-line notice: the station really reached is saved at opening and shown with its bonus.
#include <gtest/gtest.h>

#include <string>

#include "DialogTestSupport.hpp"
#include "Script/Session.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Model/Station.hpp"
#include "Script/Scene/Dialog/YamanotesenDialog.hpp"

using dialog_test::DialogFixture;
using dialog_test::showsText;

namespace {
class YamanotesenDialogTest : public DialogFixture {
protected:
    YamanotesenDialogTest() { Station::init(); }
};

// The image objects below a group with that name.
int imagesNamed(const engine::DisplayObject& o, const std::string& name, double* scale = nullptr) {
    int n = 0;
    if (const auto* node = o.node(); node && node->imageName == name) {
        ++n;
        if (scale) *scale = node->xScale;
    }
    for (std::size_t i = 0; i < o.numChildren(); ++i) n += imagesNamed(o.child(i), name, scale);
    return n;
}
}  // namespace

TEST_F(YamanotesenDialogTest, SavesTheLastStationReachedAtOpeningAndShowsOnlyThatOne) {
    // The expected texts are written out from the loop line's table: station, distance, bonus
    // (per mille 159, 39, 0, 15) and picture of rows 30, 6, 0 and 1.
    const struct {
        double saved, best;
        int row;
        const char* station;
        const char* distance;
        const char* percent;
        const char* image;
    } cases[] = {{29, 4800, 30, "新宿", "4800", "15.9", "30_shinjuku.png"},
                 {29, 99999, 30, "新宿", "4800", "15.9", "30_shinjuku.png"},
                 {2, 1750, 6, "五反田", "1700", "3.9", "06_gotanda.png"},
                 {0, 539, 0, "出発", "0", "0", "title_ja.png"},
                 {0, 540, 1, "代々木", "540", "1.5", "01_yoyogi.png"},
                 {0, 600, 1, "代々木", "540", "1.5", "01_yoyogi.png"}};
    for (const auto& c : cases) {
        SaveData::active().setStation(c.saved);
        SaveData::active().setNoMissDistance(c.best);
        auto d = YamanotesenDialog::open(session(), layer, recorder()).lock();
        EXPECT_EQ(d->reachedRow(), c.row) << c.best;
        EXPECT_EQ(SaveData::active().getStation(), c.row) << c.best;
        EXPECT_TRUE(showsText(d->panel(), std::string("NEO") + c.station + "まで到着")) << c.best;
        // The row's distance, not the player's.
        EXPECT_TRUE(showsText(d->panel(), std::string("ミスせずに") + c.distance + "m走った!")) << c.best;
        EXPECT_TRUE(showsText(d->panel(), std::string("スコアボーナス") + c.percent + "%発生!")) << c.best;
        double scale = 0;
        EXPECT_EQ(imagesNamed(d->panel(), std::string("images/") + c.image, &scale), 1);
        EXPECT_DOUBLE_EQ(scale, c.row == 0 ? 0.65 : 2.5);
        d->panel().removeSelf();
        d->blocker().removeSelf();
    }
    // Saved to the files, not only in memory.
    ASSERT_TRUE(SaveData::active().load());
    EXPECT_EQ(SaveData::active().getStation(), 1);
}

TEST_F(YamanotesenDialogTest, TheBonusShowsItsOneDecimal) {
    SaveData::active().setNoMissDistance(540);
    auto d = YamanotesenDialog::open(session(), layer, recorder()).lock();
    const std::string percent = *Station::percentText(1);
    EXPECT_LE(percent.size(), 4u) << percent;  // "1.7", never a long fraction
    EXPECT_TRUE(showsText(d->panel(), "スコアボーナス" + percent + "%発生!"));
    frames(ANIMATION_FRAMES);
    tapButton(d->closeControl());
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
}
