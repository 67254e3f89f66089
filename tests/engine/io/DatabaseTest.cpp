// The SQLite adapter: bound parameters, the first-column query and its statuses, transactions,
// links refused, and another connection's lock failing a write at once instead of waiting.
#include "engine/io/Database.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../support/TempDir.hpp"

namespace fs = std::filesystem;
using engine::io::Database;
using engine::io::SqlText;

namespace {

// Runs real SQL against a database file in a fresh temporary folder for each test, so no rows
// carry over from one test to another. Most checks write through `execute` and read back through
// `queryText`, whose status separates a missing row, a NULL, an overlong text and a failed
// statement. The first option given to `open` decides whether a missing file may be created. The
// tests share the table and the lookup by id below.
constexpr std::string_view CREATE = "CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT)";
constexpr std::string_view SELECT = "SELECT v FROM t WHERE id = ?1";

TEST(EngineDatabase, BoundTextsArriveUnchangedAndQueriesTellWhyThereIsNoText) {
    test_support::TempDir dir("zandoru_db");
    auto db = Database::open(dir / "a.db", {true, 0});
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->execute(CREATE));
    // The quote and the SQL after it would end the literal and drop the table if the text were
    // pasted into the statement; as a bound value it stays plain data.
    const std::string tricky = "O'Brien'); DROP TABLE t;-- 🚲";
    ASSERT_TRUE(db->execute("INSERT INTO t (id, v) VALUES (?1, ?2)", {1LL, std::string_view(tricky)}));
    ASSERT_TRUE(db->execute("INSERT INTO t (id, v) VALUES (2, NULL)"));
    ASSERT_TRUE(db->execute("INSERT INTO t (id, v) VALUES (3, ?1)", {std::string_view("0123456789")}));

    struct Case {
        long long id;
        // The limit is inclusive: the ten bytes of row 3 are TooLong at 9 and Found at 10.
        std::size_t maxBytes;
        SqlText::Status status;
        std::string text;
    };
    const Case cases[] = {
        {1, 1000, SqlText::Status::Found, tricky},
        {2, 1000, SqlText::Status::Null, ""},
        {3, 9, SqlText::Status::TooLong, ""},
        {3, 10, SqlText::Status::Found, "0123456789"},
        {4, 1000, SqlText::Status::NoRow, ""},
    };
    for (const Case& c : cases) {
        const SqlText got = db->queryText(SELECT, {c.id}, c.maxBytes);
        EXPECT_EQ(got.status, c.status) << c.id;
        // Whatever the reason for having no text, the text is empty, so a cut-off piece of an
        // overlong value is not handed out.
        EXPECT_EQ(got.text, c.text) << c.id;
    }
    // A statement that cannot run is told apart from one that finds no row.
    EXPECT_EQ(db->queryText("SELECT v FROM missing", {}, 10).status, SqlText::Status::Failed);
}

TEST(EngineDatabase, ATransactionKeepsItsWritesOnlyWhenItsBodySucceeds) {
    test_support::TempDir dir("zandoru_db");
    auto db = Database::open(dir / "a.db", {true, 0});
    ASSERT_TRUE(db && db->execute(CREATE));
    EXPECT_FALSE(db->inTransaction([](Database& d) {
        // The second insert repeats primary key 1 and fails, so the body returns false after one
        // write has already succeeded.
        return d.execute("INSERT INTO t (id, v) VALUES (1, 'a')") && d.execute("INSERT INTO t (id, v) VALUES (1, 'b')");
    }));
    // NoRow shows that the first insert was undone too, which leaves id 1 free for the next
    // transaction.
    EXPECT_EQ(db->queryText(SELECT, {1LL}, 10).status, SqlText::Status::NoRow);
    EXPECT_TRUE(db->inTransaction([](Database& d) { return d.execute("INSERT INTO t (id, v) VALUES (1, 'a')"); }));
    EXPECT_EQ(db->queryText(SELECT, {1LL}, 10).text, "a");
}

TEST(EngineDatabase, OpeningRefusesALinkAndAMissingFileThatIsNotToBeCreated) {
    test_support::TempDir dir("zandoru_db");
    {
        // The inner block closes this connection before the file is reached again through links.
        auto real = Database::open(dir / "real.db", {true, 0});
        ASSERT_TRUE(real && real->execute(CREATE));
    }
    fs::create_symlink(dir / "real.db", dir / "link.db");
    EXPECT_FALSE(Database::open(dir / "link.db", {true, 0}));
    EXPECT_FALSE(Database::open(dir / "missing.db", {false, 0}));
    // A refused open must not leave an empty database behind.
    EXPECT_FALSE(fs::exists(dir / "missing.db"));
    // A linked folder above the file is fine.
    fs::create_directory_symlink(dir.path(), dir / "folder");
    EXPECT_TRUE(Database::open(dir / "folder" / "real.db", {false, 0}));
}

TEST(EngineDatabase, AWriteUnderAnotherConnectionsLockFailsAtOnceAndWorksAfterIt) {
    test_support::TempDir dir("zandoru_db");
    auto mine = Database::open(dir / "a.db", {true, 0});
    ASSERT_TRUE(mine && mine->execute(CREATE));
    auto other = Database::open(dir / "a.db", {false, 0});
    // BEGIN IMMEDIATE takes the write lock right away, without needing a write first.
    ASSERT_TRUE(other && other->execute("BEGIN IMMEDIATE"));
    EXPECT_FALSE(mine->execute("INSERT INTO t (id, v) VALUES (1, 'a')"));
    // Asked straight after the failed insert, since it speaks of the last failure.
    EXPECT_TRUE(mine->lastFailureWasBusy());
    ASSERT_TRUE(other->execute("COMMIT"));
    EXPECT_TRUE(mine->execute("INSERT INTO t (id, v) VALUES (1, 'a')"));
}

}  // namespace
