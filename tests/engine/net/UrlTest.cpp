// Address parsing, the loopback rule and the --server base check.
#include <gtest/gtest.h>

#include "engine/net/Url.hpp"

namespace {

using engine::net::checkServerBase;
using engine::net::parseUrl;

TEST(Url, ParsesHttpAndHttpsAddresses) {
    // Scheme and host come back in lower case, and the port is read as a number. The query is kept
    // without its question mark.
    const auto u = parseUrl("HTTPS://Example.COM:8443/a/b.zip?x=1");
    ASSERT_TRUE(u);
    EXPECT_EQ(u->scheme, "https");
    EXPECT_EQ(u->host, "example.com");
    EXPECT_EQ(u->port, 8443);
    EXPECT_EQ(u->path, "/a/b.zip");
    EXPECT_EQ(u->query, "x=1");
    EXPECT_EQ(u->authority(), "example.com:8443");
    // The host loses its brackets and authority() puts them back. Port 80 is the default for http,
    // so authority() leaves it out, while 8443 above stays.
    const auto v6 = parseUrl("http://[::1]:80");
    ASSERT_TRUE(v6);
    EXPECT_EQ(v6->host, "::1");
    EXPECT_EQ(v6->path, "/");
    EXPECT_EQ(v6->authority(), "[::1]");
    // Among the refused forms are a missing host, user information, a fragment, a backslash, and
    // ports outside 1 to 65535: 0 and 70000 both fail.
    for (const char* bad : {"", "example.com", "ftp://h/x", "http://", "http://user@host/", "http://h:0/",
                            "http://h:70000/", "http://h:x/", "http://h /x", "http://h/x#frag", "http://h\\x",
                            "http://a:1:2/", "http://[::1/"})
        EXPECT_FALSE(parseUrl(bad)) << bad;
}

TEST(Url, LoopbackHosts) {
    for (const char* h : {"localhost", "127.0.0.1", "127.1.2.3", "::1"}) EXPECT_TRUE(engine::net::isLoopbackHost(h)) << h;
    for (const char* h : {"128.0.0.1", "127.0.0", "127.0.0.1.example.com", "localhost.example.com", "127.0.0.256", "0.0.0.0"})
        EXPECT_FALSE(engine::net::isLoopbackHost(h)) << h;
}

TEST(Url, ServerBaseTable) {
    struct Case {
        const char* text;
        const char* base;  // nullptr: refused
    };
    // An accepted base comes back normalised: the trailing slash goes, the host is put in lower
    // case and port 443 is dropped, while 8443 stays.
    const Case cases[] = {
        {"https://zandoru3rd.example.com", "https://zandoru3rd.example.com"},
        {"https://zandoru3rd.example.com/", "https://zandoru3rd.example.com"},
        {"https://Host.example.com:443", "https://host.example.com"},
        {"https://host.example.com:8443", "https://host.example.com:8443"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"http://localhost:8080", "http://localhost:8080"},
        {"http://[::1]:8080", "http://[::1]:8080"},
        {"http://zandoru3rd.example.com", nullptr},    // plain http off loopback
        {"http://10.0.0.1:8080", nullptr},
        {"https://host.example.com/api", nullptr},     // a path
        {"https://host.example.com?x=1", nullptr},
        {"https://user@host.example.com", nullptr},
        {"ftp://host.example.com", nullptr},
        {"host.example.com", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        const auto r = checkServerBase(c.text);
        if (c.base) {
            ASSERT_TRUE(r.base) << c.text << ": " << r.error;
            EXPECT_EQ(*r.base, c.base) << c.text;
        } else {
            EXPECT_FALSE(r.base) << c.text;
            // A refusal has to explain itself: no base means a non-empty error.
            EXPECT_FALSE(r.error.empty()) << c.text;
        }
    }
}

}  // namespace
