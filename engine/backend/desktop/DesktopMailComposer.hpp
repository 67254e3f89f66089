#pragma once
// The desktop's mail composer: see DesktopMailComposer.cpp.
#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/services/MailComposer.hpp"

namespace engine::services {

class DesktopMailComposer final : public MailComposer {
public:
    static constexpr const char* RECORD_FILE_NAME = "mails.jsonl";
    static constexpr const char* PROGRAM = "xdg-email";

    // `spawn`: whether the desktop's composer may be started (window runs); `program` the one to
    // start (found on PATH; tests give their own).
    DesktopMailComposer(std::filesystem::path documentsDir, bool spawn, std::string program = PROGRAM);
    ~DesktopMailComposer() override;

    bool compose(const MailRequest& mail) override;

    // The argument vector handed to the program for `mail` (program name first).
    [[nodiscard]] std::vector<std::string> arguments(const MailRequest& mail) const;
    // Whether the program is found on PATH (or is a path to an executable file).
    [[nodiscard]] bool programFound() const;

private:
    void reap();

    std::filesystem::path m_file;
    bool m_spawn;
    std::string m_program;
    std::vector<pid_t> m_children;
};

}  // namespace engine::services
