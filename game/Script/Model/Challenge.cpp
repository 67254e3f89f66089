/*
 * Answers lookups for the challenge ladder: stage names, landmarks, rivals and skills by row, and
 * the place of a rival number within laps, stages and groups. The get overloads are told apart by
 * the type of their first argument alone; landmarks and rivals come from Content, while stages and
 * skills are fixed tables here. The position functions first pass the number through ladderNumber,
 * so one outside the ladder gives nothing throughout. Nothing here keeps state between calls.
 */
#include "Script/Model/Challenge.hpp"

#include <cmath>

#include "Script/Model/Content.hpp"
#include "Script/Model/RowIndex.hpp"

namespace Challenge {
namespace {

// One lap's stages, rows 1-48; rows 49-96 and 97-144 repeat them.
constexpr std::array<std::string_view, STAGES_PER_LAP> LAP_STAGES = {
    "東京都", "神奈川県", "山梨県", "静岡県", "愛知県", "岐阜県", "滋賀県", "三重県",
    "奈良県", "和歌山県", "徳島県", "香川県", "高知県", "愛媛県", "大分県", "熊本県",
    "宮崎県", "鹿児島県", "沖縄県", "長崎県", "佐賀県", "福岡県", "山口県", "島根県",
    "広島県", "鳥取県", "岡山県", "兵庫県", "大阪府", "京都府", "福井県", "石川県",
    "富山県", "長野県", "新潟県", "山形県", "秋田県", "青森県", "北海道", "岩手県",
    "宮城県", "福島県", "栃木県", "群馬県", "埼玉県", "茨城県", "千葉県", "東京都"};

// The answer to stage row 0.
constexpr std::string_view PREFECTURE_ROW_0 = " ";

// Callers address these by position, starting at 1, so moving a row changes which skill a given
// number means.
constexpr std::array<SkillRow, SKILL_COUNT> SKILL_ROWS = {{
    {"SCORE1", 3, "ゲーム中のスコアがほんの少しアップ"},
    {"SCORE2", 4, "ゲーム中のスコアが少しアップ"},
    {"SCORE3", 5, "ゲーム中のスコアがちょっとアップ"},
    {"BICTIME1", 1.5, "大きくなる時間がほんの少し延びる"},
    {"BICTIME2", 3, "大きくなる時間が少し延びる"},
    {"BICTIME3", 4.5, "大きくなる時間がちょっと延びる"},
    {"JUMPUP", 1, "ジャンプが少し高くなる"},
    {"DONABE1", 5, "土鍋時ボーナスがほんの少しアップ"},
    {"DONABE2", 10, "土鍋時ボーナスが少しアップ"},
    {"DONABE3", 15, "土鍋時ボーナスがちょっとアップ"},
    {"DEKADAMA1", 10, "でか玉獲得数がほんの少しアップ"},
    {"DEKADAMA2", 25, "でか玉獲得数が少しアップ"},
    {"DEKADAMA3", 40, "でか玉獲得数がちょっとアップ"},
    {"LIGHT", 1, "洞窟が少し明るくなる"},
}};

// Rounds up for positive whole numbers: with b = 3, a = 6 gives 8 / 3 = 2 and a = 7 gives 9 / 3 =
// 3. It thus numbers blocks of b from 1.
int ceilDiv(int a, int b) { return (a + b - 1) / b; }

std::optional<int> ladderNumber(double n) { return RowIndex::of(n, 1, RIVAL_COUNT); }

}  // namespace

Rival fixedRival() { return {"佐藤", 0, 3}; }

std::optional<std::string> get(PrefecturesKind, double index) {
    const auto row = RowIndex::of(index, 0, PREFECTURE_ROWS);
    if (!row) return std::nullopt;
    if (*row == 0) return std::string(PREFECTURE_ROW_0);
    // Row 48 gives index 47, the closing 東京都, and row 49 gives index 0, the 東京都 that opens the
    // next lap.
    return std::string(LAP_STAGES[static_cast<std::size_t>((*row - 1) % STAGES_PER_LAP)]);
}

std::optional<std::string> get(CitysKind, double index) {
    const auto& rows = Content::landmarks();
    // The bound is the loaded list's size, so an empty list gives nothing for every index.
    const auto row = RowIndex::of(index, 1, static_cast<int>(rows.size()));
    if (!row) return std::nullopt;
    return rows[static_cast<std::size_t>(*row - 1)];
}

std::optional<Rival> get(RivalsKind, double index) {
    const auto& rows = Content::rivals();
    // Every whole number past the ladder, however large, is the fixed rival.
    if (std::isfinite(index) && index > RIVAL_COUNT && index == std::floor(index)) return fixedRival();
    const auto row = RowIndex::of(index, 1, static_cast<int>(rows.size()));
    if (!row) return std::nullopt;
    return rows[static_cast<std::size_t>(*row - 1)];
}

std::optional<SkillRow> get(SkillsKind, double index) {
    const auto row = RowIndex::of(index, 1, SKILL_COUNT);
    if (!row) return std::nullopt;
    return SKILL_ROWS[static_cast<std::size_t>(*row - 1)];
}

std::vector<std::string> get(PrefecturesKind) {
    std::vector<std::string> out;
    // The loop stays within the rows the lookup accepts, so the dereference always finds a value.
    // Row 0 is included, which makes the list index equal to the row number.
    for (int row = 0; row <= PREFECTURE_ROWS; ++row) out.push_back(*get(PREFECTURES, row));
    return out;
}

std::vector<std::string> get(CitysKind) { return Content::landmarks(); }

std::vector<Rival> get(RivalsKind) { return Content::rivals(); }

// There is no row 0 here: index 0 of the list is skill row 1.
std::vector<SkillRow> get(SkillsKind) { return {SKILL_ROWS.begin(), SKILL_ROWS.end()}; }

// Unlike the rival lookup, which answers past the ladder with the fixed rival, this gives nothing
// there.
std::optional<int> lap(double n) {
    const auto i = ladderNumber(n);
    if (!i) return std::nullopt;
    return ceilDiv(*i, RIVALS_PER_LAP);
}

std::optional<int> inLapNumber(double n) {
    const auto i = ladderNumber(n);
    if (!i) return std::nullopt;
    // Subtracting 1 before the remainder and adding it afterwards keeps the last rival of a lap at
    // RIVALS_PER_LAP instead of 0.
    return (*i - 1) % RIVALS_PER_LAP + 1;
}

std::optional<int> stageRow(double n) {
    const auto i = ladderNumber(n);
    if (!i) return std::nullopt;
    // Counts groups from the start of the ladder without restarting at a lap; inLapStage does the
    // same from the start of the lap.
    return ceilDiv(*i, RIVALS_PER_GROUP);
}

std::optional<int> inLapStage(double n) {
    const auto m = inLapNumber(n);
    if (!m) return std::nullopt;
    return ceilDiv(*m, RIVALS_PER_GROUP);
}

std::optional<int> slot(double n) {
    const auto i = ladderNumber(n);
    if (!i) return std::nullopt;
    // The position within the group, from 1 to RIVALS_PER_GROUP.
    return (*i - 1) % RIVALS_PER_GROUP + 1;
}

std::optional<std::string> rivalPicture(double n) {
    const auto m = inLapNumber(n);
    if (!m) return std::nullopt;
    // Built from the number within the lap, so rivals at the same place in different laps share
    // one picture.
    return "rival/rival" + std::to_string(*m) + ".png";
}

std::optional<std::string> landmark(double n) {
    const auto m = inLapNumber(n);
    if (!m) return std::nullopt;
    // Landmarks repeat with each lap too; a list shorter than a lap gives nothing for the numbers
    // beyond its end.
    return get(CITYS, *m);
}

}  // namespace Challenge
