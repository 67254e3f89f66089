// Reminder and push notifications over the runtime's notification service.
#include "Script/Manager/Notification.hpp"
#include "Script/Session.hpp"

#include "Script/Hooks.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/services/Services.hpp"

namespace Notification {
namespace {

struct State {
    std::optional<std::string> deviceToken;
    bool isDeviceToken = false;
};
State g_state;

engine::services::Notifications& service() { return engine::Runtime::active().services().notifications(); }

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
    if (SystemUtility::isIOS()) service().setEventHandler(eventListener);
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
            if (SystemUtility::isIOS()) Session::active().hooks().ludaraAsyncFetchPresents.call();
            return;
        case EventType::Other:
            return;
    }
}

void set(std::int64_t seconds, const std::string& text) {
    service().schedule(seconds, engine::Runtime::active().wallClock().now(), text);
}

void cancel() { service().cancelAll(); }

void registerPushNotifications() {
    if (!SystemUtility::isIOS()) return;
    if (g_state.deviceToken) Session::active().hooks().ludaraAsyncRegisterDevice.call(*g_state.deviceToken);
    service().requestPushRegistration();
}

std::optional<std::string> deviceToken() { return g_state.deviceToken; }
bool isDeviceToken() { return g_state.isDeviceToken; }

}  // namespace Notification
