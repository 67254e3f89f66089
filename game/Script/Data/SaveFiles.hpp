#pragma once
// The steps of one save in a documents directory, as the save store's writer runs them on its
// thread (SaveWriter.hpp says what that thread may touch; SaveStore.cpp gives the order of the
// steps and why load can always tell the newest copy). They touch nothing but the store's files
// in `dir`, and print their log lines through engine::log.
#include <filesystem>
#include <optional>
#include <string>

#include "Script/Data/SaveDatabase.hpp"

namespace SaveFiles {

// Writes the document `text` (already checked): the temporary file, the backup made from the
// current main file, the rename over the main file, then the database copy with the files'
// digests. Nothing when the main file now holds `text` and every file step worked; else why not.
// A database failure is logged and is not a problem (the next save writes the row again).
[[nodiscard]] std::optional<std::string> writeSave(const std::filesystem::path& dir, const std::string& text);

// What the main and backup files in `dir` hold now, as digests.
[[nodiscard]] SaveDatabase::FileDigests currentFileDigests(const std::filesystem::path& dir);

}  // namespace SaveFiles
