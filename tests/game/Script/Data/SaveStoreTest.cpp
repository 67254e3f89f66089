// The save store as a whole through its public interface, on real files in a fresh documents
// directory: the save steps, the load chain and which copy it takes, the documents directory as
// outside input, the database copy under another process's lock, import and export.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "FullSaveDocument.hpp"
#include "PreviousBuildDocuments.hpp"
#include "SaveTestSupport.hpp"
#include "Script/Data/SaveData.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/Database.hpp"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

using save_fixture::kEpoch;
using save_test::readBytes;
using save_test::writeBytes;

// Fixture for tests that treat the stored copies as the only truth: a test changes the document
// through store(), damages or removes copies on disk, then calls init() followed by load() to act
// out the next start. init() drops the document in memory, so a value seen after that load must
// have come from a stored copy.
class SaveStoreTest : public save_test::DocumentsTest {
protected:
    // Two saves of `best`, so that the main file, the backup and the database row all exist.
    void saveTwice(double firstBest, double secondBest) {
        // Starting from a new document keeps values of an earlier round out of this one.
        // Afterwards the main file and the database row hold secondBest and the backup holds
        // firstBest: saveTwice(1, 2) leaves 2, 2 and 1. Tests tell from the loaded number which
        // copy was taken.
        store().init();
        store().setBestScore(firstBest);
        // A failed ASSERT here leaves this helper, not the calling test, which goes on and then
        // fails at its own checks.
        ASSERT_TRUE(save_test::saveNow(store()));
        store().setBestScore(secondBest);
        ASSERT_TRUE(save_test::saveNow(store()));
    }
    // Gives -1 for absent text, text that does not parse and a document without main.best. No test
    // here saves -1, so a missing or broken copy shows up as an ordinary mismatch in EXPECT_EQ
    // instead of an exception.
    static double bestIn(const std::optional<std::string>& text) {
        if (!text) return -1;
        const Json doc = Json::parse(*text, nullptr, false);
        // The order matters: parsing with exceptions off yields a discarded value, which is not an
        // object, and operator[] on a const document must not be used with a key that is absent. A
        // "best" that is not a number would still make get<double>() throw.
        if (!doc.is_object() || !doc.contains("main") || !doc["main"].contains("best")) return -1;
        return doc["main"]["best"].get<double>();
    }
};

// Unlike bestIn this throws on invalid text, so it suits the store's own output, where a parse
// error should fail the test.
Json parse(const std::string& text) { return Json::parse(text); }

// ---- The load chain and the save protocol ------------------------------------------------

TEST_F(SaveStoreTest, FirstLaunchCreatesMainFileAndDatabaseRowWithoutBackup) {
    // False means that no stored copy was valid. The store is still usable afterwards, because
    // load puts a new document in memory in that case.
    EXPECT_FALSE(store().load());
    EXPECT_EQ(store().getLotGemNum(), 100);  // the new document is in memory
    EXPECT_FALSE(fs::exists(mainFile()));      // load writes nothing

    ASSERT_TRUE(save_test::saveNow(store()));
    const std::string text = store().getJsonData();
    EXPECT_EQ(readBytes(mainFile()), text);
    // The backup is made from the previous main file, and at the first save there is none.
    EXPECT_FALSE(fs::exists(backupFile()));
    EXPECT_FALSE(fs::exists(tempFile()));
    EXPECT_EQ(store().loadDataSql(), text);

    // The stored format: compact, whole numbers without a fraction, the "}}" ending.
    EXPECT_EQ(text.find_first_of(" \n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 2), "}}");
    EXPECT_NE(text.find("\"gem\":100,"), std::string::npos);
    EXPECT_NE(text.find("\"playername\":\"プレイヤー\""), std::string::npos);
    const Json doc = parse(text);
    EXPECT_EQ(doc.size(), 2u);
    // These counts fix the set of keys in a new document. Adding or removing a default key means
    // changing them here and in the test that fills a sparse document from the same defaults.
    EXPECT_EQ(doc["main"].size(), 13u);
    EXPECT_EQ(doc["vintor"].size(), 19u);
    EXPECT_EQ(doc["vintor"]["lastLateTime"], static_cast<long long>(kEpoch) - 86400);
    EXPECT_EQ(doc["vintor"]["lastPlayedYear"], "26");
    // The day is the day of the year, padded to three digits: 31 + 28 + 5 = 64, which is 5 March
    // in 2026.
    EXPECT_EQ(doc["vintor"]["lastPlayedDay"], "064");
}

TEST_F(SaveStoreTest, SecondSaveKeepsThePreviousMainFileAsBackup) {
    store().init();
    ASSERT_TRUE(save_test::saveNow(store()));
    // Taken before the next change, while memory and main file agree, so that the backup can be
    // compared with it byte for byte after the second save.
    const std::string first = store().getJsonData();
    store().setBestScore(500);
    ASSERT_TRUE(save_test::saveNow(store()));
    const std::string second = store().getJsonData();

    EXPECT_EQ(readBytes(mainFile()), second);
    EXPECT_EQ(readBytes(backupFile()), first);
    EXPECT_FALSE(fs::exists(tempFile()));
    EXPECT_EQ(store().loadDataSql(), second);

    store().init();
    ASSERT_TRUE(store().load());
    EXPECT_EQ(store().getBestScore(), 500);
}

