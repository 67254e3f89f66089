#include "engine/services/Services.hpp"

#include "engine/core/Assert.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/io/Files.hpp"
#include "engine/services/DesktopAlerts.hpp"
#include "engine/services/DesktopAdsProvider.hpp"
#include "engine/services/DesktopAnalytics.hpp"
#include "engine/services/DesktopNativeExtension.hpp"
#include "engine/services/RecordedAdsProvider.hpp"
#include "engine/services/RecordedNativeExtension.hpp"
#include "engine/services/DesktopNotifications.hpp"
#include "engine/services/DesktopShareSheet.hpp"
#include "engine/services/DesktopUrlOpener.hpp"
#include "engine/services/RecordedAlerts.hpp"
#include "engine/services/RecordedAnalytics.hpp"
#include "engine/services/RecordedNotifications.hpp"
#include "engine/services/RecordedShareSheet.hpp"
#include "engine/services/RecordedUrlOpener.hpp"

namespace engine::services {

Services::Services(Runtime& rt, const std::filesystem::path& documentsDir) : m_rt(&rt) {
    if (documentsDir.empty()) {
        m_notifications = std::make_unique<RecordedNotifications>();
        m_analytics = std::make_unique<RecordedAnalytics>();
        m_native = std::make_unique<RecordedNativeExtension>(rt);
        m_ads = std::make_unique<RecordedAdsProvider>();
        m_shareSheet = std::make_unique<RecordedShareSheet>();
        m_urlOpener = std::make_unique<RecordedUrlOpener>();
        m_alerts = std::make_unique<RecordedAlerts>();
    } else {
        m_notifications = std::make_unique<DesktopNotifications>(documentsDir);
        m_analytics = std::make_unique<DesktopAnalytics>(documentsDir);
        m_native = std::make_unique<DesktopNativeExtension>(rt, documentsDir);
        m_ads = std::make_unique<DesktopAdsProvider>(rt, documentsDir);
        m_shareSheet = std::make_unique<DesktopShareSheet>(documentsDir);
        m_urlOpener = std::make_unique<DesktopUrlOpener>(documentsDir, !rt.headless());
        m_alerts = std::make_unique<DesktopAlerts>(documentsDir);
    }
    // The frame count tells the stand-ins which calls are from an earlier frame.
    m_poller = rt.addServicePoller([this](double) {
        const long long frame = m_rt->frameCount();
        m_shareSheet->update(frame);
        m_alerts->update(frame);
    });
}

std::vector<std::string> Services::recordFileNames() {
    return {DesktopNotifications::RECORD_FILE_NAME,
            io::temporaryNameFor(DesktopNotifications::RECORD_FILE_NAME),  // written atomically
            DesktopAnalytics::RECORD_FILE_NAME,
            DesktopNativeExtension::RECORD_FILE_NAME,
            DesktopAdsProvider::RECORD_FILE_NAME,
            DesktopShareSheet::RECORD_FILE_NAME,
            DesktopUrlOpener::RECORD_FILE_NAME,
            DesktopAlerts::RECORD_FILE_NAME};
}

Services::~Services() {
    if (m_rt) m_rt->removeServicePoller(m_poller);
}

void Services::setNativeExtension(std::unique_ptr<NativeExtension> extension) {
    ENGINE_ASSERT(extension, "setNativeExtension needs a service");
    m_native = std::move(extension);
}

void Services::setAds(std::unique_ptr<AdsProvider> ads) {
    ENGINE_ASSERT(ads, "setAds needs a service");
    m_ads = std::move(ads);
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
