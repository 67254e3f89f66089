#pragma once
// The system's URL opener: hands an address to whatever the system opens it with (a browser, the
// messaging app). Only http and https addresses are accepted (isOpenableUrl); anything else is
// refused before it reaches the system. DesktopUrlOpener runs the desktop's opener, RecordedUrlOpener
// keeps the addresses in memory (tests). Game code calls only this interface, through
// Runtime::services().
#include <string>
#include <string_view>

namespace engine::services {

// True for an address that starts with "http://" or "https://" (the scheme in any case), has a
// host, and holds no blank or control character.
[[nodiscard]] bool isOpenableUrl(std::string_view url);

class UrlOpener {
public:
    UrlOpener() = default;
    virtual ~UrlOpener() = default;
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    // Asks the system to open the address; false when it was refused (not openable) or the
    // system's opener could not be started.
    virtual bool openUrl(const std::string& url) = 0;
};

}  // namespace engine::services
