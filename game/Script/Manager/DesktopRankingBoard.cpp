/*
 * Stores ranking rows in a JSON file, one array per board name. No rows stay in memory: rows() and
 * submit() each read and parse the whole file again, so a hand edit shows at the next call. Both
 * judge entries through the same row check, and submit() changes the parsed document in place, so
 * other boards and rows it cannot read are written back with it.
 */
#include "Script/Manager/DesktopRankingBoard.hpp"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"
#include "engine/io/Files.hpp"

namespace {

constexpr std::size_t MAX_FILE_BYTES = 256 * 1024;

nlohmann::json readDocument(const std::filesystem::path& file) {
    const auto text = engine::io::readFile(file, MAX_FILE_BYTES);
    if (!text) return nlohmann::json::object();
    // With exceptions switched off, broken JSON gives a discarded value; that is no object either,
    // so the next line covers both cases.
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    return doc.is_object() ? doc : nlohmann::json::object();
}

// Only the score is required; a missing or mistyped text reads as empty and a missing isSelf as
// false.
std::optional<DesktopRankingBoard::Row> rowOf(const nlohmann::json& j) {
    if (!j.is_object()) return std::nullopt;
    const auto score = j.find("score");
    // A NaN would break the strict ordering that the sort in rows() relies on.
    if (score == j.end() || !score->is_number() || !std::isfinite(score->get<double>())) return std::nullopt;
    DesktopRankingBoard::Row row;
    row.score = score->get<double>();
    auto text = [&j](const char* key) {
        const auto it = j.find(key);
        return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    row.friendId = text("friendId");
    row.friendName = text("friendName");
    row.option = text("option");
    const auto self = j.find("isSelf");
    row.isSelf = self != j.end() && self->is_boolean() && self->get<bool>();
    return row;
}

}  // namespace

DesktopRankingBoard::DesktopRankingBoard(std::filesystem::path documentsDir)
    : m_file(std::move(documentsDir) / LOCAL_BOARD_FILE) {}

std::vector<DesktopRankingBoard::Row> DesktopRankingBoard::rows(const std::string& board) const {
    const auto doc = readDocument(m_file);
    std::vector<Row> out;
    const auto it = doc.find(board);
    if (it == doc.end() || !it->is_array()) return out;
    for (const auto& j : *it)
        if (auto row = rowOf(j)) out.push_back(std::move(*row));
    // Stable, so rows with equal scores keep their order in the file.
    std::stable_sort(out.begin(), out.end(), [](const Row& a, const Row& b) { return a.score > b.score; });
    return out;
}

void DesktopRankingBoard::submit(const std::string& board, double score, const std::string& option,
                                 const std::string& name) {
    // JSON has no NaN or infinity: the library would write null, and rowOf() would then reject the
    // row.
    if (!std::isfinite(score)) return;
    auto doc = readDocument(m_file);
    // A new board name is inserted as null, which the next line turns into an empty array.
    auto& list = doc[board];
    if (!list.is_array()) list = nlohmann::json::array();
    bool found = false;
    for (auto& j : list) {
        const auto row = rowOf(j);
        if (!row || !row->isSelf) continue;
        found = true;
        j["friendName"] = name;
        // The name is refreshed even without a better score. With 500 stored, 450 changes only the
        // name, while 620 replaces score and option together.
        if (score > row->score) {
            j["score"] = score;
            j["option"] = option;
        }
        break;
    }
    if (!found)
        list.push_back({{"friendId", SELF_ID}, {"friendName", name}, {"score", score}, {"option", option}, {"isSelf", true}});
    if (!engine::io::writeFileAtomic(m_file, doc.dump(1)))
        engine::log::print(std::string("desktop ranking board: cannot write ") + LOCAL_BOARD_FILE);
}
