#pragma once
// NoticeFilter: what the notice page's web popup may do with each address it is about to load.
// Addresses are parsed (engine/net/Url.hpp), never compared as raw prefixes, so a host that only
// begins like the server's ("https://server.example.com.evil.test") or user information
// ("https://server@evil.test") is never taken for the server.
//
//   Close    the page asks to be closed: the engine's reserved close address
//            (engine::native::WebPopup::CLOSE_ADDRESS) or the address of ours on the server,
//            server base + CLOSE_PATH;
//   Load     the server's own pages below the notice path: the server base's scheme, host and
//            port, and a path that begins with NOTICE_PATH_PREFIX ("/web/3rd_info");
//   Browser  any other http or https address: handed to the system's browser; the popup stays
//            on its page;
//   Block    every other scheme (file, javascript, intent, data, a custom one) or an address
//            that does not parse;
//   Offline  a load error: the notice shows its offline panel and the popup closes.
#include <string>

namespace NoticeFilter {

inline constexpr const char* PAGE_PATH = "/web/3rd_info.html";
inline constexpr const char* NOTICE_PATH_PREFIX = "/web/3rd_info";
inline constexpr const char* CLOSE_PATH = "/web/notice_close";

enum class Verdict { Close, Load, Browser, Block, Offline };
[[nodiscard]] const char* verdictName(Verdict verdict);

// `serverBase` is the game server's base address in effect (GameConst::serverHostUrl).
[[nodiscard]] Verdict classify(const std::string& url, bool isLoadError, const std::string& serverBase);

}  // namespace NoticeFilter
