// The save store through its public interface, on real files in a fresh documents directory.
#include "Script/Data/SaveData.hpp"

#include <gtest/gtest.h>

#include "FullSaveDocument.hpp"
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Runtime.hpp"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// 2026-03-05 00:00:00 UTC, 09:00 in the +9 h zone of the tests: day 64 of 2026.
using save_fixture::kEpoch;

// A file that can't be opened gives nullopt, while an empty file gives an empty string, so tests
// can tell "missing" from "empty" with one comparison. Where a test dereferences the result
// directly, the file must already exist.
std::optional<std::string> readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const fs::path& p, std::string_view data) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
}

// Gives each test its own temporary directory and a runtime whose documents directory points
// there. SaveData is called through free-standing names and takes no runtime argument, so the
// scope held here has to be alive whenever a test touches the store.
class SaveDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/zandoru-save-XXXXXX";
        // A fatal assertion here ends SetUp with m_dir still empty; GoogleTest then skips the test
        // body but still runs TearDown, which copes with null pointers and an empty path.
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_dir = pattern;
        useDocumentsDir(m_dir);
    }

    void TearDown() override {
        m_scope.reset();
        m_runtime.reset();
        std::error_code ec;
        // The read-only directory test takes write permission away from m_dir, and without it the
        // entries inside couldn't be removed. Errors go into ec and are ignored, so cleanup can't
        // fail a test.
        fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(m_dir, ec);
    }

    // Replaces the runtime with one that uses another documents directory. The old scope is
    // dropped before its runtime because it was built from a reference to it. m_dir doesn't
    // change, so mainFile() and the other path helpers still point into the temporary directory,
    // and TearDown still removes everything.
    void useDocumentsDir(const fs::path& docs) {
        m_scope.reset();
        m_runtime.reset();
        engine::RuntimeConfig c;
        c.documentsDir = docs;
        // A clock started at a known instant makes time-based values exact: the rate time of a new
        // document is kEpoch - 86400, one day earlier. Tests move it by hand with advanceSeconds.
        c.wallClock = engine::time::WallClock(kEpoch, 9 * 3600);
        m_runtime = std::make_unique<engine::Runtime>(c);
        m_scope = std::make_unique<engine::Runtime::Scope>(*m_runtime);
    }

    fs::path file(std::string_view name) const { return m_dir / std::string(name); }
    fs::path mainFile() const { return file(SaveData::MAIN_FILE); }
    fs::path backupFile() const { return file(SaveData::BACKUP_FILE); }
    fs::path tempFile() const { return file(SaveData::TEMP_FILE); }

    // Writes row 1 of the database directly, bypassing the store's checks.
    void putDatabaseRow(std::string_view content) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file(SaveData::DATABASE_FILE).c_str(), &db), SQLITE_OK);
        // The table may not exist yet, since a test can call this before any save has created the
        // database.
        ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS data_save (id INTEGER PRIMARY KEY, content text)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO data_save (id, content) VALUES (1, ?1)", -1,
                                     &stmt, nullptr),
                  SQLITE_OK);
        // Binding the text leaves its quotes and braces untouched, and SQLITE_TRANSIENT makes
        // SQLite take its own copy. The length is passed because a string_view need not end in a
        // zero byte.
        sqlite3_bind_text(stmt, 1, content.data(), static_cast<int>(content.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE);
        // The statement has to be finalized first: sqlite3_close refuses to close a connection
        // that still has open statements.
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    }

    engine::Runtime& runtime() { return *m_runtime; }

    fs::path m_dir;
    // Declared before m_scope so that, with members destroyed in reverse order, the scope goes
    // away before the runtime it refers to.
    std::unique_ptr<engine::Runtime> m_runtime;
    std::unique_ptr<engine::Runtime::Scope> m_scope;
};


// Throws on malformed text, which GoogleTest reports as a failure of the calling test.
Json parse(const std::string& text) { return Json::parse(text); }

// ---- The load chain and the save protocol ------------------------------------------------

TEST_F(SaveDataTest, FirstLaunchCreatesMainFileAndDatabaseRowWithoutBackup) {
    // False means that nothing stored could be used, not that the store is unusable: a new
    // document is ready in memory afterwards.
    EXPECT_FALSE(SaveData::load());
    EXPECT_EQ(SaveData::getLotGemNum(), 100);  // the new document is in memory
    EXPECT_FALSE(fs::exists(mainFile()));      // load writes nothing

    ASSERT_TRUE(SaveData::save());
    const std::string text = SaveData::getJsonData();
    EXPECT_EQ(readBytes(mainFile()), text);
    EXPECT_FALSE(fs::exists(backupFile()));
    EXPECT_FALSE(fs::exists(tempFile()));
    EXPECT_EQ(SaveData::loadDataSql(), text);

    // The stored format: compact, whole numbers without a fraction, the "}}" ending.
    EXPECT_EQ(text.find_first_of(" \n"), std::string::npos);
    // Loading relies on this ending to notice text that was cut short, so a saved document must
    // close its last section and the outer object with nothing after them.
    EXPECT_EQ(text.substr(text.size() - 2), "}}");
    // The comma right after 100 is part of the check: a value written as 100.0 would not match.
    EXPECT_NE(text.find("\"gem\":100,"), std::string::npos);
    EXPECT_NE(text.find("\"playername\":\"プレイヤー\""), std::string::npos);
    const Json doc = parse(text);
    EXPECT_EQ(doc.size(), 2u);
    EXPECT_EQ(doc["main"].size(), 13u);
    EXPECT_EQ(doc["vintor"].size(), 19u);
    // The cast makes this a whole-number comparison, one day of 86400 seconds before the clock's
    // time.
    EXPECT_EQ(doc["vintor"]["lastLateTime"], static_cast<long long>(kEpoch) - 86400);
    EXPECT_EQ(doc["vintor"]["lastPlayedYear"], "26");
    EXPECT_EQ(doc["vintor"]["lastPlayedDay"], "064");
}

