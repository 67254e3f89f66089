/*
 * Pairs each reward picture with its label from the text table. init() fills the rows in the order
 * of IMAGES, and getData() hands out copies of them by 1-based row number.
 */
#include "Script/Model/GoldItem.hpp"

#include <array>
#include <string_view>
#include <vector>

#include "Script/Data/MultiLanguage.hpp"
#include "Script/Model/RowIndex.hpp"

namespace GoldItem {
namespace {

constexpr std::array<std::string_view, 7> IMAGES = {
    "player1.png", "player2.png", "player3.png", "player4.png", "donabeitem_dekatama.png",
    "button_heart.png", "donabeitem_exp.png"};

std::vector<Row> g_rows;  // rows 1-7 after init()

}  // namespace

void init() {
    g_rows.clear();
    for (std::size_t i = 0; i < IMAGES.size(); ++i)
        g_rows.push_back({MultiLanguage::get("label_golddonabe_item_" + std::to_string(i + 1)), std::string(IMAGES[i])});
}

// Counts the fixed pictures, so it answers 7 even before init().
int size() { return static_cast<int>(IMAGES.size()); }

std::optional<Row> getData(double row) {
    // Before init() the range is 1 to 0, which no number meets.
    const auto i = RowIndex::of(row, 1, static_cast<int>(g_rows.size()));
    if (!i) return std::nullopt;
    return g_rows[static_cast<std::size_t>(*i - 1)];
}

}  // namespace GoldItem