// The copies hold the app id and the transfer code: only the owner may read them, whatever the
// umask, and a database file of an earlier build is narrowed to the owner as well.
TEST_F(SaveStoreTest, EveryCopyIsReadableByItsOwnerAlone) {
    // With a zero umask nothing is masked off the mode a file is created with, so a copy created
    // too openly would show in the check below. The umask belongs to the whole process.
    const mode_t old = ::umask(0);
    store().init();
    const bool first = save_test::saveNow(store());
    ::chmod(databaseFile().c_str(), 0644);
    const bool second = save_test::saveNow(store());
    ::umask(old);
    // The results are checked only after the umask is restored. An ASSERT placed directly on a
    // save would return from the test early and leave the zero umask in force for the tests that
    // follow.
    ASSERT_TRUE(first && second);
    for (const fs::path& p : {mainFile(), backupFile(), databaseFile()}) {
        struct stat st {};
        ASSERT_EQ(::stat(p.c_str(), &st), 0) << p;
        // The mask 0777 strips the file type bits from st_mode, leaving the permissions; 0600 is
        // read and write for the owner and nothing for group and others.
        EXPECT_EQ(st.st_mode & 0777, 0600u) << p;
    }
}

TEST_F(SaveStoreTest, MainFileCutShortLoadsTheNewestOtherCopyAndKeepsTheBackupThroughTheNextSave) {
    // With the database copy in place it holds the newer document (the one the main file held);
    // without it the backup is taken.
    for (const bool withDatabase : {true, false}) {
        // Removing the three copies makes the second round start like the first, so its backup is
        // again the document with 100 and no row of the first round can be loaded.
        fs::remove(mainFile());
        fs::remove(backupFile());
        fs::remove(databaseFile());
        store().init();
        store().setBestScore(100);
        ASSERT_TRUE(save_test::saveNow(store()));
        store().setBestScore(200);
        ASSERT_TRUE(save_test::saveNow(store()));
        const std::string backup = *readBytes(backupFile());
        if (!withDatabase) fs::remove(databaseFile());

        const std::string full = *readBytes(mainFile());
        // Dropping the last 7 bytes takes the closing "}}" with it, so the text no longer parses,
        // although its beginning still looks like a document.
        const std::string cut = full.substr(0, full.size() - 7);
        writeBytes(mainFile(), cut);

        ASSERT_TRUE(store().load());
        EXPECT_EQ(store().getBestScore(), withDatabase ? 200 : 100);
        EXPECT_EQ(readBytes(mainFile()), cut);  // stays broken until the next save

        // The broken main file does not replace the good backup.
        store().setBestScore(300);
        ASSERT_TRUE(save_test::saveNow(store()));
        // The backup still holds 100 and not the cut text. Had the save turned whatever stood in
        // the main file into the backup, the last good file copy would be gone.
        EXPECT_EQ(readBytes(backupFile()), backup);
        store().init();
        ASSERT_TRUE(store().load());
        EXPECT_EQ(store().getBestScore(), 300);
    }
}

TEST_F(SaveStoreTest, BothFilesInvalidLoadsTheDatabaseCopy) {
    store().init();
    store().setBestScore(777);
    ASSERT_TRUE(save_test::saveNow(store()));
    // The second save of the same document creates the backup, so both files exist before the
    // cases overwrite them.
    ASSERT_TRUE(save_test::saveNow(store()));

    struct Case {
        const char* main;
        const char* backup;
    };
    // The cases show that the ending alone does not make a document: "not json}}" and the text
    // with the trailing comma both end in "}}" but do not parse. The array parses but is not an
    // object, and the remaining backup text lacks its last brace.
    const Case cases[] = {
        {"", ""},
        {"not json}}", "{\"main\":{\"best\":1}"},
        {"[{\"main\":{}}]", "{\"main\":{\"best\":1},}}"},
    };
    for (const Case& c : cases) {
        writeBytes(mainFile(), c.main);
        writeBytes(backupFile(), c.backup);
        // Without this, 777 could still be in memory from the previous round and would prove
        // nothing about the database copy.
        store().init();
        ASSERT_TRUE(store().load()) << "main=" << c.main;
        EXPECT_EQ(store().getBestScore(), 777) << "main=" << c.main;
        EXPECT_EQ(readBytes(mainFile()), c.main);  // load writes nothing
    }
}

TEST_F(SaveStoreTest, NothingValidGivesANewDocumentAndWritesNothing) {
    writeBytes(mainFile(), "{\"main\":{\"best\":5}");
    writeBytes(backupFile(), "garbage");
    putDatabaseRow("{\"main\":{\"best\":6}");
    const std::string dbBefore = *readBytes(databaseFile());

    // The 999 exists in memory only. Reading 0 afterwards shows that a failed load replaces the
    // document in memory instead of leaving the old one there.
    store().setBestScore(999);
    EXPECT_FALSE(store().load());
    EXPECT_EQ(store().getBestScore(), 0);
    EXPECT_EQ(store().getLotGemNum(), 100);
    EXPECT_EQ(readBytes(mainFile()), "{\"main\":{\"best\":5}");
    EXPECT_EQ(readBytes(backupFile()), "garbage");
    // The whole database file is compared, not just its row, so even opening it for the load may
    // not alter a byte.
    EXPECT_EQ(readBytes(file(SaveData::DATABASE_FILE)), dbBefore);
}

