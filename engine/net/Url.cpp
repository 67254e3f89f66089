/*
 * Splits http and https addresses into normalised parts and decides from those parts whether a
 * connection is allowed. parseUrl() comes first: it lowercases scheme and host and fills in the
 * port and path, and the other checks compare these fields as plain text. checkServerBase() chains
 * the steps: it trims, parses, applies transportRefusal() and rebuilds the base from the parsed
 * parts. Nothing here keeps state or resolves a name.
 */
#include "engine/net/Url.hpp"

#include <algorithm>
#include <charconv>
#include <cctype>

namespace engine::net {
namespace {

std::string lower(std::string_view s) {
    // The cast matters: std::tolower is undefined for a negative char, which a non-ASCII byte can
    // be.
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool hostCharOk(char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '-' || c == '.' || c == '_';
}

int defaultPort(std::string_view scheme) { return scheme == "https" ? 443 : 80; }

}  // namespace

std::string Url::authority() const {
    // A colon in the host can only come from a bracketed literal, so the brackets go back on to
    // keep it apart from the port: host "::1" with port 8080 gives "[::1]:8080".
    std::string h = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    if (port != defaultPort(scheme)) h += ":" + std::to_string(port);
    return h;
}

std::optional<Url> parseUrl(std::string_view text) {
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f || c == '#' || c == '\\') return std::nullopt;
    }
    const auto sep = text.find("://");
    if (sep == std::string_view::npos) return std::nullopt;
    Url url;
    url.scheme = lower(text.substr(0, sep));
    if (url.scheme != "http" && url.scheme != "https") return std::nullopt;
    std::string_view rest = text.substr(sep + 3);
    const auto pathStart = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, pathStart);
    std::string_view tail = pathStart == std::string_view::npos ? std::string_view() : rest.substr(pathStart);
    // Only the authority is searched for "@"; one in the path or query is accepted.
    if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;

    std::string_view host;
    std::string_view portText;
    if (authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = authority.substr(1, close - 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return std::nullopt;
            portText = after.substr(1);
            if (portText.empty()) return std::nullopt;
        }
        if (host.empty() || host.find_first_not_of("0123456789abcdefABCDEF:.") != std::string_view::npos)
            return std::nullopt;
    } else {
        const auto colon = authority.find(':');
        host = authority.substr(0, colon);
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
            if (portText.empty()) return std::nullopt;
        }
        if (host.empty() || !std::all_of(host.begin(), host.end(), hostCharOk)) return std::nullopt;
    }
    url.host = lower(host);
    url.port = defaultPort(url.scheme);
    if (!portText.empty()) {
        int port = 0;
        auto [ptr, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
        // The whole text must be consumed, so "80x" fails, as do "0", "65536" and a number too
        // large for int.
        if (ec != std::errc() || ptr != portText.data() + portText.size() || port < 1 || port > 65535)
            return std::nullopt;
        url.port = port;
    }
    // The first "?" splits, so "/a?b?c" gives path "/a" and query "b?c". A bare "?" leaves the
    // query empty, just as no "?" does.
    const auto q = tail.find('?');
    url.path = std::string(tail.substr(0, q));
    if (url.path.empty()) url.path = "/";
    if (q != std::string_view::npos) url.query = std::string(tail.substr(q + 1));
    return url;
}

// Compares text without lowercasing, so it expects the host as parseUrl() stores it.
bool isLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "::1") return true;
    if (host.substr(0, 4) != "127.") return false;
    // Four decimal parts of 0-255.
    int parts = 0;
    std::size_t i = 0;
    // With "<=", a trailing dot still yields one last, empty part, so "127.0.0." is refused;
    // "127.1" ends with two parts and fails the final count.
    while (i <= host.size()) {
        const auto dot = host.find('.', i);
        const std::string_view part = host.substr(i, dot == std::string_view::npos ? std::string_view::npos : dot - i);
        int v = -1;
        auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        if (part.empty() || part.size() > 3 || ec != std::errc() || ptr != part.data() + part.size() || v > 255)
            return false;
        ++parts;
        if (dot == std::string_view::npos) break;
        i = dot + 1;
    }
    return parts == 4;
}

std::optional<std::string> transportRefusal(const Url& url) {
    if (url.scheme == "https") return std::nullopt;
    if (url.scheme == "http" && isLoopbackHost(url.host)) return std::nullopt;
    return "plain http is accepted only for a loopback host (localhost, 127.0.0.1, ::1); use https";
}

bool sameOrigin(const Url& a, const Url& b) { return a.scheme == b.scheme && a.host == b.host && a.port == b.port; }

ServerBase checkServerBase(std::string_view text) {
    std::string_view t = text;
    if (!t.empty() && t.back() == '/' && t.find("://") != std::string_view::npos &&
        t.find('/', t.find("://") + 3) == t.size() - 1)
        t.remove_suffix(1);
    const auto url = parseUrl(t);
    if (!url) return {std::nullopt, "'" + std::string(text) + "' is not an http or https address like https://host[:port]"};
    if (url->path != "/" || !url->query.empty() || t.find('?') != std::string_view::npos ||
        t.find('/', t.find("://") + 3) != std::string_view::npos)
        return {std::nullopt, "'" + std::string(text) + "' has a path; give only scheme, host and port"};
    if (auto refusal = transportRefusal(*url)) return {std::nullopt, "'" + std::string(text) + "': " + *refusal};
    return {url->scheme + "://" + url->authority(), {}};
}

}  // namespace engine::net
