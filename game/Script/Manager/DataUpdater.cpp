#include "Script/Manager/DataUpdater.hpp"

#include <optional>
#include <string>

#include "Script/Data/GameConst.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/BackupSettings.hpp"
#include "Script/Manager/DesktopRankingBoard.hpp"
#include "Script/Manager/DownloadProgress.hpp"
#include "Script/Manager/RemoteConfig.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "engine/core/Log.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/display/Images.hpp"
#include "engine/io/Files.hpp"
#include "engine/io/ZipExtractor.hpp"
#include "engine/net/Http.hpp"
#include "engine/net/Url.hpp"
#include "engine/app/Backends.hpp"
#include "config.hpp"

namespace {

const char* documentName() {
    return SystemUtility::DEBUG_MODE ? DataUpdater::DOCUMENT_NAME_DEV : DataUpdater::DOCUMENT_NAME;
}

// `v` is a whole number within ±RemoteConfig::MAX_VERSION (versionValue), so the cast is exact.
std::string versionText(double v) { return std::to_string(static_cast<long long>(v)); }

// What a run killed part way left in the documents directory: the download's part file (up to
// the download cap), the archive and the unpacker's staging folder. Nothing of an earlier run is
// resumed, so they go before this run starts.
void removeLeftovers(const engine::Runtime& rt) {
    const auto archive = rt.documentsDir() / DataUpdater::ARCHIVE_FILE;
    engine::io::removeFile(engine::net::partFileFor(archive));
    engine::io::removeFile(archive);
    (void)engine::io::removeStagingFolder(rt.documentsDir());
}

}  // namespace

// The state of the launch's run (reset by load()).
struct DataUpdater::Run {
    bool running = false;
    bool fetchingArchive = false;    // from the archive's request until the run ends
    std::string restoreVersion;      // the version file's text at start
    std::string storedVersionText;
    double documentVersion = 0;
    RemoteConfig::Values values;
    std::optional<DownloadProgress> progress;
    engine::CallToken transfer;  // withdraws the run's listener when the run (or the updater) goes
};

DataUpdater::DataUpdater(engine::Runtime& rt, SaveData& save) : m_rt(rt), m_save(save) {}

DataUpdater::~DataUpdater() = default;

std::filesystem::path DataUpdater::documentsFile(std::string_view name) const {
    return engine::io::documentsPath(m_rt.documentsDir(), name);
}

void DataUpdater::writeVersionFile(const std::string& text) {
    if (!engine::io::writeFileAtomic(documentsFile(VERSION_FILE), text))
        engine::log::print(std::string("DataUpdater: cannot write ") + VERSION_FILE);
}

void DataUpdater::end() {
    m_run->running = false;
    m_run->fetchingArchive = false;
    if (m_run->progress) m_run->progress->remove();
}

// Both flags at 1 without applying anything (no connection, not found, not newer, unreadable).
void DataUpdater::endWithFlags() {
    m_save.setIsDownloadedXml(1);
    m_save.setIsDownloadedZip(1);
    (void)m_save.save();
    end();
}

void DataUpdater::downloadFailed() {
    writeVersionFile(m_run->restoreVersion);
    m_save.setLogoFileName();
    m_save.setIsDownloadedZip(1);
    (void)m_save.save();
    if (m_run->progress) m_run->progress->remove();
    engine::io::removeFile(documentsFile(ARCHIVE_FILE));
    end();
}
// GCC 12 reports a false -Wrestrict for assigning a short literal to a std::string once the
// assignment is inlined here (GCC bug 105329: an overlap of "9223372036854775810 or more bytes"
// that cannot happen); the warning is silenced for this function alone.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
void DataUpdater::checkForLocalUpdateDataFile() {
    const auto path = documentsFile(VERSION_FILE);
    if (auto text = engine::io::readFile(path, 4096)) {
        m_run->storedVersionText = *text;
    } else {
        writeVersionFile("1");
        m_run->storedVersionText = "1";
    }
    m_run->restoreVersion = m_run->storedVersionText;
}
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic pop
#endif

void DataUpdater::zipListener(const engine::io::ZipResult& result) {
    if (!result.ok()) {
        engine::log::print(std::string("DataUpdater: the archive was not unpacked (") +
                           engine::io::zipErrorName(result.error) + ")");
        downloadFailed();
        return;
    }
    if (m_run->progress) m_run->progress->remove();
    writeVersionFile(versionText(m_run->documentVersion));
    m_save.setIsDownloadedZip(1);
    (void)m_save.save();
    engine::io::removeFile(documentsFile(ARCHIVE_FILE));
    end();
}

void DataUpdater::unpack() {
    engine::io::ZipSettings settings;
    settings.protectedNames = protectedFileNames();
    engine::Runtime* const rt = &m_rt;
    const auto docs = rt->documentsDir();
    const engine::io::ZipResult result = engine::io::extractZip(docs / ARCHIVE_FILE, docs, settings);
    // New pictures (a title logo among them) may have arrived: the engine looks image names up
    // again at their next use.
    engine::display::imageFilesChanged(*rt);
    zipListener(result);
}

void DataUpdater::updateProgress(double fraction) {
    if (m_run->progress) m_run->progress->update(fraction);
}

void DataUpdater::networkListenerZipFile(const engine::net::DownloadEvent& event) {
    if (event.isError || (event.phase == engine::net::DownloadPhase::Ended && event.status != 200)) {
        downloadFailed();
        return;
    }
    const bool sizeKnown = event.bytesEstimated > 0;
    switch (event.phase) {
        case engine::net::DownloadPhase::Began:
            if (sizeKnown && m_run->progress) m_run->progress->show();
            break;
        case engine::net::DownloadPhase::Progress:
            if (sizeKnown && m_run->progress && m_run->progress->isShown())
                updateProgress(static_cast<double>(event.bytesTransferred) / static_cast<double>(event.bytesEstimated));
            break;
        case engine::net::DownloadPhase::Ended:
            if (m_run->progress && m_run->progress->isShown()) updateProgress(1);
            unpack();
            break;
    }
}

