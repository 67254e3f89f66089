/*
 * Reads the authored tables from a folder, checks them row by row and publishes them together.
 * load fills a fresh State through one reader per row format, stops at the first error, and moves
 * the State into g_state once the last file has passed; the accessors hand out references into
 * g_state. A Result carries the error text, so an empty one means success. The readers write their
 * output parameter as their last act, after the row count or the line shapes have been verified.
 */
#include "Script/Model/Content.hpp"

#include <array>
#include <map>
#include <set>
#include <variant>

#include "Script/Model/Broadcast.hpp"
#include "Script/Model/ContentFile.hpp"
#include "Script/Model/ContentRules.hpp"

namespace Content {
namespace {

// A multiple of 40 keeps every relief step (2.5 % of the target) a whole number.
constexpr int TARGET_STEP = 40;
constexpr int LARGEST_TARGET = 1'000'000'000;

struct State {
    bool loaded = false;
    std::vector<Challenge::Rival> rivals;
    std::vector<std::string> landmarks;
    std::vector<BroadcastEntry> broadcast;
    std::vector<std::string> nankyoku;
    std::vector<std::string> remarks;
};
State g_state;

// A whole number written in plain decimal digits, at most `largest`.
std::optional<int> wholeNumber(const std::string& text, int largest) {
    // Ten characters at most keep n below 10,000,000,000, far inside long long, so the sum cannot
    // overflow before it is compared with the limit. Signs, spaces and an empty text are refused;
    // leading zeros are accepted, so "007" reads as 7.
    if (text.empty() || text.size() > 10) return std::nullopt;
    long long n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n > largest) return std::nullopt;
    return static_cast<int>(n);
}

using Result = std::optional<std::string>;

// The pointer aims into `read`, so the caller keeps that variable alive while it uses the table.
// When `read` holds a message, it is copied to `error` and the answer is null.
ContentFile::Table* tableOf(std::variant<ContentFile::Table, std::string>& read, Result& error) {
    if (auto* message = std::get_if<std::string>(&read)) {
        error = *message;
        return nullptr;
    }
    return &std::get<ContentFile::Table>(read);
}

// Rows "number<TAB>text" numbered first, first + 1, …, `count` of them, each text checked.
template <class Check>
Result readNumberedTexts(const std::filesystem::path& file, int first, int count, Check check,
                         std::vector<std::string>& out) {
    auto read = ContentFile::read(file);
    Result error;
    const auto* table = tableOf(read, error);
    if (!table) return error;
    std::vector<std::string> rows;
    for (const auto& row : table->rows) {
        // Counting the accepted rows gives the number due next: with `first` 0 the third row must
        // be numbered 2.
        const int expected = first + static_cast<int>(rows.size());
        if (row.fields.size() != 2) return table->errorAt(row, "a row is a number and a text, separated by one tab");
        // An unreadable number is an empty optional, which is unequal to any int, so it fails here
        // too.
        if (wholeNumber(row.fields[0], 1'000'000) != expected)
            return table->errorAt(row, "row " + std::to_string(expected) + " expected here");
        // Reached by a surplus row that continues the numbering: with `first` 1 and `count` 288,
        // row 289 stops here.
        if (expected >= first + count) return table->errorAt(row, "more rows than the " + std::to_string(count) + " of the table");
        if (const auto bad = check(row.fields[1])) return table->errorAt(row, *bad);
        rows.push_back(row.fields[1]);
    }
    if (static_cast<int>(rows.size()) != count)
        return table->error("has " + std::to_string(rows.size()) + " rows, the table needs " + std::to_string(count));
    out = std::move(rows);
    return std::nullopt;
}

Result readRivals(const std::filesystem::path& file, std::vector<Challenge::Rival>& out) {
    auto read = ContentFile::read(file);
    Result error;
    const auto* table = tableOf(read, error);
    if (!table) return error;
    std::vector<Challenge::Rival> rows;
    int groupStart = 0;  // target of the previous group's first rival
    for (const auto& row : table->rows) {
        const int n = static_cast<int>(rows.size()) + 1;
        if (row.fields.size() != 4)
            return table->errorAt(row, "a row is number, nickname, target score and skill, separated by tabs");
        if (wholeNumber(row.fields[0], 1'000'000) != n) return table->errorAt(row, "rival " + std::to_string(n) + " expected here");
        if (n > Challenge::RIVAL_COUNT) return table->errorAt(row, "the ladder has 864 rivals");
        if (const auto bad = ContentRules::checkNickname(row.fields[1])) return table->errorAt(row, *bad);
        const auto score = wholeNumber(row.fields[2], LARGEST_TARGET);
        if (!score || *score <= 0 || *score % TARGET_STEP != 0)
            return table->errorAt(row, "the target score is a positive whole number and a multiple of 40");
        const auto skill = wholeNumber(row.fields[3], Challenge::SKILL_COUNT);
        if (!skill || *skill < 1) return table->errorAt(row, "the skill is a SKILLS row, 1 to 14");
        // Row n sits at index n - 1 of both arrays, so rival 3 must have target 30000 and skill
        // 11. These rows still go through the order checks below.
        if (n <= Challenge::FIXED_RIVAL_ROWS) {
            const auto i = static_cast<std::size_t>(n - 1);
            if (*score != Challenge::FIXED_SCORES[i] || *skill != Challenge::FIXED_SKILLS[i])
                return table->errorAt(row, "rival " + std::to_string(n) + " has the fixed target " +
                                               std::to_string(Challenge::FIXED_SCORES[i]) + " and skill " +
                                               std::to_string(Challenge::FIXED_SKILLS[i]));
        }
        const int slot = (n - 1) % Challenge::RIVALS_PER_GROUP + 1;
        if (slot == 1) {
            // Only the first targets of neighbouring groups are compared, so groups may overlap:
            // the first group ends at 60000 and the second starts at 25000, which passes because
            // 25000 is above 10000.
            if (*score <= groupStart) return table->errorAt(row, "a group starts higher than the group before it");
            groupStart = *score;
        } else if (*score <= rows.back().score) {
            // rows.back() exists in this branch, because the first rival has slot 1 and takes the
            // other one.
            return table->errorAt(row, "the targets of a group rise from slot to slot");
        }
        rows.push_back({row.fields[1], *score, *skill});
    }
    if (static_cast<int>(rows.size()) != Challenge::RIVAL_COUNT)
        return table->error("has " + std::to_string(rows.size()) + " rivals, the ladder needs 864");
    out = std::move(rows);
    return std::nullopt;
}

// The shape of the line table: per category its entries, each with its variant count and where
// the placeholders stand.
enum class Holds { None, OneVariant, Every };
struct EntryShape {
    int variants;
    Holds holds;
    int placeholder;  // the number of "@n" for OneVariant and Every
};
struct CategoryShape {
    Broadcast::Category category;
    std::vector<EntryShape> entries;
};

// Built once, at the first call, and kept, so the references handed out stay valid. An entry's
// position is its number less one: the fourth entry of greet has two variants, one of them with
// "@1", and the single entry of rival has five, all with "@2".
const std::vector<CategoryShape>& shapes() {
    using C = Broadcast::Category;
    constexpr EntryShape ONE{1, Holds::None, 0}, TWO{2, Holds::None, 0};
    static const std::vector<CategoryShape> table = {
        {C::greet, {ONE, ONE, ONE, {2, Holds::OneVariant, 1}, TWO}},
        {C::situation, {TWO, TWO, {2, Holds::OneVariant, 1}, TWO}},
        {C::goodsituation, {TWO, TWO, TWO, TWO}},
        {C::badsituation, {TWO, TWO, TWO, TWO}},
        {C::feature, {{1, Holds::Every, 1}, {4, Holds::None, 0}}},
        {C::jump3, {ONE, {1, Holds::Every, 1}}},
        {C::jump4, {ONE, ONE}},
        {C::jump5, {ONE, ONE}},
        {C::jump6, {ONE, ONE}},
        {C::jump7, {ONE, ONE}},
        {C::jump8, {ONE, ONE}},
        {C::jumpa, {ONE, ONE}},
        {C::rival, {{5, Holds::Every, 2}}},
        {C::final, {{3, Holds::None, 0}, {3, Holds::OneVariant, 1}}},
    };
    return table;
}

const CategoryShape& shapeOf(Broadcast::Category category) {
    for (const auto& shape : shapes())
        if (shape.category == category) return shape;
    return shapes().front();  // every category has a shape
}

// True when the text's placeholders are all "@n" and there is at least one.
bool holdsOnly(const std::string& text, int n) {
    const auto found = ContentRules::placeholders(text);
    if (found.empty()) return false;
    for (const int p : found)
        if (p != n) return false;
    return true;
}

// Works in two passes: the first groups the rows into entries in file order, the second walks the
// shapes, which is how an absent entry or a wrong number of variants comes to light.
Result readBroadcast(const std::filesystem::path& file, std::vector<BroadcastEntry>& out) {
    auto read = ContentFile::read(file);
    Result error;
    const auto* table = tableOf(read, error);
    if (!table) return error;
    std::vector<BroadcastEntry> entries;
    // Runs parallel to `entries`: lines[i][v] is the file line of variant v of entry i, kept so
    // that the second pass can still point at it.
    std::vector<std::vector<int>> lines;  // the line of each variant of each entry
    std::set<std::string> seen;
    for (const auto& row : table->rows) {
        if (row.fields.size() != 2) return table->errorAt(row, "a row is an entry name and a text, separated by one tab");
        const std::string& name = row.fields[0];
        // The last underscore splits the name, so a category may itself contain one.
        const auto bar = name.rfind('_');
        const auto category = bar == std::string::npos ? std::nullopt : Broadcast::categoryNamed(name.substr(0, bar));
        const auto number = bar == std::string::npos ? std::nullopt : wholeNumber(name.substr(bar + 1), 1000);
        // The order of the tests matters: an empty ending yields no number, so front() is not
        // reached on an empty string. A leading zero is refused because "04" would be a second
        // spelling of entry 4.
        if (!category || !number || *number < 1 || name.substr(bar + 1).front() == '0')
            return table->errorAt(row, "\"" + name + "\" is no entry name (a category, \"_\" and a number from 1)");
        if (*number > static_cast<int>(shapeOf(*category).entries.size()))
            return table->errorAt(row, name + " is past the last entry of its category");
        if (const auto bad = ContentRules::checkCommentaryText(row.fields[1])) return table->errorAt(row, *bad);
        if (!entries.empty() && entries.back().name == name) {
            entries.back().variants.push_back(row.fields[1]);
            lines.back().push_back(row.line);
            continue;
        }
        // The name differs from the row above, so finding it in `seen` means that another entry
        // has already come between its variants.
        if (!seen.insert(name).second)
            return table->errorAt(row, "the variants of " + name + " stand on consecutive lines");
        entries.push_back({name, {row.fields[1]}});
        lines.push_back({row.line});
    }

    std::map<std::string, std::size_t> byName;
    for (std::size_t i = 0; i < entries.size(); ++i) byName[entries[i].name] = i;
    for (const auto& shape : shapes()) {
        const std::string category(Broadcast::categoryName(shape.category));
        for (std::size_t k = 0; k < shape.entries.size(); ++k) {
            const std::string name = category + "_" + std::to_string(k + 1);
            const auto it = byName.find(name);
            if (it == byName.end()) return table->error("the entry " + name + " is missing");
            const auto& entry = entries[it->second];
            const EntryShape& want = shape.entries[k];
            const auto& variantLines = lines[it->second];
            const auto at = [&](std::size_t variant) { return ContentFile::Row{variantLines[variant], {}}; };
            if (static_cast<int>(entry.variants.size()) != want.variants)
                return table->errorAt(at(0), name + " has " + std::to_string(want.variants) + " variants, not " +
                                                 std::to_string(entry.variants.size()));
            const std::string p = "@" + std::to_string(want.placeholder);
            int holding = 0;
            for (std::size_t v = 0; v < entry.variants.size(); ++v) {
                const bool holds = holdsOnly(entry.variants[v], want.placeholder);
                // `holds` is false for a text with no placeholders and for one with a wrong or
                // mixed set, such as "@1" beside "@2"; the second kind is refused here.
                if (!holds && !ContentRules::placeholders(entry.variants[v]).empty())
                    return table->errorAt(at(v), name + " has a placeholder where none belongs");
                if (holds && want.holds == Holds::None)
                    return table->errorAt(at(v), name + " has a placeholder where none belongs");
                if (!holds && want.holds == Holds::Every)
                    return table->errorAt(at(v), name + " holds \"" + p + "\" in every variant");
                // `holding` counts the variants with the placeholder; under OneVariant the second
                // one is refused, while under Every the count has no limit.
                if (holds && ++holding > 1 && want.holds == Holds::OneVariant)
                    return table->errorAt(at(v), name + " holds \"" + p + "\" in exactly one variant");
            }
            if (want.holds == Holds::OneVariant && holding == 0)
                return table->errorAt(at(0), name + " holds \"" + p + "\" in exactly one variant");
        }
    }
    // The entries keep the order of the file, not that of the shapes.
    out = std::move(entries);
    return std::nullopt;
}

}  // namespace

