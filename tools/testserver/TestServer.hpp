#pragma once
// The loopback test server: a small HTTP server (cpp-httplib) that stands for the game's web
// server in tests and when trying the online paths by hand. See main.cpp for its command line.
//
// What it serves (GET or POST on the same paths):
//   /updateNewData.xml        a configuration document (version 2, every setting, an archive)
//   /content.zip              an archive with a title logo and a text file, with Content-Length
//   /content_nolength.zip     the same bytes sent chunked (no Content-Length)
//   /content_drop.zip         the same Content-Length, but the connection drops half way
//   /item/backup, /item/restore   the backup endpoint: JSON answers (POST)
//   /web/3rd_info.html        the notice page (Content.hpp): a picture and internal, foreign,
//                             redirect, close, file: and javascript: links
//   /web/3rd_info_more.html   the internal link's page; /web/notice_logo.png the picture;
//                             /web/notice.css its stylesheet
//   /web/redirect_foreign     302 to https://www.example.org/moved.html
//   /web/redirect_internal    302 to /web/3rd_info_more.html
// A file below --root overrides the built-in answer of its path (read at each request), and a
// rule changes how a path answers: ok, 404, 500, hang (accepts, never answers), slow (the body
// in small pieces, slowly), trickle (a large Content-Length, then 2 bytes a second), nolength,
// drop.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace testserver {

struct Settings {
    std::string host = "127.0.0.1";
    int port = 0;                       // 0: any free port
    std::optional<std::filesystem::path> root;
    std::map<std::string, std::string> rules;  // path -> mode
    int slowPieceMs = 250;              // "slow": the pause between 16-byte pieces
    std::string authorization;          // when set, the backup endpoint requires this value
    bool watchStdin = false;            // end when standard input reaches its end
};

// Binds, prints "port N" on standard output and serves until the process ends (or, with
// watchStdin, until standard input closes). Each request is printed as "request METHOD PATH"
// before it is answered. Returns the process exit code.
int serve(const Settings& settings);

}  // namespace testserver
