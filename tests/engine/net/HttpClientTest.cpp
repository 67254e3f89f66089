// The libcurl HTTP client against the loopback test server: answers, statuses and transport
// errors, downloads with and without a length, a dropped connection, time limits, cancelling by
// dropping the token, the headless wait that makes outcomes land on a fixed frame, and the log.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>

#include <unistd.h>

#include "../../support/NetRuntime.hpp"
#include "../../support/RawReplyServer.hpp"
#include "../../support/TestServerProcess.hpp"
#include "engine/net/Http.hpp"
#include "tools/testserver/Content.hpp"

namespace {

using engine::net::DownloadEvent;
using engine::net::DownloadPhase;
using engine::net::Method;
using engine::net::Request;
using engine::net::Response;
using engine::net::TransportError;
using test_support::NetRuntime;
using test_support::TestServerProcess;

// Returns an empty string when the file cannot be opened, so a comparison with expected bytes also
// fails for a missing file.
std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

Request post(const std::string& url) { return Request{Method::Post, url, {}, {}}; }
Request get(const std::string& url) { return Request{Method::Get, url, {}, {}}; }

// The request is made before the first step, so delivery in the first poll phase gives frame 1.
// The -1 in frameSeen tells a listener that did not run from one that ran at frame 0.
TEST(HttpClient, AnswerArrivesAtTheNextFrameNeverInsideTheCall) {
    TestServerProcess server;
    NetRuntime net;
    std::optional<Response> got;
    long long frameSeen = -1;
    auto token = net.rt().http().request(post(server.base() + "/updateNewData.xml"), [&](const Response& r) {
        got = r;
        frameSeen = net.rt().frameCount();
    });
    // request() has returned but no frame has run: even an answer that is already in must wait for
    // the poll phase.
    EXPECT_FALSE(got);
    EXPECT_TRUE(token.isPending());
    net.steps(1);  // headless: the step waits for the outcome, the poll phase delivers it
    ASSERT_TRUE(got);
    EXPECT_EQ(frameSeen, 1);
    EXPECT_FALSE(got->isError);
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->body, testserver::defaultDocument());
    EXPECT_FALSE(token.isPending());
    EXPECT_EQ(net.rt().http().inFlight(), 0u);
    EXPECT_EQ(server.requests(), std::vector<std::string>{"POST /updateNewData.xml"});
}

// isError tells whether an HTTP answer came at all, not whether the request succeeded: 404 and 500
// arrive with isError false and their status, while transport failures carry status 0 and a
// TransportError.
TEST(HttpClient, StatusesAreAnswersAndTransportFailuresAreErrors) {
    TestServerProcess server({"--rule", "/missing.xml=404", "--rule", "/broken.xml=500", "--rule", "/hang.xml=hang"});
    // An https address on the plain HTTP port lets the TCP connection succeed and the handshake
    // fail, so the expected error is Tls and not Connect.
    const std::string httpsToPlainServer = "https://127.0.0.1:" + std::to_string(server.port()) + "/updateNewData.xml";
    struct Case {
        std::string url;
        bool isError;
        TransportError error;
        int status;
    };
    const std::vector<Case> cases = {
        {server.base() + "/missing.xml", false, TransportError::None, 404},
        {server.base() + "/broken.xml", false, TransportError::None, 500},
        {server.base() + "/hang.xml", true, TransportError::Timeout, 0},
        {"http://127.0.0.1:" + std::to_string(test_support::freeLoopbackPort()) + "/x", true, TransportError::Connect, 0},
        {httpsToPlainServer, true, TransportError::Tls, 0},
        // Plain http to anything but a loopback host is refused before any connection.
        {"http://zandoru3rd.example.com/updateNewData.xml", true, TransportError::Refused, 0},
        {"ftp://127.0.0.1/x", true, TransportError::Refused, 0},
        {"not an address", true, TransportError::Refused, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        NetRuntime net;
        std::optional<Response> got;
        auto token = net.rt().http().request(get(c.url), [&](const Response& r) { got = r; });
        net.steps(1);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->isError, c.isError);
        EXPECT_EQ(got->error, c.error);
        EXPECT_EQ(got->status, c.status);
    }
}

