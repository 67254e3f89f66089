// The desktop's mail composer.
//
//   [X] real: the same refusals as every composer (isMailAddress for each recipient, regular files
//       as attachments)
//   [X] real: in a window run where "xdg-email" is on PATH it is started with posix_spawnp and an
//       argument vector {"xdg-email", "--subject", subject, "--body", body, "--attach", file, ...,
//       recipient, ...} — never through a shell, so no character of the mail is interpreted;
//       finished children are reaped without blocking
//   [X] real: otherwise (headless runs, no xdg-email) the mail is recorded instead: one JSON line
//       {"to", "subject", "body", "attachments": [{"file", "type"}]} appended to "mails.jsonl" in
//       the documents directory; the log names only the number of recipients and attachments
//   [ ] simulated: whether the person sends the mail is never known (no composer reports it)
#include "engine/backend/desktop/DesktopMailComposer.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"
#include "engine/io/Files.hpp"

extern char** environ;

namespace engine::services {

DesktopMailComposer::DesktopMailComposer(std::filesystem::path documentsDir, bool spawn, std::string program)
    : m_file(std::move(documentsDir) / RECORD_FILE_NAME), m_spawn(spawn), m_program(std::move(program)) {}

DesktopMailComposer::~DesktopMailComposer() { reap(); }

void DesktopMailComposer::reap() {
    std::erase_if(m_children, [](pid_t pid) {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

std::vector<std::string> DesktopMailComposer::arguments(const MailRequest& mail) const {
    std::vector<std::string> args = {m_program, "--subject", mail.subject, "--body", mail.body};
    for (const auto& a : mail.attachments) {
        args.emplace_back("--attach");
        args.push_back(a.file.string());
    }
    for (const auto& r : mail.recipients) args.push_back(r);
    return args;
}

bool DesktopMailComposer::programFound() const {
    if (m_program.find('/') != std::string::npos) return ::access(m_program.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string_view rest(path);
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        const std::string dir(rest.substr(0, colon));
        if (!dir.empty() && ::access((dir + "/" + m_program).c_str(), X_OK) == 0) return true;
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return false;
}

bool DesktopMailComposer::compose(const MailRequest& mail) {
    reap();
    bool ok = !mail.recipients.empty();
    for (const auto& r : mail.recipients) ok = ok && isMailAddress(r);
    for (const auto& a : mail.attachments) {
        std::error_code ec;
        ok = ok && std::filesystem::is_regular_file(a.file, ec);
    }
    if (!ok) {
        log::print("mail composer: refused a mail (a recipient that is no mail address, or a missing attachment)");
        return false;
    }
    log::print("mail composer: a mail to " + std::to_string(mail.recipients.size()) + " recipient(s) with " +
               std::to_string(mail.attachments.size()) + " attachment(s)");
    if (m_spawn && programFound()) {
        std::vector<std::string> args = arguments(mail);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        const int rc = ::posix_spawnp(&pid, m_program.c_str(), nullptr, nullptr, argv.data(), environ);
        if (rc == 0) {
            m_children.push_back(pid);
            return true;
        }
        log::print("mail composer: cannot start " + m_program + ": " + std::strerror(rc));
    }
    nlohmann::json attachments = nlohmann::json::array();
    for (const auto& a : mail.attachments) attachments.push_back({{"file", a.file.string()}, {"type", a.mimeType}});
    const nlohmann::json entry = {
        {"to", mail.recipients}, {"subject", mail.subject}, {"body", mail.body}, {"attachments", attachments}};
    return io::appendToFile(m_file, entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

}  // namespace engine::services
