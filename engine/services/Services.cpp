#include "engine/services/Services.hpp"

#include "engine/core/Assert.hpp"
#include "engine/services/DesktopAnalytics.hpp"
#include "engine/services/DesktopNotifications.hpp"
#include "engine/services/RecordedAnalytics.hpp"
#include "engine/services/RecordedNotifications.hpp"

namespace engine::services {

Services::Services(const std::filesystem::path& documentsDir) {
    if (documentsDir.empty()) {
        m_notifications = std::make_unique<RecordedNotifications>();
        m_analytics = std::make_unique<RecordedAnalytics>();
    } else {
        m_notifications = std::make_unique<DesktopNotifications>(documentsDir);
        m_analytics = std::make_unique<DesktopAnalytics>(documentsDir);
    }
}

void Services::setNotifications(std::unique_ptr<Notifications> notifications) {
    ENGINE_ASSERT(notifications, "setNotifications needs a service");
    m_notifications = std::move(notifications);
}

void Services::setAnalytics(std::unique_ptr<Analytics> analytics) {
    ENGINE_ASSERT(analytics, "setAnalytics needs a service");
    m_analytics = std::move(analytics);
}

}  // namespace engine::services
