/*
 * Turns a pot's kind into a reward in three steps that getItemFunc runs in order: drawRow picks a
 * row by weighted chance, grant writes it into the active save, and buildCard draws it. The Grant
 * passed between them carries the row and whether a rider is new, which has to be noted while
 * granting because the old level is overwritten there.
 */
#include "Script/Scene/Dialog/DonabeReward.hpp"
#include "Script/Session.hpp"

#include <cmath>
#include <string>

#include "Script/Data/SaveData.hpp"
#include "Script/Model/GoldItem.hpp"
#include "Script/Model/PlayerLevel.hpp"
#include "Script/Util/DrawUtility.hpp"
#include "engine/core/Log.hpp"
#include "engine/app/Runtime.hpp"

namespace DonabeReward {
namespace {
constexpr int BIG_GEMS_500 = 500;
constexpr int BIG_GEMS_300 = 300;

// A drawn x (1-based) mapped through a list of (last x of the range, row).
struct Band {
    int upTo;
    int row;
};
template <std::size_t N>
int pick(int x, const Band (&bands)[N]) {
    // The bands must be in rising order of upTo, since the first one that reaches x wins.
    for (const Band& b : bands)
        if (x <= b.upTo) return b.row;
    return bands[N - 1].row;
}
}  // namespace

// A band's width is its weight. In KIND_5 a draw of 11 to 16 gives row 7, so 6 chances in 20; in
// OTHERS a draw of 3 falls in the band ending at 4 and gives row 3.
int drawRow(int kind, engine::Random& random) {
    static constexpr Band RIDERS_2_4[] = {{1, 3}, {2, 4}, {5, 6}, {8, 7}, {10, 5}};
    static constexpr Band KIND_5[] = {{1, 2}, {3, 3}, {5, 4}, {10, 6}, {16, 7}, {20, 5}};
    static constexpr Band OTHERS[] = {{1, 2}, {4, 3}, {7, 4}, {8, 6}, {9, 7}, {10, 5}};
    switch (kind) {
        case 1: return 2;
        case 2:
        case 3:
        case 4: return pick(static_cast<int>(random.integer(1, 10)), RIDERS_2_4);
        case 5: return pick(static_cast<int>(random.integer(1, 20)), KIND_5);
        default: return pick(static_cast<int>(random.integer(1, 10)), OTHERS);
    }
}

Grant grant(int row) {
    Grant g{row, false};
    switch (row) {
        case 2:
        case 3:
        case 4: {
            const double level = SaveData::active().getTolviHaveNo(row);
            if (level < TOP_RIDER_LEVEL) {  // a rider already at the top level gets nothing
                // Fractions are dropped and negative levels count as 0: 2.7 becomes 3, while 0
                // becomes 1, the one result that marks the rider as new.
                const double next = std::max(0.0, std::floor(level)) + 1;
                SaveData::active().setTolviHaveNo(row, next);
                g.newRider = next == 1;
            }
            break;
        }
        case 5: SaveData::active().setLotGemNum(SaveData::active().getLotGemNum() + BIG_GEMS_500); break;
        case 6: SaveData::active().setLotGemNum(SaveData::active().getLotGemNum() + BIG_GEMS_300); break;
        case 7: {
            const double level = std::floor(SaveData::active().getLevel());
            if (level < PlayerLevel::size()) {
                // Experience is set, not added: if the next level needs 100, the player ends at
                // 99. Without a row for that level nothing changes.
                if (const auto next = PlayerLevel::getData(level + 1)) SaveData::active().setExp(next->needexp - 1);
            }
            break;
        }
        default: break;
    }
    return g;
}

void buildCard(engine::DisplayObject layer, const Grant& g) {
    using namespace DrawUtility;
    const GoldItem::Row row = GoldItem::getData(g.row).value_or(GoldItem::Row{});
    newTextWithShadow(layer, row.name.value_or(""), 0, -120, 35).setFillColor(1, 0, 0);
    const double scale = g.row >= 2 && g.row <= 5 ? 1.4 : 1;
    newImage(layer, row.imagename, 0, 0, scale, scale);
    if (g.newRider) newImage(layer, "badge.png", -120, -70, 1.5, 1.5).setRotation(-10);
}

Grant getItemFunc(engine::DisplayObject layer, int kind, engine::Random& random) {
    const Grant g = grant(drawRow(kind, random));
    // A failed save is only logged; the reward stays in memory and its card is still shown.
    if (!SaveData::active().save()) engine::log::print("DonabeReward: saving the reward of row " + std::to_string(g.row) + " failed");
    buildCard(std::move(layer), g);
    return g;
}

}  // namespace DonabeReward
