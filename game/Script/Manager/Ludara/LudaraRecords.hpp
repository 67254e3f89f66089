#pragma once
// The social ranking service's status convention and records, as the native extension delivers
// them, and the checks that stand between its texts and the game: which friend ids may become
// part of a file name, which rider numbers an option field may name.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Ludara {

// The status convention of every flag: 2 pending (no outcome yet, the initial value), 1 yes or
// done, 0 no or failed.
enum TriState : int { NO = 0, YES = 1, PENDING = 2 };

inline constexpr const char* SEND_HISCORE_RANKING = "HiScore";
inline constexpr const char* SEND_LIFE = "LudaraLife";         // a heart given by a friend
inline constexpr const char* REQUEST_LIFE = "LudaraRequest";   // a heart asked for by a friend
// Rows requested per size answer (indices 0 to 19).
inline constexpr int MAX_LIST_ROWS = 20;
// The answer of getDisplayName for a player without a name.
inline constexpr const char* NO_NAME = "NO_NAME";

struct RankingEntry {
    double rank = 0;
    double score = 0;
    std::string friendId;
    std::string friendName;
    double isUsingApp = 0;
    double isSelf = 0;       // 1: the player's own row
    double isFriend = 0;
    std::string option;      // sent with the score: the rider number
};

struct FriendEntry {
    std::string ludaraId;
    std::string displayName;
    double isUsingApp = 0;
    // Epoch seconds one hour after the last successful life gift / life request; 0 when none.
    std::int64_t sendLifeTime = 0;
    std::int64_t requestLifeTime = 0;
};

struct PresentEntry {
    std::string presentId;
    std::string category;    // SEND_LIFE or REQUEST_LIFE
    std::string content;
    std::string friendId;
    std::string friendName;
    double isUsingApp = 0;
    std::string stringDate;
};

// A friend id that may become part of a file name ("id_<id>.png"): [A-Za-z0-9_-]{1,64}.
[[nodiscard]] bool isSafeFriendId(const std::string& id);
// The documents file of a friend's picture, only for a safe id.
[[nodiscard]] std::optional<std::string> friendPictureName(const std::string& id);

// What the option field of a ranking row names: nothing (absent, empty, "nomal", not a whole
// number, or a number outside the riders and rivals: the default picture), an own rider
// (1 to maxRider) or a rival (option − 1000, 1 to maxRival).
struct OptionPicture {
    enum class Kind { Default, Rider, Rival } kind = Kind::Default;
    int number = 1;
};
[[nodiscard]] OptionPicture optionPicture(const std::string& option, int maxRider, int maxRival);

}  // namespace Ludara
