// The backup client against the loopback test server: the upload as the server recorded it, the
// stored code, a failing server, and restores with a valid document and with each invalid kind.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

#include "../../CoreTestSupport.hpp"
#include "engine/core/Log.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/Backup.hpp"
#include "Script/Manager/BackupClient.hpp"
#include "Script/Manager/BackupSettings.hpp"
#include "Script/Util/Toast.hpp"

namespace {

// Runs whole backup exchanges between a client and a local server process, then compares what the
// server recorded with what the save data holds. Each Install bundles its own runtime, save data
// and client, and points its settings file at the server it is given. Uploads and restores start a
// request, step a few frames for the answer and hand back the outcome. Failure cases compare the
// stored code or the main save file with its earlier content, since a failed transfer must change
// neither.
const std::string KEY = "0123456789abcdef0123456789abcdef";

// One install: a runtime on its own documents directory whose backup endpoint is the server.
struct Install {
    // The client member already exists when this body writes the settings file, so the endpoint
    // must be read when a request is made, not when the client is built. The save data is set up
    // before the app id, which is stored in it, and the closing save puts a main file on disk for
    // later comparisons.
    explicit Install(const test_support::TestServerProcess& server) {
        core_test::writeFile(core.dir() / BackupSettings::BACKUP_SETTINGS_FILE,
                             nlohmann::json{{"endpoint", server.base() + "/item"}, {"authorization", KEY}}.dump());
        save.init();
        Backup::initAppID();
        (void)save.save();
        Toast::createLayer();
    }
    BackupClient::UploadResult upload() {
        std::optional<BackupClient::UploadResult> got;
        // The token has to live until the frames have run: once it is destroyed the callback no
        // longer fires and the result would stay empty.
        auto token = client.postUserData([&](const BackupClient::UploadResult& r) { got = r; });
        core.steps(3);
        EXPECT_TRUE(got);
        // A missing answer has already failed the expectation above; the default result only keeps
        // the test from reading an empty optional.
        return got.value_or(BackupClient::UploadResult{});
    }
    // "ok", "failed" or "" (no callback).
    std::string restore(const std::string& appId, const std::string& code) {
        std::string outcome;
        auto token = client.restore(appId, code, [&] { outcome = "ok"; }, [&] { outcome = "failed"; });
        core.steps(3);
        return outcome;
    }
    // The main file as it stands once every queued save has landed (saves are written off the frame).
    std::string mainFile() {
        (void)save.waitForSaves();
        return core_test::readFile(core.dir() / SaveData::MAIN_FILE).value_or("");
    }

