#pragma once
// The database copy of the save document: row 1 of table "data_save" in the database file `file`
// (the store's DATABASE_FILE), and beside
// it (table "data_save_files", row 1) what the main and backup files held right after the save
// that wrote that row, as digests. The load chain uses those digests to tell whether a file copy
// was written after the database row (see SaveStore.cpp). Used by the save store only.
//
// A write never waits for another process's lock longer than BUSY_TIMEOUT_MS: it fails, the file
// copies keep the progress, and the next save writes the row again.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace SaveDatabase {

inline constexpr int BUSY_TIMEOUT_MS = 2;

// What a file held: its digest, or "" when there was no readable regular file.
struct FileDigests {
    std::string main;
    std::string backup;
};

[[nodiscard]] std::string digestOf(const std::optional<std::string>& fileText);

// Stores row 1 and the file digests in one transaction. False (logged) when the database cannot be
// opened or written.
[[nodiscard]] bool write(const std::filesystem::path& file, std::string_view text, const FileDigests& files);

struct Row {
    std::optional<std::string> text;    // row 1's content; nothing when there is none (see why)
    std::string why;                    // why there is no text
    std::optional<FileDigests> files;   // nothing when the row was written without them
};
// Texts longer than maxBytes are not read.
[[nodiscard]] Row read(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace SaveDatabase