// Two saves with different scores show the rotation: the text of the first save moves to the
// backup, the second becomes the main file, and the database row holds the second as well.
TEST_F(SaveDataTest, SecondSaveKeepsThePreviousMainFileAsBackup) {
    SaveData::init();
    ASSERT_TRUE(SaveData::save());
    const std::string first = SaveData::getJsonData();
    SaveData::setBestScore(500);
    ASSERT_TRUE(SaveData::save());
    const std::string second = SaveData::getJsonData();

    EXPECT_EQ(readBytes(mainFile()), second);
    EXPECT_EQ(readBytes(backupFile()), first);
    EXPECT_FALSE(fs::exists(tempFile()));
    EXPECT_EQ(SaveData::loadDataSql(), second);

    // Resetting the document in memory first makes sure that the 500 read below comes from
    // storage.
    SaveData::init();
    ASSERT_TRUE(SaveData::load());
    EXPECT_EQ(SaveData::getBestScore(), 500);
}

TEST_F(SaveDataTest, MainFileCutShortLoadsTheBackupAndKeepsItThroughTheNextSave) {
    SaveData::init();
    SaveData::setBestScore(100);
    ASSERT_TRUE(SaveData::save());
    SaveData::setBestScore(200);
    ASSERT_TRUE(SaveData::save());
    // After two saves the backup holds the score 100 and the main file 200, so the score read
    // later tells which file was loaded.
    const std::string backup = *readBytes(backupFile());

    const std::string full = *readBytes(mainFile());
    // Dropping seven bytes takes away the closing braces, as if writing had stopped early.
    const std::string cut = full.substr(0, full.size() - 7);
    writeBytes(mainFile(), cut);

    ASSERT_TRUE(SaveData::load());
    EXPECT_EQ(SaveData::getBestScore(), 100);
    EXPECT_EQ(readBytes(mainFile()), cut);  // stays broken until the next save

    // The broken main file does not replace the good backup.
    SaveData::setBestScore(300);
    ASSERT_TRUE(SaveData::save());
    EXPECT_EQ(readBytes(backupFile()), backup);
    SaveData::init();
    ASSERT_TRUE(SaveData::load());
    EXPECT_EQ(SaveData::getBestScore(), 300);
}

// The database copy is the last source tried, after the main file and the backup. Each case spoils
// both files in its own way, so 777 can only come from the row.
TEST_F(SaveDataTest, BothFilesInvalidLoadsTheDatabaseCopy) {
    SaveData::init();
    SaveData::setBestScore(777);
    ASSERT_TRUE(SaveData::save());
    ASSERT_TRUE(SaveData::save());

    struct Case {
        const char* main;
        const char* backup;
    };
    // The pairs cover both halves of the validity rule. "not json}}" has the right ending but
    // doesn't parse; the backup beside it lacks its last brace. The array parses but is no object
    // and ends in "}]"; the last backup ends in "}}" but has a stray comma.
    const Case cases[] = {
        {"", ""},
        {"not json}}", "{\"main\":{\"best\":1}"},
        {"[{\"main\":{}}]", "{\"main\":{\"best\":1},}}"},
    };
    // No save happens inside the loop, so the row written above stays the same for every case.
    for (const Case& c : cases) {
        writeBytes(mainFile(), c.main);
        writeBytes(backupFile(), c.backup);
        SaveData::init();
        ASSERT_TRUE(SaveData::load()) << "main=" << c.main;
        EXPECT_EQ(SaveData::getBestScore(), 777) << "main=" << c.main;
        EXPECT_EQ(readBytes(mainFile()), c.main);  // load writes nothing
    }
}

TEST_F(SaveDataTest, NothingValidGivesANewDocumentAndWritesNothing) {
    writeBytes(mainFile(), "{\"main\":{\"best\":5}");
    writeBytes(backupFile(), "garbage");
    putDatabaseRow("{\"main\":{\"best\":6}");
    // Comparing the raw bytes of the database file, not only its row, also catches a load that
    // rewrites the file without changing its content.
    const std::string dbBefore = *readBytes(file(SaveData::DATABASE_FILE));

    // A score left in memory before the load shows that a failed load replaces the document: 0 is
    // read afterwards, not 999.
    SaveData::setBestScore(999);
    EXPECT_FALSE(SaveData::load());
    EXPECT_EQ(SaveData::getBestScore(), 0);
    EXPECT_EQ(SaveData::getLotGemNum(), 100);
    EXPECT_EQ(readBytes(mainFile()), "{\"main\":{\"best\":5}");
    EXPECT_EQ(readBytes(backupFile()), "garbage");
    EXPECT_EQ(readBytes(file(SaveData::DATABASE_FILE)), dbBefore);
}

