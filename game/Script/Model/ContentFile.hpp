#pragma once
// ContentFile: reads one of the game's authored content tables (assets/content/*.tsv).
//
// Format: UTF-8 text, one row a line (LF or CR LF), fields separated by one TAB. Blank lines and
// lines starting with "#" are comments. Every error names the file and, where there is one, the
// line ("…/rivals.tsv:12: …"), so a broken table stops the start with a message that says where.
#include <cstddef>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace ContentFile {

// Largest content file read (bytes); the tables are a few tens of kilobytes.
inline constexpr std::size_t MAX_BYTES = 1024 * 1024;

struct Row {
    int line = 0;                     // 1-based line number in the file
    std::vector<std::string> fields;  // at least one (a row is never blank)
};

struct Table {
    std::string file;  // the path as given, for messages
    std::vector<Row> rows;

    // "<file>:<line>: <message>"
    [[nodiscard]] std::string errorAt(const Row& row, const std::string& message) const;
    // "<file>: <message>"
    [[nodiscard]] std::string error(const std::string& message) const;
};

// The rows of the file, or an error text: the file is missing or unreadable, larger than
// MAX_BYTES, or a line is not valid UTF-8.
[[nodiscard]] std::variant<Table, std::string> read(const std::filesystem::path& file);

// The same over text already in memory (`file` only names it in messages).
[[nodiscard]] std::variant<Table, std::string> parse(const std::string& file, const std::string& text);

}  // namespace ContentFile