TEST(HttpClient, PostSendsItsBodyAndHeaders) {
    TestServerProcess server({"--authorization", "0123456789abcdef0123456789abcdef"});
    NetRuntime net;
    std::optional<Response> withHeader, withoutHeader, restored;
    // Authorization has to stay the last header, because the unauthorised copy drops it with
    // pop_back().
    Request backup{Method::Post, server.base() + "/item/backup",
                   {{"Content-Type", "application/json"}, {"Authorization", "0123456789abcdef0123456789abcdef"}},
                   R"({"app_id":"000000001"})"};
    Request unauthorised = backup;
    unauthorised.headers.pop_back();
    auto a = net.rt().http().request(backup, [&](const Response& r) { withHeader = r; });
    auto b = net.rt().http().request(unauthorised, [&](const Response& r) { withoutHeader = r; });
    // The backup must be answered before the restore is sent, since the restore expects to get
    // back what the backup stored. The two backups can share a frame: the one without the header
    // is turned away with 401.
    net.steps(1);
    Request restore = backup;
    restore.url = server.base() + "/item/restore";
    // The restore sends an empty object, so app_id in its answer cannot be an echo of its own
    // body.
    restore.body = "{}";
    auto c = net.rt().http().request(restore, [&](const Response& r) { restored = r; });
    net.steps(1);
    ASSERT_TRUE(withHeader && withoutHeader && restored);
    EXPECT_EQ(withHeader->status, 200);
    EXPECT_EQ(withoutHeader->status, 401);
    EXPECT_NE(restored->body.find(R"(app_id)"), std::string::npos);  // the body sent with the backup
}

struct DownloadRun {
    std::vector<DownloadEvent> events;
    std::filesystem::path file;
};

DownloadRun download(NetRuntime& net, const std::string& url) {
    DownloadRun run;
    run.file = net.dir() / "temp.zip";
    // The listener writes to the local `run`, so no event may come after this function returns.
    // The local token sees to that: going out of scope, it cancels whatever two steps have not
    // finished.
    auto token = net.rt().http().download(get(url), run.file, [&](const DownloadEvent& e) { run.events.push_back(e); });
    net.steps(2);
    return run;
}

TEST(HttpClient, DownloadWithALengthReportsBeganProgressEnded) {
    TestServerProcess server;
    NetRuntime net;
    const auto run = download(net, server.base() + "/content.zip");
    const std::string archive = testserver::defaultArchive();
    // Exactly one Progress is expected here, already holding the full archive size. The assertion
    // also guards the indexing below.
    ASSERT_EQ(run.events.size(), 3u);
    EXPECT_EQ(run.events[0].phase, DownloadPhase::Began);
    EXPECT_EQ(run.events[0].bytesEstimated, static_cast<long long>(archive.size()));
    EXPECT_EQ(run.events[1].phase, DownloadPhase::Progress);
    EXPECT_EQ(run.events[1].bytesTransferred, static_cast<long long>(archive.size()));
    EXPECT_EQ(run.events[2].phase, DownloadPhase::Ended);
    EXPECT_FALSE(run.events[2].isError);
    EXPECT_EQ(run.events[2].status, 200);
    EXPECT_EQ(readAll(run.file), archive);
    EXPECT_FALSE(std::filesystem::exists(run.file.string() + ".part"));
}

TEST(HttpClient, DownloadWithoutALengthHasNoEstimate) {
    TestServerProcess server;
    NetRuntime net;
    const auto run = download(net, server.base() + "/content_nolength.zip");
    ASSERT_FALSE(run.events.empty());
    EXPECT_EQ(run.events.front().phase, DownloadPhase::Began);
    // Zero stands for an unknown size, so a listener that works out a percentage has to test for
    // it before dividing. The number of Progress events is left open here.
    EXPECT_EQ(run.events.front().bytesEstimated, 0);
    EXPECT_EQ(run.events.back().phase, DownloadPhase::Ended);
    EXPECT_FALSE(run.events.back().isError);
    EXPECT_EQ(readAll(run.file), testserver::defaultArchive());
}

TEST(HttpClient, BrokenOrStalledDownloadsEndInAnErrorAndLeaveNoFile) {
    // The slow answer sends 16 bytes every 250 ms, below the tests' floor of 1000 bytes/s.
    TestServerProcess dropping;
    // Sixteen bytes every 250 ms is 64 bytes a second, so the floor is missed and the outcome is
    // Timeout; the dropped connection instead gives Transfer.
    TestServerProcess slow({"--rule", "/content.zip=slow"});
    struct Case {
        std::string url;
        TransportError error;
    };
    for (const Case& c : {Case{dropping.base() + "/content_drop.zip", TransportError::Transfer},
                          Case{slow.base() + "/content.zip", TransportError::Timeout}}) {
        SCOPED_TRACE(c.url);
        NetRuntime net;
        // The temporary stream is flushed and closed at the end of this statement, so the old file
        // is complete before the download begins.
        std::ofstream(net.dir() / "temp.zip") << "earlier file";
        const auto run = download(net, c.url);
        ASSERT_FALSE(run.events.empty());
        EXPECT_TRUE(run.events.back().isError);
        EXPECT_EQ(run.events.back().error, c.error);
        EXPECT_EQ(readAll(run.file), "earlier file");  // the earlier file is not replaced by a part
        EXPECT_FALSE(std::filesystem::exists(run.file.string() + ".part"));
    }
}