void DataUpdater::downZipFileProcess(const std::string& zipName) {
    engine::Runtime* const rt = &m_rt;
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
    m_run->fetchingArchive = true;
    m_run->transfer = rt->http().download(
        std::move(request), documentsFile(ARCHIVE_FILE), [this](const engine::net::DownloadEvent& e) { networkListenerZipFile(e); });
}

void DataUpdater::getChallengerData() {
    m_save.setIsDownloadedXml(1);
    (void)m_save.save();
}

void DataUpdater::saveChallengeData(const std::string& sheet) {
    if (!engine::io::writeFileAtomic(documentsFile(CHALLENGE_FILE), sheet))
        engine::log::print(std::string("DataUpdater: cannot write ") + CHALLENGE_FILE);
    getChallengerData();
}

void DataUpdater::applyDocument() {
    const auto& v = m_run->values;
    if (auto it = v.find("challengerSheet"); it != v.end()) {
        saveChallengeData(it->second);
    } else {
        getChallengerData();
    }
    RemoteConfig::apply(v);
    if (auto it = v.find("logofileName"); it != v.end()) {
        if (RemoteConfig::isSafeLogoName(it->second)) {
            m_save.setLogoFileName(it->second);
        } else {
            engine::log::print("DataUpdater: the logo name is not a plain file name; the built-in logo stays");
            m_save.setLogoFileName();
        }
    }
    (void)m_save.save();
    if (auto it = v.find("zipfileName"); it != v.end()) {
        downZipFileProcess(it->second);
        return;
    }
    writeVersionFile(versionText(m_run->documentVersion));
    m_save.setIsDownloadedZip(1);
    (void)m_save.save();
    end();
}

void DataUpdater::parseXML(const std::string& document) {
    engine::Runtime* const rt = &m_rt;
    auto values = RemoteConfig::read(document, rt->platform());
    const auto stored = RemoteConfig::versionValue(m_run->storedVersionText);
    std::optional<double> version;
    if (values) {
        if (auto it = values->find("version"); it != values->end()) version = RemoteConfig::versionValue(it->second);
    }
    if (!values || !version) {
        engine::log::print("DataUpdater: the document gives no version; nothing applied");
        endWithFlags();
        return;
    }
    // A version file that holds no number (damaged, or written by an older build) would block
    // every update for good: any document with a version is newer, and its update rewrites it.
    if (!stored) engine::log::print("DataUpdater: the version file holds no version; the document replaces it");
    if (stored && !(*stored < *version)) {
        endWithFlags();
        return;
    }
    m_run->documentVersion = *version;
    m_run->values = std::move(*values);
    applyDocument();
}

void DataUpdater::networkListenerRequest(const engine::net::Response& response) {
    if (response.isError) {
        // The line above it ("http POST host path error KIND") names the transport's reason; this
        // one says what it means for the player.
        engine::log::print(std::string("DataUpdater: the game server is unreachable (") +
                           engine::net::transportErrorName(response.error) +
                           "); the game goes on without it, with the settings and content it has");
    }
    if (response.isError || response.status != 200) {
        endWithFlags();
        return;
    }
    if (!engine::io::writeFileAtomic(documentsFile(documentName()), response.body))
        engine::log::print(std::string("DataUpdater: cannot store ") + documentName());
    parseXML(response.body);
}

void DataUpdater::loadXML() {
    engine::Runtime& rt = m_rt;
    engine::net::Request request;
    request.method = engine::net::Method::Post;
    request.url = GameConst::serverHostUrl(rt.config().serverUrl) + "/" + documentName();
    m_run->transfer = rt.http().request(std::move(request), [this](const engine::net::Response& r) { networkListenerRequest(r); });
}

void DataUpdater::load() {
    if (m_run) return;  // this launch's run has started already
    m_run = std::make_unique<Run>();
    m_run->running = true;
    m_run->progress.emplace(m_rt);
    removeLeftovers(m_rt);
    checkForLocalUpdateDataFile();
    loadXML();
}

bool DataUpdater::isRunning() const { return m_run && m_run->running; }

bool DataUpdater::isFetchingArchive() const { return isRunning() && m_run->fetchingArchive; }

std::vector<std::string> DataUpdater::protectedFileNames() {
    // Each writer names its own files, so a file added to one of them is protected with it.
    std::vector<std::string> names = SaveData::storedFileNames();
    const auto add = [&](std::string_view name, bool atomic) {
        names.emplace_back(name);
        if (atomic) names.push_back(engine::io::temporaryNameFor(name));
    };
    add(Config::FPS_FILE_NAME, true);
    add(BackupSettings::BACKUP_SETTINGS_FILE, false);
    add(VERSION_FILE, true);
    add(DOCUMENT_NAME, true);
    add(DOCUMENT_NAME_DEV, true);
    add(CHALLENGE_FILE, true);
    add(ARCHIVE_FILE, false);
    names.push_back(engine::net::partFileFor(ARCHIVE_FILE).string());
    add(DesktopRankingBoard::LOCAL_BOARD_FILE, true);
    for (std::string& name : engine::app::serviceRecordFileNames()) names.push_back(std::move(name));
    names.emplace_back(engine::io::STAGING_FOLDER_NAME);
    return names;
}
