#pragma once
// The desktop's stand-in for the notification service: see DesktopNotifications.cpp for what is
// real and what is simulated.
#include <filesystem>

#include "engine/services/Notifications.hpp"

namespace engine::services {

class DesktopNotifications final : public Notifications {
public:
    // The record file's name in the documents directory.
    static constexpr const char* RECORD_FILE_NAME = "pending_notifications.json";
    // A longer record is treated as unreadable (a few dozen entries is the most the app makes).
    static constexpr std::size_t MAX_RECORD_BYTES = 1 << 20;

    // `documentsDir` must be non-empty; the record is `documentsDir / RECORD_FILE_NAME`.
    explicit DesktopNotifications(std::filesystem::path documentsDir);

    void schedule(std::int64_t delaySeconds, std::int64_t nowEpoch, const std::string& text) override;
    void cancelAll() override;
    [[nodiscard]] std::vector<PendingNotification> pending() const override;

    [[nodiscard]] const std::filesystem::path& recordFile() const { return m_file; }

private:
    std::filesystem::path m_file;
};

}  // namespace engine::services
