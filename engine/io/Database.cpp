#include "engine/io/Database.hpp"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <system_error>
#include <utility>

#include "engine/core/Log.hpp"

namespace engine::io {
namespace {

// A prepared statement, finalized when the scope ends.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql, int& rc) {
        rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &m_stmt, nullptr);
        if (rc != SQLITE_OK) m_stmt = nullptr;
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    [[nodiscard]] sqlite3_stmt* get() const { return m_stmt; }

    int bind(const std::vector<SqlValue>& params) {
        int index = 0;
        for (const SqlValue& p : params) {
            ++index;
            int rc = SQLITE_OK;
            if (const auto* n = std::get_if<long long>(&p)) {
                rc = sqlite3_bind_int64(m_stmt, index, *n);
            } else {
                const std::string_view text = std::get<std::string_view>(p);
                rc = sqlite3_bind_text64(m_stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            }
            if (rc != SQLITE_OK) return rc;
        }
        return SQLITE_OK;
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

// Gives the database file `mode`: a missing file is created empty with it (when `create`; SQLite
// takes an empty file for an empty database), an existing regular file is set to it. Links are
// never followed (SQLite refuses them afterwards).
void setFileMode(const std::filesystem::path& file, unsigned mode, bool create) {
    int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT && create)
        fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 07777) != mode &&
        ::fchmod(fd, static_cast<mode_t>(mode)) != 0)
        log::print("database: cannot set the mode of " + file.string());
    ::close(fd);
}

}  // namespace

std::optional<Database> Database::open(const std::filesystem::path& path, Options options) {
    // The folder is resolved to its real path first: SQLite's no-follow rule then concerns only
    // the file's own name (and its journal), not links in the folders above it.
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::canonical(
        path.has_parent_path() ? path.parent_path() : std::filesystem::path("."), ec);
    if (ec) {
        log::print("database: no folder for " + path.string() + ": " + ec.message());
        return std::nullopt;
    }
    const std::filesystem::path file = folder / path.filename();
    // SQLite makes its journal and WAL files itself, always as regular files, and refuses to open
    // a link there; a link at one of those names would stop every write, so it goes (the link,
    // never what it names).
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const std::filesystem::path companion = folder / (path.filename().string() + suffix);
        if (std::filesystem::is_symlink(companion, ec)) {
            log::print("database: removed a link at " + companion.string());
            std::filesystem::remove(companion, ec);
        }
    }
    if (options.fileMode) setFileMode(file, *options.fileMode, options.create);
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_NOMUTEX |
                      (options.create ? SQLITE_OPEN_CREATE : 0);
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A missing file that is not to be created is no failure worth a line.
        if (!(rc == SQLITE_CANTOPEN && !options.create && !std::filesystem::exists(file, ec))) {
            log::print("database: cannot open " + file.string() + ": " +
                       (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
        }
        sqlite3_close_v2(db);
        return std::nullopt;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, options.busyTimeoutMs);
    return Database(db, file.filename().string());
}

Database::Database(sqlite3* db, std::string name) : m_db(db), m_name(std::move(name)) {}

Database::Database(Database&& other) noexcept
    : m_db(std::exchange(other.m_db, nullptr)), m_name(std::move(other.m_name)), m_busy(other.m_busy) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        if (m_db) sqlite3_close_v2(m_db);
        m_db = std::exchange(other.m_db, nullptr);
        m_name = std::move(other.m_name);
        m_busy = other.m_busy;
    }
    return *this;
}

Database::~Database() {
    if (m_db) sqlite3_close_v2(m_db);
}

void Database::fail(std::string_view what, int rc) {
    m_busy = (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
    log::print("database " + m_name + ": " + std::string(what) + " failed: " + sqlite3_errstr(rc) +
               (m_db && sqlite3_errcode(m_db) == rc ? std::string(" (") + sqlite3_errmsg(m_db) + ")" : ""));
}

void Database::rollback() {
    if (m_db && !sqlite3_get_autocommit(m_db)) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool Database::execute(std::string_view sql, const std::vector<SqlValue>& params) {
    int rc = SQLITE_OK;
    Statement stmt(m_db, sql, rc);
    if (!stmt.get()) {
        fail("prepare", rc);
        return false;
    }
    if ((rc = stmt.bind(params)) != SQLITE_OK) {
        fail("bind", rc);
        return false;
    }
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        fail("write", rc);
        return false;
    }
    return true;
}

SqlText Database::queryText(std::string_view sql, const std::vector<SqlValue>& params, std::size_t maxBytes) {
    SqlText out;
    int rc = SQLITE_OK;
    Statement stmt(m_db, sql, rc);
    if (!stmt.get()) {
        fail("prepare", rc);
        return out;
    }
    if ((rc = stmt.bind(params)) != SQLITE_OK) {
        fail("bind", rc);
        return out;
    }
    rc = sqlite3_step(stmt.get());
    if (rc == SQLITE_DONE) {
        out.status = SqlText::Status::NoRow;
        return out;
    }
    if (rc != SQLITE_ROW) {
        fail("read", rc);
        return out;
    }
    if (sqlite3_column_type(stmt.get(), 0) == SQLITE_NULL) {
        out.status = SqlText::Status::Null;
        return out;
    }
    // The size first: a value past the limit is never copied.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt.get(), 0));
    const int size = sqlite3_column_bytes(stmt.get(), 0);
    if (size < 0 || static_cast<std::size_t>(size) > maxBytes) {
        out.status = SqlText::Status::TooLong;
        return out;
    }
    out.status = SqlText::Status::Found;
    if (bytes && size > 0) out.text.assign(bytes, static_cast<std::size_t>(size));
    return out;
}

}  // namespace engine::io