TEST_F(SaveStoreTest, JunkDatabaseFileNeitherStopsLoadNorSave) {
    const std::string junk = "this is no database, only text pretending to be one";
    writeBytes(file(SaveData::DATABASE_FILE), junk);

    EXPECT_FALSE(store().load());
    EXPECT_EQ(store().loadDataSql(), std::nullopt);
    EXPECT_TRUE(save_test::saveNow(store()));  // the files are the save; the database copy is a fallback
    EXPECT_EQ(readBytes(mainFile()), store().getJsonData());
    // The store neither repairs nor replaces a file it cannot use as a database. The save
    // therefore lives in the files alone, and the load below succeeds from the main file.
    EXPECT_EQ(readBytes(file(SaveData::DATABASE_FILE)), junk);
    store().init();
    EXPECT_TRUE(store().load());
}

TEST_F(SaveStoreTest, DocumentsPathThatCannotBeWrittenMakesSaveReportFailure) {
    const fs::path notADirectory = m_dir / "documents";
    writeBytes(notADirectory, "a regular file where the documents directory should be");
    // With a regular file as the parent, no path below it can be created, so both the file steps
    // and the database copy fail, whichever user runs the test.
    useDocumentsDir(notADirectory);

    EXPECT_FALSE(store().load());
    store().setBestScore(10);
    EXPECT_FALSE(save_test::saveNow(store()));
    EXPECT_EQ(store().loadDataSql(), std::nullopt);
    EXPECT_EQ(store().getBestScore(), 10);  // the document in memory is kept
}

TEST_F(SaveStoreTest, ReadOnlyDocumentsDirectoryKeepsTheSavedFiles) {
    store().init();
    store().setBestScore(1);
    ASSERT_TRUE(save_test::saveNow(store()));
    const std::string saved = *readBytes(mainFile());

    // Creating a temporary file and renaming it over the main file both need write permission on
    // the directory. The save must therefore fail even though the main file itself is still
    // writable, and the old file stays whole.
    fs::permissions(m_dir, fs::perms::owner_read | fs::perms::owner_exec);
    const fs::path probe = m_dir / "probe";
    if (std::ofstream(probe)) {
        fs::remove(probe);
        GTEST_SKIP() << "this user can write into a read-only directory (root); the regular-file "
                        "documents path test covers the failure instead";
    }
    store().setBestScore(2);
    EXPECT_FALSE(save_test::saveNow(store()));
    EXPECT_EQ(readBytes(mainFile()), saved);
    store().init();
    ASSERT_TRUE(store().load());
    // Loading 1 and not 2 shows that the failed save left no newer copy behind that the load would
    // prefer.
    EXPECT_EQ(store().getBestScore(), 1);
}

TEST_F(SaveStoreTest, FailedFileStepsMakeSaveReportFailure) {
    // Each step is made to fail by a directory standing where its file should be.
    struct Case {
        std::string_view blocked;
        bool mainGetsNewText;
    };
    const Case cases[] = {
        {SaveData::TEMP_FILE, false},    // the temporary file cannot be written
        {SaveData::BACKUP_FILE, true},   // the backup cannot be made; the new text still lands
        {SaveData::MAIN_FILE, false},    // the main file cannot be replaced
    };
    for (const Case& c : cases) {
        store().init();
        store().setBestScore(1);
        // When the main file is the blocked name, no save may come first: a regular file would
        // already stand there and the directory could not be created. In the other cases this
        // first save supplies the main file whose fate is checked below. It makes no backup, so
        // that name is still free.
        if (c.blocked != SaveData::MAIN_FILE) {
            ASSERT_TRUE(save_test::saveNow(store()));
        }
        const std::optional<std::string> mainBefore = readBytes(mainFile());
        // The entry inside makes the directory non-empty, so neither a rename over it nor a plain
        // remove can clear it out of the way.
        fs::create_directories(file(c.blocked) / "occupied");

        store().setBestScore(2);
        EXPECT_FALSE(save_test::saveNow(store())) << c.blocked;
        // A failed save does not mean that nothing was written. A blocked backup is reported as a
        // failure, yet the main file has the new text; a blocked temporary file leaves the main
        // file as it was.
        if (c.mainGetsNewText) {
            EXPECT_EQ(readBytes(mainFile()), store().getJsonData()) << c.blocked;
        } else if (c.blocked != SaveData::MAIN_FILE) {
            EXPECT_EQ(readBytes(mainFile()), mainBefore) << c.blocked;
        }
        if (c.blocked != SaveData::TEMP_FILE) {
            EXPECT_FALSE(fs::exists(tempFile())) << c.blocked;
        }
        EXPECT_FALSE(fs::exists(file("temp_backup_mirevan_save2.dat"))) << c.blocked;
        // The database copy still takes the valid text.
        EXPECT_EQ(store().loadDataSql(), store().getJsonData()) << c.blocked;
        // The obstacle and both files go, so the next case again begins without a main file or a
        // backup.
        fs::remove_all(file(c.blocked));
        fs::remove(mainFile());
        fs::remove(backupFile());
    }
}

TEST_F(SaveStoreTest, NameWithApostropheAndFourByteCharactersReachesFilesAndDatabaseUnchanged) {
    // The quote and the closing parenthesis would end an SQL string literal and start a second
    // statement if the text were pasted into one. The two characters before them lie above U+FFFF
    // and take four bytes each in UTF-8.
    const std::string name = "O'Brien 🚲𠮷'); DROP TABLE data_save;--";
    store().init();
    store().setPlayerName(name);
    ASSERT_TRUE(save_test::saveNow(store()));

    const std::string mainText = *readBytes(mainFile());
    EXPECT_NE(mainText.find("O'Brien 🚲𠮷"), std::string::npos);  // UTF-8 as is, not \u escapes
    std::optional<std::string> row = store().loadDataSql();
    ASSERT_TRUE(row);
    EXPECT_EQ(*row, mainText);

    // Only one save has been made, so there is no backup, and the row is the sole copy left to
    // load from.
    fs::remove(mainFile());
    store().init();
    ASSERT_TRUE(store().load());  // from the database copy
    EXPECT_EQ(store().getPlayerName(), name);
}