// A server that trickles (2 bytes a second under a large Content-Length) stays above any low-speed
// floor of 1 byte a second: only the whole-transfer limit ends the download, and with it the
// headless step's wait.
TEST(HttpClient, ATricklingDownloadEndsAtItsWholeTransferLimit) {
    // At 2 bytes a second the 1500 ms limit strikes after about 3 bytes, while the 30 s low-speed
    // window could not have run out.
    TestServerProcess trickling({"--rule", "/content.zip=trickle"});
    engine::net::HttpTimeouts timeouts;  // the default low-speed floor: 1 byte a second for 30 s
    timeouts.downloadTotalMs = 1500;
    NetRuntime net({.timeouts = timeouts});
    const auto run = download(net, trickling.base() + "/content.zip");
    ASSERT_FALSE(run.events.empty());
    EXPECT_EQ(run.events.back().phase, DownloadPhase::Ended);
    EXPECT_TRUE(run.events.back().isError);
    EXPECT_EQ(run.events.back().error, TransportError::Timeout);
    EXPECT_FALSE(std::filesystem::exists(run.file));
    EXPECT_FALSE(std::filesystem::exists(run.file.string() + ".part"));
    EXPECT_EQ(engine::net::HttpTimeouts{}.downloadTotalMs, 300'000);  // a few minutes unless set
}

// A 200 whose header block never ended (the connection closed inside it) is a transport error,
// for a request (no empty body handed on as the answer) and a download (no file put in place).
TEST(HttpClient, AnAnswerCutOffInsideItsHeadersIsATransportError) {
    // The status line is complete and the reply stops inside a header name. A client going by the
    // status line alone would report 200, so both isError and a status of 0 are checked.
    test_support::RawReplyServer cut("HTTP/1.1 200 OK\r\nContent-Type: application/xml\r\nContent-Len");
    NetRuntime net;
    std::optional<Response> got;
    auto token = net.rt().http().request(post(cut.base() + "/updateNewData.xml"), [&](const Response& r) { got = r; });
    net.steps(1);
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->isError);
    EXPECT_EQ(got->error, TransportError::Transfer);
    EXPECT_EQ(got->status, 0);

    const auto run = download(net, cut.base() + "/content.zip");
    ASSERT_FALSE(run.events.empty());
    EXPECT_TRUE(run.events.back().isError);
    EXPECT_EQ(run.events.back().error, TransportError::Transfer);
    EXPECT_FALSE(std::filesystem::exists(run.file));
}

// A link planted at the part file's name is replaced, never written through: what it names keeps
// its bytes, and the download lands as a file of its own.
TEST(HttpClient, ADownloadNeverWritesThroughALinkAtItsPartFile) {
    TestServerProcess server;
    NetRuntime net;
    test_support::TempDir outside("zandoru_outside");
    outside.write("victim.txt", "keep me");
    // The link must stand before the download starts. symlink() returns 0 on success; without the
    // assertion, a failed link would let the test pass without testing anything.
    ASSERT_EQ(::symlink((outside / "victim.txt").c_str(), (net.dir() / "temp.zip.part").c_str()), 0);
    const auto run = download(net, server.base() + "/content.zip");
    ASSERT_FALSE(run.events.empty());
    EXPECT_FALSE(run.events.back().isError);
    EXPECT_EQ(readAll(outside / "victim.txt"), "keep me");
    EXPECT_EQ(readAll(run.file), testserver::defaultArchive());
    // If the link itself were moved into place, temp.zip would be a link; reading through it could
    // still give the right bytes, so the kind of file is checked too.
    EXPECT_FALSE(std::filesystem::is_symlink(run.file));
    // symlink_status() looks at the link and not at its target. A plain exists() follows links and
    // would miss a leftover one that dangles.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(net.dir() / "temp.zip.part")));
}

