// DataUpdater against the loopback test server: first launches without a server and against one
// that never answers, the version gate, the typed application of the document's values, the
// archive with and without a length, a connection dropped half way, a hostile archive, an
// archive name that points elsewhere, and what reaches the log.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>

#include "../../../support/NetRuntime.hpp"
#include "../../../support/RawReplyServer.hpp"
#include "../../SessionSupport.hpp"
#include "Script/Session.hpp"
#include "../../../support/TestServerProcess.hpp"
#include "Script/Data/SaveData.hpp"
#include "main.hpp"
#include "Script/Manager/DataUpdater.hpp"
#include "engine/display/Object.hpp"
#include "engine/io/ZipExtractor.hpp"
#include "tools/testserver/Content.hpp"

namespace {

namespace fs = std::filesystem;
using test_support::NetRuntime;
using test_support::NetRuntimeOptions;
using test_support::TempDir;
using test_support::TestServerProcess;

std::optional<std::string> readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// A document of the given elements (already XML) under a root.
std::string document(const std::string& elements) { return "<?xml version=\"1.0\"?>\n<root>" + elements + "</root>"; }

// One launch: a new save (or the stored one), the updater started, a few frames.
struct Launch {
    NetRuntime net;
    Session& session = test_support::keepSession(net.rt());
    explicit Launch(const NetRuntimeOptions& o, int frames = 3) : net(o) {
        if (!session.saveData().load()) {
            session.saveData().init();
            (void)session.saveData().save();
        }
        session.dataUpdater().load();
        net.steps(frames);
    }
    // The save store's writer may still be writing into the documents directory.
    ~Launch() { (void)session.saveData().waitForSaves(); }
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;
    fs::path file(const std::string& name) const { return net.dir() / name; }
    // The flags as stored in the save file (not only in memory).
    std::pair<double, double> storedFlags() const {
        EXPECT_TRUE(SaveData::active().load());
        return {SaveData::active().getIsDownloadedXml(), SaveData::active().getIsDownloadedZip()};
    }
};

std::string noServer() { return "http://127.0.0.1:" + std::to_string(test_support::freeLoopbackPort()); }

TEST(DataUpdater, FirstLaunchWithoutAServerSetsBothFlagsAndAppliesNothing) {
    Launch l({.server = noServer()}, 1);
    EXPECT_FALSE(l.session.dataUpdater().isRunning());
    EXPECT_EQ(l.storedFlags(), std::make_pair(1.0, 1.0));
    EXPECT_EQ(readFile(l.file(DataUpdater::VERSION_FILE)), "1");
    EXPECT_FALSE(fs::exists(l.file(DataUpdater::DOCUMENT_NAME)));
    EXPECT_FALSE(SaveData::active().getLogoFileName());
    // The log says what the transport error means: no server, and the game goes on.
    std::string all;
    for (const auto& line : l.net.log()) all += line + "\n";
    EXPECT_NE(all.find("DataUpdater: the game server is unreachable (connect); the game goes on without it"),
              std::string::npos)
        << all;
}

TEST(DataUpdater, FirstLaunchAgainstAServerThatNeverAnswersEndsWithinTheTimeLimit) {
    TestServerProcess server({"--rule", "/updateNewData.xml=hang"});
    Launch l({.server = server.base()}, 1);  // the step waits for the 1 s test time limit
    EXPECT_EQ(l.storedFlags(), std::make_pair(1.0, 1.0));
    EXPECT_EQ(readFile(l.file(DataUpdater::VERSION_FILE)), "1");
    EXPECT_EQ(server.requests(), std::vector<std::string>{"POST /updateNewData.xml"});
}

// The loading scene starts the updater: a headless first launch against a server that accepts
// and never answers ends with both flags stored within the (test's 1 s) time limit.
TEST(DataUpdater, TheLoadingSceneStartsItAndANeverAnsweringServerEndsInTime) {
    TestServerProcess server({"--rule", "/updateNewData.xml=hang"});
    NetRuntime net({.server = server.base()});
    const std::shared_ptr<Session> session = Main::load(net.rt());
    ASSERT_TRUE(session);
    net.rt().post(engine::QueuedSystem{engine::SystemEvent{engine::SystemEventType::ApplicationStart, {}}});
    for (int f = 0; f < 60 * 5 && net.rt().scenes().currentSceneName() != "Script.Scene.Loading"; ++f) {
        EXPECT_FALSE(session->dataUpdater().isRunning()) << "the splash starts nothing";
        net.steps(1);
    }
    ASSERT_EQ(net.rt().scenes().currentSceneName(), "Script.Scene.Loading");
    EXPECT_TRUE(session->dataUpdater().isRunning());
    net.steps(1);
    EXPECT_FALSE(session->dataUpdater().isRunning());
    ASSERT_TRUE(session->saveData().load());
    EXPECT_EQ(session->saveData().getIsDownloadedXml(), 1);
    EXPECT_EQ(session->saveData().getIsDownloadedZip(), 1);
    EXPECT_EQ(server.requests(), std::vector<std::string>{"POST /updateNewData.xml"});
}

TEST(DataUpdater, AnyStatusButTwoHundredTakesTheNotFoundPathAndKeepsTheEarlierDocument) {
    for (const char* mode : {"404", "500"}) {
        SCOPED_TRACE(mode);
        TestServerProcess server({"--rule", std::string("/updateNewData.xml=") + mode});
        TempDir dir("zandoru_updater");
        writeFile(dir / DataUpdater::DOCUMENT_NAME, "earlier document");
        Launch l({.server = server.base(), .dir = &dir.path()});
        EXPECT_EQ(l.storedFlags(), std::make_pair(1.0, 1.0));
        EXPECT_EQ(readFile(l.file(DataUpdater::DOCUMENT_NAME)), "earlier document");
        EXPECT_EQ(SaveData::active().getIntersitialRatio(), 0);
    }
}

TEST(DataUpdater, VersionGateTable) {
    struct Case {
        const char* stored;    // nullptr: no version file
        const char* version;   // the element's text; nullptr: no element
        const char* written;   // the version file afterwards; nullptr: as it was (nothing applied)
    };
    const Case cases[] = {
        {nullptr, "2", "2"}, {"1", "2", "2"}, {"4", "5", "5"}, {"4.9", "5", "5"}, {"4", " 5 ", "5"},
        {"4", "5.9", "5"},   {"4", "4", nullptr}, {"4", "4.7", nullptr}, {"10", "9", nullptr},
        {"4", "abc", nullptr}, {"4", "", nullptr}, {"4", nullptr, nullptr}, {"4", "0x10", nullptr},
        {"4", "inf", nullptr},
        // A version file that holds no number is replaced by the next update, not a block for good.
        {"abc", "5", "5"}, {"", "3", "3"},
        // Whole numbers up to 2^53 are versions; past it a double no longer tells them apart.
        {"4", "9007199254740992", "9007199254740992"}, {"4", "9007199254740994", nullptr},
        {"4", "9223372036854775808", nullptr}, {"4", "1e300", nullptr}, {"4", "-9007199254740994", nullptr},
        // What the earlier cast left in the file for a version of 2^63 counts as no number.
        {"-9223372036854775808", "6", "6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored ? c.stored : "(none)") + " vs " + (c.version ? c.version : "(none)"));
        TempDir root("zandoru_root"), dir("zandoru_updater");
        const std::string versionElement = c.version ? std::string("<version>") + c.version + "</version>" : "";
        writeFile(root / DataUpdater::DOCUMENT_NAME, document(versionElement + "<interstitialRatio>6</interstitialRatio>"));
        if (c.stored) writeFile(dir / DataUpdater::VERSION_FILE, c.stored);
        TestServerProcess server({"--root", root.path().string()});
        Launch l({.server = server.base(), .dir = &dir.path()});
        EXPECT_EQ(l.storedFlags(), std::make_pair(1.0, 1.0));
        EXPECT_EQ(SaveData::active().getIntersitialRatio(), c.written ? 6 : 0);
        EXPECT_EQ(readFile(l.file(DataUpdater::VERSION_FILE)), c.written ? c.written : (c.stored ? c.stored : "1"));
        EXPECT_TRUE(fs::exists(l.file(DataUpdater::DOCUMENT_NAME)));  // the 200 body is kept in every case
    }
}

TEST(DataUpdater, ValuesAreAppliedWithTheirTypesOnTheirPlatforms) {
    TempDir root("zandoru_root");
    writeFile(root / DataUpdater::DOCUMENT_NAME,
              document("<version>3</version>"
                       "<interstitialRatio>abc</interstitialRatio>"
                       "<adgeneInterstitialRatio> 7 </adgeneInterstitialRatio>"
                       "<adxInterstitialRatio>2.5</adxInterstitialRatio>"
                       "<bannerAdSelect1>2</bannerAdSelect1><bannerAdSelect1>3</bannerAdSelect1>"
                       "<ludaraOn353>2</ludaraOn353><ludaraOnAndroid443>0</ludaraOnAndroid443>"
                       "<gamePlayingBannerPercent>40</gamePlayingBannerPercent>"
                       "<gamePlayingBannerPercentAndroid>30</gamePlayingBannerPercentAndroid>"
                       "<videoAdSelect2 attr=\"9\">1<deeper>5</deeper></videoAdSelect2>"
                       "<noticeIOSReady>true</noticeIOSReady><unknownElement>1</unknownElement>"
                       "<wallAdSelect>1</wallAdSelect>"
                       "<challengerSheet>{\"rivals\":[1,2]}</challengerSheet>"
                       "<logofileName>logo_new.png</logofileName>"));
    TestServerProcess server({"--root", root.path().string()});
    for (engine::Platform platform : {engine::Platform::IOS, engine::Platform::Android}) {
        SCOPED_TRACE(engine::platformName(platform));
        TempDir dir("zandoru_updater");
        Launch l({.server = server.base(), .platform = platform, .dir = &dir.path()});
        // A ratio that is no number leaves the key absent, set before or not.
        EXPECT_EQ(SaveData::active().getIntersitialRatio(), 0);
        EXPECT_NE(SaveData::active().getJsonData().find("AdGeneIntersitialRatio\":7"), std::string::npos);
        EXPECT_EQ(SaveData::active().getAdxIntersitialRatio(), 2.5);
        EXPECT_EQ(SaveData::active().getBannerAdSelect(1), 3);  // the last one wins
        EXPECT_EQ(SaveData::active().getVideoAdSelect(2), 1);   // its own text only
        EXPECT_EQ(SaveData::active().getNoticeIOSReady(), "true");
        EXPECT_EQ(SaveData::active().getWallAdSelect(), 0);     // read and dropped
        if (platform == engine::Platform::IOS) {
            EXPECT_NE(SaveData::active().getJsonData().find("\"is_ludara_on\":\"2\""), std::string::npos);  // stored as text
            EXPECT_EQ(SaveData::active().getGamePlayingBannerPercent(), 40);
        } else {
            EXPECT_EQ(SaveData::active().getIsLudaraOn(), 0);
            EXPECT_EQ(SaveData::active().getGamePlayingBannerPercent(), 30);
        }
        EXPECT_EQ(SaveData::active().getLogoFileName(), "logo_new.png");
        EXPECT_EQ(readFile(l.file(DataUpdater::CHALLENGE_FILE)), "{\"rivals\":[1,2]}");
        EXPECT_EQ(readFile(l.file(DataUpdater::VERSION_FILE)), "3");
        EXPECT_EQ(l.storedFlags(), std::make_pair(1.0, 1.0));
    }
}

TEST(DataUpdater, ALogoNameThatIsNoBareFileNameIsIgnored) {
    for (const char* name : {"../_418302957_mirevan_save.dat", "/etc/passwd", "images/logo.png", ".hidden.png",
                             "logo name.png", "logo\\x.png", ""}) {
        SCOPED_TRACE(name);
        TempDir root("zandoru_root"), dir("zandoru_updater");
        writeFile(root / DataUpdater::DOCUMENT_NAME,
                  document(std::string("<version>2</version><logofileName>") + name + "</logofileName>"));
        TestServerProcess server({"--root", root.path().string()});
        Launch l({.server = server.base(), .dir = &dir.path()});
        EXPECT_FALSE(SaveData::active().getLogoFileName());
        EXPECT_EQ(l.storedFlags(), std::make_pair(1.0, 1.0));
    }
}

TEST(DataUpdater, ArchiveWithOrWithoutALengthIsUnpackedAndRemoved) {
    for (const char* zip : {"/content.zip", "/content_nolength.zip"}) {
        SCOPED_TRACE(zip);
        TempDir root("zandoru_root"), dir("zandoru_updater");
        std::string doc = testserver::defaultDocument();
        doc.replace(doc.find("/content.zip"), 12, zip);
        writeFile(root / DataUpdater::DOCUMENT_NAME, doc);
        TestServerProcess server({"--root", root.path().string()});
        Launch l({.server = server.base(), .dir = &dir.path()});
        EXPECT_EQ(l.storedFlags(), std::make_pair(1.0, 1.0));
        EXPECT_EQ(readFile(l.file("content_readme.txt")), "downloaded content\n");
        EXPECT_EQ(fs::file_size(l.file("title_logo_test.png")), 20000u);
        EXPECT_EQ(SaveData::active().getLogoFileName(), "title_logo_test.png");
        EXPECT_EQ(readFile(l.file(DataUpdater::VERSION_FILE)), "2");
        EXPECT_FALSE(fs::exists(l.file(DataUpdater::ARCHIVE_FILE)));
        EXPECT_FALSE(fs::exists(l.file(engine::io::STAGING_FOLDER_NAME)));
        EXPECT_EQ(server.requests(), (std::vector<std::string>{"POST /updateNewData.xml", std::string("GET ") + zip}));
        // Nothing is left of the progress display.
        int images = 0;
        l.net.rt().display().forEachNode([&](engine::display::Node& n) { images += n.kind == engine::display::Kind::Image; });
        EXPECT_EQ(images, 0);
    }
}

TEST(DataUpdater, DroppedDownloadRestoresTheVersionAndTheNextLaunchFetchesAgain) {
    TempDir root("zandoru_root"), dir("zandoru_updater");
    TestServerProcess dropping({"--rule", "/content.zip=drop"});
    {
        Launch l({.server = dropping.base(), .dir = &dir.path()});
        EXPECT_EQ(l.storedFlags(), std::make_pair(1.0, 1.0));
        EXPECT_EQ(readFile(l.file(DataUpdater::VERSION_FILE)), "1");
        EXPECT_FALSE(SaveData::active().getLogoFileName());
        EXPECT_EQ(SaveData::active().getIntersitialRatio(), 10);  // the settings stay applied
        EXPECT_FALSE(fs::exists(l.file(DataUpdater::ARCHIVE_FILE)));
        EXPECT_FALSE(fs::exists(l.file(std::string(DataUpdater::ARCHIVE_FILE) + ".part")));
        EXPECT_FALSE(fs::exists(l.file("title_logo_test.png")));
    }
    TestServerProcess working;
    Launch again({.server = working.base(), .dir = &dir.path()});
    EXPECT_EQ(readFile(again.file(DataUpdater::VERSION_FILE)), "2");
    EXPECT_EQ(SaveData::active().getLogoFileName(), "title_logo_test.png");
    EXPECT_TRUE(fs::exists(again.file("title_logo_test.png")));
}

// A launch that ends while the archive is still coming (the program killed mid-download) leaves
// the version file as it was, so the next launch applies the document and fetches again.
TEST(DataUpdater, ALaunchEndedMidDownloadFetchesTheArchiveAgainNextTime) {
    TempDir dir("zandoru_updater");
    {
        TestServerProcess slow({"--rule", "/content.zip=slow", "--slow-ms", "200"});
        NetRuntime net({.server = slow.base(), .dir = &dir.path()});
        Session& session = test_support::keepSession(net.rt());
        session.saveData().init();
        session.dataUpdater().load();
        // Window-style frames do not wait for answers: run them until the document is applied
        // and the download is under way (bounded by real time).
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (session.saveData().getIsDownloadedXml() != 1 && std::chrono::steady_clock::now() < deadline)
            net.rt().stepWithElapsed(16);
        ASSERT_EQ(session.saveData().getIsDownloadedXml(), 1);
        EXPECT_TRUE(session.dataUpdater().isRunning());
        EXPECT_EQ(session.saveData().getIsDownloadedZip(), 0);
        EXPECT_EQ(readFile(dir / DataUpdater::VERSION_FILE), "1");
    }  // the launch ends here, the download with it
    EXPECT_FALSE(fs::exists(dir / (std::string(DataUpdater::ARCHIVE_FILE) + ".part")));
    TestServerProcess working;
    Launch again({.server = working.base(), .dir = &dir.path()});
    EXPECT_EQ(again.storedFlags(), std::make_pair(1.0, 1.0));
    EXPECT_EQ(readFile(again.file(DataUpdater::VERSION_FILE)), "2");
    EXPECT_TRUE(fs::exists(again.file("title_logo_test.png")));
}

TEST(DataUpdater, HostileArchiveTakesTheDownloadFailurePathAndReplacesNothing) {
    TempDir root("zandoru_root"), dir("zandoru_updater");
    std::ofstream(root / "content.zip", std::ios::binary)
        << zip_writer::archive({{"title_logo_test.png", "logo"}, {"fps.txt", "30"}});
    writeFile(dir / "fps.txt", "60");
    TestServerProcess server({"--root", root.path().string()});
    Launch l({.server = server.base(), .dir = &dir.path()});
    EXPECT_EQ(l.storedFlags(), std::make_pair(1.0, 1.0));
    EXPECT_EQ(readFile(l.file("fps.txt")), "60");
    EXPECT_FALSE(fs::exists(l.file("title_logo_test.png")));
    EXPECT_EQ(readFile(l.file(DataUpdater::VERSION_FILE)), "1");
    EXPECT_FALSE(SaveData::active().getLogoFileName());
    EXPECT_FALSE(fs::exists(l.file(DataUpdater::ARCHIVE_FILE)));
}

TEST(DataUpdater, AnArchiveNameThatLeavesTheGameServerIsNeverFetched) {
    TestServerProcess other;
    const std::string otherAuthority = "127.0.0.1:" + std::to_string(other.port());
    const std::vector<std::string> names = {"@" + otherAuthority + "/content.zip", "content.zip",
                                            ":" + std::to_string(other.port()) + "/content.zip", ".localhost/content.zip",
                                            "/content.zip#x", "/content .zip"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        TempDir root("zandoru_root"), dir("zandoru_updater");
        std::string doc = testserver::defaultDocument();
        doc.replace(doc.find("/content.zip"), 12, name);
        writeFile(root / DataUpdater::DOCUMENT_NAME, doc);
        TestServerProcess server({"--root", root.path().string()});
        Launch l({.server = server.base(), .dir = &dir.path()});
        EXPECT_EQ(l.storedFlags(), std::make_pair(1.0, 1.0));
        EXPECT_EQ(readFile(l.file(DataUpdater::VERSION_FILE)), "1");
        EXPECT_FALSE(SaveData::active().getLogoFileName());
        EXPECT_EQ(server.requests(), std::vector<std::string>{"POST /updateNewData.xml"});
    }
    other.stop();
    EXPECT_TRUE(other.requests().empty());
}

// Links planted at every name the updater writes (pointing at files elsewhere) are replaced,
// never written through; a folder link in the way of an archive entry refuses the archive.
TEST(DataUpdater, LinksInTheDocumentsDirectoryNeverCarryAWriteOutsideIt) {
    TempDir root("zandoru_root"), dir("zandoru_updater"), outside("zandoru_outside", {"folder"});
    writeFile(root / DataUpdater::DOCUMENT_NAME, testserver::defaultDocument());
    const std::vector<std::string> names = {DataUpdater::CHALLENGE_FILE, std::string(DataUpdater::DOCUMENT_NAME) + ".tmp",
                                            std::string(DataUpdater::VERSION_FILE) + ".tmp",
                                            std::string(DataUpdater::ARCHIVE_FILE) + ".part"};
    for (const std::string& name : names) {
        outside.write(name, "outside " + name);
        fs::create_symlink(outside / name, dir / name);
    }
    {
        TestServerProcess server({"--root", root.path().string()});
        Launch l({.server = server.base(), .dir = &dir.path()});
        EXPECT_EQ(l.storedFlags(), std::make_pair(1.0, 1.0));
        EXPECT_EQ(readFile(l.file(DataUpdater::CHALLENGE_FILE)), "{\"challengers\":[]}");
        EXPECT_FALSE(fs::is_symlink(l.file(DataUpdater::CHALLENGE_FILE)));
        EXPECT_EQ(readFile(l.file(DataUpdater::VERSION_FILE)), "2");
        EXPECT_TRUE(fs::exists(l.file("title_logo_test.png")));
    }
    for (const std::string& name : names) EXPECT_EQ(readFile(outside / name), "outside " + name) << name;

    // The archive's entries below a folder that is a link to a folder elsewhere.
    TempDir root2("zandoru_root"), dir2("zandoru_updater");
    std::ofstream(root2 / "content.zip", std::ios::binary)
        << zip_writer::archive({{"title_logo_test.png", "logo"}, {"sub/evil.txt", "x"}});
    fs::create_symlink(outside / "folder", dir2 / "sub");
    TestServerProcess server({"--root", root2.path().string()});
    Launch l({.server = server.base(), .dir = &dir2.path()});
    EXPECT_FALSE(fs::exists(outside / "folder" / "evil.txt"));
    EXPECT_FALSE(fs::exists(l.file("title_logo_test.png")));
    EXPECT_EQ(readFile(l.file(DataUpdater::VERSION_FILE)), "1");  // the download-failure path
}

// A reply cut off inside its header block ("200, 0 bytes" to libcurl) is a transport error: the
// stored document stays and nothing is applied.
TEST(DataUpdater, AReplyCutOffInsideItsHeadersKeepsTheStoredDocument) {
    test_support::RawReplyServer cut("HTTP/1.1 200 OK\r\nContent-Type: application/xml\r\n");
    TempDir dir("zandoru_updater");
    writeFile(dir / DataUpdater::DOCUMENT_NAME, "earlier document");
    Launch l({.server = cut.base(), .dir = &dir.path()});
    EXPECT_EQ(cut.connections(), 1);
    EXPECT_EQ(l.storedFlags(), std::make_pair(1.0, 1.0));
    EXPECT_EQ(readFile(l.file(DataUpdater::DOCUMENT_NAME)), "earlier document");
    EXPECT_EQ(readFile(l.file(DataUpdater::VERSION_FILE)), "1");
}

// What a launch killed during the download or the unpacking left (a part file, the archive, the
// staging folder) is gone once the next run starts, whether or not that run downloads at all.
TEST(DataUpdater, LeftoversOfAKilledRunAreRemovedAtTheNextStart) {
    TempDir dir("zandoru_updater");
    writeFile(dir / (std::string(DataUpdater::ARCHIVE_FILE) + ".part"), std::string(100000, 'z'));
    writeFile(dir / DataUpdater::ARCHIVE_FILE, "an archive never unpacked");
    fs::create_directories(dir / engine::io::STAGING_FOLDER_NAME / "images");
    writeFile(dir / engine::io::STAGING_FOLDER_NAME / "images" / "half.png", "half");
    Launch l({.server = noServer(), .dir = &dir.path()}, 1);
    EXPECT_FALSE(fs::exists(dir / (std::string(DataUpdater::ARCHIVE_FILE) + ".part")));
    EXPECT_FALSE(fs::exists(dir / DataUpdater::ARCHIVE_FILE));
    EXPECT_FALSE(fs::exists(dir / engine::io::STAGING_FOLDER_NAME));
}

// Every file the game and the desktop stand-ins keep in the documents directory is protected from
// the archive (written out here, not taken from the code's own lists).
TEST(DataUpdater, TheArchiveMayReplaceNoneOfTheProgramsOwnFiles) {
    const std::vector<std::string> own = {
        "_418302957_mirevan_save.dat", "temp_mirevan_save.dat", "backup_mirevan_save2.dat",
        "temp_backup_mirevan_save2.dat", "data.db", "data.db-journal", "data.db-wal", "data.db-shm", "fps.txt",
        "backup_settings.json", "lastUpdateVersion.txt", "updateNewData.xml", "updateNewDataDev.xml",
        "challenge_list.json", "temp.zip", "temp.zip.part", "analytics.jsonl", "pending_notifications.json",
        "shares.jsonl", "opened_urls.jsonl", "native_extension.jsonl", "ads.jsonl", "alerts.jsonl",
        ".unzip-staging"};
    const auto names = DataUpdater::protectedFileNames();
    for (const std::string& name : own) {
        EXPECT_FALSE(engine::io::isSafeEntryName(name, names)) << name;
        EXPECT_FALSE(engine::io::isSafeEntryName(name + "/inner.png", names)) << name;
    }
    EXPECT_TRUE(engine::io::isSafeEntryName("title_logo_test.png", names));
}

TEST(DataUpdater, OneRunPerLaunchAndTheLogTellsNoBodies) {
    TestServerProcess server;
    NetRuntime net({.server = server.base()});
    Session& session = test_support::keepSession(net.rt());
    session.saveData().init();
    session.dataUpdater().load();
    session.dataUpdater().load();
    EXPECT_TRUE(session.dataUpdater().isRunning());
    net.steps(3);
    session.dataUpdater().load();
    net.steps(2);
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"POST /updateNewData.xml", "GET /content.zip"}));
    std::string all;
    for (const auto& line : net.log()) all += line + "\n";
    const std::string authority = "127.0.0.1:" + std::to_string(server.port());
    EXPECT_NE(all.find("http POST " + authority + " /updateNewData.xml 200 "), std::string::npos) << all;
    EXPECT_NE(all.find("http GET " + authority + " /content.zip 200 "), std::string::npos) << all;
    for (const char* secret : {"interstitialRatio", "title_logo_test", "<version>"})
        EXPECT_EQ(all.find(secret), std::string::npos) << secret << " in\n" << all;
}

}  // namespace
