/*
 * Declares a final ShareSheet built from a documents directory, with a file path and a list of
 * OnDone callbacks as its own state.
 */
#pragma once
// The desktop's stand-in for the share popups: see DesktopShareSheet.cpp.
#include <filesystem>
#include <vector>

#include "engine/services/ShareSheet.hpp"

namespace engine::services {

class DesktopShareSheet final : public ShareSheet {
public:
    static constexpr const char* RECORD_FILE_NAME = "shares.jsonl";

    explicit DesktopShareSheet(std::filesystem::path documentsDir);

    bool canShow(SharePopup popup) const override;
    void share(ShareRequest request, OnDone onDone) override;
    void update() override;

private:
    std::filesystem::path m_file;
    // Bare callbacks, with no outcome or frame stored beside them.
    std::vector<OnDone> m_due;
};

}  // namespace engine::services
