#pragma once
// The game's layer over the platform's notifications: schedules and cancels the local reminder
// notifications that the entry point plans at suspend, holds the twenty reminder text keys, keeps
// the iOS push device token for the run and hands it to the social ranking service, and answers
// a push notification by asking that service for the player's presents. Push handling exists on
// iOS only; local notifications work on every platform.
//
// The platform's notification service is the runtime's (engine/services/Notifications.hpp); on
// the desktop it is a stand-in that records pending notifications, and push registration
// answers and remote notifications reach eventListener() through its deliver().
//
// One per session (`session.notification()`), on the session's runtime (platform, wall clock,
// services) and hook slots. The handler it installs in the platform's service does nothing once
// the object is gone.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Script/Hooks.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/services/Notifications.hpp"

namespace engine {
class Runtime;
}

class Notification {
public:

    // The reminder text keys, used in turn by the entry point (entry i is REMAINDER_MESSAGE_TABLE[i - 1]).
    static constexpr std::array<std::string_view, 20> REMAINDER_MESSAGE_TABLE = {
        "notification_message_1",  "notification_message_2",  "notification_message_3",
        "notification_message_4",  "notification_message_5",  "notification_message_6",
        "notification_message_7",  "notification_message_8",  "notification_message_9",
        "notification_message_10", "notification_message_11", "notification_message_12",
        "notification_message_13", "notification_message_14", "notification_message_15",
        "notification_message_16", "notification_message_17", "notification_message_18",
        "notification_message_19", "notification_message_20"};

    using EventType = engine::services::NotificationEventType;
    using NotificationEvent = engine::services::NotificationEvent;

    // `rt` and `hooks` must outlive the object (the session owns both).
    Notification(engine::Runtime& rt, Hooks::Slots& hooks);
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;

    // The event of a notification as the launch options carry it:
    // {"type": "local" | "remote" | "remoteRegistration", "token": "..."}; any other value is Other.
    [[nodiscard]] static NotificationEvent eventFromJson(const nlohmann::json& notification);

    // Load-time step (the entry point's load): loads the analytics wrapper and forgets the token of an
    // earlier run (the platform handler lives in the runtime's service and goes with its runtime).
    void load();

    // On iOS installs eventListener() as the handler of the platform's notification events;
    // elsewhere does nothing.
    void init();

    // Handles one notification event: a local one is ignored; a push registration with a token keeps
    // the token without its "-" characters; a remote one on iOS asks the ranking service for
    // presents (Hooks::ludaraAsyncFetchPresents); anything else is ignored.
    void eventListener(const NotificationEvent& event);

    // Schedules one local notification after `seconds` with `text` as its alert message. Several
    // may be pending at once.
    void set(std::int64_t seconds, const std::string& text);
    // Cancels every pending local notification of the app.
    void cancel();

    // iOS only: hands a known device token to the ranking service (Hooks::ludaraAsyncRegisterDevice),
    // then asks the platform to register for push (the token arrives later as an event).
    void registerPushNotifications();

    // The token kept in this run (never saved, never logged), and whether one has been kept.
    [[nodiscard]] std::optional<std::string> deviceToken() const;
    [[nodiscard]] bool isDeviceToken() const;

private:
    [[nodiscard]] engine::services::Notifications& service() const;

    engine::Runtime& m_rt;
    Hooks::Slots& m_hooks;
    std::optional<std::string> m_deviceToken;
    bool m_isDeviceToken = false;
    engine::Lifetime m_lifetime;  // guards the handler installed in the platform's service
};