TEST(HttpClient, ADownloadAnsweredWithAnErrorStatusKeepsNoBody) {
    TestServerProcess server;
    NetRuntime net;
    const auto run = download(net, server.base() + "/nothing.zip");
    ASSERT_FALSE(run.events.empty());
    // A 404 is a completed answer, so isError stays false and Ended arrives. Code that goes on to
    // open the file has to look at status as well.
    EXPECT_FALSE(run.events.back().isError);
    EXPECT_EQ(run.events.back().phase, DownloadPhase::Ended);
    EXPECT_EQ(run.events.back().status, 404);
    EXPECT_FALSE(std::filesystem::exists(run.file));
    EXPECT_FALSE(std::filesystem::exists(run.file.string() + ".part"));
}

TEST(HttpClient, DroppingTheTokenCancelsAndNothingIsDelivered) {
    TestServerProcess server({"--rule", "/hang.xml=hang"});
    NetRuntime net;
    int calls = 0;
    {
        // One transfer that would be answered and one that would hang: both tokens go at the
        // closing brace, before any frame could deliver. inFlight() must be 0 at once, without a
        // step.
        auto token = net.rt().http().request(post(server.base() + "/updateNewData.xml"), [&](const Response&) { ++calls; });
        auto hanging = net.rt().http().download(get(server.base() + "/hang.xml"), net.dir() / "x.zip",
                                                [&](const DownloadEvent&) { ++calls; });
    }
    EXPECT_EQ(net.rt().http().inFlight(), 0u);
    net.steps(2);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(std::filesystem::exists(net.dir() / "x.zip.part"));
}

TEST(HttpClient, TokensOutliveTheirClient) {
    TestServerProcess server;
    engine::CallToken kept;
    {
        NetRuntime net;
        // The runtime, and its client, go while the request is in flight. The token left over must
        // then report nothing pending and must not reach into the destroyed client when cancelled.
        kept = net.rt().http().request(post(server.base() + "/updateNewData.xml"), [](const Response&) { FAIL(); });
    }
    EXPECT_FALSE(kept.isPending());
    kept.cancel();  // harmless
}

TEST(HttpClient, ListenerMayStartAndCancelTransfers) {
    TestServerProcess server;
    NetRuntime net;
    // `second` lives outside the listener because dropping a token cancels its transfer; a token
    // local to the listener would end the new request as the listener returned.
    engine::CallToken second;
    std::optional<Response> last;
    // The listener captures `first` by reference and uses it. That works because request() does
    // not call back before it returns, so `first` is already assigned when the listener runs.
    engine::CallToken first = net.rt().http().request(post(server.base() + "/updateNewData.xml"), [&](const Response&) {
        first.cancel();  // its own, already ended: nothing happens
        second = net.rt().http().request(post(server.base() + "/updateNewData.xml"), [&](const Response& r) { last = r; });
    });
    net.steps(1);
    EXPECT_FALSE(last);  // started during a poll: delivered at the next frame
    net.steps(1);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->status, 200);
}

TEST(HttpClient, LogNamesMethodHostPathStatusAndSizeOnly) {
    TestServerProcess server({"--authorization", "feedfacefeedfacefeedfacefeedface"});
    NetRuntime net;
    Request r{Method::Post, server.base() + "/item/backup?token=QUERYSECRET",
              {{"Authorization", "feedfacefeedfacefeedfacefeedface"}, {"X-Token", "HEADERSECRET"}},
              R"({"json_data":"BODYSECRET"})"};
    std::optional<Response> got;
    auto token = net.rt().http().request(r, [&](const Response& res) { got = res; });
    auto failing = net.rt().http().request(get("http://127.0.0.1:" + std::to_string(test_support::freeLoopbackPort()) +
                                               "/updateNewData.xml?k=QUERYSECRET"),
                                           [](const Response&) {});
    net.steps(1);
    ASSERT_TRUE(got);
    ASSERT_EQ(got->status, 200);
    std::string all;
    for (const auto& line : net.log()) all += line + "\n";
    const std::string answerSize = std::to_string(got->body.size());
    // The path is followed directly by the status, which shows that the query was cut off; the
    // size is that of the answer's body, not of the request.
    EXPECT_NE(all.find("http POST 127.0.0.1:" + std::to_string(server.port()) + " /item/backup 200 " + answerSize + " bytes"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find(" /updateNewData.xml error connect"), std::string::npos) << all;
    // The first eight digits of the authorization value are enough to search for, so a shortened
    // copy is found too.
    for (const char* secret : {"QUERYSECRET", "HEADERSECRET", "BODYSECRET", "feedface", "SUCCESS", "123456789"})
        EXPECT_EQ(all.find(secret), std::string::npos) << secret << " in\n" << all;
}

}  // namespace
