#pragma once
// Small file helpers for the documents directory: whole-file reads, durable writes, hard links,
// atomic renames. Every function reports failure as a returned value and one log line naming
// the path and the system's reason; none throws.
//
// Durability: writeNewFileSynced flushes the file's data to the device (fsync) before it returns
// true; renames and new names become durable once syncDirectory has run on their folder.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::io {

// The path of a file named `name` in the active runtime's documents directory.
// Requires an active Runtime.
[[nodiscard]] std::filesystem::path documentsPath(std::string_view name);

// True when something exists at the path (a failed look-up counts as absent).
[[nodiscard]] bool exists(const std::filesystem::path& path);

// True when the path itself is a symbolic link (not followed).
[[nodiscard]] bool isLink(const std::filesystem::path& path);

// The whole content of the regular file at `path`, read as outside input: a link at the final
// name is not followed, the open does not block (a FIFO or device in place of the file cannot
// hang the caller), only a regular file is read (checked on the open descriptor), and nothing
// longer than maxBytes. Nothing when any of this fails or the file is missing; a missing file is
// not logged, every other refusal is.
[[nodiscard]] std::optional<std::string> readRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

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
