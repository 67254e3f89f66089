#pragma once
// The desktop's URL opener: see DesktopUrlOpener.cpp.
#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/services/UrlOpener.hpp"

namespace engine::services {

class DesktopUrlOpener final : public UrlOpener {
public:
    static constexpr const char* RECORD_FILE_NAME = "opened_urls.jsonl";
    static constexpr const char* OPENER = "xdg-open";

    // `spawn` false (headless runs) records without starting the opener.
    DesktopUrlOpener(std::filesystem::path documentsDir, bool spawn);
    ~DesktopUrlOpener() override;

    bool openUrl(const std::string& url) override;

private:
    void reap();

    std::filesystem::path m_file;
    bool m_spawn;
    std::vector<pid_t> m_children;
};

}  // namespace engine::services
