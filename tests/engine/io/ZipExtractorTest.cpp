// The zip extractor: a good archive lands in place; every kind of unsafe entry refuses the whole
// archive and leaves every file outside the staging folder byte-identical; the caps; damaged
// archives.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "../../support/TempDir.hpp"
#include "engine/io/ZipExtractor.hpp"
#include "tools/testserver/ZipWriter.hpp"

namespace {

namespace fs = std::filesystem;
using engine::io::extractZip;
using engine::io::ZipError;
using engine::io::ZipSettings;
using zip_writer::Entry;

// Builds archives in a temporary tree, extracts them into its `docs` folder and compares the tree
// before and after. Each extraction test makes its own `Fixture`, writes an archive with
// `writeArchive`, then calls `extractZip` and checks the error along with the files on disk.
// Because the archive lies inside the same tree, a snapshot of the whole tree has to be taken
// after it is written. The last test checks the entry name rule directly, without any archive.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every regular file below `dir` and its bytes.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        // `is_regular_file` follows links, so a link to a file is recorded with its target's bytes
        // and a link to a folder as "->link". The iterator does not descend into linked folders,
        // and plain folders leave no trace in the map.
        if (e.is_symlink() || e.is_regular_file()) out[fs::relative(e.path(), dir).string()] = e.is_regular_file() ? readAll(e.path()) : "->link";
    }
    return out;
}

// `tmp` must stay the first member: `docs` and `archive` are initialised from its path, and
// members are built in the order of their declaration.
struct Fixture {
    test_support::TempDir tmp{"zandoru_zip", {"docs", "outside"}};
    fs::path docs = tmp.path() / "docs";
    fs::path archive = tmp.path() / "outside" / "temp.zip";
    ZipSettings settings;

    Fixture() {
        // Names an archive may not write. All but the journal also exist on disk, so an overwrite
        // would show up in a snapshot.
        settings.protectedNames = {"_418302957_mirevan_save.dat", "data.db", "data.db-journal", "fps.txt",
                                   "lastUpdateVersion.txt"};
        tmp.write("docs/_418302957_mirevan_save.dat", "{\"main\":{}}");
        tmp.write("docs/data.db", "database bytes");
        tmp.write("docs/fps.txt", "30");
        tmp.write("docs/lastUpdateVersion.txt", "4");
        tmp.write("docs/old_logo.png", "old logo");
        tmp.write("docs/images/kept.png", "kept");
        tmp.write("outside/evil.txt", "outside file");
    }
    void writeArchive(const std::vector<Entry>& entries) const {
        // The temporary stream closes at the end of the statement, so the archive is complete
        // before it is read. Opening truncates, which lets a test write several archives in turn.
        std::ofstream(archive, std::ios::binary) << zip_writer::archive(entries);
    }
};

TEST(ZipExtractor, GoodArchiveIsPutInPlaceReplacingFilesOfTheSameName) {
    Fixture f;
    f.writeArchive({{"old_logo.png", "new logo"}, {"images/", ""}, {"images/new.png", "picture"}, {"a/b/c.txt", "deep"}});
    const auto r = extractZip(f.archive, f.docs, f.settings);
    ASSERT_TRUE(r.ok()) << engine::io::zipErrorName(r.error) << " " << r.entry;
    // Files are listed in archive order; the folder entry "images/" is not among them.
    EXPECT_EQ(r.files, (std::vector<std::string>{"old_logo.png", "images/new.png", "a/b/c.txt"}));
    EXPECT_EQ(readAll(f.docs / "old_logo.png"), "new logo");
    EXPECT_EQ(readAll(f.docs / "images/new.png"), "picture");
    // The archive's `images` folder is merged into the existing one, not put in its place.
    EXPECT_EQ(readAll(f.docs / "images/kept.png"), "kept");
    EXPECT_EQ(readAll(f.docs / "a/b/c.txt"), "deep");
    EXPECT_FALSE(fs::exists(f.docs / engine::io::STAGING_FOLDER_NAME));
}

