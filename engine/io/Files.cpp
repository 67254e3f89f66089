#include "engine/io/Files.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.hpp"

namespace engine::io {
namespace {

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
        int fd = m_fd;
        m_fd = -1;
        return ::close(fd);
    }

private:
    int m_fd;
};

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

// Writes all of `data` to the open descriptor, flushes it to the disk and closes it, logging the
// step that fails against `path`.
bool writeSyncClose(Fd& fd, const std::filesystem::path& path, std::string_view data) {
    if (!writeAll(fd.get(), data.data(), data.size())) return logFailure("write", path, errno), false;
    if (::fsync(fd.get()) != 0) return logFailure("fsync", path, errno), false;
    if (fd.closeNow() != 0) return logFailure("close", path, errno), false;
    return true;
}

}  // namespace

std::filesystem::path documentsPath(const std::filesystem::path& documentsDir, std::string_view name) {
    return documentsDir / std::filesystem::path(std::string(name));
}

bool exists(const std::filesystem::path& path) {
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
        if (errno == ELOOP) {
            log::print("io: a symbolic link stands where a file should be: " + path.string());
        } else if (errno != ENOENT) {
            logFailure("open for reading", path, errno);
        }
        return std::nullopt;
    }
    struct stat st {};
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

bool writeFileAtomic(const std::filesystem::path& path, std::string_view data) {
    // mkostemp creates the name with O_EXCL: an existing file or link of that name is never
    // opened, so the temporary file is always our own new regular file.
    std::string temp = path.string() + ".XXXXXX";
    Fd fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        logFailure("create a temporary file", path, errno);
        return false;
    }
    const std::filesystem::path tempPath(temp);
    const bool written = [&] {
        if (::fchmod(fd.get(), 0644) != 0) return logFailure("chmod", tempPath, errno), false;
        return writeSyncClose(fd, tempPath, data);
    }();
    if (!written || !renameReplace(tempPath, path)) {
        ::unlink(temp.c_str());
        return false;
    }
    const auto dir = path.parent_path();
    (void)syncDirectory(dir.empty() ? std::filesystem::path(".") : dir);
    return true;
}

bool writeFileSynced(const std::filesystem::path& path, std::string_view data) {
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
        logFailure("open for writing", path, errno);
        return false;
    }
    return writeSyncClose(fd, path, data);
}

bool writeNewFileSynced(const std::filesystem::path& path, std::string_view data) {
    if (!removeFile(path)) return false;
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
        logFailure("create", path, errno);
        return false;
    }
    return writeSyncClose(fd, path, data);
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
