/*
 * Reads, appends, creates and replaces files through POSIX calls, turning each failure into a
 * returned value. Readers and appenders open first and then inspect the open descriptor, while new
 * files go through NewFile, which owns both the descriptor and the name until close() or commit()
 * succeeds. A replacement runs in a fixed order: write a temporary file, fsync, close, rename,
 * then sync the folder. Leaving that path early makes the destructor or the failing step remove
 * the unfinished file.
 */
#include "engine/io/Files.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.hpp"

namespace engine::io {
namespace {

// The error number comes by value because the string work and logging below may change errno.
void logFailure(std::string_view what, const std::filesystem::path& path, int err) {
    std::string line = "io: ";
    line += what;
    line += " failed for ";
    line += path.string();
    line += ": ";
    line += std::strerror(err);
    log::print(line);
}

// Closes the descriptor when the scope ends, whatever path leaves it.
class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    [[nodiscard]] int get() const { return m_fd; }
    // Closes now and reports the result (a deferred write error can surface here).
    int closeNow() {
        // The member is cleared before closing so the destructor cannot close the same number
        // again, which by then could belong to another open file.
        int fd = m_fd;
        m_fd = -1;
        return ::close(fd);
    }

private:
    int m_fd;
};

// write() may take fewer bytes than asked: if 4 of 10 are accepted, the loop goes on with the
// remaining 6. A call interrupted by a signal is repeated. On failure errno is left for the caller
// to log, and earlier bytes stay written.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::filesystem::path documentsPath(const std::filesystem::path& documentsDir, std::string_view name) {
    return documentsDir / std::filesystem::path(std::string(name));
}

bool exists(const std::filesystem::path& path) {
    // lstat looks at the name itself, so a link whose target is missing still counts as existing.
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

bool isLink(const std::filesystem::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

std::optional<std::string> readRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() < 0) {
        // O_NOFOLLOW makes open() report a link at the final name as ELOOP. A missing file is an
        // ordinary answer and is not logged.
        if (errno == ELOOP) {
            log::print("io: a symbolic link stands where a file should be: " + path.string());
        } else if (errno != ENOENT) {
            logFailure("open for reading", path, errno);
        }
        return std::nullopt;
    }
    struct stat st {};
    // The check is made on the descriptor, so it concerns the very file that will be read even if
    // the name is changed meanwhile.
    if (::fstat(fd.get(), &st) != 0) {
        logFailure("stat", path, errno);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        log::print("io: not a regular file: " + path.string());
        return std::nullopt;
    }
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        log::print("io: file too long (" + std::to_string(st.st_size) + " bytes): " + path.string());
        return std::nullopt;
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            logFailure("read", path, errno);
            return std::nullopt;
        }
        if (n == 0) break;
        // The size seen by fstat may be outdated by now. With a limit of 20000, a first read of
        // 16384 bytes followed by one of 5000 would give 21384, so the whole result is dropped
        // rather than cut short.
        if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
            log::print("io: file grew too long while read: " + path.string());
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

std::optional<std::string> readFile(const std::filesystem::path& path, std::size_t maxBytes) {
    return readRegularFile(path, maxBytes);
}

bool appendToFile(const std::filesystem::path& path, std::string_view data) {
    // O_APPEND puts each write at the current end of the file. Here the umask may narrow 0644,
    // unlike in NewFile, and nothing is flushed with fsync.
    Fd fd(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
        if (errno == ELOOP) {
            log::print("io: a symbolic link stands where a file should be, nothing appended: " + path.string());
        } else {
            logFailure("open for appending", path, errno);
        }
        return false;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        logFailure("stat", path, errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        log::print("io: not a regular file, nothing appended: " + path.string());
        return false;
    }
    if (!writeAll(fd.get(), data.data(), data.size())) {
        logFailure("append", path, errno);
        return false;
    }
    if (fd.closeNow() != 0) {
        logFailure("close", path, errno);
        return false;
    }
    return true;
}

std::string temporaryNameFor(std::string_view name) { return std::string(name) + ".tmp"; }

NewFile::NewFile(std::filesystem::path path, unsigned mode) : m_path(std::move(path)) {
    // If the old name cannot be removed, m_fd stays -1, and write() and close() then return false.
    if (!removeFile(m_path)) return;
    m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, static_cast<mode_t>(mode));
    if (m_fd < 0) {
        logFailure("create", m_path, errno);
        return;
    }
    // The mode is exact, whatever the process's umask.
    if (::fchmod(m_fd, static_cast<mode_t>(mode)) != 0) {
        logFailure("chmod", m_path, errno);
        discard();
    }
}

