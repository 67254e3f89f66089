#pragma once
// A small adapter over SQLite for a database file the program keeps beside its documents. The
// callers give SQL as fixed text and every value as a bound parameter; no value is ever joined
// into SQL. Failures come back as returned values and one log line each; nothing throws and
// nothing waits long: a database locked by another connection makes a write fail at once (after
// at most the busy time-out given to open), and the caller retries at its next write.
//
// Opening refuses a link at the file's own name (the folder is resolved first, so a linked
// folder above it is fine) and removes links at the names of SQLite's journal files; a file that
// is not an SQLite database fails at its first use.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine::io {

// A bound parameter: a whole number or a text (copied by SQLite when bound).
using SqlValue = std::variant<long long, std::string_view>;

// The first column of the first row of a query, as text.
struct SqlText {
    enum class Status {
        Found,    // `text` holds the value
        NoRow,    // the query gave no row
        Null,     // the value is NULL
        TooLong,  // longer than the limit given
        Failed,   // the query failed (logged)
    };
    Status status = Status::Failed;
    std::string text;
};

class Database {
public:
    struct Options {
        bool create = false;      // create the file when it does not exist
        int busyTimeoutMs = 0;    // how long a statement waits for another connection's lock
        // The file's permission bits, when given: a file created is made with them and an
        // existing one is set to them (SQLite gives its journals the file's own bits).
        std::optional<unsigned> fileMode;
    };

    // Nothing when the file is missing (and not to be created), is a link, or cannot be opened.
    [[nodiscard]] static std::optional<Database> open(const std::filesystem::path& path, Options options);

    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    // Runs one statement to its end with its parameters bound in order (?1, ?2, ...).
    [[nodiscard]] bool execute(std::string_view sql, const std::vector<SqlValue>& params = {});

    // Runs `body` inside one write transaction, taken at once (BEGIN IMMEDIATE): everything
    // `body` wrote is kept only when it returns true and the commit succeeds; otherwise it is
    // rolled back.
    template <class Body>
    [[nodiscard]] bool inTransaction(Body&& body) {
        if (!execute("BEGIN IMMEDIATE")) return false;
        if (body(*this) && execute("COMMIT")) return true;
        rollback();
        return false;
    }

    // The first column of the first row of one query.
    [[nodiscard]] SqlText queryText(std::string_view sql, const std::vector<SqlValue>& params,
                                    std::size_t maxBytes);

    // True when the last failure was another connection holding a lock.
    [[nodiscard]] bool lastFailureWasBusy() const { return m_busy; }

private:
    explicit Database(sqlite3* db, std::string name);
    void fail(std::string_view what, int rc);
    void rollback();

    sqlite3* m_db = nullptr;
    std::string m_name;  // for log lines
    bool m_busy = false;
};

}  // namespace engine::io