TEST_F(SaveStoreTest, NameCutInsideACharacterStillSaves) {
    store().init();
    // The explicit length counts the bytes a, b, E3 and 81. A JSON writer in strict mode throws on
    // such an incomplete sequence, so the store has to cope with it before or while writing.
    store().setPlayerName(std::string("ab\xE3\x81", 4));  // a 3-byte character cut after 2 bytes
    ASSERT_TRUE(save_test::saveNow(store()));
    store().init();
    ASSERT_TRUE(store().load());
    // Only the intact beginning is checked; what takes the place of the broken character is left
    // open.
    EXPECT_EQ(store().getPlayerName().substr(0, 2), "ab");
}

TEST_F(SaveStoreTest, TextFailingTheValidityRuleChangesNoFileAndNoDatabaseRow) {
    store().init();
    ASSERT_TRUE(save_test::saveNow(store()));
    const std::string goodMain = *readBytes(mainFile());
    const std::string goodRow = *store().loadDataSql();

    // A stored document without a "main" object is no document: load passes over it.
    writeBytes(mainFile(), "{\"other\":{\"a\":1}}");
    // The single save before this made no backup, so once the main file is passed over only the
    // database row remains.
    ASSERT_TRUE(store().load());
    EXPECT_EQ(store().getJsonData(), goodRow);  // from the database copy

    // A document too long to store changes no file and no row.
    store().setPlayerName(std::string(SaveData::MAX_DOCUMENT_BYTES, 'a'));
    EXPECT_FALSE(save_test::saveNow(store()));
    EXPECT_EQ(readBytes(mainFile()), "{\"other\":{\"a\":1}}");
    EXPECT_EQ(readBytes(backupFile()), std::nullopt);
    EXPECT_EQ(store().loadDataSql(), goodRow);

    // The database copy itself refuses invalid texts.
    EXPECT_FALSE(store().saveDataSql("{\"main\":{}"));
    // The refused texts break different parts of the rule: "[1]}}" has the right ending but is not
    // JSON, the empty text has nothing to parse, {"a":{}} has no "main", and in the last one
    // "main" is a number.
    EXPECT_FALSE(store().saveDataSql("[1]}}"));
    EXPECT_FALSE(store().saveDataSql(""));
    EXPECT_FALSE(store().saveDataSql("{\"a\":{}}"));
    EXPECT_FALSE(store().saveDataSql("{\"main\":5,\"vintor\":{}}"));
    EXPECT_EQ(store().loadDataSql(), goodRow);
    // Accepting a valid text at the end shows that the refusals came from the texts and not from a
    // database that could not be written.
    EXPECT_TRUE(store().saveDataSql(goodMain));
}

TEST_F(SaveStoreTest, WronglyTypedStoredValuesReadAsDefaults) {
    writeBytes(mainFile(), R"({"main":{"point":"seven","gem":[1],"setting_soundbgm":"yes",)"
                           R"("playername":5,"tolvi_no_6":"x","tolvi_no_5":{"a":1},"quorrin_score":"a",)"
                           R"("video_ad_select1":"2","banner_ad_select2":true,"logo_name":false,"lv":null},)"
                           R"("vintor":{"startTimeRange":[true,1,false,false,false,false,false,false],)"
                           R"("fqLoginBonus":true,"resultAdFlg":0,"lastLateTime":"yesterday"}})");
    ASSERT_TRUE(store().load());
    // A left-out value reads as a missing key; a loaded document gets a new document's value for
    // each of its keys that it lacks.
    EXPECT_EQ(store().getLife(), 7);
    EXPECT_EQ(store().getLotGemNum(), 100);
    EXPECT_TRUE(store().isBGMOn());
    EXPECT_EQ(store().getPlayerName(), "プレイヤー");
    EXPECT_EQ(store().getTolviHaveNo(6), 1);
    EXPECT_EQ(store().getTolviHaveNo(5), 0);
    EXPECT_EQ(std::get<double>(store().getChallengeTargetScore()), 10000);
    EXPECT_EQ(store().getVideoAdSelect(1), 2);  // a digit as text is a value from outside
    EXPECT_EQ(store().getBannerAdSelect(2), 1);
    EXPECT_EQ(store().getLogoFileName(), std::nullopt);
    EXPECT_EQ(store().getLevel(), 1);
    // One element of the wrong kind spoils the whole list: the second element is the number 1, so
    // even the proper true before it is not used, and the result is eight times false.
    EXPECT_EQ(store().getStartTimeRangeFlgs(), (std::array<bool, 8>{}));
    EXPECT_EQ(store().isFQLoginBonus(), std::nullopt);
    // The stored 0 is not taken as a boolean. The false comes from the new document, since the
    // getter would answer true if the key were absent.
    EXPECT_FALSE(store().getResultAdFlg());
    EXPECT_EQ(store().getLastRateTime(), kEpoch - 86400);
    EXPECT_EQ(store().getFriendListNum(), 0);
    // Setting a value into the section that was missing works.
    store().setFriendListNum(3);
    EXPECT_EQ(store().getFriendListNum(), 3);
}