// The source is left with no descriptor and m_keep true, so its destructor cannot delete the file
// that now belongs to this object.
NewFile::NewFile(NewFile&& other) noexcept
    : m_path(std::move(other.m_path)), m_fd(std::exchange(other.m_fd, -1)), m_keep(std::exchange(other.m_keep, true)) {}

NewFile::~NewFile() {
    if (!m_keep) discard();
}

// An open descriptor is the proof that this object created the file. After a failed creation there
// is none, and whatever stands at the name is left alone.
void NewFile::discard() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
        ::unlink(m_path.c_str());
    }
    m_keep = true;  // nothing of ours is left at the name
}

bool NewFile::write(std::string_view data) {
    if (m_fd < 0) return false;
    if (!writeAll(m_fd, data.data(), data.size())) {
        logFailure("write", m_path, errno);
        return false;
    }
    return true;
}

bool NewFile::close() {
    if (m_fd < 0) return false;
    // The flush must come before commit() renames the file; otherwise a crash could leave the
    // target's name on incomplete data.
    if (::fsync(m_fd) != 0) {
        logFailure("fsync", m_path, errno);
        discard();
        return false;
    }
    // The descriptor is given up before closing, so discard() would find nothing to do after a
    // failed close; the name is therefore unlinked directly below.
    const int fd = std::exchange(m_fd, -1);
    if (::close(fd) != 0) {
        logFailure("close", m_path, errno);
        ::unlink(m_path.c_str());
        m_keep = true;
        return false;
    }
    m_keep = true;
    return true;
}

bool NewFile::commit(const std::filesystem::path& target) {
    if (!close()) return false;
    // A successful close() has set m_keep, so the destructor no longer cleans up and a failed
    // rename has to remove the file here.
    if (!renameReplace(m_path, target)) {
        ::unlink(m_path.c_str());
        return false;
    }
    // A target such as "save.txt" has an empty parent path, which stands for the current folder.
    // The sync result is ignored because the rename has already happened, and false would tell the
    // caller that the target kept its old content.
    const auto dir = target.parent_path();
    (void)syncDirectory(dir.empty() ? std::filesystem::path(".") : dir);
    return true;
}

bool writeFileAtomic(const std::filesystem::path& path, std::string_view data, unsigned mode) {
    // The temporary file lies in the target's folder, "a/save.txt.tmp" for "a/save.txt", because a
    // rename works only within one file system. If write() fails, commit() is skipped and the
    // destructor removes the temporary file.
    NewFile file(path.parent_path() / temporaryNameFor(path.filename().string()), mode);
    return file.write(data) && file.commit(path);
}

// There is no rename here, so an older file at the path is already gone when writing starts and
// does not come back on failure.
bool writeNewFileSynced(const std::filesystem::path& path, std::string_view data, unsigned mode) {
    NewFile file(path, mode);
    return file.write(data) && file.close();
}

std::error_code makeFolder(const std::filesystem::path& given, unsigned mode) {
    const std::filesystem::path path = given.has_filename() ? given : given.parent_path();  // "a/b/" is "a/b"
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return {};
    // Folder by folder, so the system's reason for the first step that fails is the one reported.
    std::filesystem::path at;
    const auto last = std::prev(path.end());
    for (auto it = path.begin(); it != path.end(); ++it) {
        at /= *it;
        if (it->empty()) continue;
        // For "x/a/b" with mode 0700, "x" and "x/a" are requested with 0777 and only "x/a/b" with
        // 0700; the umask applies to all three.
        const mode_t m = it == last ? static_cast<mode_t>(mode) : 0777;
        if (::mkdir(at.c_str(), m) != 0 && errno != EEXIST) return std::error_code(errno, std::generic_category());
    }
    // EEXIST was accepted above for anything at the name, including a regular file, so this check
    // decides whether a folder really stands there.
    if (!std::filesystem::is_directory(path, ec)) return ec ? ec : std::make_error_code(std::errc::not_a_directory);
    return {};
}

bool linkFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::link(from.c_str(), to.c_str()) != 0) {
        logFailure("hard link", to, errno);
        return false;
    }
    return true;
}

bool renameReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        logFailure("rename to " + to.filename().string(), from, errno);
        return false;
    }
    return true;
}

bool removeFile(const std::filesystem::path& path) {
    // A missing file counts as success, which lets NewFile clear a name without checking it first.
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    logFailure("remove", path, errno);
    return false;
}

bool syncDirectory(const std::filesystem::path& dir) {
    Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) {
        logFailure("open directory", dir, errno);
        return false;
    }
    // Some file systems cannot sync a directory (EINVAL); their renames are as durable as
    // they get, so that is no failure.
    if (::fsync(fd.get()) != 0 && errno != EINVAL) {
        logFailure("fsync directory", dir, errno);
        return false;
    }
    return true;
}

}  // namespace engine::io
