#include "engine/io/ZipExtractor.hpp"

#include <zip.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <set>
#include <system_error>

#include "engine/core/Log.hpp"
#include "engine/io/Files.hpp"

namespace engine::io {
namespace {

constexpr std::uint8_t ZIP_OPSYS_UNIX_VALUE = 3;

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

class Archive {
public:
    explicit Archive(const std::filesystem::path& path) {
        int err = 0;
        m_zip = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
    }
    ~Archive() {
        if (m_zip) zip_discard(m_zip);
    }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    zip_t* get() const { return m_zip; }

private:
    zip_t* m_zip = nullptr;
};

struct Entry {
    zip_uint64_t index;
    std::string name;
    bool isDir;
};

ZipResult failure(ZipError e, std::string entry = {}) {
    ZipResult r;
    r.error = e;
    r.entry = std::move(entry);
    return r;
}

bool isLink(zip_t* z, zip_uint64_t index) {
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(z, index, 0, &opsys, &attributes) != 0) return true;  // unknown: refuse
    if (opsys != ZIP_OPSYS_UNIX_VALUE) return false;
    const mode_t mode = static_cast<mode_t>(attributes >> 16);
    return (mode & S_IFMT) == S_IFLNK;
}

// Inflates one entry into `to`, adding its bytes to `total`; false on a read or write failure or
// when the cap is passed (`over` set).
bool inflate(zip_t* z, const Entry& e, const std::filesystem::path& to, std::uint64_t& total, std::uint64_t cap,
             bool& over, bool& writeFailed) {
    zip_file_t* f = zip_fopen_index(z, e.index, 0);
    if (!f) return false;
    NewFile out(to);
    if (!out.isOpen()) {
        zip_fclose(f);
        writeFailed = true;
        return false;
    }
    char buf[64 * 1024];
    bool ok = true;
    for (;;) {
        const zip_int64_t n = zip_fread(f, buf, sizeof buf);
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0) break;
        total += static_cast<std::uint64_t>(n);
        if (total > cap) {
            over = true;
            ok = false;
            break;
        }
        if (!out.write(std::string_view(buf, static_cast<std::size_t>(n)))) {
            writeFailed = true;
            ok = false;
            break;
        }
    }
    // A bad checksum shows when the entry is closed.
    if (zip_fclose(f) != 0) ok = false;
    if (ok && !writeFailed && !out.close()) writeFailed = true;
    return ok && !writeFailed;
}

enum class PlaceCheck { Free, Link, Blocked };

// Whether `name` (a checked entry name) can be put below `targetDir` without leaving it: every
// folder on the way that exists already must be a real folder, never a symbolic link (a link
// would carry the file, and every later one, to wherever it points), and the name itself may not
// be a folder. Folders still missing are made later by makeFoldersBelow.
PlaceCheck checkPlace(const std::filesystem::path& targetDir, const std::filesystem::path& name) {
    std::filesystem::path at = targetDir;
    const auto last = std::prev(name.end());
    for (auto it = name.begin(); it != name.end(); ++it) {
        at /= *it;
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0) return errno == ENOENT ? PlaceCheck::Free : PlaceCheck::Blocked;
        // A link at the file's own name is replaced by the rename, never followed.
        if (S_ISLNK(st.st_mode)) return it == last ? PlaceCheck::Free : PlaceCheck::Link;
        if (it == last) return S_ISDIR(st.st_mode) ? PlaceCheck::Blocked : PlaceCheck::Free;
        if (!S_ISDIR(st.st_mode)) return PlaceCheck::Blocked;
    }
    return PlaceCheck::Free;
}

// Makes the folders of `relativeDir` below `base` one by one, refusing (false) a link or anything
// but a folder on the way.
bool makeFoldersBelow(const std::filesystem::path& base, const std::filesystem::path& relativeDir) {
    std::filesystem::path at = base;
    for (const auto& part : relativeDir) {
        at /= part;
        if (::mkdir(at.c_str(), 0755) != 0 && errno != EEXIST) return false;
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    }
    return true;
}

}  // namespace

const char* zipErrorName(ZipError e) {
    switch (e) {
        case ZipError::None: return "none";
        case ZipError::Open: return "open";
        case ZipError::Unsafe: return "unsafe";
        case ZipError::TooMany: return "too-many";
        case ZipError::TooLarge: return "too-large";
        case ZipError::Corrupt: return "corrupt";
        case ZipError::File: return "file";
    }
    return "?";
}