TEST(ZipExtractor, AnyUnsafeEntryRefusesTheWholeArchiveAndTouchesNothing) {
    struct Case {
        const char* what;
        Entry entry;
        // Cases that name no error expect Unsafe.
        ZipError error = ZipError::Unsafe;
    };
    const std::vector<Case> cases = {
        {"parent", {"../evil.txt", "x"}},
        {"parent deep", {"images/../../outside/evil.txt", "x"}},
        {"parent alone", {"..", "x"}},
        {"dot part", {"./fine.txt", "x"}},
        {"empty part", {"images//x.png", "x"}},
        {"absolute", {"/tmp/evil.txt", "x"}},
        {"backslash", {"images\\..\\..\\evil.txt", "x"}},
        {"drive letter", {"C:evil.txt", "x"}},
        {"drive path", {"C:/evil.txt", "x"}},
        {"control character", {"evil\n.txt", "x"}},
        {"symbolic link", {"link.png", "/etc/passwd", true}},
        {"save file", {"_418302957_mirevan_save.dat", "{}"}},
        {"database", {"data.db", "x"}},
        {"journal", {"data.db-journal", "x"}},
        {"fps setting", {"fps.txt", "60"}},
        {"version file", {"lastUpdateVersion.txt", "99"}},
        {"protected name in another case", {"FPS.TXT", "60"}},
        {"protected name as a folder", {"data.db/x", "x"}},
        {"staging folder", {".unzip-staging/x", "x"}},
        // libzip's consistency check already refuses a name given twice when the archive opens.
        {"twice", {"fresh.png", "second"}, ZipError::Open},
        {"file and folder", {"fresh.png/inner", "x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        // The case ".unzip-staging/x" runs with this name on the protected list.
        f.settings.protectedNames.push_back(".unzip-staging");
        const auto before = snapshot(f.tmp.path());
        // A good entry first and after: none of them may land.
        f.writeArchive({{"fresh.png", "fresh"}, c.entry, {"images/also.png", "also"}});
        const auto beforeWithArchive = snapshot(f.tmp.path());
        const auto r = extractZip(f.archive, f.docs, f.settings);
        EXPECT_EQ(r.error, c.error);
        // Also covers the protected files in `docs` and the neighbouring `outside` folder, not
        // just the new names.
        EXPECT_EQ(snapshot(f.tmp.path()), beforeWithArchive);
        EXPECT_FALSE(fs::exists(f.docs / "fresh.png"));
        (void)before;
    }
}

// A folder link planted in the target folder ("sub" naming a folder elsewhere) would carry every
// entry below it out of the target: the whole archive is refused before anything moves.
TEST(ZipExtractor, AFolderLinkOnAnEntrysWayRefusesTheWholeArchive) {
    struct Case {
        const char* link;   // below docs, naming the outside folder
        const char* entry;  // an entry that goes through it
    };
    // The first link sits directly in `docs`, the second one level down in the existing `images`
    // folder, so a check of the first path part alone would miss it.
    for (const Case& c : {Case{"sub", "sub/evil.txt"}, Case{"images/deeper", "images/deeper/x/evil.txt"}}) {
        SCOPED_TRACE(c.entry);
        Fixture f;
        fs::create_symlink(f.tmp.path() / "outside", f.docs / c.link);
        f.writeArchive({{"fresh.png", "fresh"}, {c.entry, "x"}});
        const auto before = snapshot(f.tmp.path());
        const auto r = extractZip(f.archive, f.docs, f.settings);
        EXPECT_EQ(r.error, ZipError::Unsafe);
        // The result names the offending entry, not the good one ahead of it.
        EXPECT_EQ(r.entry, c.entry);
        EXPECT_EQ(snapshot(f.tmp.path()), before);
        // Listing `outside` in full shows that nothing arrived through the link, even under an
        // unexpected name.
        EXPECT_EQ(snapshot(f.tmp.path() / "outside"), (std::map<std::string, std::string>{
                                                          {"evil.txt", "outside file"}, {"temp.zip", readAll(f.archive)}}));
        EXPECT_FALSE(fs::exists(f.docs / "fresh.png"));
    }
}

// A link at a file's own name is replaced by the new file; what it named keeps its bytes.
TEST(ZipExtractor, ALinkAtAFilesOwnNameIsReplacedNotWrittenThrough) {
    Fixture f;
    // The name has to be free first, as `create_symlink` fails on an existing one.
    fs::remove(f.docs / "old_logo.png");
    fs::create_symlink(f.tmp.path() / "outside" / "evil.txt", f.docs / "old_logo.png");
    f.writeArchive({{"old_logo.png", "new logo"}});
    ASSERT_TRUE(extractZip(f.archive, f.docs, f.settings).ok());
    EXPECT_FALSE(fs::is_symlink(f.docs / "old_logo.png"));
    EXPECT_EQ(readAll(f.docs / "old_logo.png"), "new logo");
    EXPECT_EQ(readAll(f.tmp.path() / "outside" / "evil.txt"), "outside file");
}

TEST(ZipExtractor, CapsOnEntriesAndUnpackedSize) {
    Fixture f;
    f.settings.maxEntries = 2;
    f.writeArchive({{"a.txt", "a"}, {"b.txt", "b"}, {"c.txt", "c"}});
    // Three entries against a cap of two.
    EXPECT_EQ(extractZip(f.archive, f.docs, f.settings).error, ZipError::TooMany);
    // Raised so that the next refusal can come from the size cap alone.
    f.settings.maxEntries = 10;
    f.settings.maxTotalBytes = 100;
    // Each file fits by itself; the sum 60 + 60 = 120 exceeds 100. The cap is on the total, and
    // `a.txt` must not land although it would fit.
    f.writeArchive({{"a.txt", std::string(60, 'a')}, {"b.txt", std::string(60, 'b')}});
    EXPECT_EQ(extractZip(f.archive, f.docs, f.settings).error, ZipError::TooLarge);
    EXPECT_FALSE(fs::exists(f.docs / "a.txt"));
    // 50 + 50 = 100 meets the cap exactly and is accepted.
    f.writeArchive({{"a.txt", std::string(50, 'a')}, {"b.txt", std::string(50, 'b')}});
    EXPECT_TRUE(extractZip(f.archive, f.docs, f.settings).ok());
}

TEST(ZipExtractor, DamagedArchivesAreRefused) {
    Fixture f;
    std::ofstream(f.archive, std::ios::binary) << "not a zip archive at all";
    // Garbage and a missing file give the same error, since neither can be opened as an archive.
    EXPECT_EQ(extractZip(f.archive, f.docs, f.settings).error, ZipError::Open);
    EXPECT_EQ(extractZip(f.tmp.path() / "missing.zip", f.docs, f.settings).error, ZipError::Open);
    // A changed data byte fails the entry's checksum.
    std::string bytes = zip_writer::archive({{"a.txt", "hello world"}, {"b.txt", "second"}});
    // Index 37 is the third data byte. The headers stay intact, so the archive still opens and the
    // damage is reported as Corrupt, not Open.
    bytes[30 + 5 + 2] = 'X';  // inside a.txt's data (header 30 bytes, name 5)
    std::ofstream(f.archive, std::ios::binary | std::ios::trunc) << bytes;
    // Covers `docs` alone, so the archive just rewritten in `outside` plays no part.
    const auto before = snapshot(f.docs);
    EXPECT_EQ(extractZip(f.archive, f.docs, f.settings).error, ZipError::Corrupt);
    EXPECT_EQ(snapshot(f.docs), before);
}

TEST(ZipExtractor, EntryNameRule) {
    const std::vector<std::string> protectedNames = {"fps.txt"};
    // A trailing slash marks a folder and is allowed after a real name, whereas "/" alone is
    // refused below.
    for (const char* ok : {"a.png", "images/a.png", "images/", "a-b_c.d", "日本語.png"})
        EXPECT_TRUE(engine::io::isSafeEntryName(ok, protectedNames)) << ok;
    // "Fps.Txt" and "fps.txt/" show that a protected name is matched without regard to case and
    // also when it is given as a folder.
    for (const char* bad : {"", "/", "a/../b", "..", "a\\b", "c:x", "Fps.Txt", "fps.txt/", "a/./b", "a\tb"})
        EXPECT_FALSE(engine::io::isSafeEntryName(bad, protectedNames)) << bad;
}

}  // namespace