TEST_F(SaveDataTest, JunkDatabaseFileNeitherStopsLoadNorSave) {
    const std::string junk = "this is no database, only text pretending to be one";
    writeBytes(file(SaveData::DATABASE_FILE), junk);

    EXPECT_FALSE(SaveData::load());
    EXPECT_EQ(SaveData::loadDataSql(), std::nullopt);
    EXPECT_TRUE(SaveData::save());  // the files are the save; the database copy is a fallback
    EXPECT_EQ(readBytes(mainFile()), SaveData::getJsonData());
    // The store leaves a file that SQLite can't read as it is; it neither deletes nor recreates
    // it.
    EXPECT_EQ(readBytes(file(SaveData::DATABASE_FILE)), junk);
    SaveData::init();
    EXPECT_TRUE(SaveData::load());
}

// With a regular file as the documents path, no file below it can be created, whichever user runs
// the test, so both the save files and the database are out of reach.
TEST_F(SaveDataTest, DocumentsPathThatCannotBeWrittenMakesSaveReportFailure) {
    const fs::path notADirectory = m_dir / "documents";
    writeBytes(notADirectory, "a regular file where the documents directory should be");
    useDocumentsDir(notADirectory);

    EXPECT_FALSE(SaveData::load());
    SaveData::setBestScore(10);
    EXPECT_FALSE(SaveData::save());
    EXPECT_EQ(SaveData::loadDataSql(), std::nullopt);
    EXPECT_EQ(SaveData::getBestScore(), 10);  // the document in memory is kept
}

TEST_F(SaveDataTest, ReadOnlyDocumentsDirectoryKeepsTheSavedFiles) {
    SaveData::init();
    SaveData::setBestScore(1);
    ASSERT_TRUE(SaveData::save());
    const std::string saved = *readBytes(mainFile());

    // Read and execute without write lets existing files be opened but no entry be created,
    // renamed or removed. The save can therefore not put its temporary file down, and the main
    // file keeps its old text.
    fs::permissions(m_dir, fs::perms::owner_read | fs::perms::owner_exec);
    const fs::path probe = m_dir / "probe";
    // Permission bits don't bind root, so the directory is probed with a real write instead of
    // trusting the call above.
    if (std::ofstream(probe)) {
        fs::remove(probe);
        GTEST_SKIP() << "this user can write into a read-only directory (root); the regular-file "
                        "documents path test covers the failure instead";
    }
    SaveData::setBestScore(2);
    EXPECT_FALSE(SaveData::save());
    EXPECT_EQ(readBytes(mainFile()), saved);
    SaveData::init();
    ASSERT_TRUE(SaveData::load());
    EXPECT_EQ(SaveData::getBestScore(), 1);
}

TEST_F(SaveDataTest, FailedFileStepsMakeSaveReportFailure) {
    // Each step is made to fail by a directory standing where its file should be.
    struct Case {
        std::string_view blocked;
        // Whether the main file holds the new document although save() reports failure. A false
        // result alone doesn't say that the old text is still there.
        bool mainGetsNewText;
    };
    const Case cases[] = {
        {SaveData::TEMP_FILE, false},    // the temporary file cannot be written
        {SaveData::BACKUP_FILE, true},   // the backup cannot be made; the new text still lands
        {SaveData::MAIN_FILE, false},    // the main file cannot be replaced
    };
    for (const Case& c : cases) {
        SaveData::init();
        SaveData::setBestScore(1);
        // For the main file itself no save may come first: a regular file at that path would keep
        // the blocking directory from being created.
        if (c.blocked != SaveData::MAIN_FILE) {
            ASSERT_TRUE(SaveData::save());
        }
        const std::optional<std::string> mainBefore = readBytes(mainFile());
        // The child directory makes the blocker non-empty, so a plain remove of that path can't
        // clear it out of the way.
        fs::create_directories(file(c.blocked) / "occupied");

        SaveData::setBestScore(2);
        EXPECT_FALSE(SaveData::save()) << c.blocked;
        if (c.mainGetsNewText) {
            EXPECT_EQ(readBytes(mainFile()), SaveData::getJsonData()) << c.blocked;
        } else if (c.blocked != SaveData::MAIN_FILE) {
            // With the temporary file blocked, the save stops before it touches the main file,
            // which still holds the document with score 1.
            EXPECT_EQ(readBytes(mainFile()), mainBefore) << c.blocked;
        }
        // In the blocked temporary case the path exists because the blocking directory stands
        // there, so this check would be meaningless.
        if (c.blocked != SaveData::TEMP_FILE) {
            EXPECT_FALSE(fs::exists(tempFile())) << c.blocked;
        }
        EXPECT_FALSE(fs::exists(file("temp_backup_mirevan_save2.dat"))) << c.blocked;
        // The database copy still takes the valid text.
        EXPECT_EQ(SaveData::loadDataSql(), SaveData::getJsonData()) << c.blocked;
        // The blocker goes first, with its content. The two removes after it then find a regular
        // file or nothing, and a missing path is no error for fs::remove, so the next case starts
        // without save files.
        fs::remove_all(file(c.blocked));
        fs::remove(mainFile());
        fs::remove(backupFile());
    }
}

