#pragma once
// Content: the game's authored content tables, read from the resource directory's "content"
// folder once at start (Main::load), before any model reads them:
//
//   rivals.tsv          number, nickname, target score, skill      rows 1-864
//   landmarks.tsv       number, landmark                           rows 1-288
//   broadcast.tsv       entry, text (one line per variant)         36 entries, 61 texts
//   nankyoku.tsv        row, comment                               rows 0-56
//   result_remarks.tsv  row, remark                                rows 1-30
//
// (ContentFile gives the file format, ContentRules the rules each text meets.) A file that is
// missing or breaks a rule fails the whole load with one message naming the file and line; the
// tables loaded before stay as they were. Until a load succeeds every table is empty, so the
// models answer "no row" rather than failing.
//
// The tables live for the run; references handed out stay valid until the next load().
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Script/Model/Challenge.hpp"

namespace Content {

inline constexpr std::string_view DIRECTORY = "content";
inline constexpr std::string_view RIVALS_FILE = "rivals.tsv";
inline constexpr std::string_view LANDMARKS_FILE = "landmarks.tsv";
inline constexpr std::string_view BROADCAST_FILE = "broadcast.tsv";
inline constexpr std::string_view NANKYOKU_FILE = "nankyoku.tsv";
inline constexpr std::string_view RESULT_REMARKS_FILE = "result_remarks.tsv";

inline constexpr int NANKYOKU_ROWS = 57;  // rows 0-56
inline constexpr int RESULT_REMARK_ROWS = 30;

// One commentary entry ("greet_4") with its variants in file order.
struct BroadcastEntry {
    std::string name;
    std::vector<std::string> variants;
};

// Loads every table from `dir` (the resource directory's DIRECTORY). Nothing on success, else
// the error message.
[[nodiscard]] std::optional<std::string> load(const std::filesystem::path& dir);
[[nodiscard]] bool isLoaded();

[[nodiscard]] const std::vector<Challenge::Rival>& rivals();          // element i: rival i + 1
[[nodiscard]] const std::vector<std::string>& landmarks();            // element i: row i + 1, padded
[[nodiscard]] const std::vector<BroadcastEntry>& broadcast();         // in file order
[[nodiscard]] const std::vector<std::string>& nankyokuComments();     // element i: row i
[[nodiscard]] const std::vector<std::string>& resultRemarks();        // element i: row i + 1

}  // namespace Content
