/*
 * Sorts an address into one of five verdicts by a fixed series of tests: load error, reserved
 * close address, scheme, parsing, then origin and path. The first test that decides ends the
 * series, so an address reaches the origin test only as well-formed http or https.
 */
#include "Script/Scene/Dialog/NoticeFilter.hpp"

#include <cctype>
#include <optional>
#include <string_view>

#include "engine/native/WebPopup.hpp"
#include "engine/net/Url.hpp"

namespace NoticeFilter {
namespace {

// The scheme in lower case ("" when the text has none).
std::string schemeOf(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string scheme;
    for (std::size_t i = 0; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(url[i]);
        // A scheme must start with a letter; digits, "+", "-" and "." may follow. "HTTPS:" gives
        // "https", while "1a:" gives an empty string, which classify() blocks.
        const bool ok = std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
        if (!ok) return {};
        scheme.push_back(static_cast<char>(std::tolower(c)));
    }
    return scheme;
}

// The fragment is cut off before parsing, so "/web/notice_close#top" still matches the close path
// exactly.
std::optional<engine::net::Url> parsedWithoutFragment(std::string_view url) {
    if (const auto hash = url.find('#'); hash != std::string_view::npos) url = url.substr(0, hash);
    return engine::net::parseUrl(url);
}

}  // namespace

const char* verdictName(Verdict verdict) {
    switch (verdict) {
        case Verdict::Close: return "close";
        case Verdict::Load: return "load";
        case Verdict::Browser: return "browser";
        case Verdict::Block: return "block";
        case Verdict::Offline: return "offline";
    }
    return "?";
}

Verdict classify(const std::string& url, bool isLoadError, const std::string& serverBase) {
    if (isLoadError) return Verdict::Offline;
    // This comes before the scheme test, so the reserved address closes the notice whatever its
    // scheme is.
    if (url.rfind(engine::native::WebPopup::CLOSE_ADDRESS, 0) == 0) return Verdict::Close;
    const std::string scheme = schemeOf(url);
    if (scheme != "http" && scheme != "https") return Verdict::Block;
    const auto address = parsedWithoutFragment(url);
    if (!address) return Verdict::Block;
    // If the server base does not parse, no address counts as the server's own and web addresses
    // go to the browser.
    const auto server = engine::net::parseUrl(serverBase);
    if (server && engine::net::sameOrigin(*address, *server)) {
        if (address->path == CLOSE_PATH) return Verdict::Close;
        if (address->path.rfind(NOTICE_PATH_PREFIX, 0) == 0) return Verdict::Load;
    }
    return Verdict::Browser;
}

}  // namespace NoticeFilter
