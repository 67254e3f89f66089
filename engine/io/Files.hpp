#pragma once
// Small file helpers for the documents directory: whole-file reads, durable writes, hard links,
// atomic renames. Every function reports failure as a returned value and one log line naming
// the path and the system's reason; none throws.
//
// Creating files: every file the program writes is created new through NewFile (whatever stood at
// the name, a stale file or a symbolic link, is removed first and never followed; the file is
// created exclusively without following links) and, when it replaces an older one, renamed into
// place in one step. So a link planted in the documents directory can never make the program write
// outside it.
//
// Durability: NewFile::close, writeNewFileSynced and writeFileAtomic flush the file's data to the
// device (fsync) before they return true; renames and new names become durable once
// syncDirectory has run on their folder.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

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

// The permission bits of the files the program creates: readable by all, or, for files that hold
// the player's identity (the save copies), by the owner alone.
inline constexpr unsigned FILE_MODE = 0644;
inline constexpr unsigned PRIVATE_FILE_MODE = 0600;
// The folder mode for the documents directory.
inline constexpr unsigned PRIVATE_FOLDER_MODE = 0700;

// The name of the temporary file that writeFileAtomic writes beside `name` before the rename.
[[nodiscard]] std::string temporaryNameFor(std::string_view name);

// One file created new at a name and, usually, renamed into place afterwards.
//
// The constructor removes whatever is named `path` (a stale file or a link: the name, never what
// it names) and creates the file exclusively (O_EXCL | O_NOFOLLOW) with `mode`; isOpen() says
// whether that worked (the reason is logged). write() appends; close() flushes the data to the
// device and closes, after which the complete file stays at its name; commit(target) closes and
// renames the file over `target` in one step (also replacing a link there, never following it)
// and syncs the target's folder. A file that is neither closed nor committed when the object
// goes (a failure, an abandoned download) is removed.
class NewFile {
public:
    explicit NewFile(std::filesystem::path path, unsigned mode = FILE_MODE);
    ~NewFile();
    NewFile(NewFile&& other) noexcept;
    NewFile& operator=(NewFile&& other) = delete;
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    [[nodiscard]] bool isOpen() const { return m_fd >= 0; }
    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }
    // Writes every byte; false (logged) when the file is not open or the write fails.
    [[nodiscard]] bool write(std::string_view data);
    // Flushes and closes; the file then stays. False when any step fails (the file is removed).
    [[nodiscard]] bool close();
    // close(), then the rename over `target` and the folder sync. False when a step fails; the
    // file is then removed and `target` keeps what it had.
    [[nodiscard]] bool commit(const std::filesystem::path& target);

private:
    void discard();

    std::filesystem::path m_path;
    int m_fd = -1;
    bool m_keep = false;
};

// Replaces the file's content in one atomic step: writes a new file beside it
// (temporaryNameFor, created as NewFile creates), flushes it to the device, renames it over
// `path` and syncs the directory. On failure the old content stays and the new file is removed.
[[nodiscard]] bool writeFileAtomic(const std::filesystem::path& path, std::string_view data,
                                   unsigned mode = FILE_MODE);

// Writes a new file at `path` as NewFile creates it, writes every byte of data, flushes it to the
// device and closes it. False when any of these fails (nothing is left at the name then).
[[nodiscard]] bool writeNewFileSynced(const std::filesystem::path& path, std::string_view data,
                                      unsigned mode = FILE_MODE);

// Creates the folder `path` with `mode` when it is missing (its parents as well, with the usual
// mode). No error when a folder stands there afterwards (an existing one keeps its mode);
// otherwise the system's reason.
[[nodiscard]] std::error_code makeFolder(const std::filesystem::path& path, unsigned mode);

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