TEST_F(SaveDataTest, NameWithApostropheAndFourByteCharactersReachesFilesAndDatabaseUnchanged) {
    // The apostrophe, bracket and semicolon would end a quoted SQL literal if the name were pasted
    // into a statement. The two characters after "O'Brien " lie outside the 16-bit range, where
    // JSON escapes would need surrogate pairs.
    const std::string name = "O'Brien 🚲𠮷'); DROP TABLE data_save;--";
    SaveData::init();
    SaveData::setPlayerName(name);
    ASSERT_TRUE(SaveData::save());

    const std::string mainText = *readBytes(mainFile());
    EXPECT_NE(mainText.find("O'Brien 🚲𠮷"), std::string::npos);  // UTF-8 as is, not \u escapes
    std::optional<std::string> row = SaveData::loadDataSql();
    ASSERT_TRUE(row);
    EXPECT_EQ(*row, mainText);

    // Only one save was made, so there is no backup, and removing the main file leaves the
    // database row as the sole source.
    fs::remove(mainFile());
    SaveData::init();
    ASSERT_TRUE(SaveData::load());  // from the database copy
    EXPECT_EQ(SaveData::getPlayerName(), name);
}

TEST_F(SaveDataTest, NameCutInsideACharacterStillSaves) {
    SaveData::init();
    // The explicit length keeps exactly the bytes a, b, E3 and 81. E3 announces a three-byte
    // character, so the text is not valid UTF-8 and a strict JSON writer would reject it.
    SaveData::setPlayerName(std::string("ab\xE3\x81", 4));  // a 3-byte character cut after 2 bytes
    ASSERT_TRUE(SaveData::save());
    SaveData::init();
    ASSERT_TRUE(SaveData::load());
    // Only the intact part is compared; what the broken bytes turn into is left open.
    EXPECT_EQ(SaveData::getPlayerName().substr(0, 2), "ab");
}

TEST_F(SaveDataTest, TextFailingTheValidityRuleChangesNoFileAndNoDatabaseRow) {
    SaveData::init();
    ASSERT_TRUE(SaveData::save());
    const std::string goodMain = *readBytes(mainFile());
    const std::string goodRow = *SaveData::loadDataSql();

    // A stored document without sections: valid to load, but its own text "{}" is refused.
    writeBytes(mainFile(), "{\"other\":{\"a\":1}}");
    // The text is an object that parses and ends in "}}", which is enough for a load. Its section
    // "other" is not taken over, so the document in memory is empty and its text "{}" lacks the
    // ending that a save requires.
    ASSERT_TRUE(SaveData::load());
    EXPECT_EQ(SaveData::getJsonData(), "{}");
    EXPECT_FALSE(SaveData::save());
    EXPECT_EQ(readBytes(mainFile()), "{\"other\":{\"a\":1}}");
    // There is no backup because only one save has succeeded so far, and the refused one must not
    // create it by moving the main file.
    EXPECT_EQ(readBytes(backupFile()), std::nullopt);
    EXPECT_EQ(SaveData::loadDataSql(), goodRow);

    // The database copy itself refuses invalid texts.
    EXPECT_FALSE(SaveData::saveDataSql("{\"main\":{}"));
    // This text has the right ending but doesn't parse, while the one above parses no better and
    // lacks the ending too. An empty text is refused as well.
    EXPECT_FALSE(SaveData::saveDataSql("[1]}}"));
    EXPECT_FALSE(SaveData::saveDataSql(""));
    EXPECT_EQ(SaveData::loadDataSql(), goodRow);
    EXPECT_TRUE(SaveData::saveDataSql(goodMain));
}

