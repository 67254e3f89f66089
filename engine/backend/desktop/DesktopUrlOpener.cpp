// The desktop's stand-in for the phone's system URL opener.
//
//   [X] real: only http and https addresses are accepted (isOpenableUrl); others are refused
//       with a log line naming the refusal, never the address
//   [X] real: an accepted address is appended as one JSON line {"url": …} to "opened_urls.jsonl"
//       in the documents directory
//   [X] real: in a window the desktop's opener "xdg-open" is started with posix_spawnp and an
//       argument vector {"xdg-open", address} — never through a shell, so no character of the
//       address is interpreted; finished children are reaped without blocking
//   [ ] simulated: headless runs record only, so a scripted run never starts a browser
#include "engine/backend/desktop/DesktopUrlOpener.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"
#include "engine/io/Files.hpp"

extern char** environ;

namespace engine::services {

DesktopUrlOpener::DesktopUrlOpener(std::filesystem::path documentsDir, bool spawn)
    : m_file(std::move(documentsDir) / RECORD_FILE_NAME), m_spawn(spawn) {}

DesktopUrlOpener::~DesktopUrlOpener() { reap(); }

void DesktopUrlOpener::reap() {
    std::erase_if(m_children, [](pid_t pid) {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

bool DesktopUrlOpener::openUrl(const std::string& url) {
    reap();
    if (!isOpenableUrl(url)) {
        log::print("url opener: refused an address that is not http(s)");
        return false;
    }
    (void)io::appendToFile(m_file,
                           nlohmann::json{{"url", url}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
                               "\n");
    if (!m_spawn) return true;

    std::string program = OPENER;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, OPENER, nullptr, nullptr, argv, environ);
    if (rc != 0) {
        log::print(std::string("url opener: cannot start ") + OPENER + ": " + std::strerror(rc));
        return false;
    }
    m_children.push_back(pid);
    return true;
}

}  // namespace engine::services
