// The mail composer: which recipients pass, what the desktop composer records headless, and that
// the desktop's composer receives the mail as an argument vector, never through a shell.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "../../support/TempDir.hpp"
#include "engine/backend/desktop/DesktopMailComposer.hpp"
#include "engine/backend/headless/RecordedMailComposer.hpp"

using namespace engine::services;

namespace {
// Sends one support mail, full of characters that a shell would act on, through a mail composer
// and checks that it comes out unchanged. With spawning off the mail must end up in a JSON record
// file; with it on, a fake xdg-email script placed first on PATH writes down the arguments it was
// started with. The fake and its output live in a temporary directory apart from the composer's
// own, so the two results can be checked separately. The address rules are tested first, on the
// plain check and on the in-memory composer.
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Puts a directory first on PATH for the object's life, so a program looked up by name is found
// there before the system's own. The rest of PATH stays in place because the fake scripts still
// need the usual tools.
class PathScope {
public:
    // The old value is copied into a string before setenv runs, since the pointer from getenv may
    // not stay valid after the change.
    explicit PathScope(const std::filesystem::path& dir) : m_old(std::getenv("PATH") ? std::getenv("PATH") : "") {
        ::setenv("PATH", (dir.string() + ":" + m_old).c_str(), 1);
    }
    ~PathScope() { ::setenv("PATH", m_old.c_str(), 1); }

private:
    std::string m_old;
};

MailRequest supportMail(const std::filesystem::path& attachment) {
    MailRequest mail;
    mail.recipients = {"support@zandoru3rd.example.com"};
    mail.subject = "Zandoru3rd お問い合わせ";
    // A shell would run $(touch x) and `y` and split at the semicolon. The line breaks and
    // Japanese text check that the body is passed on byte for byte.
    mail.body = "機種 : x86_64\nお問い合わせ内容を記入してください。\n$(touch x) `y` ; z";
    mail.attachments = {{attachment, "text/plain"}};
    return mail;
}
}  // namespace

TEST(MailComposerTest, OnlyOnePlainAddressPerRecipientPasses) {
    const struct {
        const char* address;
        bool ok;
    } cases[] = {
        {"support@zandoru3rd.example.com", true}, {"a@b", true},
        {"-oProxyCommand=x@example.com", false},  {"two@@example.com", false},
        {"@example.com", false},                  {"support@", false},
        {"a b@example.com", false},               {"a@example.com,b@example.com", false},
        {"Name <a@example.com>", false},          {"a@example.com\n--help", false},
        {"", false},
    };
    // A leading dash could be taken for an option by the mail program, and a comma or angle
    // brackets would turn one recipient into something else. A dot in the host is not required:
    // a@b passes.
    for (const auto& c : cases) EXPECT_EQ(isMailAddress(c.address), c.ok) << c.address;
    RecordedMailComposer recorded;
    MailRequest mail;
    EXPECT_FALSE(recorded.compose(mail));  // no recipient
    mail.recipients = {"-x@example.com"};
    EXPECT_FALSE(recorded.compose(mail));
    // Both refusals count, the mail without a recipient and the one with a bad address, and
    // neither is kept as a mail.
    EXPECT_EQ(recorded.refusedCount(), 2u);
    EXPECT_TRUE(recorded.mails().empty());
}

TEST(MailComposerTest, HeadlessTheDesktopComposerRecordsTheMailWithoutStartingAnything) {
    test_support::TempDir dir("mailcomposer");
    test_support::TempDir bin("mailcomposer_bin");
    // If this fake is ever started it leaves a file named after itself with .ran added, which is
    // looked for at the end.
    bin.write("xdg-email", "#!/bin/sh\necho ran > \"$0.ran\"\n");
    ::chmod((bin / "xdg-email").c_str(), 0755);
    bin.write("save.dat", "{\"main\":{}}");
    PathScope path(bin.path());
    DesktopMailComposer composer(dir.path(), /*spawn=*/false);
    const MailRequest mail = supportMail(bin / "save.dat");
    ASSERT_TRUE(composer.compose(mail));
    // The whole file is parsed as one JSON value, so this works only while a single mail has been
    // recorded.
    const auto entry = nlohmann::json::parse(slurp(dir / DesktopMailComposer::RECORD_FILE_NAME));
    EXPECT_EQ(entry["to"], nlohmann::json::array({"support@zandoru3rd.example.com"}));
    EXPECT_EQ(entry["subject"], mail.subject);
    EXPECT_EQ(entry["body"], mail.body);
    EXPECT_EQ(entry["attachments"][0]["file"], (bin / "save.dat").string());
    EXPECT_EQ(entry["attachments"][0]["type"], "text/plain");
    EXPECT_FALSE(std::filesystem::exists(bin / "xdg-email.ran"));

    MailRequest missing = mail;
    missing.attachments[0].file = bin / "nothing.dat";
    // One attachment that does not exist is enough to refuse the whole mail.
    EXPECT_FALSE(composer.compose(missing));
}

TEST(MailComposerTest, TheDesktopsComposerGetsTheMailAsAnArgumentVectorWithoutAShell) {
    test_support::TempDir dir("mailcomposer");
    test_support::TempDir bin("mailcomposer_bin");
    // The brackets show where an argument begins and ends, which line breaks alone could not, as
    // the body has some of its own.
    bin.write("xdg-email", "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$0.args\"\n");
    ::chmod((bin / "xdg-email").c_str(), 0755);
    bin.write("save.dat", "{\"main\":{}}");
    PathScope path(bin.path());
    const MailRequest mail = supportMail(bin / "save.dat");
    {
        DesktopMailComposer composer(dir.path(), /*spawn=*/true);
        EXPECT_EQ(composer.arguments(mail),
                  (std::vector<std::string>{"xdg-email", "--subject", mail.subject, "--body", mail.body, "--attach",
                                            (bin / "save.dat").string(), "support@zandoru3rd.example.com"}));
        ASSERT_TRUE(composer.compose(mail));
        int status = 0;
        // The fake has finished writing only once it has exited, so the test waits before it
        // reads. -1 takes any child, which fits because this test starts just one.
        ASSERT_GT(::waitpid(-1, &status, 0), 0);  // the child the composer started
    }
    // The program name is missing here because "$@" starts after it, while arguments() lists it
    // first.
    EXPECT_EQ(slurp(bin / "xdg-email.args"), "[--subject]\n[" + mail.subject + "]\n[--body]\n[" + mail.body + "]\n[--attach]\n[" +
                                                 (bin / "save.dat").string() + "]\n[support@zandoru3rd.example.com]\n");
    EXPECT_FALSE(std::filesystem::exists(dir / DesktopMailComposer::RECORD_FILE_NAME)) << "a started composer is not recorded";
}
