// Reminder and push notifications over the runtime's notification service.
#include "Script/Manager/Notification.hpp"

#include "Script/Hooks.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/services/Services.hpp"

namespace {

bool isIOS(const engine::Runtime& rt) { return rt.platform() == engine::Platform::IOS; }

// Copies the token without its hyphens and leaves every other character and the order as they are,
// so "ab-cd" becomes "abcd".
std::string withoutHyphens(const std::string& token) {
    std::string out;
    out.reserve(token.size());
    for (char c : token)
        if (c != '-') out.push_back(c);
    return out;
}

}  // namespace

Notification::Notification(engine::Runtime& rt, Hooks::Slots& hooks) : m_rt(rt), m_hooks(hooks) {}

engine::services::Notifications& Notification::service() const { return m_rt.services().notifications(); }

Notification::NotificationEvent Notification::eventFromJson(const nlohmann::json& notification) {
    NotificationEvent event;
    if (!notification.is_object()) return event;
    const auto type = notification.find("type");
    // The string test must come before get_ref, which throws when the value has another type.
    if (type == notification.end() || !type->is_string()) return event;
    const auto& name = type->get_ref<const std::string&>();
    if (name == "local") {
        event.type = EventType::Local;
    } else if (name == "remote") {
        event.type = EventType::Remote;
    } else if (name == "remoteRegistration") {
        event.type = EventType::PushRegistration;
        const auto token = notification.find("token");
        // A registration whose token is absent or not a string keeps its type but carries no
        // token, and eventListener() then leaves the stored token alone.
        if (token != notification.end() && token->is_string()) event.token = token->get<std::string>();
    }
    return event;
}

void Notification::load() {
    GoogleAnalytics::load();
    m_deviceToken.reset();
    m_isDeviceToken = false;
}

void Notification::init() {
    // The handler captures this, so it goes through the lifetime guard: the platform's service may
    // still deliver an event after this object is gone.
    if (isIOS(m_rt)) service().setEventHandler(m_lifetime.guard([this](const NotificationEvent& e) { eventListener(e); }));
}

void Notification::eventListener(const NotificationEvent& event) {
    switch (event.type) {
        case EventType::Local:
            return;
        case EventType::PushRegistration:
            if (event.token) {
                m_deviceToken = withoutHyphens(*event.token);
                // The flag and the token are set together here and cleared together in load(), so
                // isDeviceToken() is true exactly when deviceToken() holds a value.
                m_isDeviceToken = true;
            }
            return;
        case EventType::Remote:
            // OnlineModules fills this hook with the ranking service's asyncFetchPresents, so this
            // class needs no knowledge of that service.
            if (isIOS(m_rt)) m_hooks.ludaraAsyncFetchPresents.call();
            return;
        case EventType::Other:
            return;
    }
}

void Notification::set(std::int64_t seconds, const std::string& text) {
    service().schedule(seconds, m_rt.wallClock().now(), text);
}

void Notification::cancel() { service().cancelAll(); }

void Notification::registerPushNotifications() {
    if (!isIOS(m_rt)) return;
    // The first call of a run usually has no token yet and only makes the request. The token that
    // arrives later is merely stored by eventListener(), so this method hands it on at its next
    // call.
    if (m_deviceToken) m_hooks.ludaraAsyncRegisterDevice.call(*m_deviceToken);
    service().requestPushRegistration();
}

std::optional<std::string> Notification::deviceToken() const { return m_deviceToken; }
bool Notification::isDeviceToken() const { return m_isDeviceToken; }
