#pragma once
// Things that can stand where a program expects one of its own regular files, for tests of
// readers and writers of outside input: a directory, a FIFO (opening it for reading waits for a
// writer for ever unless the open does not block) and a symbolic link to /dev/zero (reads
// without end).
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

enum class OddFile { Directory, Fifo, LinkToDevZero };

inline const std::vector<OddFile>& allOddFiles() {
    static const std::vector<OddFile> all = {OddFile::Directory, OddFile::Fifo, OddFile::LinkToDevZero};
    return all;
}

inline const char* oddFileName(OddFile kind) {
    switch (kind) {
        case OddFile::Directory: return "a directory";
        case OddFile::Fifo: return "a FIFO";
        case OddFile::LinkToDevZero: return "a link to /dev/zero";
    }
    return "?";
}

// Puts `kind` at `path` (which must not exist). False when the system refused.
inline bool plantOddFile(const std::filesystem::path& path, OddFile kind) {
    switch (kind) {
        case OddFile::Directory: return ::mkdir(path.c_str(), 0755) == 0;
        case OddFile::Fifo: return ::mkfifo(path.c_str(), 0644) == 0;
        case OddFile::LinkToDevZero: return ::symlink("/dev/zero", path.c_str()) == 0;
    }
    return false;
}

// What is at `path` now, without following a link.
inline bool stillOddFile(const std::filesystem::path& path, OddFile kind) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return false;
    switch (kind) {
        case OddFile::Directory: return S_ISDIR(st.st_mode);
        case OddFile::Fifo: return S_ISFIFO(st.st_mode);
        case OddFile::LinkToDevZero: return S_ISLNK(st.st_mode);
    }
    return false;
}

}  // namespace test_support