TEST_F(SaveDataTest, WronglyTypedStoredValuesReadAsDefaults) {
    // Each value has a type its getter doesn't expect, and "ludara" is a number where a section
    // belongs. The load still succeeds, because the rule for stored text looks at the whole
    // document, not at single values.
    writeBytes(mainFile(), R"({"main":{"point":"seven","gem":[1],"setting_soundbgm":"yes",)"
                           R"("playername":5,"tolvi_no_6":"x","tolvi_no_5":{"a":1},"quorrin_score":"a",)"
                           R"("video_ad_select1":"2","banner_ad_select2":true,"logo_name":false,"lv":null},"ludara":7,)"
                           R"("vintor":{"startTimeRange":[true,1,false,false,false,false,false,false],)"
                           R"("fqLoginBonus":true,"resultAdFlg":0,"lastLateTime":"yesterday"}})");
    ASSERT_TRUE(SaveData::load());
    EXPECT_EQ(SaveData::getLife(), 7);
    // The default of a getter, 0 here, is not the value of a new document, which starts with 100.
    EXPECT_EQ(SaveData::getLotGemNum(), 0);
    EXPECT_TRUE(SaveData::isBGMOn());
    EXPECT_EQ(SaveData::getPlayerName(), "プレイヤー");
    EXPECT_EQ(SaveData::getTolviHaveNo(6), 1);
    EXPECT_EQ(SaveData::getTolviHaveNo(5), 0);
    EXPECT_EQ(std::get<double>(SaveData::getChallengeTargetScore()), 0);
    EXPECT_EQ(SaveData::getVideoAdSelect(1), 2);  // a digit as text is a value from outside
    EXPECT_EQ(SaveData::getBannerAdSelect(2), 1);
    EXPECT_EQ(SaveData::getLogoFileName(), std::nullopt);
    EXPECT_EQ(SaveData::getLevel(), 1);
    // One element that is no boolean, the 1 in second place, makes the whole array read as its
    // default: the true in first place is lost too.
    EXPECT_EQ(SaveData::getStartTimeRangeFlgs(), (std::array<bool, 8>{}));
    EXPECT_EQ(SaveData::isFQLoginBonus(), std::nullopt);
    EXPECT_TRUE(SaveData::getResultAdFlg());
    EXPECT_EQ(SaveData::getLastRateTime(), kEpoch - 86400);
    EXPECT_EQ(SaveData::getFriendListNum(), 0);
    // Setting a value into the section that was no object works.
    SaveData::setFriendListNum(3);
    EXPECT_EQ(SaveData::getFriendListNum(), 3);
}

// ---- Import and export -------------------------------------------------------------------

TEST_F(SaveDataTest, RefusedImportsKeepDocumentAndFiles) {
    SaveData::init();
    SaveData::setBestScore(4242);
    ASSERT_TRUE(SaveData::save());
    SaveData::setLotGemNum(55);
    ASSERT_TRUE(SaveData::save());
    // Memory, main file and backup now all differ: exp 9 is only in memory, the gem value 55 is in
    // the main file and the row, and the backup is one save older. A refused import that wrote or
    // reloaded anything would show up in one of them.
    SaveData::setExp(9);  // unsaved change: still kept after a refused import
    const std::string doc = SaveData::getJsonData();
    const std::string mainBefore = *readBytes(mainFile());
    const std::string backupBefore = *readBytes(backupFile());
    const std::string rowBefore = *SaveData::loadDataSql();

    // Well formed apart from its size: the name alone fills the limit, and the text around it
    // pushes the document over.
    const std::string huge =
        "{\"main\":{\"playername\":\"" + std::string(SaveData::MAX_DOCUMENT_BYTES, 'a') + "\"}}";
    // After the texts that don't parse come valid JSON values that are no objects, then objects
    // without a "main" section, and last those where "main", "vintor" or "ludara" is no object. An
    // import is thus stricter than a load, which accepts a section that is a number.
    const std::vector<std::string> refused = {
        "",
        "not json at all",
        "{\"main\":{\"gem\":5}",  // cut short
        "[1,2,3]",
        "\"{}\"",
        "42",
        "null",
        "{}",
        "{\"vintor\":{}}",
        "{\"main\":5}",
        "{\"main\":[]}",
        "{\"main\":{},\"vintor\":[]}",
        "{\"main\":{},\"ludara\":\"x\"}",
        huge,
    };
    for (const std::string& text : refused) {
        EXPECT_FALSE(SaveData::saveFromJsonData(text)) << text.substr(0, 40);
        EXPECT_EQ(SaveData::getJsonData(), doc) << text.substr(0, 40);
    }
    EXPECT_EQ(readBytes(mainFile()), mainBefore);
    EXPECT_EQ(readBytes(backupFile()), backupBefore);
    EXPECT_EQ(SaveData::loadDataSql(), rowBefore);
    EXPECT_FALSE(fs::exists(tempFile()));
}

TEST_F(SaveDataTest, ImportDropsValuesOfTheWrongKindAndSaves) {
    SaveData::init();
    ASSERT_TRUE(SaveData::save());
    // A single bad value doesn't refuse the import; it is dropped and the rest is kept. Numbers
    // are brought to their plain form, so 1e3 is stored as 1000 and 1.0 as 1.
    ASSERT_TRUE(SaveData::saveFromJsonData(
        R"({"main":{"gem":"lots","point":3,"setting_soundbgm":"yes","best":1e3,"tolvi_no_1003":1.0,)"
        R"("future_key":"kept","nested":{"deep":[1]}},"extra":{"x":1}})"));
    EXPECT_EQ(SaveData::getLotGemNum(), 0);
    EXPECT_EQ(SaveData::getLife(), 3);
    EXPECT_TRUE(SaveData::isBGMOn());
    EXPECT_EQ(SaveData::getBestScore(), 1000);
    EXPECT_EQ(SaveData::getTolviHaveNo(1003), 1);
    // Without "vintor" every vintor getter reads its default.
    EXPECT_EQ(SaveData::getStageIndex(), 1);
    EXPECT_EQ(SaveData::getRemainderIndex(), 1);
    EXPECT_TRUE(SaveData::getResultAdFlg());

    const std::string text = SaveData::getJsonData();
    // The unknown key survives because its value is a string, while the nested object and the
    // unknown section "extra" are gone. Missing keys and sections are not filled in from a new
    // document.
    EXPECT_EQ(text, R"({"main":{"best":1000,"future_key":"kept","point":3,"tolvi_no_1003":1}})");
    EXPECT_EQ(readBytes(mainFile()), text);
    EXPECT_EQ(SaveData::loadDataSql(), text);
}

