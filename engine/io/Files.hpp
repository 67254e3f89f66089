#pragma once
// Small file helpers for the documents directory: whole-file reads, durable writes, hard links,
// atomic renames. Every function reports failure as a returned value and one log line naming
// the path and the system's reason; none throws.
//
// Durability: writeFileSynced, writeNewFileSynced and writeFileAtomic flush the file's data to the device (fsync) before it returns
// true; renames and new names become durable once syncDirectory has run on their folder.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::io {

// The path of a file named `name` in the documents directory `documentsDir` (the runtime's
// documentsDir()).
[[nodiscard]] std::filesystem::path documentsPath(const std::filesystem::path& documentsDir, std::string_view name);

// True when something exists at the path (a failed look-up counts as absent).
[[nodiscard]] bool exists(const std::filesystem::path& path);

// True when the path itself is a symbolic link (not followed).
[[nodiscard]] bool isLink(const std::filesystem::path& path);

// The one reader for files that come from outside (the documents directory above all): the
// whole content of a regular file, or nothing when it is missing, cannot be read, is anything
// but a regular file (a directory, a FIFO, a device) or a symbolic link, or is longer than
// maxBytes. It never blocks (the file is opened O_NONBLOCK, so a FIFO cannot hold the game in
// open()) and never reads more than maxBytes + one buffer, whatever the file claims.
[[nodiscard]] std::optional<std::string> readRegularFile(const std::filesystem::path& path,
                                                         std::size_t maxBytes);
// readRegularFile under its older name.
[[nodiscard]] std::optional<std::string> readFile(const std::filesystem::path& path,
                                                  std::size_t maxBytes = static_cast<std::size_t>(-1));

// Appends data to a regular file, creating it (0644) when missing. Refuses, without blocking, a
// symbolic link, a FIFO, a directory or any other non-regular file. One write call per append,
// so a line appended with its line end stays whole.
[[nodiscard]] bool appendToFile(const std::filesystem::path& path, std::string_view data);

// Replaces the file's content in one atomic step: writes a new file beside it (created
// exclusively, so no existing name or link is followed), flushes it to the device, renames it
// over `path` and syncs the directory. On failure the old content stays and the new file is
// removed.
[[nodiscard]] bool writeFileAtomic(const std::filesystem::path& path, std::string_view data);

// Creates or empties the file, writes every byte of data, flushes it to the device and closes
// it. False when any of these fails; the file may then hold part of the data.
[[nodiscard]] bool writeFileSynced(const std::filesystem::path& path, std::string_view data);

// Writes a new file at `path`: whatever is named so (a stale file or a link, never followed) is
// removed first, the file is created exclusively without following links, every byte of data is
// written, flushed to the device and the file closed. False when any of these fails; the file may
// then hold part of the data (the caller removes it).
[[nodiscard]] bool writeNewFileSynced(const std::filesystem::path& path, std::string_view data);

// Gives the existing file `from` the second name `to` (a hard link). Fails when `to` exists or
// the file system has no hard links.
[[nodiscard]] bool linkFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Renames `from` to `to` in one atomic step, replacing a file already named `to`: at every
// moment `to` names either its old file or the new one. Both paths must lie in one file system.
[[nodiscard]] bool renameReplace(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes the file; true when no file is left at the path (also when there was none).
bool removeFile(const std::filesystem::path& path);

// Flushes the directory's entries (renames, new names) to the device.
bool syncDirectory(const std::filesystem::path& dir);

}  // namespace engine::io
