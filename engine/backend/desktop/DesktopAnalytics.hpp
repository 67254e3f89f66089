#pragma once
// The desktop's stand-in for the analytics services: see DesktopAnalytics.cpp.
#include <filesystem>

#include "engine/services/Analytics.hpp"

namespace engine::services {

class DesktopAnalytics final : public Analytics {
public:
    // The record file's name in the documents directory.
    static constexpr const char* RECORD_FILE_NAME = "analytics.jsonl";

    // `documentsDir` must be non-empty; the record is `documentsDir / RECORD_FILE_NAME`.
    explicit DesktopAnalytics(std::filesystem::path documentsDir);

    [[nodiscard]] const std::filesystem::path& recordFile() const { return m_file; }

protected:
    void record(const nlohmann::json& entry) override;

private:
    std::filesystem::path m_file;
};

}  // namespace engine::services
