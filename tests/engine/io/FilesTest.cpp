// The file helpers on real files: reads of outside input never follow a link, never block and
// take only regular files up to a limit; new files are created afresh without following links.
#include "engine/io/Files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "../../support/TempDir.hpp"

namespace fs = std::filesystem;

namespace {

TEST(EngineFiles, ReadRegularFileTakesOnlyARegularFileUpToItsLimit) {
    test_support::TempDir dir("zandoru_files");
    dir.write("outside", "outside");
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        std::size_t maxBytes;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"a regular file", [&](const fs::path& p) { dir.write(p.filename(), "12345"); }, 5, "12345"},
        {"an empty file", [&](const fs::path& p) { dir.write(p.filename(), ""); }, 5, ""},
        {"a file past the limit", [&](const fs::path& p) { dir.write(p.filename(), "123456"); }, 5, std::nullopt},
        {"a missing file", [](const fs::path&) {}, 5, std::nullopt},
        {"a link to a regular file", [&](const fs::path& p) { fs::create_symlink(dir / "outside", p); }, 99,
         std::nullopt},
        {"a directory", [](const fs::path& p) { fs::create_directory(p); }, 99, std::nullopt},
        {"a FIFO (the read must not block)", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         99, std::nullopt},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path p = dir / ("case" + std::to_string(++n));
        c.make(p);
        EXPECT_EQ(engine::io::readRegularFile(p, c.maxBytes), c.expected);
    }
}

TEST(EngineFiles, WriteNewFileReplacesALinkWithoutTouchingWhatItNames) {
    test_support::TempDir dir("zandoru_files");
    dir.write("target", "keep me");
    fs::create_symlink(dir / "target", dir / "new");
    ASSERT_TRUE(engine::io::writeNewFileSynced(dir / "new", "fresh"));
    EXPECT_FALSE(fs::is_symlink(dir / "new"));
    EXPECT_EQ(engine::io::readRegularFile(dir / "new", 99), "fresh");
    EXPECT_EQ(engine::io::readRegularFile(dir / "target", 99), "keep me");

    // A stale file is replaced; a directory in the way is a failure.
    ASSERT_TRUE(engine::io::writeNewFileSynced(dir / "new", "again"));
    EXPECT_EQ(engine::io::readRegularFile(dir / "new", 99), "again");
    fs::create_directories(dir / "blocked" / "inside");
    EXPECT_FALSE(engine::io::writeNewFileSynced(dir / "blocked", "x"));
    EXPECT_FALSE(engine::io::isLink(dir / "nothing"));
    fs::create_symlink(dir / "target", dir / "link");
    EXPECT_TRUE(engine::io::isLink(dir / "link"));
}

}  // namespace
