#pragma once
// Broadcast: the race commentator. The lines come in 14 categories; a race starts the broadcast
// with init(Category::greet), the course and the race switch categories with change(), and the
// race asks for the next line with get() at its own pace (the line's UTF-8 byte length × 70 ms).
//
// The line table is authored content (assets/content/broadcast.tsv, via Content): entries named
// category + "_" + n (n = 1, 2, … without gaps), each a fixed line or a list of variants. init()
// draws one variant per entry from the game's random generator (given by the caller), so an
// entry speaks the same variant for the whole race, and puts the names into the placeholders:
// "@1" the player's name (SaveData::getPlayerName), "@2" the text-table entry "rival_name", "@3"
// the entry "broadcast_name". Names are inserted as literal text.
//
// Module state for the run; nothing is saved. init() and get() draw from the random generator
// they are given (get() only for a random category).
#include <cstddef>
#include <string>
#include <string_view>
#include <optional>

#include "engine/time/Random.hpp"

namespace Broadcast {

enum class Category {
    greet,
    situation,
    goodsituation,
    badsituation,
    feature,
    jump3,
    jump4,
    jump5,
    jump6,
    jump7,
    jump8,
    jumpa,
    rival,
    final,
};
inline constexpr int CATEGORY_COUNT = 14;

// The category's name in the line table ("greet", "goodsituation", "jump3", …).
[[nodiscard]] std::string_view categoryName(Category category);
[[nodiscard]] std::optional<Category> categoryNamed(std::string_view name);
// True for "situation", "goodsituation" and "badsituation"; the others speak in order.
[[nodiscard]] bool isRandom(Category category);

struct Status {
    Category category;
    bool isRandom;
};

struct Line {
    std::string text;
    std::size_t byteLength = 0;  // of the UTF-8 text
};

// Builds the 14 line lists (one line per entry, variants drawn now) and sets `category` as the
// current one, from its first line.
void init(Category category, engine::Random& random);
// Sets the current category; its first line comes at the next get().
void change(Category category);
[[nodiscard]] Status getStatus();
// The next line (see the .cpp for the order rules). A category without lines (content not
// loaded) gives the empty line.
[[nodiscard]] Line get(engine::Random& random);

// Replaces the placeholders of `text`: when it holds "@" followed by digits, the first such
// placeholder's number picks the argument (1 player, 2 rival, 3 commentator) and every
// placeholder of the text becomes that argument, character for character. A text without one, or
// whose first number picks no argument, is returned unchanged.
[[nodiscard]] std::string replacePlaceholders(std::string_view text, std::string_view player,
                                              std::string_view rival, std::string_view commentator);

}  // namespace Broadcast
