/*
 * Keeps one copy of the save text in an SQLite row, and digests of the two save files in a second
 * table. A write goes through one transaction, so the text and the digests that describe the files
 * at that save belong together. A read takes the text first and reports in words why there is
 * none; only when it has the text does it look for the digests. Both tables hold a single row, id
 * 1, which later writes replace.
 */
#include "Script/Data/SaveDatabase.hpp"

#include <cstdint>
#include <cstdio>

#include "engine/io/Database.hpp"
#include "engine/io/Files.hpp"

namespace SaveDatabase {
namespace {

namespace io = engine::io;

constexpr std::string_view CREATE_ROWS =
    "CREATE TABLE IF NOT EXISTS data_save (id INTEGER PRIMARY KEY, content TEXT)";
constexpr std::string_view CREATE_FILES =
    "CREATE TABLE IF NOT EXISTS data_save_files (id INTEGER PRIMARY KEY, main TEXT, backup TEXT)";
// The fixed id makes the second and later saves hit the conflict, where "excluded" names the row
// the insert tried to add. The table therefore never grows with the number of saves.
constexpr std::string_view UPSERT_ROW =
    "INSERT INTO data_save (id, content) VALUES (1, ?1) "
    "ON CONFLICT(id) DO UPDATE SET content = excluded.content";
constexpr std::string_view UPSERT_FILES =
    "INSERT INTO data_save_files (id, main, backup) VALUES (1, ?1, ?2) "
    "ON CONFLICT(id) DO UPDATE SET main = excluded.main, backup = excluded.backup";
constexpr std::string_view SELECT_ROW = "SELECT content FROM data_save WHERE id = 1";
constexpr std::string_view SELECT_FILES_TABLE =
    "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'data_save_files'";
constexpr std::string_view SELECT_MAIN = "SELECT main FROM data_save_files WHERE id = 1";
constexpr std::string_view SELECT_BACKUP = "SELECT backup FROM data_save_files WHERE id = 1";

std::optional<io::Database> openDatabase(const std::filesystem::path& file, bool create) {
    return io::Database::open(file, {create, BUSY_TIMEOUT_MS, io::PRIVATE_FILE_MODE});
}

}  // namespace

// No text gives "", while an empty file gives "0:cbf29ce484222325", the bare start value, so a
// missing file and an empty one stay distinct.
std::string digestOf(const std::optional<std::string>& fileText) {
    if (!fileText) return "";
    // FNV-1a, 64 bits, with the length: tells our own texts apart; nothing here guards secrets.
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : *fileText) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // The longest result is 20 digits of size, a colon, 16 hex digits and the final zero: 38
    // bytes.
    char buf[48];
    std::snprintf(buf, sizeof buf, "%zu:%016llx", fileText->size(), static_cast<unsigned long long>(h));
    return buf;
}

bool write(const std::filesystem::path& file, std::string_view text, const FileDigests& files) {
    std::optional<io::Database> db = openDatabase(file, /*create=*/true);
    if (!db) return false;
    // The tables come first because both upserts need them. The && chain stops at the first
    // statement that fails and hands that false to the transaction.
    return db->inTransaction([&](io::Database& d) {
        return d.execute(CREATE_ROWS) && d.execute(CREATE_FILES) && d.execute(UPSERT_ROW, {text}) &&
               d.execute(UPSERT_FILES, {std::string_view(files.main), std::string_view(files.backup)});
    });
}

Row read(const std::filesystem::path& file, std::size_t maxBytes) {
    Row row;
    std::optional<io::Database> db = openDatabase(file, /*create=*/false);
    if (!db) {
        row.why = "no database that can be opened";
        return row;
    }
    // Only Found goes on past the switch; the other outcomes leave text unset and return with a
    // reason.
    const io::SqlText content = db->queryText(SELECT_ROW, {}, maxBytes);
    switch (content.status) {
        case io::SqlText::Status::Found: row.text = content.text; break;
        case io::SqlText::Status::NoRow: row.why = "no row 1"; return row;
        case io::SqlText::Status::Null: row.why = "row 1 is NULL"; return row;
        case io::SqlText::Status::TooLong:
            row.why = "row 1 is longer than " + std::to_string(maxBytes) + " bytes";
            return row;
        case io::SqlText::Status::Failed: row.why = "row 1 cannot be read (no save table)"; return row;
    }
    // A database written without the digests (an earlier build) has no table for them.
    if (db->queryText(SELECT_FILES_TABLE, {}, 64).status != io::SqlText::Status::Found) return row;
    // 64 bytes are enough for a digest, which has at most 37 characters.
    const io::SqlText main = db->queryText(SELECT_MAIN, {}, 64);
    const io::SqlText backup = db->queryText(SELECT_BACKUP, {}, 64);
    // The digests count only as a pair; with one of them unreadable, files stays unset and the
    // text is still returned.
    if (main.status == io::SqlText::Status::Found && backup.status == io::SqlText::Status::Found) {
        row.files = FileDigests{main.text, backup.text};
    }
    return row;
}

}  // namespace SaveDatabase
