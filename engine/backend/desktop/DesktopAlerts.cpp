// The desktop's stand-in for the phone's native alerts.
//
//   [X] real: every alert is appended as one JSON line {"title", "message", "buttons"} to
//       "alerts.jsonl" in the documents directory and printed to the console
//   [X] real: the answer arrives on a later frame, never inside show() (LaterFrame.hpp)
//   [ ] simulated: nothing is drawn; the first button counts as pressed
#include "engine/backend/desktop/DesktopAlerts.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"
#include "engine/io/Files.hpp"

namespace engine::services {

DesktopAlerts::DesktopAlerts(std::filesystem::path documentsDir) : m_file(std::move(documentsDir) / RECORD_FILE_NAME) {}

void DesktopAlerts::show(Alert alert, OnDone onDone) {
    const nlohmann::json entry = {{"title", alert.title}, {"message", alert.message}, {"buttons", alert.buttons}};
    (void)io::appendToFile(m_file, entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    log::print("alert: " + alert.message);
    m_calls.add(std::move(onDone));
}

void DesktopAlerts::update(long long frame) {
    m_calls.update(frame, [](OnDone& fn) {
        if (fn) fn(1);
    });
}

}  // namespace engine::services