// ---- Documents written by the previous build -----------------------------------------------

TEST_F(SaveStoreTest, DocumentsOfThePreviousBuildLoadUnchangedAndAreWrittenBackTheSame) {
    // The order of this list matters: the checks after the loop read the document loaded last,
    // which is the full one.
    for (const std::string_view text : {save_fixture::PREVIOUS_BUILD_FIRST_START, save_fixture::PREVIOUS_BUILD_FULL}) {
        fs::remove(databaseFile());
        writeBytes(mainFile(), text);
        store().init();
        ASSERT_TRUE(store().load());
        // Comparing the whole text, not single values, also fixes the key order and the number
        // format, so a change to either in the writer breaks this test.
        EXPECT_EQ(store().getJsonData(), text);
        ASSERT_TRUE(save_test::saveNow(store()));
        EXPECT_EQ(readBytes(mainFile()), text);
        EXPECT_EQ(store().loadDataSql(), text);
    }
    // The full document reads as the previous build's accessors read it.
    EXPECT_EQ(store().getLife(), 5);
    EXPECT_EQ(store().getLifeTime(), kEpoch - 100);
    EXPECT_TRUE(store().getIsBossClear());
    EXPECT_TRUE(store().getIsDownloadedXml());
    EXPECT_EQ(store().getTolviCurrentNo(), 1017);
    EXPECT_EQ(store().getTolviHaveNo(1288), 1);
    EXPECT_EQ(store().getTolviHaveNo(4), 5);
    EXPECT_EQ(store().getAdxIntersitialRatio(), 8.5);
    EXPECT_EQ(store().getBannerAdSelect(1), 3);
    EXPECT_EQ(store().isFQLoginBonus(), 5);
    EXPECT_EQ(store().getMyLudaraId(), "u-12345");
    // The getter returns either a plain number or a ChallengeTarget. std::get throws if the other
    // one is held, so this line also checks which of them was stored.
    const auto target = std::get<SaveData::ChallengeTarget>(store().getChallengeTargetScore());
    EXPECT_EQ(target.name, "ぽんた");
    EXPECT_EQ(target.score, 1240000);
}

// ---- The documents directory as outside input ---------------------------------------------

TEST_F(SaveStoreTest, LinksAndSpecialFilesInTheDocumentsDirectoryAreNeitherFollowedNorRead) {
    const fs::path outside = m_dir / "outside";
    fs::create_directories(outside);
    // The 999 marks the outside document. The store's own copies hold 10, 20 or 30 here, so
    // reading 999 can only mean that a planted text was accepted.
    const std::string outsideDoc = R"({"main":{"best":999,"gem":1},"vintor":{}})";
    struct Case {
        const char* what;
        std::function<void()> plant;  // what stands in the documents directory
        std::string_view replaced;    // a name the next save must leave a regular file
    };
    const std::vector<Case> cases = {
        {"temporary file linked outside",
         [&] {
             writeBytes(outside / "target", "outside text");
             fs::create_symlink(outside / "target", tempFile());
         },
         SaveData::MAIN_FILE},
        {"main file linked to an outside document",
         [&] {
             writeBytes(outside / "target", outsideDoc);
             fs::remove(mainFile());
             fs::create_symlink(outside / "target", mainFile());
         },
         SaveData::MAIN_FILE},
        {"backup file linked to an outside document",
         [&] {
             writeBytes(outside / "target", outsideDoc);
             // Removing the main file makes the load look at the other copies, so the linked
             // backup is really considered. The database row with 20 is still there to fall back
             // on.
             fs::remove(mainFile());
             fs::remove(backupFile());
             fs::create_symlink(outside / "target", backupFile());
         },
         SaveData::MAIN_FILE},
        {"database linked to an outside database",
         [&] {
             putDatabaseRow(outside / "target", outsideDoc);
             // With the store's own copies gone, the linked database is the only place a document
             // could come from; refusing it leaves a new document in memory.
             fs::remove(mainFile());
             fs::remove(backupFile());
             fs::remove(databaseFile());
             fs::create_symlink(outside / "target", databaseFile());
         },
         SaveData::MAIN_FILE},
        {"database journal linked outside",
         [&] {
             writeBytes(outside / "target", "outside text");
             // SQLite keeps its rollback journal beside the database under this suffix, so a link
             // of that name could carry journal writes, or a rollback's reads, to the outside
             // file.
             fs::create_symlink(outside / "target", file(std::string(SaveData::DATABASE_FILE) + "-journal"));
         },
         SaveData::MAIN_FILE},
        {"FIFO in place of the main file",
         [&] {
             fs::remove(mainFile());
             // Opening a FIFO for reading normally blocks until a writer appears, so a load that
             // opened it like a regular file would hang instead of failing.
             ASSERT_EQ(::mkfifo(mainFile().c_str(), 0644), 0);
         },
         SaveData::MAIN_FILE},
        {"main file longer than a document may be",
         [&] {
             std::string huge = R"({"main":{"best":999,"playername":")";
             // The text is well-formed and has a proper "main", so only its length rules it out.
             huge += std::string(SaveData::MAX_DOCUMENT_BYTES, 'a') + "\"}}";
             writeBytes(mainFile(), huge);
             fs::remove(backupFile());
         },
         SaveData::MAIN_FILE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* name : {"target"}) fs::remove(outside / name);
        // Runs before planting, so each case starts from good copies: 20 in the main file and the
        // row, 10 in the backup.
        saveTwice(10, 20);
        c.plant();
        // For the cases that create no outside file this is empty, and the later comparison then
        // checks that none has appeared.
        const std::optional<std::string> outsideBefore = readBytes(outside / "target");

        store().init();
        (void)store().load();
        EXPECT_NE(store().getBestScore(), 999);  // nothing outside was loaded
        store().setBestScore(30);
        (void)save_test::saveNow(store());

        EXPECT_EQ(readBytes(outside / "target"), outsideBefore);  // nothing outside was written
        for (std::string_view name : {SaveData::MAIN_FILE, SaveData::BACKUP_FILE, SaveData::TEMP_FILE}) {
            EXPECT_FALSE(fs::is_symlink(file(name))) << name;
        }
        // symlink_status looks at the entry itself. Asking about the path directly would follow a
        // link and report on its target, so a link to a regular file would pass.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file(c.replaced)))) << c.replaced;
        EXPECT_EQ(bestIn(readBytes(mainFile())), 30);
        if (fs::is_symlink(databaseFile())) {
            // The linked database is refused, not written through.
            EXPECT_EQ(store().loadDataSql(), std::nullopt);
            // This removes the link, not its target, so that the next round's saves can create a
            // real database again.
            fs::remove(databaseFile());
        } else {
            EXPECT_EQ(bestIn(store().loadDataSql()), 30);  // the database copy is written too
        }
        fs::remove(outside / "target");
    }
}

