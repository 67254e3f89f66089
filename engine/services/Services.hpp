#pragma once
// The platform services a runtime offers the game: notifications, analytics, the share popups,
// the URL opener and native alerts (the other phone services join here as they are built). Each sits behind its interface; the runtime
// makes the desktop stand-ins when it has a documents directory, else the in-memory ones.
// A test may install its own before the game uses them.
#include <filesystem>
#include <memory>

#include "engine/services/Alerts.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/services/Notifications.hpp"
#include "engine/services/ShareSheet.hpp"
#include "engine/services/UrlOpener.hpp"

namespace engine::services {

class Services {
public:
    // `startsProcesses`: the desktop URL opener may start the system's opener (in a window, not
    // headless).
    explicit Services(const std::filesystem::path& documentsDir, bool startsProcesses = false);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    [[nodiscard]] Notifications& notifications() { return *m_notifications; }
    [[nodiscard]] Analytics& analytics() { return *m_analytics; }
    [[nodiscard]] ShareSheet& shareSheet() { return *m_shareSheet; }
    [[nodiscard]] UrlOpener& urlOpener() { return *m_urlOpener; }
    [[nodiscard]] Alerts& alerts() { return *m_alerts; }

    // Delivers the services' answers that are due (share outcomes, alert buttons). The runtime
    // calls it once per frame, before the frame's input.
    void update();

    // Replaces a service (non-null). Whatever held the old one must not use it afterwards.
    void setNotifications(std::unique_ptr<Notifications> notifications);
    void setAnalytics(std::unique_ptr<Analytics> analytics);
    void setShareSheet(std::unique_ptr<ShareSheet> shareSheet);
    void setUrlOpener(std::unique_ptr<UrlOpener> urlOpener);
    void setAlerts(std::unique_ptr<Alerts> alerts);

private:
    std::unique_ptr<Notifications> m_notifications;
    std::unique_ptr<Analytics> m_analytics;
    std::unique_ptr<ShareSheet> m_shareSheet;
    std::unique_ptr<UrlOpener> m_urlOpener;
    std::unique_ptr<Alerts> m_alerts;
};

}  // namespace engine::services
