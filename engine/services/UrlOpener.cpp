/*
 * Decides whether an address may go to the system's opener by checking its scheme, its first host
 * character and then its bytes.
 */
#include "engine/services/UrlOpener.hpp"

#include <cctype>

namespace engine::services {

bool isOpenableUrl(std::string_view url) {
    auto startsWithNoCase = [&](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    std::size_t rest = 0;
    if (startsWithNoCase("https://")) rest = 8;
    else if (startsWithNoCase("http://")) rest = 7;
    else return false;
    if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;  // no host
    for (const char c : url) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, so non-ASCII UTF-8 is accepted.
        if (u <= 0x20 || u == 0x7f) return false;
    }
    return true;
}

}  // namespace engine::services
