#pragma once
// Unpacking a downloaded zip archive (libzip) into a folder, all or nothing.
//
// Every entry is checked before anything is written; one unsafe entry refuses the whole archive:
// an empty or absolute name, a ".." or "." part or an empty part ("a//b"), a backslash, a ":"
// (drive letters, alternate streams), a control character, a symbolic link (Unix mode in the
// external attributes), a name given twice, and a name whose first part is one of the caller's
// protected names (compared without regard to case, so a case-blind file system cannot be used
// to replace them either). The caps bound the entry count and the total unpacked size; the size
// is counted from the bytes actually inflated, not from what the archive claims.
//
// The entries are unpacked into a staging folder inside the target folder
// (STAGING_FOLDER_NAME, made afresh); only when every entry is out and checked are the files
// renamed into place, replacing files of the same name (a link at that name is replaced, never
// followed). Before the first rename every folder on each file's way below the target folder is
// checked: a symbolic link there (a folder "sub" linked to a folder elsewhere) refuses the whole
// archive (Unsafe), and missing folders are made one by one, never through a link. The staging
// folder is removed in every case. Nothing outside the staging folder is touched by a refused
// archive.
//
// The engine knows no file names of its own here: protected names come from the caller.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::io {

inline constexpr const char* STAGING_FOLDER_NAME = ".unzip-staging";

struct ZipSettings {
    std::size_t maxEntries = 1000;
    std::uint64_t maxTotalBytes = 64ull * 1024 * 1024;
    std::vector<std::string> protectedNames;
};

enum class ZipError {
    None,
    Open,       // not readable as a zip archive
    Unsafe,     // an entry that may not be unpacked (see above)
    TooMany,    // more entries than maxEntries
    TooLarge,   // more unpacked bytes than maxTotalBytes
    Corrupt,    // an entry could not be read back (bad data, bad checksum)
    File,       // the target folder could not be written
};
[[nodiscard]] const char* zipErrorName(ZipError e);

struct ZipResult {
    ZipError error = ZipError::None;
    std::string entry;               // the entry at fault, when one is
    std::vector<std::string> files;  // on success: the files put in place, in archive order
    [[nodiscard]] bool ok() const { return error == ZipError::None; }
};

// Unpacks `archive` into `targetDir` (which must exist).
[[nodiscard]] ZipResult extractZip(const std::filesystem::path& archive, const std::filesystem::path& targetDir,
                                   const ZipSettings& settings);

// Removes the staging folder a process killed while unpacking into `targetDir` left behind (a link
// at its name is removed, never followed). True when nothing is left at the name.
bool removeStagingFolder(const std::filesystem::path& targetDir);

// The name rule alone (true when the entry name may be unpacked). Exposed for tests.
[[nodiscard]] bool isSafeEntryName(const std::string& name, const std::vector<std::string>& protectedNames);

}  // namespace engine::io
