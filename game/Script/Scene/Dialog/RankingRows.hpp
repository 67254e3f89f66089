#pragma once
// The rows of a ranking page: one per list entry, in list order, 100 units apart, each with the
// separator "ranking_line.png" (scale 0.8) under it — place, picture, name and score.
//
//   place    rank 0 "__th", 1 "1st", 2 "2nd", 3 "3rd", every other rank the number and "th"
//            (4th, 11th, 21th, 22th, 23th)
//   picture  the first rule that holds: the documents directory holds the friend's
//            "id_<friendId>.png" (only for an id of [A-Za-z0-9_-]{1,64}; read through the engine's
//            guarded decoding), shown at 60 × 60; the option names no rider or rival (absent,
//            empty, "nomal", not a whole number, out of range) "player1.png" at 0.7; a rival
//            (option − 1000, 1-288) "tolvi/tolvi<n>.png" at 0.5; an own rider (1-15)
//            "player<n>.png" at 0.7
//   name     the player's own row (isSelf 1) the saved player name, other rows the friend's name
//   score    the score with thousands commas and "点", right-aligned
// The player's own row is red, the others black.
#include <string>
#include <vector>

#include "Script/Manager/Ludara/LudaraRecords.hpp"
#include "engine/display/Object.hpp"

namespace engine {
class Runtime;
}

namespace RankingRows {

inline constexpr double ROW_HEIGHT = 100;
inline constexpr double PICTURE_SIDE = 60;

[[nodiscard]] std::string placeText(double rank);

struct Picture {
    std::string name;          // under the image folder, or the documents file name
    bool fromDocuments = false;
    double xScale = 1, yScale = 1;
};
[[nodiscard]] Picture pictureFor(const engine::Runtime& rt, const Ludara::RankingEntry& entry);

struct Texts {
    std::string place, name, score;
    bool self = false;
};
[[nodiscard]] Texts textsFor(const Ludara::RankingEntry& entry, const std::string& playerName);

// Draws every row into `content` (the scroll view's content group, origin at its top left),
// `width` units wide.
void draw(const engine::Runtime& rt, engine::DisplayObject content, double width,
          const std::vector<Ludara::RankingEntry>& entries, const std::string& playerName);

}  // namespace RankingRows
