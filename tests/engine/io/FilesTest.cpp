// The file helpers as outside input meets them: what stands at a name may be a directory, a
// FIFO or a link instead of the program's own regular file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Files.hpp"

#include "../../support/OddFiles.hpp"
#include "../../support/TempDir.hpp"

namespace fs = std::filesystem;
using test_support::OddFile;

namespace {

std::string contentOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(IoFiles, TheReaderRefusesAnythingButASmallEnoughRegularFile) {
    for (OddFile kind : test_support::allOddFiles()) {
        test_support::TempDir dir("zandoru_io");
        const fs::path path = dir / "setting.txt";
        ASSERT_TRUE(test_support::plantOddFile(path, kind)) << test_support::oddFileName(kind);
        // Returns at once (no wait on the FIFO, no endless read of /dev/zero) and with nothing.
        EXPECT_EQ(engine::io::readRegularFile(path, 1024), std::nullopt) << test_support::oddFileName(kind);
    }

    test_support::TempDir dir("zandoru_io");
    dir.write("real.txt", "30");
    EXPECT_EQ(engine::io::readRegularFile(dir / "real.txt", 1024), "30");
    EXPECT_EQ(engine::io::readRegularFile(dir / "real.txt", 2), "30");
    EXPECT_EQ(engine::io::readRegularFile(dir / "real.txt", 1), std::nullopt);  // over the limit
    EXPECT_EQ(engine::io::readRegularFile(dir / "missing.txt", 1024), std::nullopt);
    // A link to a regular file is refused as well: the documents directory holds files, not links.
    ASSERT_EQ(::symlink((dir / "real.txt").c_str(), (dir / "link.txt").c_str()), 0);
    EXPECT_EQ(engine::io::readRegularFile(dir / "link.txt", 1024), std::nullopt);
    EXPECT_EQ(engine::io::readFile(dir / "real.txt"), "30");  // the older name reads the same way
}

TEST(IoFiles, AppendingRefusesWithoutBlockingAndLeavesTheOddFileAlone) {
    for (OddFile kind : test_support::allOddFiles()) {
        test_support::TempDir dir("zandoru_io");
        const fs::path path = dir / "record.jsonl";
        ASSERT_TRUE(test_support::plantOddFile(path, kind)) << test_support::oddFileName(kind);
        EXPECT_FALSE(engine::io::appendToFile(path, "{}\n")) << test_support::oddFileName(kind);
        EXPECT_TRUE(test_support::stillOddFile(path, kind)) << test_support::oddFileName(kind);
    }

    test_support::TempDir dir("zandoru_io");
    const fs::path path = dir / "record.jsonl";
    EXPECT_TRUE(engine::io::appendToFile(path, "a\n"));
    EXPECT_TRUE(engine::io::appendToFile(path, "b\n"));
    EXPECT_EQ(contentOf(path), "a\nb\n");
    // A link to one of our own files is not followed either: its target stays as it was.
    ASSERT_EQ(::symlink(path.c_str(), (dir / "link.jsonl").c_str()), 0);
    EXPECT_FALSE(engine::io::appendToFile(dir / "link.jsonl", "c\n"));
    EXPECT_EQ(contentOf(path), "a\nb\n");
}

TEST(IoFiles, AnAtomicWriteReplacesTheNameAndNeverWritesThroughIt) {
    struct Case {
        OddFile kind;
        bool written;  // a directory cannot be replaced by a file; the others are replaced
    };
    for (const Case& c : {Case{OddFile::Fifo, true}, Case{OddFile::LinkToDevZero, true}, Case{OddFile::Directory, false}}) {
        test_support::TempDir dir("zandoru_io");
        const fs::path path = dir / "record.json";
        ASSERT_TRUE(test_support::plantOddFile(path, c.kind)) << test_support::oddFileName(c.kind);
        EXPECT_EQ(engine::io::writeFileAtomic(path, "[]"), c.written) << test_support::oddFileName(c.kind);
        if (c.written) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << test_support::oddFileName(c.kind);
            EXPECT_EQ(contentOf(path), "[]");
        } else {
            EXPECT_TRUE(test_support::stillOddFile(path, c.kind));
        }
        // No temporary file is left behind either way.
        int entries = 0;
        for (const auto& e : fs::directory_iterator(dir.path())) entries += e.path() != path;
        EXPECT_EQ(entries, 0) << test_support::oddFileName(c.kind);
    }