TEST_F(SaveDataTest, ImportOfAnExportedFullDocumentRoundTrips) {
    save_fixture::fillEveryKey();
    const std::string exported = SaveData::getJsonData();
    // Resetting the document first means that the comparison below can't succeed on values left
    // over from filling it.
    SaveData::init();
    ASSERT_TRUE(SaveData::saveFromJsonData(exported));
    EXPECT_EQ(SaveData::getJsonData(), exported);
    SaveData::init();
    ASSERT_TRUE(SaveData::load());
    EXPECT_EQ(SaveData::getJsonData(), exported);
    EXPECT_EQ(SaveData::getTolviHaveNo(1288), 1);
    // The getter returns a variant: a named target when one is stored, otherwise a plain number,
    // as the tests with defaults read it. std::get throws if the other kind is held.
    auto target = std::get<SaveData::ChallengeTarget>(SaveData::getChallengeTargetScore());
    EXPECT_EQ(target.name, "ぽんた");
    EXPECT_EQ(target.score, 1240000);
    EXPECT_EQ(target.skill, 7);
}

TEST_F(SaveDataTest, ImportReturnsTheResultOfTheSave) {
    const fs::path notADirectory = m_dir / "documents";
    writeBytes(notADirectory, "x");
    useDocumentsDir(notADirectory);
    // False has two meanings for an import: the text was refused and the old document is kept, or,
    // as here, it was accepted but couldn't be saved, and memory already holds the new document.
    EXPECT_FALSE(SaveData::saveFromJsonData("{\"main\":{\"best\":5}}"));
    EXPECT_EQ(SaveData::getBestScore(), 5);  // accepted into memory, but not stored
}

// ---- Accessors ---------------------------------------------------------------------------

