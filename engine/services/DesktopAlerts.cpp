// The desktop's stand-in for the phone's native alerts.
//
//   [X] real: every alert is appended as one JSON line {"title", "message", "buttons"} to
//       "alerts.jsonl" in the documents directory and printed to the console
//   [X] real: the answer arrives on a later frame, never inside show() (LaterFrame.hpp)
//   [ ] simulated: nothing is drawn; the first button counts as pressed
#include "engine/services/DesktopAlerts.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"
#include "engine/io/Files.hpp"

namespace engine::services {

DesktopAlerts::DesktopAlerts(std::filesystem::path documentsDir) : m_file(std::move(documentsDir) / RECORD_FILE_NAME) {}

void DesktopAlerts::show(Alert alert, OnDone onDone) {
    const nlohmann::json entry = {{"title", alert.title}, {"message", alert.message}, {"buttons", alert.buttons}};
    (void)io::appendToFile(m_file, entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    log::print("alert: " + alert.message);
    m_due.emplace_back(std::move(onDone), m_frames.stamp());
}

void DesktopAlerts::update(long long frame) {
    std::vector<std::pair<OnDone, long long>> open;
    open.swap(m_due);
    for (auto& [fn, stamp] : open) {
        if (!m_frames.isDue(stamp, frame)) {
            m_due.emplace_back(std::move(fn), stamp);
            continue;
        }
        if (fn) fn(1);
    }
    m_frames.see(frame);
}

}  // namespace engine::services