// ---- Validation of every stored copy ------------------------------------------------------

TEST_F(SaveStoreTest, BogusMainFilesNeverWipeTheOtherCopies) {
    // These texts parse as JSON objects, so a syntax check alone would accept them. They fail
    // because "main" is missing or not an object, or because "ludara" is present but not an
    // object.
    const char* bogus[] = {
        R"({"a":{}})",
        R"({"main":5,"vintor":{}})",
        R"({"main":[],"x":{}})",
        R"({"ludara":7,"main":{"best":1}})",
        R"({"main":{"best":1},"vintor":{"stageIndex":"x"},"ludara":[{}]})",
    };
    for (const char* text : bogus) {
        SCOPED_TRACE(text);
        fs::remove(databaseFile());
        saveTwice(4000, 4242);
        writeBytes(mainFile(), text);

        store().init();
        ASSERT_TRUE(store().load());
        // Both other copies are valid: the backup holds 4000 and the row 4242. Getting 4242 shows
        // that the newer of them was taken.
        EXPECT_EQ(store().getBestScore(), 4242);
        store().setExp(1);
        ASSERT_TRUE(save_test::saveNow(store()));
        // The first save does not turn the bogus main file into the backup, so the backup still
        // holds 4000 after it. The second save finds a good main file and makes that the backup,
        // which brings it to 4242.
        ASSERT_TRUE(save_test::saveNow(store()));
        EXPECT_EQ(bestIn(readBytes(mainFile())), 4242);
        EXPECT_EQ(bestIn(readBytes(backupFile())), 4242);
        EXPECT_EQ(bestIn(store().loadDataSql()), 4242);
    }
}

TEST_F(SaveStoreTest, ADocumentLoadedFromAnyCopyGetsTheNewDocumentsValuesForWhatItLacks) {
    const std::string sparse = R"({"main":{"best":5,"gem":7}})";
    struct Case {
        const char* copy;
        std::function<void()> place;
    };
    const Case cases[] = {
        {"main file", [&] { writeBytes(mainFile(), sparse); }},
        {"backup file", [&] { writeBytes(backupFile(), sparse); }},
        {"database", [&] { putDatabaseRow(sparse); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.copy);
        for (const fs::path& p : {mainFile(), backupFile(), databaseFile()}) fs::remove(p);
        c.place();
        ASSERT_TRUE(store().load());
        EXPECT_EQ(store().getBestScore(), 5);
        EXPECT_EQ(store().getLotGemNum(), 7);       // stored values stay
        EXPECT_FALSE(store().getResultAdFlg());     // the new document's false, not the getter's true
        EXPECT_EQ(std::get<double>(store().getChallengeTargetScore()), 10000);
        const Json doc = Json::parse(store().getJsonData());
        // The sparse text brings 2 of these 13 keys and the load adds the other 11. The "vintor"
        // section was absent altogether, so its 19 values come from the new document.
        EXPECT_EQ(doc["main"].size(), 13u);
        EXPECT_EQ(doc["vintor"].size(), 19u);
        EXPECT_EQ(doc["vintor"]["lastLateTime"], static_cast<long long>(kEpoch) - 86400);
    }
}

// ---- Which copy is newest ------------------------------------------------------------------

TEST_F(SaveStoreTest, AMainFileThatCannotBeReadNeitherLosesProgressNorBringsBackTheStaleBackup) {
    saveTwice(1, 2);
    std::vector<std::string> failures;
    // The returned handle has to be kept: releasing it ends the reports. It is declared after the
    // vector its callback fills, so it is destroyed first.
    auto listener = store().setSaveFailureListener([&](const std::string& why) { failures.push_back(why); });
    fs::remove(mainFile());
    fs::create_directories(mainFile() / "occupied");

    // Start: the backup (1) is older than the database row (2).
    store().init();
    ASSERT_TRUE(store().load());
    EXPECT_EQ(store().getBestScore(), 2);

    // Every save fails at the rename and is reported; the database row keeps the progress.
    for (double best : {3.0, 4.0}) {
        store().setBestScore(best);
        EXPECT_FALSE(save_test::saveNow(store()));
        // The database copy is written even though the file step failed, which is why the load
        // below finds the new value. The backup stays at 1, because the directory in place of the
        // main file is no document to back up.
        EXPECT_EQ(bestIn(store().loadDataSql()), best);
        EXPECT_EQ(bestIn(readBytes(backupFile())), 1);
        store().init();
        ASSERT_TRUE(store().load());  // the next start
        EXPECT_EQ(store().getBestScore(), best);
    }
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0], "the main file could not be replaced");

    // Once the main file can be written again, it and the database agree.
    fs::remove_all(mainFile());
    // Nothing is set before this save: the document in memory is the one loaded from the row in
    // the last round, so its 4 now reaches the main file.
    EXPECT_TRUE(save_test::saveNow(store()));
    EXPECT_EQ(bestIn(readBytes(mainFile())), 4);
    store().init();
    ASSERT_TRUE(store().load());
    EXPECT_EQ(store().getBestScore(), 4);
}