    // A link to a file of ours: the link is replaced, its target keeps its content.
    test_support::TempDir dir("zandoru_io");
    dir.write("target.json", "old");
    ASSERT_EQ(::symlink((dir / "target.json").c_str(), (dir / "record.json").c_str()), 0);
    EXPECT_TRUE(engine::io::writeFileAtomic(dir / "record.json", "new"));
    EXPECT_EQ(contentOf(dir / "target.json"), "old");
    EXPECT_EQ(contentOf(dir / "record.json"), "new");
    struct stat st {};
    ASSERT_EQ(::stat((dir / "record.json").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST(IoFiles, WriteNewFileReplacesALinkWithoutTouchingWhatItNames) {
    test_support::TempDir dir("zandoru_io");
    dir.write("target", "keep me");
    fs::create_symlink(dir / "target", dir / "new");
    EXPECT_TRUE(engine::io::isLink(dir / "new"));
    ASSERT_TRUE(engine::io::writeNewFileSynced(dir / "new", "fresh"));
    EXPECT_FALSE(engine::io::isLink(dir / "new"));
    EXPECT_EQ(contentOf(dir / "new"), "fresh");
    EXPECT_EQ(contentOf(dir / "target"), "keep me");

    // A stale file is replaced; a directory in the way is a failure.
    ASSERT_TRUE(engine::io::writeNewFileSynced(dir / "new", "again"));
    EXPECT_EQ(contentOf(dir / "new"), "again");
    fs::create_directories(dir / "blocked" / "inside");
    EXPECT_FALSE(engine::io::writeNewFileSynced(dir / "blocked", "x"));
    EXPECT_FALSE(engine::io::isLink(dir / "missing"));
}

TEST(IoFiles, ANewFileIsRemovedUnlessItIsClosedOrCommitted) {
    test_support::TempDir dir("zandoru_io");
    {
        engine::io::NewFile abandoned(dir / "download.part");
        ASSERT_TRUE(abandoned.isOpen());
        ASSERT_TRUE(abandoned.write("half of it"));
    }
    EXPECT_FALSE(fs::exists(dir / "download.part"));

    dir.write("target", "keep me");
    fs::create_symlink(dir / "target", dir / "linked.part");
    {
        engine::io::NewFile part(dir / "linked.part");
        ASSERT_TRUE(part.write("whole"));
        ASSERT_TRUE(part.commit(dir / "download"));
    }
    EXPECT_EQ(contentOf(dir / "download"), "whole");
    EXPECT_EQ(contentOf(dir / "target"), "keep me");
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "linked.part")));

    // A failed rename (a folder in the way) removes the new file and leaves the folder.
    fs::create_directories(dir / "folder" / "inside");
    {
        engine::io::NewFile part(dir / "blocked.part");
        ASSERT_TRUE(part.write("x"));
        EXPECT_FALSE(part.commit(dir / "folder"));
    }
    EXPECT_FALSE(fs::exists(dir / "blocked.part"));
    EXPECT_TRUE(fs::is_directory(dir / "folder" / "inside"));
}

TEST(IoFiles, NewFilesGetTheirModeWhateverTheUmask) {
    test_support::TempDir dir("zandoru_io");
    const mode_t old = ::umask(0);
    const bool privateWritten = engine::io::writeFileAtomic(dir / "secret", "id", engine::io::PRIVATE_FILE_MODE);
    const bool plainWritten = engine::io::writeNewFileSynced(dir / "plain", "x");
    ::umask(old);
    ASSERT_TRUE(privateWritten && plainWritten);
    struct stat st {};
    ASSERT_EQ(::stat((dir / "secret").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat((dir / "plain").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST(IoFiles, AMadeFolderIsPrivateAndAnExistingOneKeepsItsMode) {
    test_support::TempDir dir("zandoru_io");
    ASSERT_FALSE(engine::io::makeFolder(dir / "a" / "docs", engine::io::PRIVATE_FOLDER_MODE));
    struct stat st {};
    ASSERT_EQ(::stat((dir / "a" / "docs").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    fs::create_directory(dir / "mine");
    fs::permissions(dir / "mine", fs::perms(0755));
    ASSERT_FALSE(engine::io::makeFolder(dir / "mine", engine::io::PRIVATE_FOLDER_MODE));
    ASSERT_EQ(::stat((dir / "mine").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    dir.write("file", "x");
    EXPECT_TRUE(engine::io::makeFolder(dir / "file", engine::io::PRIVATE_FOLDER_MODE));  // an error
}

}  // namespace
