#pragma once
// DataUpdater: the remote configuration and content download, one run per launch.
//
// load() starts the run (the loading scene calls it in its show "will" phase); a second call in
// the same launch (the same runtime) does nothing. The run goes on by itself through the HTTP,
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
#include <string>
#include <vector>

namespace engine { class Runtime; }

namespace DataUpdater {

inline constexpr const char* DOCUMENT_NAME = "updateNewData.xml";
inline constexpr const char* DOCUMENT_NAME_DEV = "updateNewDataDev.xml";  // while DEBUG_MODE is on
inline constexpr const char* VERSION_FILE = "lastUpdateVersion.txt";
inline constexpr const char* CHALLENGE_FILE = "challenge_list.json";
inline constexpr const char* ARCHIVE_FILE = "temp.zip";

// Starts the run of this launch on `rt` (its HTTP client, platform and documents directory, and
// the server address it was given); later calls in the same launch (the same runtime) do nothing.
// Once that runtime is gone the run's listeners do nothing.
void load(engine::Runtime& rt);

// True from load(rt) until the run on `rt` has ended.
[[nodiscard]] bool isRunning(const engine::Runtime& rt);
// True while the run on `rt` is fetching or unpacking its content archive (the files it names,
// such as a downloaded title logo, may not be there yet or may be about to change).
[[nodiscard]] bool isFetchingArchive(const engine::Runtime& rt);

// The names in the documents directory that an archive may not replace: the save files, the
// database and its journals, "fps.txt", the updater's own files and the stand-ins' records.
[[nodiscard]] std::vector<std::string> protectedFileNames();

}  // namespace DataUpdater
