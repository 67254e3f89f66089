#include "Script/Manager/DataUpdater.hpp"
#include "Script/Session.hpp"

#include <optional>
#include <string>

#include "Script/Data/GameConst.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/DownloadProgress.hpp"
#include "Script/Manager/RemoteConfig.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/display/Images.hpp"
#include "engine/io/Files.hpp"
#include "engine/io/ZipExtractor.hpp"
#include "engine/net/Http.hpp"
#include "engine/net/Url.hpp"

namespace DataUpdater {
namespace {

struct Run {
    engine::RuntimeSerial launch = 0;  // the runtime (launch) whose run this is
    bool running = false;
    std::string restoreVersion;      // the version file's text at start
    std::string storedVersionText;
    double documentVersion = 0;
    RemoteConfig::Values values;
    std::optional<DownloadProgress> progress;
    engine::CallToken transfer;
};
Run g_run;

// The runtime of the run while it exists.
engine::Runtime* runRuntime() { return engine::Runtime::find(g_run.launch); }

const char* documentName() { return SystemUtility::DEBUG_MODE ? DOCUMENT_NAME_DEV : DOCUMENT_NAME; }

std::filesystem::path documentsFile(std::string_view name) {
    return engine::io::documentsPath(engine::Runtime::active().documentsDir(), name);
}

std::string versionText(double v) { return std::to_string(static_cast<long long>(v)); }

void writeVersionFile(const std::string& text) {
    const auto path = documentsFile(VERSION_FILE);
    const auto temp = documentsFile(std::string(VERSION_FILE) + ".tmp");
    if (!engine::io::writeFileSynced(temp, text) || !engine::io::renameReplace(temp, path))
        engine::log::print(std::string("DataUpdater: cannot write ") + VERSION_FILE);
}

void end() {
    g_run.running = false;
    if (g_run.progress) g_run.progress->remove();
}

// Both flags at 1 without applying anything (no connection, not found, not newer, unreadable).
void endWithFlags() {
    SaveData::active().setIsDownloadedXml(1);
    SaveData::active().setIsDownloadedZip(1);
    (void)SaveData::active().save();
    end();
}

void downloadFailed() {
    writeVersionFile(g_run.restoreVersion);
    SaveData::active().setLogoFileName();
    SaveData::active().setIsDownloadedZip(1);
    (void)SaveData::active().save();
    if (g_run.progress) g_run.progress->remove();
    engine::io::removeFile(documentsFile(ARCHIVE_FILE));
    end();
}

void checkForLocalUpdateDataFile() {
    const auto path = documentsFile(VERSION_FILE);
    if (auto text = engine::io::readFile(path, 4096)) {
        g_run.storedVersionText = *text;
    } else {
        writeVersionFile("1");
        g_run.storedVersionText = "1";
    }
    g_run.restoreVersion = g_run.storedVersionText;
}

void zipListener(const engine::io::ZipResult& result) {
    if (!result.ok()) {
        engine::log::print(std::string("DataUpdater: the archive was not unpacked (") +
                           engine::io::zipErrorName(result.error) + ")");
        downloadFailed();
        return;
    }
    if (g_run.progress) g_run.progress->remove();
    writeVersionFile(versionText(g_run.documentVersion));
    SaveData::active().setIsDownloadedZip(1);
    (void)SaveData::active().save();
    engine::io::removeFile(documentsFile(ARCHIVE_FILE));
    end();
}

void unpack() {
    engine::io::ZipSettings settings;
    settings.protectedNames = protectedFileNames();
    engine::Runtime* rt = runRuntime();
    if (!rt) return;
    const auto docs = rt->documentsDir();
    const engine::io::ZipResult result = engine::io::extractZip(docs / ARCHIVE_FILE, docs, settings);
    // New pictures (a title logo among them) may have arrived: the engine looks image names up
    // again at their next use.
    engine::display::imageFilesChanged(*rt);
    zipListener(result);
}

void updateProgress(double fraction) {
    if (g_run.progress) g_run.progress->update(fraction);
}

void networkListenerZipFile(const engine::net::DownloadEvent& event) {
    if (event.isError || (event.phase == engine::net::DownloadPhase::Ended && event.status != 200)) {
        downloadFailed();
        return;
    }
    const bool sizeKnown = event.bytesEstimated > 0;
    switch (event.phase) {
        case engine::net::DownloadPhase::Began:
            if (sizeKnown && g_run.progress) g_run.progress->show();
            break;
        case engine::net::DownloadPhase::Progress:
            if (sizeKnown && g_run.progress && g_run.progress->isShown())
                updateProgress(static_cast<double>(event.bytesTransferred) / static_cast<double>(event.bytesEstimated));
            break;
        case engine::net::DownloadPhase::Ended:
            if (g_run.progress && g_run.progress->isShown()) updateProgress(1);
            unpack();
            break;
    }
}

void downZipFileProcess(const std::string& zipName) {
    engine::Runtime* rt = runRuntime();
    if (!rt) return;
    const std::string base = GameConst::serverHostUrl(rt->config().serverUrl);
    const auto baseUrl = engine::net::parseUrl(base);
    const std::string address = base + zipName;
    const auto url = engine::net::parseUrl(address);
    if (zipName.empty() || zipName.front() != '/' || !baseUrl || !url || !engine::net::sameOrigin(*baseUrl, *url)) {
        engine::log::print("DataUpdater: the archive name does not name a file on the game server; not fetched");
        downloadFailed();
        return;
    }
    engine::net::Request request;
    request.method = engine::net::Method::Get;
    request.url = address;
    g_run.transfer = rt->http().download(
        std::move(request), documentsFile(ARCHIVE_FILE), networkListenerZipFile);
}

void getChallengerData() {
    SaveData::active().setIsDownloadedXml(1);
    (void)SaveData::active().save();
}

void saveChallengeData(const std::string& sheet) {
    if (!engine::io::writeFileSynced(documentsFile(CHALLENGE_FILE), sheet))
        engine::log::print(std::string("DataUpdater: cannot write ") + CHALLENGE_FILE);
    getChallengerData();
}

void applyDocument() {
    const auto& v = g_run.values;
    if (auto it = v.find("challengerSheet"); it != v.end()) {
        saveChallengeData(it->second);
    } else {
        getChallengerData();
    }
    RemoteConfig::apply(v);
    if (auto it = v.find("logofileName"); it != v.end()) {
        if (RemoteConfig::isSafeLogoName(it->second)) {
            SaveData::active().setLogoFileName(it->second);
        } else {
            engine::log::print("DataUpdater: the logo name is not a plain file name; the built-in logo stays");
            SaveData::active().setLogoFileName();
        }
    }
    (void)SaveData::active().save();
    if (auto it = v.find("zipfileName"); it != v.end()) {
        downZipFileProcess(it->second);
        return;
    }
    writeVersionFile(versionText(g_run.documentVersion));
    SaveData::active().setIsDownloadedZip(1);
    (void)SaveData::active().save();
    end();
}

void parseXML(const std::string& document) {
    engine::Runtime* rt = runRuntime();
    if (!rt) return;
    auto values = RemoteConfig::read(document, rt->platform());
    const auto stored = RemoteConfig::versionValue(g_run.storedVersionText);
    std::optional<double> version;
    if (values) {
        if (auto it = values->find("version"); it != values->end()) version = RemoteConfig::versionValue(it->second);
    }
    if (!values || !version || !stored) {
        engine::log::print("DataUpdater: the document or the version file gives no version; nothing applied");
        endWithFlags();
        return;
    }
    if (!(*stored < *version)) {
        endWithFlags();
        return;
    }
    g_run.documentVersion = *version;
    g_run.values = std::move(*values);
    applyDocument();
}

void networkListenerRequest(const engine::net::Response& response) {
    if (response.isError || response.status != 200) {
        endWithFlags();
        return;
    }
    const auto path = documentsFile(documentName());
    const auto temp = documentsFile(std::string(documentName()) + ".tmp");
    if (!engine::io::writeFileSynced(temp, response.body) || !engine::io::renameReplace(temp, path)) {
        engine::log::print(std::string("DataUpdater: cannot store ") + documentName());
        engine::io::removeFile(temp);
    }
    parseXML(response.body);
}

void loadXML(engine::Runtime& rt) {
    engine::net::Request request;
    request.method = engine::net::Method::Post;
    request.url = GameConst::serverHostUrl(rt.config().serverUrl) + "/" + documentName();
    g_run.transfer = rt.http().request(std::move(request), networkListenerRequest);
}

}  // namespace

void load(engine::Runtime& rt) {
    if (g_run.launch == rt.serial()) return;  // this launch's run has started already
    g_run = Run{};
    g_run.launch = rt.serial();
    g_run.running = true;
    g_run.progress.emplace(rt);
    checkForLocalUpdateDataFile();
    loadXML(rt);
}

bool isRunning(const engine::Runtime& rt) {
    return g_run.launch == rt.serial() && g_run.running;
}

std::vector<std::string> protectedFileNames() {
    return {std::string(SaveData::MAIN_FILE),
            std::string(SaveData::TEMP_FILE),
            std::string(SaveData::BACKUP_FILE),
            std::string(SaveData::DATABASE_FILE),
            std::string(SaveData::DATABASE_FILE) + "-journal",
            std::string(SaveData::DATABASE_FILE) + "-wal",
            std::string(SaveData::DATABASE_FILE) + "-shm",
            "fps.txt",
            VERSION_FILE,
            std::string(VERSION_FILE) + ".tmp",
            DOCUMENT_NAME,
            DOCUMENT_NAME_DEV,
            std::string(DOCUMENT_NAME) + ".tmp",
            CHALLENGE_FILE,
            ARCHIVE_FILE,
            std::string(ARCHIVE_FILE) + ".part",
            "backup_settings.json",
            "analytics.jsonl",
            "pending_notifications.json",
            "services_record.jsonl",
            engine::io::STAGING_FOLDER_NAME};
}

}  // namespace DataUpdater
