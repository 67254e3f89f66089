/*
 * Owns one service of each kind and drives two of them once per frame. The constructor moves the
 * parts in, asserts that none is null and registers one poller, which updates the share sheet and
 * then the alerts; the destructor removes it. Each setter swaps one owned service, and the
 * accessors dereference without a check, so the pointers have to stay non-null.
 */
#include "engine/services/Services.hpp"

#include "engine/core/Assert.hpp"

namespace engine::services {

Services::Services(Parts parts, ServicePollers& pollers)
    : m_notifications(std::move(parts.notifications)),
      m_analytics(std::move(parts.analytics)),
      m_shareSheet(std::move(parts.shareSheet)),
      m_urlOpener(std::move(parts.urlOpener)),
      m_alerts(std::move(parts.alerts)),
      m_mailComposer(std::move(parts.mailComposer)),
      m_native(std::move(parts.nativeExtension)),
      m_ads(std::move(parts.ads)),
      m_gameNetwork(std::move(parts.gameNetwork)),
      m_pollers(&pollers),
      m_pollersAlive(pollers.watch()) {
    // Tests the members, because the parts have been emptied by the moves above.
    ENGINE_ASSERT(m_notifications && m_analytics && m_shareSheet && m_urlOpener && m_alerts && m_mailComposer && m_native &&
                      m_ads && m_gameNetwork,
                  "a service set needs one service of each kind");
    // The frame count tells the stand-ins which calls are from an earlier frame.
    m_poller = pollers.add([this](double) {
        // Frame and services are read through this on each run, so a share sheet or alerts object
        // installed later is updated without registering again.
        const long long frame = m_pollers->frame();
        m_shareSheet->update(frame);
        m_alerts->update(frame);
    });
}

Services::~Services() {
    // The poller captures this, so it must not outlive the set. Once the table is gone its pollers
    // went with it, and m_pollers may no longer be used.
    if (m_pollersAlive.alive()) m_pollers->remove(m_poller);
}

void Services::setNativeExtension(std::unique_ptr<NativeExtension> extension) {
    ENGINE_ASSERT(extension, "setNativeExtension needs a service");
    // The assignment destroys the old service, so a reference taken earlier from nativeExtension()
    // dangles; the same holds for the other setters.
    m_native = std::move(extension);
}

void Services::setAds(std::unique_ptr<AdsProvider> ads) {
    ENGINE_ASSERT(ads, "setAds needs a service");
    m_ads = std::move(ads);
}

void Services::setGameNetwork(std::unique_ptr<GameNetwork> gameNetwork) {
    ENGINE_ASSERT(gameNetwork, "setGameNetwork needs a service");
    m_gameNetwork = std::move(gameNetwork);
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

namespace engine::services {

void Services::setMailComposer(std::unique_ptr<MailComposer> mailComposer) {
    ENGINE_ASSERT(mailComposer, "setMailComposer needs a service");
    // Ownership passes to the set, and the previous composer ends here.
    m_mailComposer = std::move(mailComposer);
}

}  // namespace engine::services