TEST_F(SaveStoreTest, FileCopiesWrittenAfterTheDatabaseRowAreNewerThanIt) {
    saveTwice(1, 2);
    // Another process holds the database: the next two saves reach the files only.
    auto other = engine::io::Database::open(databaseFile(), {false, 0});
    ASSERT_TRUE(other);
    // A second connection stands in for the other process. An exclusive transaction keeps other
    // connections from writing to the database.
    ASSERT_TRUE(other->execute("BEGIN EXCLUSIVE"));
    for (double best : {3.0, 4.0}) {
        store().setBestScore(best);
        EXPECT_TRUE(save_test::saveNow(store()));
    }
    ASSERT_TRUE(other->execute("ROLLBACK"));
    EXPECT_EQ(bestIn(store().loadDataSql()), 2);

    store().init();
    ASSERT_TRUE(store().load());
    EXPECT_EQ(store().getBestScore(), 4);  // the main file
    writeBytes(mainFile(), "{\"main\":");
    store().init();
    ASSERT_TRUE(store().load());
    // Here the backup wins over the row, while after a main file that could not be replaced the
    // row wins over the backup. A fixed order of preference cannot satisfy both tests: the load
    // has to work out which copy was written later. The copies hold 3 and 2 at this point.
    EXPECT_EQ(store().getBestScore(), 3);  // the backup, written after the row too
}

// ---- The database copy under another process's lock ----------------------------------------

TEST_F(SaveStoreTest, ALockedDatabaseNeitherBlocksTheSaveNorLosesTheNextOne) {
    saveTwice(1, 2);
    // Under an immediate transaction other connections can still read but not write; an exclusive
    // one, in the default journal mode, shuts out readers too. The save has to get past both.
    for (const char* lock : {"BEGIN IMMEDIATE", "BEGIN EXCLUSIVE"}) {
        SCOPED_TRACE(lock);
        auto other = engine::io::Database::open(databaseFile(), {false, 0});
        ASSERT_TRUE(other);
        ASSERT_TRUE(other->execute(lock));
        store().setBestScore(10);
        EXPECT_TRUE(save_test::saveNow(store()));  // returns; the files hold the document
        EXPECT_EQ(bestIn(readBytes(mainFile())), 10);
        ASSERT_TRUE(other->execute("COMMIT"));

        EXPECT_EQ(bestIn(store().loadDataSql()), 2);  // not written while locked
        store().setBestScore(11);
        EXPECT_TRUE(save_test::saveNow(store()));
        EXPECT_EQ(bestIn(store().loadDataSql()), 11);  // the next save writes it
        // Puts 2 back into the row, because the check after the next lock expects exactly that
        // value.
        store().setBestScore(2);
        ASSERT_TRUE(save_test::saveNow(store()));
    }
}

TEST_F(SaveStoreTest, AnUnusableDatabaseRowIsLoggedAsTheReasonForFallingBack) {
    struct Case {
        const char* what;
        std::function<void()> place;
        const char* logged;
    };
    const Case cases[] = {
        {"no row", [&] { putDatabaseRow(std::string_view("x")); ASSERT_TRUE(engine::io::Database::open(databaseFile(), {})->execute("DELETE FROM data_save")); },
         "no row 1"},
        {"NULL", [&] { putDatabaseRow(std::nullopt); }, "row 1 is NULL"},
        {"too long", [&] { putDatabaseRow(std::string(SaveData::MAX_DOCUMENT_BYTES + 1, '}')); }, "row 1 is longer than"},
        {"no database", [&] {}, "no database that can be opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(databaseFile());
        // An unusable main file and no backup force the load to try the row, where the reason to
        // be logged arises.
        writeBytes(mainFile(), "{\"main\":");
        c.place();
        std::vector<std::string> lines;
        {
            // The sink is in place for the load alone, and the block ends before the collected
            // lines are examined.
            engine::log::SinkScope capture([&](std::string_view line) { lines.emplace_back(line); });
            EXPECT_FALSE(store().load());
        }
        bool found = false;
        // A match inside any one line is enough, so other messages and added detail do not disturb
        // the test.
        for (const std::string& line : lines) found = found || line.find(c.logged) != std::string::npos;
        EXPECT_TRUE(found) << c.logged;
    }
}

TEST_F(SaveStoreTest, AFailedSaveIsReportedWithItsReason) {
    std::vector<std::string> failures;
    auto listener = store().setSaveFailureListener([&](const std::string& why) { failures.push_back(why); });
    store().init();
    ASSERT_TRUE(save_test::saveNow(store()));
    EXPECT_TRUE(failures.empty());
    fs::create_directories(tempFile() / "occupied");
    EXPECT_FALSE(save_test::saveNow(store()));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "the temporary file could not be written");
    // Releasing the handle removes the listener. The next save still fails and returns false, but
    // the count stays at 1.
    listener.reset();
    EXPECT_FALSE(save_test::saveNow(store()));
    EXPECT_EQ(failures.size(), 1u);  // no listener any more
}


