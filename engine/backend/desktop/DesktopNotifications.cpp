// The desktop's stand-in for the phone's notification service.
//
//   [X] real: scheduling and cancelling — every pending local notification is kept in
//       "pending_notifications.json" in the documents directory as a JSON array of
//       {"delay": seconds, "due": epoch seconds, "text": alert text}, rewritten atomically on
//       every change (temporary file, fsync, rename) and emptied by cancelAll(), so the record
//       survives the run as a phone keeps its scheduled notifications
//   [X] real: the record is outside input on the next read — a missing, unreadable, oversized
//       or malformed record (a directory, a FIFO, a link in its place) reads as empty
//   [ ] simulated: nothing is ever shown or fired; due times are only recorded
//   [ ] simulated: push registration is counted and never answered; registration answers and
//       remote notifications come in through deliver()
#include "engine/backend/desktop/DesktopNotifications.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"
#include "engine/io/Files.hpp"

namespace engine::services {
namespace {

nlohmann::json toJson(const std::vector<PendingNotification>& entries) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& p : entries) out.push_back({{"delay", p.delay}, {"due", p.due}, {"text", p.text}});
    return out;
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::filesystem::path documentsDir)
    : m_file(std::move(documentsDir) / RECORD_FILE_NAME) {}

std::vector<PendingNotification> DesktopNotifications::pending() const {
    std::vector<PendingNotification> out;
    if (!io::exists(m_file)) return out;
    const auto text = io::readRegularFile(m_file, MAX_RECORD_BYTES);
    if (!text) return out;
    const auto parsed = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_array()) {
        log::print("notifications: " + m_file.string() + " is not a JSON array, starting a new record");
        return out;
    }
    for (const auto& e : parsed) {
        if (!e.is_object()) continue;
        PendingNotification p;
        if (auto it = e.find("delay"); it != e.end() && it->is_number_integer()) p.delay = it->get<std::int64_t>();
        if (auto it = e.find("due"); it != e.end() && it->is_number_integer()) p.due = it->get<std::int64_t>();
        if (auto it = e.find("text"); it != e.end() && it->is_string()) p.text = it->get<std::string>();
        out.push_back(std::move(p));
    }
    return out;
}

void DesktopNotifications::schedule(std::int64_t delaySeconds, std::int64_t nowEpoch, const std::string& text) {
    auto entries = pending();
    entries.push_back({delaySeconds, nowEpoch + delaySeconds, text});
    if (!io::writeFileAtomic(m_file, toJson(entries).dump()))
        log::print("notifications: cannot write " + m_file.string());
}

void DesktopNotifications::cancelAll() {
    if (!io::writeFileAtomic(m_file, "[]")) log::print("notifications: cannot write " + m_file.string());
}

}  // namespace engine::services
