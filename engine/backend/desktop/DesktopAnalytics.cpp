// The desktop's stand-in for Google Analytics and Firebase Analytics.
//
//   [X] real: every call that a service accepts is appended as one JSON object per line to
//       "analytics.jsonl" in the documents directory (one write per line, so lines stay whole)
//   [X] real: the record file is opened without blocking and without following a link; a FIFO,
//       a directory or a link in its place is refused with a log line and the call is dropped
//   [ ] simulated: nothing leaves the machine; there are no sessions, batching or consent
//   [ ] simulated: failure — setGoogleFailing(true) makes every Google Analytics call fail, as
//       the service's library does on an error; nothing else fails
#include "engine/backend/desktop/DesktopAnalytics.hpp"

#include "engine/io/Files.hpp"

namespace engine::services {

DesktopAnalytics::DesktopAnalytics(std::filesystem::path documentsDir)
    : m_file(std::move(documentsDir) / RECORD_FILE_NAME) {}

void DesktopAnalytics::record(const nlohmann::json& entry) {
    // appendToFile logs why when it refuses; an analytics line is not worth more than that.
    (void)io::appendToFile(m_file, entry.dump() + "\n");
}

}  // namespace engine::services
