#pragma once
// The platform services a runtime offers the game: notifications, analytics, the app's native
// extension and the ads plug-in (the other phone services join here as they are built). Each sits behind its interface; the runtime
// makes the desktop stand-ins when it has a documents directory, else the in-memory ones.
// A test may install its own before the game uses them.
#include <filesystem>
#include <memory>

#include "engine/services/AdsProvider.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/services/NativeExtension.hpp"
#include "engine/services/Notifications.hpp"

namespace engine {
class Runtime;
}

namespace engine::services {

class Services {
public:
    Services(Runtime& rt, const std::filesystem::path& documentsDir);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    [[nodiscard]] Notifications& notifications() { return *m_notifications; }
    [[nodiscard]] Analytics& analytics() { return *m_analytics; }
    [[nodiscard]] NativeExtension& nativeExtension() { return *m_native; }
    [[nodiscard]] AdsProvider& ads() { return *m_ads; }

    // Replaces a service (non-null). Whatever held the old one must not use it afterwards.
    void setNotifications(std::unique_ptr<Notifications> notifications);
    void setAnalytics(std::unique_ptr<Analytics> analytics);
    void setNativeExtension(std::unique_ptr<NativeExtension> extension);
    void setAds(std::unique_ptr<AdsProvider> ads);

private:
    std::unique_ptr<Notifications> m_notifications;
    std::unique_ptr<Analytics> m_analytics;
    std::unique_ptr<NativeExtension> m_native;
    std::unique_ptr<AdsProvider> m_ads;
};

}  // namespace engine::services
