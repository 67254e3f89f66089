// Clay-pot rewards: rows 1-7 with their text-table labels and pictures.
#include "Script/Model/GoldItem.hpp"

#include <gtest/gtest.h>

#include "Script/Data/MultiLanguage.hpp"

namespace {

// Builds the gold-item rows once, then reads them back by number, comparing each name with the
// text table and each picture with a local list. The lookup gives an empty result outside 1 to 7
// and for a fraction such as 3.5.
TEST(GoldItem, RowsOneToSevenWithLabelsFromTheTextTable) {
    GoldItem::init();
    EXPECT_EQ(GoldItem::size(), 7);
    const char* images[] = {"player1.png",      "player2.png",        "player3.png",       "player4.png",
                            "donabeitem_dekatama.png", "button_heart.png", "donabeitem_exp.png"};
    for (int row = 1; row <= 7; ++row) {
        SCOPED_TRACE(row);
        const auto item = GoldItem::getData(row);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->name, MultiLanguage::get("label_golddonabe_item_" + std::to_string(row)));
        // Both sides of the comparison above can be empty, and two empty values compare equal;
        // this check makes an absent label fail.
        EXPECT_TRUE(item->name);
        EXPECT_EQ(item->imagename, images[row - 1]);
    }
    EXPECT_FALSE(GoldItem::getData(0));
    EXPECT_FALSE(GoldItem::getData(8));
    EXPECT_FALSE(GoldItem::getData(3.5));
}

}  // namespace
