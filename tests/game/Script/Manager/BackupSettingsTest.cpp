// The backup service's settings file and where its Authorization value may go.
#include <gtest/gtest.h>

#include <fstream>

#include "../../../support/NetRuntime.hpp"
#include "Script/Manager/BackupSettings.hpp"

namespace {

// Loads the settings from a temporary directory with no file, a good file and a bad one, then asks
// for the request headers of several URLs. Bad values must fall back to the defaults without
// reaching the log, and the key must be attached only where the URL matches the configured
// endpoint.
const std::string KEY = "0123456789abcdef0123456789abcdef";

bool hasAuthorization(const std::vector<engine::net::Header>& headers) {
    for (const auto& h : headers)
        if (h.name == "Authorization") return true;
    return false;
}

TEST(BackupSettings, TheFileOverridesTheDefaultsOnlyWithValidValuesAndLogsNoSecret) {
    test_support::NetRuntime net;
    const auto defaults = BackupSettings::load(net.dir());
    EXPECT_EQ(defaults.authorization.size(), 32u);
    std::ofstream(net.dir() / BackupSettings::BACKUP_SETTINGS_FILE)
        << R"({"endpoint":"https://backup.example.org/item","authorization":")" << KEY << R"("})";
    auto s = BackupSettings::load(net.dir());
    EXPECT_EQ(s.endpoint, "https://backup.example.org/item");
    EXPECT_EQ(s.authorization, KEY);
    // Both values fail on their own: the endpoint is plain http, and the key has the right 32
    // characters but not only hex digits.
    std::ofstream(net.dir() / BackupSettings::BACKUP_SETTINGS_FILE, std::ios::trunc)
        << R"({"endpoint":"http://backup.example.org/item","authorization":"SECRETNOTHEX0123456789abcdef0123"})";
    s = BackupSettings::load(net.dir());
    EXPECT_EQ(s.endpoint, defaults.endpoint);
    EXPECT_EQ(s.authorization, defaults.authorization);
    for (const auto& line : net.log()) EXPECT_EQ(line.find("SECRETNOTHEX"), std::string::npos) << line;
}

TEST(BackupSettings, AuthorizationGoesOnlyToTheBackupHostOverHttps) {
    const BackupSettings::Settings s{"https://backup.example.org/item", KEY};
    struct Case {
        const char* url;
        bool sent;
    };
    // Port 443 is the https default and so names the same place as no port, while 8443 does not.
    // The longer host merely begins with the configured one, so comparing prefixes would wrongly
    // match it.
    for (const Case& c : {Case{"https://backup.example.org/item/backup", true},
                          Case{"https://backup.example.org:443/item/restore", true},
                          Case{"https://backup.example.org:8443/item/backup", false},
                          Case{"https://other.example.org/item/backup", false},
                          Case{"https://backup.example.org.evil.example/item/backup", false},
                          Case{"http://backup.example.org/item/backup", false},
                          Case{"http://127.0.0.1:8080/item/backup", false}}) {
        const auto headers = BackupSettings::headersFor(c.url, s);
        EXPECT_EQ(hasAuthorization(headers), c.sent) << c.url;
        // The content type comes first whether or not the key is sent.
        EXPECT_EQ(headers.front().value, "application/json");
    }
}

}  // namespace
