#include "Script/Model/Skill.hpp"

#include <vector>

#include "Script/Data/MultiLanguage.hpp"
#include "Script/Model/RowIndex.hpp"

namespace Skill {
namespace {

constexpr int ITEM_COUNT = 15;
// Ids 1 to 5 are the lottery's hits; each has a picture of its own.
constexpr int HIT_COUNT = 5;

std::vector<Row> g_rows;  // index id - 1; empty until init()

std::string text(const std::string& key) { return MultiLanguage::get(key).value_or(std::string()); }

}  // namespace

void init() {
    g_rows.clear();
    for (int id = 1; id <= ITEM_COUNT; ++id) {
        Row row;
        row.name = text("lot_name_" + std::to_string(id));
        row.explain = text("lot_explain_" + std::to_string(id));
        row.effect = id <= HIT_COUNT ? 1 : 0;
        row.image = id <= HIT_COUNT ? "lot_0" + std::to_string(id) + ".png" : "lot_00.png";
        g_rows.push_back(std::move(row));
    }
}

int size() { return ITEM_COUNT; }

std::optional<Row> getData(double id) {
    const auto index = RowIndex::of(id, 1, static_cast<int>(g_rows.size()));
    if (!index) return std::nullopt;
    return g_rows[static_cast<std::size_t>(*index - 1)];
}

}  // namespace Skill
