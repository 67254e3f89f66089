// The desktop's stand-in for the phone's social share popups.
//
//   [X] real: every request is appended as one JSON object per line to "shares.jsonl" in the
//       documents directory ({"popup", "message", "image", "url"}), and logged with its popup
//       and its message's length (never the text itself)
//   [X] real: the outcome arrives on a later frame, never inside share() (LaterFrame.hpp)
//   [ ] simulated: every popup exists, nothing is shown and nothing leaves the machine; every
//       share ends as sent
#include "engine/backend/desktop/DesktopShareSheet.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"
#include "engine/io/Files.hpp"

namespace engine::services {

DesktopShareSheet::DesktopShareSheet(std::filesystem::path documentsDir)
    : m_file(std::move(documentsDir) / RECORD_FILE_NAME) {}

bool DesktopShareSheet::canShow(SharePopup) const { return true; }

void DesktopShareSheet::share(ShareRequest request, OnDone onDone) {
    const nlohmann::json entry = {{"popup", sharePopupName(request.popup)},
                                  {"message", request.message},
                                  {"image", request.image},
                                  {"url", request.url}};
    (void)io::appendToFile(m_file, entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    log::print("share popup " + std::string(sharePopupName(request.popup)) + ": " +
                      std::to_string(request.message.size()) + " bytes of text");
    m_calls.add(std::move(onDone));
}

void DesktopShareSheet::update(long long frame) {
    m_calls.update(frame, [](OnDone& fn) {
        if (fn) fn(ShareOutcome::Sent);
    });
}

}  // namespace engine::services
