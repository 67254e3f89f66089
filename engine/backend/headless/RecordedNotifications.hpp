#pragma once
// The in-memory stand-in for the notification service: see RecordedNotifications.cpp.
#include "engine/services/Notifications.hpp"

namespace engine::services {

class RecordedNotifications final : public Notifications {
public:
    void schedule(std::int64_t delaySeconds, std::int64_t nowEpoch, const std::string& text) override;
    void cancelAll() override;
    [[nodiscard]] std::vector<PendingNotification> pending() const override { return m_pending; }

private:
    std::vector<PendingNotification> m_pending;
};

}  // namespace engine::services