// ---- Import and export -------------------------------------------------------------------

TEST_F(SaveStoreTest, RefusedImportsKeepDocumentAndFiles) {
    store().init();
    store().setBestScore(4242);
    ASSERT_TRUE(save_test::saveNow(store()));
    store().setLotGemNum(55);
    ASSERT_TRUE(save_test::saveNow(store()));
    // Memory now differs from the stored copies. A refused import that replaced the document would
    // change the text compared below, and one that saved anyway would change the files.
    store().setExp(9);  // unsaved change: still kept after a refused import
    const std::string doc = store().getJsonData();
    const std::string mainBefore = *readBytes(mainFile());
    const std::string backupBefore = *readBytes(backupFile());
    const std::string rowBefore = *store().loadDataSql();

    const std::string huge =
        "{\"main\":{\"playername\":\"" + std::string(SaveData::MAX_DOCUMENT_BYTES, 'a') + "\"}}";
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
        EXPECT_FALSE(store().saveFromJsonData(text)) << text.substr(0, 40);
        EXPECT_EQ(store().getJsonData(), doc) << text.substr(0, 40);
    }
    // One check after the loop is enough for the files: had any refused text triggered a save, the
    // main file would now contain the changed exp.
    EXPECT_EQ(readBytes(mainFile()), mainBefore);
    EXPECT_EQ(readBytes(backupFile()), backupBefore);
    EXPECT_EQ(store().loadDataSql(), rowBefore);
    EXPECT_FALSE(fs::exists(tempFile()));
}

TEST_F(SaveStoreTest, ImportDropsValuesOfTheWrongKindAndSaves) {
    store().init();
    ASSERT_TRUE(save_test::saveNow(store()));
    ASSERT_TRUE(store().saveFromJsonData(
        R"({"main":{"gem":"lots","point":3,"setting_soundbgm":"yes","best":1e3,"tolvi_no_1003":1.0,)"
        R"("future_key":"kept","nested":{"deep":[1]}},"extra":{"x":1}})"));
    // The import returns once its save is queued, so the files and the row may be read only after
    // this wait.
    ASSERT_TRUE(store().waitForSaves());
    // Reading 0, not the 100 of a new document, shows that an import is not filled up with default
    // values as a loaded document is. The wrongly typed "gem" is dropped and the getter's own
    // default answers.
    EXPECT_EQ(store().getLotGemNum(), 0);
    EXPECT_EQ(store().getLife(), 3);
    EXPECT_TRUE(store().isBGMOn());
    EXPECT_EQ(store().getBestScore(), 1000);
    EXPECT_EQ(store().getTolviHaveNo(1003), 1);
    // Without "vintor" every vintor getter reads its default.
    EXPECT_EQ(store().getStageIndex(), 1);
    EXPECT_EQ(store().getRemainderIndex(), 1);
    EXPECT_TRUE(store().getResultAdFlg());

    const std::string text = store().getJsonData();
    // The numbers 1e3 and 1.0 are written back as 1000 and 1. An unknown key with a plain value
    // stays, while the nested object and the unknown section "extra" are dropped, as are the
    // wrongly typed values.
    EXPECT_EQ(text, R"({"main":{"best":1000,"future_key":"kept","point":3,"tolvi_no_1003":1}})");
    EXPECT_EQ(readBytes(mainFile()), text);
    EXPECT_EQ(store().loadDataSql(), text);
}

TEST_F(SaveStoreTest, ImportOfAnExportedFullDocumentRoundTrips) {
    save_fixture::fillEveryKey(store());
    const std::string exported = store().getJsonData();
    // Clears the filled document, so that the equal text below can only come from the import.
    store().init();
    ASSERT_TRUE(store().saveFromJsonData(exported));
    EXPECT_EQ(store().getJsonData(), exported);
    store().init();
    // There is no waitForSaves() between the import and this load, so the load must give the
    // imported document even though its save was only queued.
    ASSERT_TRUE(store().load());
    EXPECT_EQ(store().getJsonData(), exported);
    EXPECT_EQ(store().getTolviHaveNo(1288), 1);
    auto target = std::get<SaveData::ChallengeTarget>(store().getChallengeTargetScore());
    EXPECT_EQ(target.name, "ぽんた");
    EXPECT_EQ(target.score, 1240000);
    EXPECT_EQ(target.skill, 7);
}

TEST_F(SaveStoreTest, AnImportWhoseSaveFailsIsReportedWhenItsSaveLands) {
    const fs::path notADirectory = m_dir / "documents";
    writeBytes(notADirectory, "x");
    useDocumentsDir(notADirectory);
    std::vector<std::string> failures;
    auto listener = store().setSaveFailureListener([&](const std::string& why) { failures.push_back(why); });
    EXPECT_TRUE(store().saveFromJsonData("{\"main\":{\"best\":5}}"));  // accepted and queued
    // The failure appears here and not in the import's return value, which only says that the text
    // was accepted. By the time the wait returns, the listener has been called as well.
    EXPECT_FALSE(store().waitForSaves());
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(store().getBestScore(), 5);  // accepted into memory, but not stored
}

}  // namespace
