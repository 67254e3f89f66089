/*
 * Runs an HTTP server for tests whose answers can be made to fail, stall or break off on purpose.
 * GET and POST requests of any path go through one handler, which logs the request, picks a mode
 * for the path, finds a body and then sends it in the manner of that mode. Handlers run at the
 * same time on pool threads, so the log output and the stored backup each have a mutex. Settings
 * are only read while serving.
 */
#include "tools/testserver/TestServer.hpp"

#include <httplib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "tools/testserver/Content.hpp"

namespace testserver {
namespace {

std::mutex g_out;
std::mutex g_backupMutex;
// Lives in memory only, so a restore before any backup answers with "{}".
std::string g_backup = "{}";

void printLine(const std::string& line) {
    std::lock_guard lock(g_out);
    std::fprintf(stdout, "%s\n", line.c_str());
    // Output to a pipe is fully buffered, so without the flush a waiting test would not see the
    // line.
    std::fflush(stdout);
}

std::optional<std::string> fileBelow(const std::filesystem::path& root, const std::string& path) {
    if (path.size() < 2 || path.front() != '/' || path.find("..") != std::string::npos ||
        path.find('\\') != std::string::npos)
        return std::nullopt;
    const auto file = root / path.substr(1);
    std::ifstream in(file, std::ios::binary);
    // On POSIX a directory can open as a stream, so the open test alone would not turn it away.
    if (!in || std::filesystem::is_directory(file)) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string contentTypeFor(const std::string& path) {
    if (path.ends_with(".xml")) return "application/xml";
    if (path.ends_with(".zip")) return "application/zip";
    if (path.ends_with(".json")) return "application/json";
    if (path.ends_with(".html")) return "text/html; charset=utf-8";
    if (path.ends_with(".png")) return "image/png";
    if (path.ends_with(".css")) return "text/css";
    return "application/octet-stream";
}

// The body a path answers with, before any rule; nothing for an unknown path.
std::optional<std::string> bodyFor(const Settings& s, const httplib::Request& req, std::string& type) {
    // Set before the lookup, so a file below the root also gets its type from the request path,
    // not from its contents.
    type = contentTypeFor(req.path);
    if (s.root) {
        if (auto f = fileBelow(*s.root, req.path)) return f;
    }
    if (req.path == "/updateNewData.xml") return defaultDocument();
    if (req.path == "/web/3rd_info.html") return noticePage();
    if (req.path == "/web/3rd_info_more.html") return noticeMorePage();
    if (req.path == "/web/notice_logo.png") return noticeLogo();
    if (req.path == "/web/notice.css") return noticeStylesheet();
    if (req.path == "/content.zip" || req.path == "/content_nolength.zip" || req.path == "/content_drop.zip")
        return defaultArchive();
    if (req.path == "/item/backup" || req.path == "/item/restore") {
        type = "application/json";
        std::lock_guard lock(g_backupMutex);
        if (req.path == "/item/backup") {
            // An empty body is stored as "{}", so a later restore never returns an empty string.
            g_backup = req.body.empty() ? "{}" : req.body;
            return nlohmann::json{{"result", "SUCCESS"}, {"code", "123456789"}}.dump();
        }
        // The backup goes out as a JSON string, not as a nested object: a stored {"a":1} comes
        // back as "data":"{\"a\":1}".
        return nlohmann::json{{"result", "SUCCESS"}, {"data", g_backup}}.dump();
    }
    return std::nullopt;
}

std::string modeFor(const Settings& s, const std::string& path) {
    // An exact match on the path; a rule replaces the built-in mode, so /content_drop.zip=ok sends
    // the whole archive.
    if (auto it = s.rules.find(path); it != s.rules.end()) return it->second;
    if (path == "/content_nolength.zip") return "nolength";
    if (path == "/content_drop.zip") return "drop";
    return "ok";
}

void answer(const Settings& s, const httplib::Request& req, httplib::Response& res) {
    // Logged before the mode is looked at, so a request that hangs still shows up.
    printLine("request " + req.method + " " + req.path);
    const std::string mode = modeFor(s, req.path);
    if (mode == "hang") {
        // Accepts and never answers; the process ends with the test.
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    // Comes before the authorization check, so a 500 rule on /item/backup answers 500 whatever the
    // header says.
    if (mode == "404" || mode == "500") {
        res.status = mode == "404" ? 404 : 500;
        res.set_content(mode == "404" ? "not found" : "server error", "text/plain");
        return;
    }
    // Tests the prefix, so an unknown path such as /item/x gets 401, not 404, when the value is
    // wrong.
    if (req.path.rfind("/item/", 0) == 0 && !s.authorization.empty() &&
        req.get_header_value("Authorization") != s.authorization) {
        res.status = 401;
        res.set_content(R"({"result":"ERROR"})", "application/json");
        return;
    }
    // The notice page's redirects: one to a foreign host, one back below /web/.
    if (req.path == "/web/redirect_foreign") {
        res.set_redirect("https://www.example.org/moved.html");
        return;
    }
    if (req.path == "/web/redirect_internal") {
        res.set_redirect("/web/3rd_info_more.html");
        return;
    }
    std::string type;
    auto body = bodyFor(s, req, type);
    if (!body) {
        res.status = 404;
        res.set_content("not found", "text/plain");
        return;
    }
    // The providers below run after this function has returned; their copies of the pointer keep
    // the bytes alive.
    auto data = std::make_shared<std::string>(std::move(*body));
    if (mode == "nolength") {
        res.set_chunked_content_provider(type, [data](size_t offset, httplib::DataSink& sink) {
            if (offset < data->size()) {
                const size_t n = std::min<size_t>(4096, data->size() - offset);
                sink.write(data->data() + offset, n);
            }
            // Marks the end along with the last piece: 10000 bytes go out as 4096, 4096 and 1808,
            // with done at offset 8192. An empty body is done at once.
            if (offset + 4096 >= data->size()) sink.done();
            return true;
        });
    } else if (mode == "drop") {
        // Announces the full size but sends half: of 1000 bytes the first call writes 500, and the
        // next, at offset 500, gives up.
        res.set_content_provider(data->size(), type, [data](size_t offset, size_t, httplib::DataSink& sink) {
            const size_t half = data->size() / 2;
            if (offset >= half) return false;  // closes the connection mid-body
            sink.write(data->data() + offset, half - offset);
            return true;
        });
    } else if (mode == "slow") {
        const int pause = s.slowPieceMs;
        res.set_content_provider(data->size(), type, [data, pause](size_t offset, size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(std::chrono::milliseconds(pause));
            // A 40-byte body takes three calls of 16, 16 and 8 bytes, each after its own pause.
            const size_t n = std::min<size_t>(16, data->size() - offset);
            sink.write(data->data() + offset, n);
            return true;
        });
    } else if (mode == "trickle") {
        // A large Content-Length, then 2 bytes a second: fast enough for any low-speed limit of
        // 1 byte a second, so only a limit on the whole transfer ends it.
        constexpr size_t CLAIMED = 64u * 1024 * 1024;
        res.set_content_provider(CLAIMED, type, [](size_t, size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            // Passes on the result of the write, so the loop ends once the client has gone.
            return sink.write("zz", 2);
        });
    } else {
        // Also reached by a mode no branch knows, which therefore acts like ok.
        res.set_content(*data, type);
    }
}

}  // namespace

int serve(const Settings& s) {
    httplib::Server server;
    // A hanging or slow answer holds its thread all the while, so the pool needs room for other
    // requests beside it.
    server.new_task_queue = [] { return new httplib::ThreadPool(32); };
    auto handler = [&s](const httplib::Request& req, httplib::Response& res) { answer(s, req, res); };
    server.Get(".*", handler);
    server.Post(".*", handler);
    const int port = s.port == 0 ? server.bind_to_any_port(s.host) : (server.bind_to_port(s.host, s.port) ? s.port : -1);
    if (port <= 0) {
        std::fprintf(stderr, "testserver: cannot bind %s:%d\n", s.host.c_str(), s.port);
        return 1;
    }
    // Printed before listening starts, so no request line can come ahead of it.
    printLine("port " + std::to_string(port));
    if (s.watchStdin) {
        // Needs its own thread because listening blocks this one. Both end of input and a read
        // error end the loop.
        std::thread([] {
            char c;
            while (::read(0, &c, 1) > 0) {
            }
            std::fflush(stdout);
            // Leaves without destructors or joining threads, since a hanging handler would never
            // finish; that is why stdout is flushed by hand first.
            std::_Exit(0);
        }).detach();
    }
    server.listen_after_bind();
    return 0;
}

}  // namespace testserver
