/*
 * Prepares the commentator's lines for a race and hands them out one at a time. init fills one
 * list per category in the module's single state, with variants drawn and names inserted, and must
 * run before get has lines to give. get then either draws from a random category or walks an
 * ordered one, and switches the category itself: a random line may lead into feature, and a
 * finished ordered category goes on to situation. Only final has no successor and stays on its
 * last line.
 */
#include "Script/Model/Broadcast.hpp"
#include "Script/Session.hpp"

#include <array>
#include <vector>

#include "Script/Data/MultiLanguage.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Model/Content.hpp"

namespace Broadcast {
namespace {

// Indexed by the Category value, so the names must stand in the enum's order; init also builds the
// entry names from them.
constexpr std::array<std::string_view, CATEGORY_COUNT> NAMES = {
    "greet", "situation", "goodsituation", "badsituation", "feature", "jump3", "jump4",
    "jump5", "jump6",     "jump7",         "jump8",        "jumpa",   "rival", "final"};

// A chance of one in FEATURE_CHANCE that a random line leads into the feature sentence.
constexpr int FEATURE_CHANCE = 10;

struct State {
    std::array<std::vector<std::string>, CATEGORY_COUNT> lines;
    Category current = Category::greet;
    std::size_t position = 0;  // lines already given since the category was set
};
State g_state;

std::vector<std::string>& linesOf(Category c) { return g_state.lines[static_cast<std::size_t>(c)]; }

Line lineOf(const std::string& text) { return {text, text.size()}; }

// A plain range test, so the bytes of multi-byte UTF-8 characters count as no digits, whether char
// is signed or not.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string_view categoryName(Category category) { return NAMES[static_cast<std::size_t>(category)]; }

std::optional<Category> categoryNamed(std::string_view name) {
    for (std::size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name) return static_cast<Category>(i);
    return std::nullopt;
}

bool isRandom(Category category) {
    return category == Category::situation || category == Category::goodsituation ||
           category == Category::badsituation;
}

std::string replacePlaceholders(std::string_view text, std::string_view player, std::string_view rival,
                                std::string_view commentator) {
    // The first placeholder's number picks the one argument of the whole text.
    std::optional<std::string_view> argument;
    // The bound is written as i + 1 so that an empty text does not wrap around and a lone "@" at
    // the end is never read past.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '@' || !isDigit(text[i + 1])) continue;
        std::size_t end = i + 1;
        while (end < text.size() && isDigit(text[end])) ++end;
        // The whole run of digits counts as one number: "@12" is 12, not 1 followed by "2", and so
        // picks no argument.
        const std::string_view digits = text.substr(i + 1, end - i - 1);
        if (digits == "1") argument = player;
        else if (digits == "2") argument = rival;
        else if (digits == "3") argument = commentator;
        break;
    }
    if (!argument) return std::string(text);
    std::string out;
    // With player "A" and rival "B", "@2 passes @1" becomes "B passes B", since the first number
    // decides for both. Only the source text is scanned, so an "@1" inside an inserted name stays
    // as it is.
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '@' && i + 1 < text.size() && isDigit(text[i + 1])) {
            out.append(*argument);
            ++i;
            while (i < text.size() && isDigit(text[i])) ++i;
        } else {
            out.push_back(text[i++]);
        }
    }
    return out;
}

void init(Category category, engine::Random& random) {
    const std::string player = SaveData::active().getPlayerName();
    const std::string rival = MultiLanguage::get("rival_name").value_or(std::string());
    const std::string commentator = MultiLanguage::get("broadcast_name").value_or(std::string());
    for (auto& list : g_state.lines) list.clear();
    // Content keeps the entries in file order; each category's entries are numbered 1, 2, …,
    // and the lines follow the numbers.
    for (std::size_t c = 0; c < NAMES.size(); ++c) {
        for (int n = 1;; ++n) {
            const std::string name = std::string(NAMES[c]) + "_" + std::to_string(n);
            const Content::BroadcastEntry* entry = nullptr;
            // The search runs to the end, so of two entries with the same name the later one is
            // used.
            for (const auto& e : Content::broadcast())
                if (e.name == name) entry = &e;
            // The first missing number ends the category: with greet_1 and greet_3 only greet_1 is
            // loaded. An entry without variants ends it in the same way.
            if (!entry || entry->variants.empty()) break;
            // A single variant takes no draw, so adding a second one to an entry shifts the random
            // numbers that follow.
            const auto pick = entry->variants.size() == 1
                                  ? 0
                                  : static_cast<std::size_t>(
                                        random.integer(1, static_cast<std::int64_t>(entry->variants.size())) - 1);
            g_state.lines[c].push_back(replacePlaceholders(entry->variants[pick], player, rival, commentator));
        }
    }
    // Also resets the position, which could otherwise lie beyond the end of a newly built, shorter
    // list.
    change(category);
}

void change(Category category) {
    g_state.current = category;
    g_state.position = 0;
}

Status getStatus() { return {g_state.current, isRandom(g_state.current)}; }

Line get(engine::Random& random) {
    const Category category = g_state.current;
    const auto& lines = linesOf(category);
    // Leaves before the draw and the modulo below, neither of which can work with a count of 0;
    // category and position stay unchanged.
    if (lines.empty()) return {};
    if (isRandom(category)) {
        // Each random category draws with its own line count.
        const auto count = static_cast<std::int64_t>(lines.size());
        const std::int64_t r = random.integer(1, count);
        // The modulo turns the draw into an index: with 3 lines, draws 1, 2 and 3 give indexes 1,
        // 2 and 0.
        const Line line = lineOf(lines[static_cast<std::size_t>(r % count)]);
        // The line is already copied, so the switch affects only the next call. After feature the
        // broadcast goes to situation, not back to the category it left.
        if (random.integer(1, FEATURE_CHANCE) == 1) change(Category::feature);
        return line;
    }
    ++g_state.position;
    const Line line = lineOf(lines[g_state.position - 1]);
    if (g_state.position >= lines.size()) {
        if (category == Category::final) {
            // With two lines, the second call raises the position to 2 and puts it back to 1, so
            // the third call reads index 1 again.
            --g_state.position;  // every later call repeats the last line
        } else {
            change(Category::situation);
        }
    }
    return line;
}

}  // namespace Broadcast
