#pragma once
// DataUpdater: the remote configuration and content download, one run per launch.
//
// load() starts the run (the loading scene calls it in its show "will" phase); a second call in
// the same launch (the same session) does nothing. The run goes on by itself through the HTTP,
// download and unpacking listeners; it has no other operation and reports only through the save
// document's two flags "xml_loaded" and "download_zip" (main section), which it sets to 1 on
// every path that ends, and never back to 0. Its only display is the archive's progress bar.
//
// A run, with the names of its steps:
//   checkForLocalUpdateDataFile  reads VERSION_FILE (created with "1" when missing);
//   loadXML                      POST <base>/updateNewData.xml, no body, no extra headers;
//   networkListenerRequest       a transport error or any status but 200: both flags, save, end;
//                                200: the body is written to a temporary file and renamed over
//                                DOCUMENT_NAME, then read;
//   parseXML                     RemoteConfig::read; a body that is no XML document or a missing
//                                or non-numeric "version" (or one past ±2^53) ends the run like
//                                "not newer" (both flags, nothing applied);
//   version gate                 only a document version above the stored one is applied; a
//                                version file that is no number counts as older than any
//                                version, so the next successful update rewrites it;
//   saveChallengeData            "challengerSheet" → CHALLENGE_FILE; getChallengerData sets
//                                "xml_loaded" and saves;
//   apply                        RemoteConfig::apply, then the logo name (only a bare file name;
//                                otherwise the key is removed and the built-in logo shows), save;
//   downZipFileProcess           "zipfileName" must start with "/" and <base> + it must keep the
//                                base's scheme, host and port, else no request is made and the
//                                download-failure path runs; GET into ARCHIVE_FILE with progress;
//   networkListenerZipFile       Began with a known size shows the progress display, Progress
//                                moves it (updateProgress), Ended sets it to 100% and unpacks;
//                                an error or a status but 200 takes the download-failure path;
//   zipListener                  success: progress display removed, VERSION_FILE := document
//                                version, "download_zip", save, ARCHIVE_FILE deleted; failure:
//                                the download-failure path.
// The version file receives the document's version only once the whole update (document and,
// when named, archive) has succeeded, so a run killed during the download fetches the archive
// again at the next launch. Download-failure path: VERSION_FILE := the version read at start,
// "main/logo_name" removed, "download_zip" set, save, progress display removed, ARCHIVE_FILE
// deleted.
//
// The archive is unpacked all or nothing into the documents directory (engine::io::extractZip)
// and may not replace the game's own files (protectedFileNames()).
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Runtime;
namespace io { struct ZipResult; }
namespace net { struct DownloadEvent; struct Response; }
}  // namespace engine
class SaveData;

// One per session (`session.dataUpdater()`), on the session's runtime (its HTTP client, platform,
// documents directory and the server address it was given) and save store. The run's listeners
// are withdrawn when the updater goes.
class DataUpdater {
public:
    static constexpr const char* DOCUMENT_NAME = "updateNewData.xml";
    static constexpr const char* DOCUMENT_NAME_DEV = "updateNewDataDev.xml";  // while DEBUG_MODE is on
    static constexpr const char* VERSION_FILE = "lastUpdateVersion.txt";
    static constexpr const char* CHALLENGE_FILE = "challenge_list.json";
    static constexpr const char* ARCHIVE_FILE = "temp.zip";

    // `rt` and `save` must outlive the object (the session owns both).
    DataUpdater(engine::Runtime& rt, SaveData& save);
    ~DataUpdater();
    DataUpdater(const DataUpdater&) = delete;
    DataUpdater& operator=(const DataUpdater&) = delete;

    // Starts the run of this launch; later calls do nothing.
    void load();

    // True from load() until the run has ended.
    [[nodiscard]] bool isRunning() const;
    // True while the run is fetching or unpacking its content archive (the files it names, such
    // as a downloaded title logo, may not be there yet or may be about to change).
    [[nodiscard]] bool isFetchingArchive() const;

    // The names in the documents directory that an archive may not replace: the save files, the
    // database and its journals, "fps.txt", the updater's own files and the stand-ins' records.
    [[nodiscard]] static std::vector<std::string> protectedFileNames();

private:
    struct Run;

    [[nodiscard]] std::filesystem::path documentsFile(std::string_view name) const;
    void writeVersionFile(const std::string& text);
    void end();
    void endWithFlags();
    void downloadFailed();
    void checkForLocalUpdateDataFile();
    void zipListener(const engine::io::ZipResult& result);
    void unpack();
    void updateProgress(double fraction);
    void networkListenerZipFile(const engine::net::DownloadEvent& event);
    void downZipFileProcess(const std::string& zipName);
    void getChallengerData();
    void saveChallengeData(const std::string& sheet);
    void applyDocument();
    void parseXML(const std::string& document);
    void networkListenerRequest(const engine::net::Response& response);
    void loadXML();

    engine::Runtime& m_rt;
    SaveData& m_save;
    std::unique_ptr<Run> m_run;  // from load()
};
