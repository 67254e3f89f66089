// Reminder and push notifications, with the stand-in for the platform's notification service.
//
// Stand-in platform service:
//   [X] real: scheduling and cancelling — every pending local notification is recorded in
//       "pending_notifications.json" in the documents directory as a JSON array of
//       {"delay": seconds, "due": epoch seconds, "text": alert text}, rewritten on every
//       schedule and emptied by cancel
//   [X] real: the handler installation on iOS, the token clean-up and hand-over, the answer to
//       a push notification
//   [ ] simulated: nothing is ever shown or fired; due times are only recorded
//   [ ] simulated: push registration is counted and never answered by itself; a registration
//       answer (with or without a token) and remote notifications are injected through
//       deliverPlatformEvent()
#include "Script/Manager/Notification.hpp"

#include <fstream>
#include <iterator>
#include <system_error>

#include "Script/Hooks.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"

namespace Notification {
namespace {

struct State {
    std::optional<std::string> deviceToken;
    bool isDeviceToken = false;
    bool platformHandlerInstalled = false;
    int pushRegistrationRequests = 0;
};
State g_state;

std::filesystem::path pendingFile() {
    const auto& dir = engine::Runtime::active().documentsDir();
    if (dir.empty()) return {};
    return dir / PENDING_FILE_NAME;
}

nlohmann::json readRecord() {
    const auto path = pendingFile();
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) return nlohmann::json::array();
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_array()) {
        engine::log::print("notifications: " + path.string() + " is not a JSON array, starting a new record");
        return nlohmann::json::array();
    }
    return parsed;
}

void writeRecord(const nlohmann::json& entries) {
    const auto path = pendingFile();
    if (path.empty()) {
        engine::log::print("notifications: no documents directory, pending notifications are not recorded");
        return;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out || !(out << entries.dump())) engine::log::print("notifications: cannot write " + path.string());
}

std::string withoutHyphens(const std::string& token) {
    std::string out;
    out.reserve(token.size());
    for (char c : token)
        if (c != '-') out.push_back(c);
    return out;
}

}  // namespace

NotificationEvent eventFromJson(const nlohmann::json& notification) {
    NotificationEvent event;
    if (!notification.is_object()) return event;
    const auto type = notification.find("type");
    if (type == notification.end() || !type->is_string()) return event;
    const auto& name = type->get_ref<const std::string&>();
    if (name == "local") {
        event.type = EventType::Local;
    } else if (name == "remote") {
        event.type = EventType::Remote;
    } else if (name == "remoteRegistration") {
        event.type = EventType::PushRegistration;
        const auto token = notification.find("token");
        if (token != notification.end() && token->is_string()) event.token = token->get<std::string>();
    }
    return event;
}

void load() {
    GoogleAnalytics::load();
    g_state = State{};
}

void init() {
    if (SystemUtility::isIOS()) g_state.platformHandlerInstalled = true;
}

void eventListener(const NotificationEvent& event) {
    switch (event.type) {
        case EventType::Local:
            return;
        case EventType::PushRegistration:
            if (event.token) {
                g_state.deviceToken = withoutHyphens(*event.token);
                g_state.isDeviceToken = true;
            }
            return;
        case EventType::Remote:
            if (SystemUtility::isIOS()) Hooks::ludaraAsyncFetchPresents().call();
            return;
        case EventType::Other:
            return;
    }
}

void set(std::int64_t seconds, const std::string& text) {
    nlohmann::json entries = readRecord();
    const std::int64_t now = engine::Runtime::active().wallClock().now();
    entries.push_back({{"delay", seconds}, {"due", now + seconds}, {"text", text}});
    writeRecord(entries);
}

void cancel() { writeRecord(nlohmann::json::array()); }

void registerPushNotifications() {
    if (!SystemUtility::isIOS()) return;
    if (g_state.deviceToken) Hooks::ludaraAsyncRegisterDevice().call(*g_state.deviceToken);
    ++g_state.pushRegistrationRequests;
}

std::optional<std::string> deviceToken() { return g_state.deviceToken; }
bool isDeviceToken() { return g_state.isDeviceToken; }

std::vector<Pending> pending() {
    std::vector<Pending> out;
    for (const auto& e : readRecord()) {
        if (!e.is_object()) continue;
        Pending p;
        if (auto it = e.find("delay"); it != e.end() && it->is_number_integer()) p.delay = it->get<std::int64_t>();
        if (auto it = e.find("due"); it != e.end() && it->is_number_integer()) p.due = it->get<std::int64_t>();
        if (auto it = e.find("text"); it != e.end() && it->is_string()) p.text = it->get<std::string>();
        out.push_back(std::move(p));
    }
    return out;
}

bool deliverPlatformEvent(const NotificationEvent& event) {
    if (!g_state.platformHandlerInstalled) return false;
    eventListener(event);
    return true;
}

int pushRegistrationRequests() { return g_state.pushRegistrationRequests; }

}  // namespace Notification
