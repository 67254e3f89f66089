#pragma once
// The platform services a runtime offers the game: notifications, analytics, the app's native
// extension, the ads plug-in, the game network, the share popups, the URL opener, the mail composer and native alerts (the other phone
// services join here as they are built). Each sits behind its interface; the composition root
// (engine/app/Backends.hpp) picks the desktop stand-ins when the run has a documents directory,
// else the in-memory ones. A test may install its own before the game uses them.
#include <filesystem>
#include <string>
#include <vector>
#include <memory>

#include "engine/core/Handle.hpp"
#include "engine/core/Lifetime.hpp"

#include "engine/services/Alerts.hpp"
#include "engine/services/AdsProvider.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/services/GameNetwork.hpp"
#include "engine/services/MailComposer.hpp"
#include "engine/services/NativeExtension.hpp"
#include "engine/services/Notifications.hpp"
#include "engine/services/ServicePollers.hpp"
#include "engine/services/ShareSheet.hpp"
#include "engine/services/UrlOpener.hpp"

namespace engine::services {

class Services {
public:
    // One service of each kind, every one non-null.
    struct Parts {
        std::unique_ptr<Notifications> notifications;
        std::unique_ptr<Analytics> analytics;
        std::unique_ptr<NativeExtension> nativeExtension;
        std::unique_ptr<AdsProvider> ads;
        std::unique_ptr<GameNetwork> gameNetwork;
        std::unique_ptr<ShareSheet> shareSheet;
        std::unique_ptr<UrlOpener> urlOpener;
        std::unique_ptr<Alerts> alerts;
        std::unique_ptr<MailComposer> mailComposer;
    };

    // Takes the services and registers with `pollers` the per-frame update of the share popups
    // and the alerts (removed again when the set goes, while the table exists).
    Services(Parts parts, ServicePollers& pollers);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    [[nodiscard]] Notifications& notifications() { return *m_notifications; }
    [[nodiscard]] Analytics& analytics() { return *m_analytics; }
    [[nodiscard]] ShareSheet& shareSheet() { return *m_shareSheet; }
    [[nodiscard]] UrlOpener& urlOpener() { return *m_urlOpener; }
    [[nodiscard]] Alerts& alerts() { return *m_alerts; }
    [[nodiscard]] MailComposer& mailComposer() { return *m_mailComposer; }

    [[nodiscard]] NativeExtension& nativeExtension() { return *m_native; }
    [[nodiscard]] AdsProvider& ads() { return *m_ads; }
    [[nodiscard]] GameNetwork& gameNetwork() { return *m_gameNetwork; }

    // Replaces a service (non-null). Whatever held the old one must not use it afterwards.
    void setNotifications(std::unique_ptr<Notifications> notifications);
    void setAnalytics(std::unique_ptr<Analytics> analytics);
    void setShareSheet(std::unique_ptr<ShareSheet> shareSheet);
    void setUrlOpener(std::unique_ptr<UrlOpener> urlOpener);
    void setAlerts(std::unique_ptr<Alerts> alerts);
    void setMailComposer(std::unique_ptr<MailComposer> mailComposer);
    void setNativeExtension(std::unique_ptr<NativeExtension> extension);
    void setAds(std::unique_ptr<AdsProvider> ads);
    void setGameNetwork(std::unique_ptr<GameNetwork> gameNetwork);

private:
    std::unique_ptr<Notifications> m_notifications;
    std::unique_ptr<Analytics> m_analytics;
    std::unique_ptr<ShareSheet> m_shareSheet;
    std::unique_ptr<UrlOpener> m_urlOpener;
    std::unique_ptr<Alerts> m_alerts;
    std::unique_ptr<MailComposer> m_mailComposer;
    std::unique_ptr<NativeExtension> m_native;
    std::unique_ptr<AdsProvider> m_ads;
    std::unique_ptr<GameNetwork> m_gameNetwork;
    ServicePollers* m_pollers;
    Lifetime::Watch m_pollersAlive;
    ServicePollerId m_poller;  // delivers the share popups' and alerts' answers
};

}  // namespace engine::services