// A failure returns before g_state is touched, so an earlier successful load stays in force. The
// files are read in a fixed order, and the error reported is that of the first bad file.
std::optional<std::string> load(const std::filesystem::path& dir) {
    State next;
    if (auto e = readRivals(dir / RIVALS_FILE, next.rivals)) return e;
    if (auto e = readNumberedTexts(dir / LANDMARKS_FILE, 1, Challenge::RIVALS_PER_LAP, ContentRules::checkLandmark,
                                   next.landmarks))
        return e;
    if (auto e = readBroadcast(dir / BROADCAST_FILE, next.broadcast)) return e;
    const auto comment = [](std::string_view t) { return ContentRules::checkFullWidthLine(t, 4, 20); };
    // This table starts at row 0, so element i is row i; landmarks and remarks start at 1, so
    // there element i is row i + 1.
    if (auto e = readNumberedTexts(dir / NANKYOKU_FILE, 0, NANKYOKU_ROWS, comment, next.nankyoku)) return e;
    const auto remark = [](std::string_view t) { return ContentRules::checkFullWidthLine(t, 9, 19); };
    if (auto e = readNumberedTexts(dir / RESULT_REMARKS_FILE, 1, RESULT_REMARK_ROWS, remark, next.remarks)) return e;
    next.loaded = true;
    // References to the vectors themselves stay valid across a reload, but references to their
    // elements do not, as the old contents are replaced here.
    g_state = std::move(next);
    return std::nullopt;
}

bool isLoaded() { return g_state.loaded; }
const std::vector<Challenge::Rival>& rivals() { return g_state.rivals; }
const std::vector<std::string>& landmarks() { return g_state.landmarks; }
const std::vector<BroadcastEntry>& broadcast() { return g_state.broadcast; }
const std::vector<std::string>& nankyokuComments() { return g_state.nankyoku; }
const std::vector<std::string>& resultRemarks() { return g_state.remarks; }

}  // namespace Content
