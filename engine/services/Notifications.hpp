#pragma once
// Local notifications and push registration, as a phone's notification service offers them.
// A desktop has no such service, so both implementations are stand-ins behind this interface:
// DesktopNotifications keeps the pending notifications in a record file of the documents
// directory, RecordedNotifications keeps them in memory (tests, runs without a documents
// directory). Game code calls only this interface, through Runtime::services().
//
// The platform side is the same for both and lives here: one handler slot for the platform's
// notification events (push registration answers, remote notifications), and deliver(), through
// which a test or a script hands such an event in — the stand-ins never produce one by themselves.
//
// Single-threaded; the handler runs inside deliver().
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::services {

enum class NotificationEventType {
    Local,             // one of the app's own local notifications (opened from or received)
    PushRegistration,  // the platform's answer to a push registration, maybe with a device token
    Remote,            // a push notification
    Other,             // anything else
};

struct NotificationEvent {
    NotificationEventType type = NotificationEventType::Other;
    std::optional<std::string> token;  // PushRegistration only
};

// One pending local notification: its delay in seconds, its due time in epoch seconds, its text.
struct PendingNotification {
    std::int64_t delay = 0;
    std::int64_t due = 0;
    std::string text;
    friend bool operator==(const PendingNotification&, const PendingNotification&) = default;
};

class Notifications {
public:
    using Handler = std::function<void(const NotificationEvent&)>;

    Notifications() = default;
    virtual ~Notifications() = default;
    Notifications(const Notifications&) = delete;
    Notifications& operator=(const Notifications&) = delete;

    // Schedules one local notification `delaySeconds` after `nowEpoch` with `text` as its alert
    // message. Several may be pending at once.
    virtual void schedule(std::int64_t delaySeconds, std::int64_t nowEpoch, const std::string& text) = 0;
    // Cancels every pending local notification of the app.
    virtual void cancelAll() = 0;
    // The notifications pending now, in the order they were scheduled.
    [[nodiscard]] virtual std::vector<PendingNotification> pending() const = 0;

    // Asks the platform to register for push notifications; the answer, when one comes, is a
    // PushRegistration event. Counted; the stand-ins never answer by themselves.
    void requestPushRegistration() { ++m_pushRegistrationRequests; }
    [[nodiscard]] int pushRegistrationRequests() const { return m_pushRegistrationRequests; }

    // Installs (or, with an empty function, removes) the handler of the platform's events.
    void setEventHandler(Handler handler) { m_handler = std::move(handler); }
    // The platform delivers an event: it reaches the installed handler. Returns whether one was
    // installed (and so handled it).
    bool deliver(const NotificationEvent& event) {
        if (!m_handler) return false;
        const Handler handler = m_handler;  // the handler may replace itself
        handler(event);
        return true;
    }

private:
    Handler m_handler;
    int m_pushRegistrationRequests = 0;
};

}  // namespace engine::services
