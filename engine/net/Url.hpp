#pragma once
// Web addresses as the HTTP client and the command line check them.
//
// parseUrl() accepts only absolute http and https addresses: scheme "://" host [":" port] and an
// optional path (with an optional query). It refuses user information ("user@host"), fragments,
// blanks and control characters, and a port outside 1-65535. Scheme and host are kept in lower
// case; the port is filled in (80 for http, 443 for https) when the address gives none; an absent
// path is "/".
//
// Transport rule of the whole engine: https everywhere; plain http only to a loopback host
// ("localhost", 127.0.0.0/8, "::1"), so a developer's local server can be used without TLS.
#include <optional>
#include <string>
#include <string_view>

namespace engine::net {

struct Url {
    std::string scheme;  // "http" or "https"
    std::string host;    // lower case; an IPv6 literal without its brackets
    int port = 0;
    std::string path;    // from the first "/" up to the query; "/" when absent
    std::string query;   // after "?", without it; empty when absent

    // "host" or "host:port" when the port is not the scheme's default (IPv6 in brackets).
    [[nodiscard]] std::string authority() const;
};

[[nodiscard]] std::optional<Url> parseUrl(std::string_view text);

// True for "localhost", an IPv4 address 127.x.y.z and "::1".
[[nodiscard]] bool isLoopbackHost(std::string_view host);

// Nothing when the engine may connect to the address; else one sentence saying why not.
[[nodiscard]] std::optional<std::string> transportRefusal(const Url& url);

// Same scheme, host and port.
[[nodiscard]] bool sameOrigin(const Url& a, const Url& b);

// A server base address as the command line takes it (--server URL): an address that the
// transport rule allows, with no path (a single trailing "/" excepted), query or fragment.
// On success the base comes back without a trailing "/"; on failure, one sentence saying why.
struct ServerBase {
    std::optional<std::string> base;
    std::string error;
};
[[nodiscard]] ServerBase checkServerBase(std::string_view text);

}  // namespace engine::net
