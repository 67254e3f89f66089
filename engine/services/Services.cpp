#include "engine/services/Services.hpp"

#include "engine/core/Assert.hpp"
#include "engine/services/DesktopAdsProvider.hpp"
#include "engine/services/DesktopAnalytics.hpp"
#include "engine/services/DesktopNativeExtension.hpp"
#include "engine/services/RecordedAdsProvider.hpp"
#include "engine/services/RecordedNativeExtension.hpp"
#include "engine/services/DesktopNotifications.hpp"
#include "engine/services/RecordedAnalytics.hpp"
#include "engine/services/RecordedNotifications.hpp"

namespace engine::services {

Services::Services(Runtime& rt, const std::filesystem::path& documentsDir) {
    if (documentsDir.empty()) {
        m_notifications = std::make_unique<RecordedNotifications>();
        m_analytics = std::make_unique<RecordedAnalytics>();
        m_native = std::make_unique<RecordedNativeExtension>(rt);
        m_ads = std::make_unique<RecordedAdsProvider>();
    } else {
        m_notifications = std::make_unique<DesktopNotifications>(documentsDir);
        m_analytics = std::make_unique<DesktopAnalytics>(documentsDir);
        m_native = std::make_unique<DesktopNativeExtension>(rt, documentsDir);
        m_ads = std::make_unique<DesktopAdsProvider>(rt, documentsDir);
    }
}

void Services::setNativeExtension(std::unique_ptr<NativeExtension> extension) {
    ENGINE_ASSERT(extension, "setNativeExtension needs a service");
    m_native = std::move(extension);
}

void Services::setAds(std::unique_ptr<AdsProvider> ads) {
    ENGINE_ASSERT(ads, "setAds needs a service");
    m_ads = std::move(ads);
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