TEST_F(SaveDataTest, NumericGettersReadTheirDefaultsOnAnEmptyDocument) {
    // Importing an empty "main" section gives a document with no stored values, unlike init(),
    // which fills in the values of a new game.
    ASSERT_TRUE(SaveData::saveFromJsonData("{\"main\":{}}"));
    struct Case {
        const char* name;
        // Returning double lets getters with different numeric result types share one table; those
        // that take an index are wrapped in a lambda.
        std::function<double()> get;
        double expected;
    };
    using namespace SaveData;
    const Case cases[] = {
        {"challenge_number3", getChallengeNo, 1},
        {"best", getBestScore, 0},
        {"challenge_cnt", getChallengeCnt, 0},
        {"total", getTotalDistance, 0},
        {"gem", getLotGemNum, 0},
        {"gacha_ticket", getGachaTicketNum, 0},
        {"is_boss_clear", getIsBossClear, 0},
        {"lot_limit", getLotLimitCount, 0},
        {"skill_no", getSkillNo, 0},
        {"point", getLife, 7},
        {"pointTime", getLifeTime, 0},
        {"bonus_life", getBonusLife, 0},
        {"gold_number", getGoldNumber, 1},
        {"gold_point", getGoldPoint, 0},
        {"download_zip", getIsDownloadedZip, 0},
        {"xml_loaded", getIsDownloadedXml, 0},
        {"is_ludara_on", getIsLudaraOn, 1},
        {"day_notice_open", getDayNoticeOpen, 0},
        {"lv", getLevel, 1},
        {"exp", getExp, 0},
        {"boostRatio", getBoostRatio, 1},
        {"boostTime", getBoostTime, 0},
        {"help_no_a", getTutorialA, 0},
        {"game_playing_banner", getGamePlayingBannerPercent, 70},
        {"IntersitialRatio", getIntersitialRatio, 0},
        {"current_tolvi_no", getTolviCurrentNo, 1},
        {"tolvi_no_1", [] { return getTolviHaveNo(1); }, 1},
        {"tolvi_no_2", [] { return getTolviHaveNo(2); }, 0},
        {"tolvi_no_6", [] { return getTolviHaveNo(6); }, 1},
        {"tolvi_no_1001", [] { return getTolviHaveNo(1001); }, 0},
        {"bestdistance", getNoMissDistance, 0},
        {"wall_ad_select", getWallAdSelect, 0},
        {"video_ad_select1", [] { return getVideoAdSelect(1); }, 1},
        {"banner_ad_select_android2", [] { return getBannerAdSelectAndroid(2); }, 1},
        {"interstitial_ad_select1", [] { return getInterstitialAdSelect(1); }, 1},
        {"adgene_click_flag_android", getAdgeneClickFlagAndroid, 1},
        {"evalutionType", getEvalutionType, 0},
        {"stageIndex", getStageIndex, 1},
        {"lastLateTime", getLastRateTime, kEpoch - 86400},
        {"playingDayCount", getPlayingDayCount, 1},
        {"resultAdCounter", getResultAdCounter, 0},
        {"remainderIndex", getRemainderIndex, 1},
        {"friendListNum", getFriendListNum, 0},
        {"ludaraAutologin", getLudaraAutologin, 0},
        {"is_getted_ticket3", [] { return getIsGettedTicket(3); }, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.get(), c.expected) << c.name;

    EXPECT_TRUE(isBGMOn());
    EXPECT_TRUE(isSEOn());
    EXPECT_TRUE(isNotificationOn());
    EXPECT_FALSE(getAutoLoginSns());
    EXPECT_FALSE(getEvalution());
    EXPECT_FALSE(isRateDone());
    EXPECT_TRUE(getResultAdFlg());
    EXPECT_FALSE(isDailyShareBonus());
    EXPECT_FALSE(getHasBindedTwitter());
    EXPECT_EQ(getPlayerName(), "プレイヤー");
    EXPECT_EQ(getAppID(), "");
    EXPECT_EQ(getAutoSce(), std::nullopt);
    EXPECT_EQ(getLogoFileName(), std::nullopt);
    EXPECT_EQ(isFQLoginBonus(), std::nullopt);
    EXPECT_EQ(std::get<double>(getChallengeTargetScore()), 0);
    // With no day stored, year and day come from the clock in its own time zone, as two-digit and
    // three-digit text.
    EXPECT_EQ(getLastPlayedYear(), "26");
    EXPECT_EQ(getLastPlayedDay(), "064");
    // Defaults are never written back.
    EXPECT_EQ(getJsonData(), "{\"main\":{}}");
}

// These values are written into a new document. With an empty one the same getters give 0 gems, a
// target of 0 and true for the result flag, so mixing up the two sets changes what a player starts
// with.
TEST_F(SaveDataTest, NewSaveValuesThatDifferFromTheDefaults) {
    SaveData::init();
    EXPECT_EQ(SaveData::getLotGemNum(), 100);
    EXPECT_EQ(std::get<double>(SaveData::getChallengeTargetScore()), 10000);
    EXPECT_FALSE(SaveData::getResultAdFlg());
    EXPECT_EQ(SaveData::isFQLoginBonus(), std::nullopt);
}

TEST_F(SaveDataTest, LifeDefaultIsNotStored) {
    ASSERT_TRUE(SaveData::saveFromJsonData("{\"main\":{\"gem\":3},\"vintor\":{}}"));
    EXPECT_EQ(SaveData::getLife(), 7);
    EXPECT_EQ(SaveData::getJsonData().find("point"), std::string::npos);
}

TEST_F(SaveDataTest, RidersOneAndSixAlwaysCountAsOwned) {
    SaveData::init();
    EXPECT_EQ(SaveData::getTolviHaveNo(1), 1);
    EXPECT_EQ(SaveData::getTolviHaveNo(6), 1);
    EXPECT_EQ(SaveData::getTolviHaveNo(5), 0);
    SaveData::setTolviHaveNo(6, 3);
    EXPECT_EQ(SaveData::getTolviHaveNo(6), 3);
    // Number 1 never reads below 1, even with a stored 0, whereas the 3 stored for number 6 above
    // comes back as it is.
    SaveData::setTolviHaveNo(1, 0);
    EXPECT_EQ(SaveData::getTolviHaveNo(1), 1);
    SaveData::setTolviHaveNo(1001, 1);
    EXPECT_EQ(SaveData::getTolviHaveNo(1001), 1);
    EXPECT_NE(SaveData::getJsonData().find("\"tolvi_no_1001\":1"), std::string::npos);
}

TEST_F(SaveDataTest, RatioSettersStoreTheNumericValue) {
    struct Case {
        // The setters accept a number or text, and the alternative held here decides which
        // overload is called.
        std::variant<double, const char*> given;
        std::optional<double> stored;  // nothing: the key is removed
    };
    // Spaces around a number are ignored, but the text has to be a number as a whole: "3x" is not
    // read as 3, it removes the key.
    const Case cases[] = {
        {"3", 3}, {" 4 ", 4}, {"2.5", 2.5}, {7.0, 7}, {"abc", std::nullopt}, {"", std::nullopt}, {"3x", std::nullopt},
    };
    for (const Case& c : cases) {
        SaveData::init();
        // Starting from 9 shows that an unusable text removes an earlier value instead of leaving
        // it in place.
        SaveData::setIntersitialRatio(9);
        SaveData::setAdGeneIntersitialRatio(9);
        SaveData::setAdxIntersitialRatio(9);
        std::visit([](auto v) {
            SaveData::setIntersitialRatio(v);
            SaveData::setAdGeneIntersitialRatio(v);
            SaveData::setAdxIntersitialRatio(v);
        }, c.given);
        const std::string text = SaveData::getJsonData();
        EXPECT_EQ(SaveData::getIntersitialRatio(), c.stored.value_or(0));
        EXPECT_EQ(SaveData::getAdGeneIntersitialRatio(), c.stored.value_or(0));
        EXPECT_EQ(SaveData::getAdxIntersitialRatio(), c.stored.value_or(0));
        EXPECT_EQ(text.find("IntersitialRatio") != std::string::npos, c.stored.has_value());
        if (c.stored) {
            EXPECT_TRUE(parse(text)["main"]["IntersitialRatio"].is_number());
        }
    }
}

// Unlike the ratio setters, these keep the text as given and convert it when it is read. Text that
// is no number then reads as 0, not as the default 1 that a missing key gives.
TEST_F(SaveDataTest, ValuesFromOutsideAreStoredAsReceivedAndReadAsNumbers) {
    SaveData::init();
    SaveData::setBannerAdSelect(1, "2");
    SaveData::setVideoAdSelect(2, "x");
    SaveData::setIsLudaraOn("1");
    SaveData::setAdgeneClickFlagAndroid(0);
    EXPECT_EQ(SaveData::getBannerAdSelect(1), 2);
    EXPECT_EQ(SaveData::getVideoAdSelect(2), 0);  // no network
    EXPECT_EQ(SaveData::getIsLudaraOn(), 1);
    EXPECT_EQ(SaveData::getAdgeneClickFlagAndroid(), 0);
    const Json doc = parse(SaveData::getJsonData());
    EXPECT_EQ(doc["main"]["banner_ad_select1"], "2");
    EXPECT_EQ(doc["main"]["is_ludara_on"], "1");
}

TEST_F(SaveDataTest, BoostLastsOneHour) {
    SaveData::init();
    // The result is the current time minus the stored boost time. With nothing stored that time is
    // 0, so the difference is the whole clock value, far beyond an hour.
    EXPECT_EQ(SaveData::getSabunTime(), kEpoch);  // no boost yet: now itself
    EXPECT_FALSE(SaveData::getEnableBoost());
    SaveData::setBoostTime();
    EXPECT_EQ(SaveData::getBoostTime(), kEpoch);
    EXPECT_TRUE(SaveData::getEnableBoost());
    // The limit is exclusive: after 3599 seconds the boost is still on, at exactly 3600 it is off.
    runtime().wallClock().advanceSeconds(3599);
    EXPECT_EQ(SaveData::getSabunTime(), 3599);
    EXPECT_TRUE(SaveData::getEnableBoost());
    runtime().wallClock().advanceSeconds(1);
    EXPECT_FALSE(SaveData::getEnableBoost());
}

TEST_F(SaveDataTest, SettersWithoutAValueRemoveTheKey) {
    SaveData::init();
    SaveData::setLogoFileName("logo_spring.png");
    EXPECT_EQ(SaveData::getLogoFileName(), "logo_spring.png");
    SaveData::setLogoFileName();
    EXPECT_EQ(SaveData::getLogoFileName(), std::nullopt);
    EXPECT_EQ(SaveData::getJsonData().find("logo_name"), std::string::npos);

    SaveData::setChallengeNo(300);
    SaveData::setChallengeNo();
    EXPECT_EQ(SaveData::getChallengeNo(), 1);
    EXPECT_EQ(SaveData::getJsonData().find("challenge_number3"), std::string::npos);

    // A number that is not finite is not stored either.
    SaveData::setBestScore(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(SaveData::getJsonData().find("\"best\""), std::string::npos);
    EXPECT_TRUE(SaveData::save());
}

// The default is worked out at each read and not remembered: when the clock moves on by 60
// seconds, so does the result. A stored value, even one as small as 5, ends that.
TEST_F(SaveDataTest, LastRateTimeDefaultFollowsTheClock) {
    ASSERT_TRUE(SaveData::saveFromJsonData("{\"main\":{}}"));
    EXPECT_EQ(SaveData::getLastRateTime(), kEpoch - 86400);
    runtime().wallClock().advanceSeconds(60);
    EXPECT_EQ(SaveData::getLastRateTime(), kEpoch + 60 - 86400);
    SaveData::setLastRateTime(5);
    EXPECT_EQ(SaveData::getLastRateTime(), 5);
}

// A stored false or 0 must not be taken for a missing key. Each value here differs from its
// default (true, 7, 1 and nothing), so a getter that falls back on an empty-looking value would
// fail, also after the trip through the file.
TEST_F(SaveDataTest, StoredFalseAndZeroAreReturnedAsStored) {
    SaveData::init();
    SaveData::setBGMFlg(false);
    SaveData::setLife(0);
    SaveData::setLevel(0);
    SaveData::setFQLoginBonus(0);
    ASSERT_TRUE(SaveData::save());
    SaveData::init();
    ASSERT_TRUE(SaveData::load());
    EXPECT_FALSE(SaveData::isBGMOn());
    EXPECT_EQ(SaveData::getLife(), 0);
    EXPECT_EQ(SaveData::getLevel(), 0);
    EXPECT_EQ(SaveData::isFQLoginBonus(), 0);
}

}  // namespace
