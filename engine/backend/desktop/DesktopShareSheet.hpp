/*
 * Appends each share request to a file at once and keeps its callback until update() is driven
 * with a later frame.
 */
#pragma once
// The desktop's stand-in for the share popups: see DesktopShareSheet.cpp.
#include <filesystem>

#include "engine/services/LaterFrame.hpp"

#include "engine/services/ShareSheet.hpp"

namespace engine::services {

class DesktopShareSheet final : public ShareSheet {
public:
    static constexpr const char* RECORD_FILE_NAME = "shares.jsonl";

    explicit DesktopShareSheet(std::filesystem::path documentsDir);

    bool canShow(SharePopup popup) const override;
    void share(ShareRequest request, OnDone onDone) override;
    void update(long long frame) override;

private:
    std::filesystem::path m_file;
    // Callbacks still owed an outcome; they stay here until update() delivers them.
    LaterCalls<OnDone> m_calls;
};

}  // namespace engine::services