    // The runtime comes first because the other two members refer into it; it is therefore also
    // destroyed last.
    core_test::CoreRuntime core;
    SaveData& save = core.session().saveData();
    BackupClient client{core.rt(), save};
};

// Counts back from the newest request: with three records, fromEnd 0 gives the third and fromEnd 1
// the second. Asking for more than exist fails the test and returns a null value instead of
// indexing out of range.
nlohmann::json record(test_support::TestServerProcess& server, std::size_t fromEnd = 0) {
    const auto records = server.records();
    EXPECT_GT(records.size(), fromEnd);
    if (records.size() <= fromEnd) return {};
    return nlohmann::json::parse(records[records.size() - 1 - fromEnd]);
}

TEST(BackupClient, TheUploadAsTheServerRecordedItAndTheCodeOnTheNextOne) {
    test_support::TestServerProcess server({"--authorization", KEY});
    std::vector<std::string> log;
    engine::log::SinkScope sink([&](std::string_view line) { log.emplace_back(line); });
    Install a(server);
    a.save.setLevel(12);
    const auto first = a.upload();
    ASSERT_TRUE(first.ok);
    EXPECT_EQ(first.status, 200);
    EXPECT_EQ(first.code.size(), 6u);
    EXPECT_EQ(a.save.getBackupCode(), first.code);

    auto r = record(server);
    EXPECT_EQ(r["method"], "POST");
    // The configured endpoint ends in "/item"; the client appends the operation to it.
    EXPECT_EQ(r["path"], "/item/backup");
    EXPECT_EQ(r["headers"]["Content-Type"], "application/json");
    EXPECT_EQ(r["headers"]["Authorization"], KEY);
    const auto body = nlohmann::json::parse(r["body"].get<std::string>());
    EXPECT_EQ(r["headers"]["Content-Length"], std::to_string(r["body"].get<std::string>().size()));
    EXPECT_EQ(body["app_id"], a.save.getAppID());
    // A new install has no code yet, so the member is left out altogether. The second upload below
    // sends the code it got from the first.
    EXPECT_FALSE(body.contains("code"));
    // The save travels as JSON text inside a JSON string, so the body is parsed once and
    // "json_data" once more.
    const auto sent = nlohmann::json::parse(body["json_data"].get<std::string>());
    EXPECT_EQ(sent["main"]["lv"], 12);

    const auto second = a.upload();
    ASSERT_TRUE(second.ok);
    const auto again = nlohmann::json::parse(record(server)["body"].get<std::string>());
    EXPECT_EQ(again["code"], first.code);
    EXPECT_EQ(second.code, first.code);  // the server keeps this install's code
    // The transfers are logged without bodies, codes or the Authorization value.
    EXPECT_FALSE(log.empty());
    for (const auto& line : log) {
        EXPECT_EQ(line.find(first.code), std::string::npos) << line;
        EXPECT_EQ(line.find(KEY), std::string::npos) << line;
        EXPECT_EQ(line.find(a.save.getAppID()), std::string::npos) << line;
    }
}

TEST(BackupClient, AFailingServerStoresNothing) {
    for (const char* mode : {"500", "403", "malformed", "nomember"}) {
        test_support::TestServerProcess server({"--rule", std::string("/item/backup=") + mode});
        Install a(server);
        // A code is planted beforehand so that a failed upload which cleared or replaced it would
        // show.
        a.save.setBackupCode("ABC123");
        const auto r = a.upload();
        EXPECT_FALSE(r.ok) << mode;
        EXPECT_EQ(a.save.getBackupCode(), "ABC123") << mode;
    }
}

TEST(BackupClient, ARestoreTakesTheOtherInstallsDocumentAndKeepsThisAppId) {
    test_support::TestServerProcess server({"--authorization", KEY});
    std::string otherId, code;
    {
        Install other(server);
        other.save.setLevel(33);
        other.save.setLotGemNum(4321);
        // When this first upload is built the install has no code, so its document cannot contain
        // one. Only the second upload carries it, and that is the document the restore fetches.
        code = other.upload().code;
        ASSERT_EQ(other.upload().code, code);  // this document holds the code
        otherId = other.save.getAppID();
    }
    Install mine(server);
    const std::string myId = mine.save.getAppID();
    ASSERT_NE(myId, otherId);
    EXPECT_EQ(mine.restore(otherId, code), "ok");
    EXPECT_EQ(mine.save.getLevel(), 33);
    EXPECT_EQ(mine.save.getLotGemNum(), 4321);
    // The fetched document was written under the other install's id, so the restore has to put
    // this install's own id back.
    EXPECT_EQ(mine.save.getAppID(), myId);
    EXPECT_EQ(mine.save.getBackupCode(), code);  // the restored document's code
    // One write, with this install's id already in it.
    const auto onDisk = nlohmann::json::parse(mine.mainFile());
    EXPECT_EQ(onDisk["main"]["app_id"], myId);
    const auto r = record(server);
    EXPECT_EQ(r["path"], "/item/restore");
    EXPECT_EQ(nlohmann::json::parse(r["body"].get<std::string>()),
              (nlohmann::json{{"app_id", otherId}, {"code", code}}));
}

// An upload straight to the server with any "json_data" (what another client might have sent).
std::string uploadRaw(Install& in, const test_support::TestServerProcess& server, const std::string& appId,
                      const std::string& data) {
    // This request goes around the client, so the headers are set by hand, with the key the server
    // was started with.
    engine::net::Request request;
    request.method = engine::net::Method::Post;
    request.url = server.base() + "/item/backup";
    request.headers = {{"Content-Type", "application/json"}, {"Authorization", KEY}};
    // dump() escapes the data as a string, so even "{{{" arrives inside a valid request and gets a
    // code; the damage shows only when it is restored.
    request.body = nlohmann::json{{"app_id", appId}, {"json_data", data}}.dump();
    std::string code;
    auto token = in.core.rt().http().request(std::move(request), [&](const engine::net::Response& r) {
        code = nlohmann::json::parse(r.body, nullptr, false).value("code", "");
    });
    in.core.steps(3);
    return code;
}

TEST(BackupClient, EveryInvalidRestoreLeavesTheSaveByteIdentical) {
    test_support::TestServerProcess server({"--authorization", KEY});
    Install mine(server);
    mine.save.setLevel(7);
    (void)mine.save.save();
    // Taken once the queued save has landed; otherwise that late write could look like a change
    // made by a restore.
    const std::string before = mine.mainFile();
    struct Case {
        const char* what;
        std::string data;
    };
    // The "vintor" case has an acceptable "main" next to the bad member, so a restore that applied
    // the parts one by one, before checking all of them, would be caught here.
    for (const Case& c : {Case{"not JSON", "{{{"}, Case{"main not an object", R"({"main":1})"},
                          Case{"an array", "[1,2]"}, Case{"vintor not an object", R"({"main":{},"vintor":3})"},
                          Case{"empty", ""}}) {
        const std::string code = uploadRaw(mine, server, "111111111", c.data);
        ASSERT_EQ(code.size(), 6u) << c.what;
        EXPECT_EQ(mine.restore("111111111", code), "failed") << c.what;
        EXPECT_EQ(mine.mainFile(), before) << c.what;
        EXPECT_EQ(mine.save.getLevel(), 7) << c.what;
    }
    // An unknown pair (404), and typed texts that no JSON string could hold unescaped.
    EXPECT_EQ(mine.restore("999999999", "XXXXXX"), "failed");
    EXPECT_EQ(mine.restore("12\"},\"x\":{\"", "\\\n"), "failed");
    // The newest record is the restore just made; the server must have read the id back exactly as
    // typed, quotes and braces included, with no extra member created by it.
    const auto body = nlohmann::json::parse(record(server)["body"].get<std::string>());
    EXPECT_EQ(body["app_id"], "12\"},\"x\":{\"");
    EXPECT_EQ(mine.mainFile(), before);
}

TEST(BackupClient, RestoreAnswersWithoutTheMemberOrMalformedFail) {
    for (const char* mode : {"403", "malformed", "nomember", "500"}) {
        test_support::TestServerProcess server({"--rule", std::string("/item/restore=") + mode});
        Install mine(server);
        const std::string before = mine.mainFile();
        EXPECT_EQ(mine.restore("123456789", "ABCDEF"), "failed") << mode;
        EXPECT_EQ(mine.mainFile(), before) << mode;
    }
}

TEST(BackupClient, ACallerThatGoesNeverCancelsTheRequest) {
    test_support::TestServerProcess server({"--authorization", KEY});
    Install a(server);
    bool called = false;
    {
        // The token dies at the end of this block, before any frame has run, so the answer can
        // only arrive after the caller has gone.
        auto token = a.client.postUserData([&](const BackupClient::UploadResult&) { called = true; });
    }  // the dialog closed at once
    a.core.steps(3);
    EXPECT_FALSE(called);
    EXPECT_EQ(a.save.getBackupCode().size(), 6u);  // the upload still landed and was stored
    // The client itself keeps the request alive without the caller, and has to let it go once it
    // is finished.
    EXPECT_EQ(a.client.requestsInFlight(), 0u);
}

}  // namespace
