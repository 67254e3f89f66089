/*
 * Writes each alert to a record file and holds its callback until update() runs, so without
 * update() calls no alert is answered.
 */
#pragma once
// The desktop's stand-in for native alerts: see DesktopAlerts.cpp.
#include <filesystem>

#include "engine/services/LaterFrame.hpp"

#include "engine/services/Alerts.hpp"

namespace engine::services {

class DesktopAlerts final : public Alerts {
public:
    static constexpr const char* RECORD_FILE_NAME = "alerts.jsonl";

    explicit DesktopAlerts(std::filesystem::path documentsDir);

    void show(Alert alert, OnDone onDone) override;
    void update(long long frame) override;

private:
    std::filesystem::path m_file;
    // An empty callback is queued too; update() skips it.
    LaterCalls<OnDone> m_calls;
};

}  // namespace engine::services
