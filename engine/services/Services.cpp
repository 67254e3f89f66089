#include "engine/services/Services.hpp"

#include "engine/core/Assert.hpp"
#include "engine/services/DesktopAlerts.hpp"
#include "engine/services/DesktopAnalytics.hpp"
#include "engine/services/DesktopNotifications.hpp"
#include "engine/services/DesktopShareSheet.hpp"
#include "engine/services/DesktopUrlOpener.hpp"
#include "engine/services/RecordedAlerts.hpp"
#include "engine/services/RecordedAnalytics.hpp"
#include "engine/services/RecordedNotifications.hpp"
#include "engine/services/RecordedShareSheet.hpp"
#include "engine/services/RecordedUrlOpener.hpp"

namespace engine::services {

Services::Services(const std::filesystem::path& documentsDir, bool startsProcesses) {
    if (documentsDir.empty()) {
        m_notifications = std::make_unique<RecordedNotifications>();
        m_analytics = std::make_unique<RecordedAnalytics>();
        m_shareSheet = std::make_unique<RecordedShareSheet>();
        m_urlOpener = std::make_unique<RecordedUrlOpener>();
        m_alerts = std::make_unique<RecordedAlerts>();
    } else {
        m_notifications = std::make_unique<DesktopNotifications>(documentsDir);
        m_analytics = std::make_unique<DesktopAnalytics>(documentsDir);
        m_shareSheet = std::make_unique<DesktopShareSheet>(documentsDir);
        m_urlOpener = std::make_unique<DesktopUrlOpener>(documentsDir, startsProcesses);
        m_alerts = std::make_unique<DesktopAlerts>(documentsDir);
    }
}

void Services::update() {
    m_shareSheet->update();
    m_alerts->update();
}

void Services::setShareSheet(std::unique_ptr<ShareSheet> shareSheet) {
    ENGINE_ASSERT(shareSheet, "setShareSheet needs a service");
    m_shareSheet = std::move(shareSheet);
}

void Services::setUrlOpener(std::unique_ptr<UrlOpener> urlOpener) {
    ENGINE_ASSERT(urlOpener, "setUrlOpener needs a service");
    m_urlOpener = std::move(urlOpener);
}

void Services::setAlerts(std::unique_ptr<Alerts> alerts) {
    ENGINE_ASSERT(alerts, "setAlerts needs a service");
    m_alerts = std::move(alerts);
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