bool isSafeEntryName(const std::string& name, const std::vector<std::string>& protectedNames) {
    if (name.empty() || name.front() == '/') return false;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || c == '\\' || c == ':') return false;
    }
    std::string_view rest(name);
    if (rest.back() == '/') rest.remove_suffix(1);  // a folder entry
    std::string first;
    std::size_t i = 0;
    bool firstPart = true;
    while (i <= rest.size()) {
        const auto slash = rest.find('/', i);
        const std::string_view part = rest.substr(i, slash == std::string_view::npos ? std::string_view::npos : slash - i);
        if (part.empty() || part == "." || part == "..") return false;
        if (firstPart) first = std::string(part);
        firstPart = false;
        if (slash == std::string_view::npos) break;
        i = slash + 1;
    }
    const std::string key = lower(first);
    return std::none_of(protectedNames.begin(), protectedNames.end(),
                        [&](const std::string& p) { return lower(p) == key; });
}

bool removeStagingFolder(const std::filesystem::path& targetDir) {
    // remove_all removes a link itself, not what it names.
    std::error_code ec;
    std::filesystem::remove_all(targetDir / STAGING_FOLDER_NAME, ec);
    if (ec) log::print("unzip: cannot remove " + (targetDir / STAGING_FOLDER_NAME).string() + ": " + ec.message());
    return !ec;
}

ZipResult extractZip(const std::filesystem::path& archive, const std::filesystem::path& targetDir,
                     const ZipSettings& settings) {
    Archive a(archive);
    zip_t* z = a.get();
    if (!z) return failure(ZipError::Open);
    const zip_int64_t count = zip_get_num_entries(z, 0);
    if (count < 0) return failure(ZipError::Open);
    if (static_cast<std::uint64_t>(count) > settings.maxEntries) return failure(ZipError::TooMany);

    // Check every entry before writing anything.
    std::vector<Entry> entries;
    std::set<std::string> seen;
    std::uint64_t claimed = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z, index, ZIP_FL_ENC_RAW, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            return failure(ZipError::Open);
        const std::string name = st.name;
        if (!isSafeEntryName(name, settings.protectedNames) || isLink(z, index)) return failure(ZipError::Unsafe, name);
        std::string key = lower(name);
        if (!key.empty() && key.back() == '/') key.pop_back();
        if (!seen.insert(key).second) return failure(ZipError::Unsafe, name);
        if (st.valid & ZIP_STAT_SIZE) claimed += st.size;
        if (claimed > settings.maxTotalBytes) return failure(ZipError::TooLarge, name);
        entries.push_back(Entry{index, name, name.back() == '/'});
    }
    // A file may not also be a folder of another entry ("a" and "a/b").
    for (const Entry& e : entries) {
        if (e.isDir) continue;
        const std::string prefix = lower(e.name) + "/";
        for (const std::string& s : seen) {
            if ((s + "/").rfind(prefix, 0) == 0 && s != lower(e.name)) return failure(ZipError::Unsafe, e.name);
        }
    }

    const std::filesystem::path staging = targetDir / STAGING_FOLDER_NAME;
    std::error_code ec;
    (void)removeStagingFolder(targetDir);
    std::filesystem::create_directory(staging, ec);
    if (ec) {
        log::print("unzip: cannot make " + staging.string() + ": " + ec.message());
        return failure(ZipError::File);
    }
    auto cleanup = [&] {
        std::error_code ignored;
        std::filesystem::remove_all(staging, ignored);
    };

    std::uint64_t total = 0;
    for (const Entry& e : entries) {
        const std::filesystem::path to = staging / e.name;
        const std::filesystem::path name(e.name);
        if (!makeFoldersBelow(staging, e.isDir ? name : name.parent_path())) {
            cleanup();
            return failure(ZipError::File, e.name);
        }
        if (e.isDir) continue;
        bool over = false, writeFailed = false;
        if (!inflate(z, e, to, total, settings.maxTotalBytes, over, writeFailed)) {
            cleanup();
            return failure(over ? ZipError::TooLarge : writeFailed ? ZipError::File : ZipError::Corrupt, e.name);
        }
    }

    // Every entry is out; before anything is moved, each place in the target folder is checked,
    // so a link planted there refuses the whole archive rather than part of it.
    for (const Entry& e : entries) {
        if (e.isDir) continue;
        const PlaceCheck place = checkPlace(targetDir, std::filesystem::path(e.name));
        if (place == PlaceCheck::Free) continue;
        log::print("unzip: " + e.name + (place == PlaceCheck::Link ? " would pass through a symbolic link" : " has something in its way") +
                   " in " + targetDir.string() + "; nothing unpacked");
        cleanup();
        return failure(place == PlaceCheck::Link ? ZipError::Unsafe : ZipError::File, e.name);
    }

    // Everything passed: move the files into place.
    ZipResult result;
    for (const Entry& e : entries) {
        if (e.isDir) continue;
        const std::filesystem::path to = targetDir / e.name;
        const bool moved = makeFoldersBelow(targetDir, std::filesystem::path(e.name).parent_path()) &&
                           renameReplace(staging / e.name, to);
        if (!moved) {
            log::print("unzip: cannot put " + to.string() + " in place");
            cleanup();
            return failure(ZipError::File, e.name);
        }
        result.files.push_back(e.name);
    }
    cleanup();
    return result;
}

}  // namespace engine::io
