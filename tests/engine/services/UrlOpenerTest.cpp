// The URL opener: which addresses pass, what the desktop opener records, and that the system's
// opener receives the address as one argument, never through a shell.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "../../support/TempDir.hpp"
#include "engine/backend/desktop/DesktopUrlOpener.hpp"
#include "engine/backend/headless/RecordedUrlOpener.hpp"

using namespace engine::services;

namespace {
// Checks which addresses may be opened and what happens to one that passes. The address table runs
// through both the plain check and the in-memory opener, so the two cannot drift apart. The
// desktop opener is then tried with spawning off, where it writes a record file, and with spawning
// on, where a fake xdg-open found through a changed PATH writes down what it received. That output
// can be read only after the child process has ended.
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Puts `dir` first on PATH for the object's life.
class PathScope {
public:
    // The old PATH is copied before it is changed, because the pointer from getenv may not stay
    // valid after setenv.
    explicit PathScope(const std::filesystem::path& dir) : m_old(std::getenv("PATH") ? std::getenv("PATH") : "") {
        ::setenv("PATH", (dir.string() + ":" + m_old).c_str(), 1);
    }
    ~PathScope() { ::setenv("PATH", m_old.c_str(), 1); }

private:
    std::string m_old;
};
}  // namespace

TEST(UrlOpenerTest, OnlyHttpAndHttpsAddressesWithAHostPass) {
    const struct {
        const char* url;
        bool ok;
    } cases[] = {
        {"https://line.me/R/msg/text/?a%0D%0A+b", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/x", true},
        {"https://", false},
        {"https:///path", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"mailto:a@b.c", false},
        {"javascript:alert(1)", false},
        {"-https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"", false},
    };
    RecordedUrlOpener recorded;
    for (const auto& c : cases) {
        EXPECT_EQ(isOpenableUrl(c.url), c.ok) << c.url;
        EXPECT_EQ(recorded.openUrl(c.url), c.ok) << c.url;
    }
    // Three of the addresses in the table are marked true; the refused ones must leave no trace in
    // the list.
    EXPECT_EQ(recorded.opened().size(), 3u);
}

TEST(UrlOpenerTest, HeadlessTheDesktopOpenerRecordsWithoutStartingAnything) {
    test_support::TempDir dir("urlopener");
    test_support::TempDir bin("urlopener_bin");
    bin.write("xdg-open", "#!/bin/sh\necho ran > \"$0.ran\"\n");
    ::chmod((bin / "xdg-open").c_str(), 0755);
    // Set before the opener is used, so a wrongly started xdg-open would be the fake one and leave
    // its .ran file instead of opening a browser.
    PathScope path(bin.path());
    DesktopUrlOpener opener(dir.path(), /*spawn=*/false);
    EXPECT_TRUE(opener.openUrl("https://example.com/?q=1"));
    EXPECT_FALSE(opener.openUrl("file:///etc/passwd"));
    // The exact comparison also proves that the refused file address was not recorded.
    EXPECT_EQ(slurp(dir / DesktopUrlOpener::RECORD_FILE_NAME), "{\"url\":\"https://example.com/?q=1\"}\n");
    EXPECT_FALSE(std::filesystem::exists(bin / "xdg-open.ran"));
}

TEST(UrlOpenerTest, TheSystemOpenerGetsTheAddressAsOneArgumentWithoutAShell) {
    test_support::TempDir dir("urlopener");
    test_support::TempDir bin("urlopener_bin");
    // A stand-in opener that writes each argument it received on a line of its own.
    bin.write("xdg-open", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args\"\n");
    ::chmod((bin / "xdg-open").c_str(), 0755);
    PathScope path(bin.path());
    // A shell would split this at & ; and |, run the parts in $() and backticks and drop the
    // quotes. It has no space, since an address with one is refused.
    const std::string url = "https://example.com/?a=1&b=$(touch%20x);c='d'|e`f`";
    {
        DesktopUrlOpener opener(dir.path(), /*spawn=*/true);
        ASSERT_TRUE(opener.openUrl(url));
        int status = 0;
        // The fake writes its file before it exits, so waiting for the child makes the read below
        // reliable.
        ASSERT_GT(::waitpid(-1, &status, 0), 0);  // the child the opener started
    }
    // One line means one argument: an address split in two would give a second line.
    EXPECT_EQ(slurp(bin / "xdg-open.args"), url + "\n");
}
