#include "tools/testserver/TestServer.hpp"

#include <httplib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "tools/testserver/Content.hpp"

namespace testserver {
namespace {

std::mutex g_out;

// The backup endpoint's store: documents by (app id, code).
struct BackupStore {
    std::mutex mutex;
    std::map<std::pair<std::string, std::string>, std::string> documents;
    int issued = 0;
};
BackupStore g_backups;

void printLine(const std::string& line) {
    std::lock_guard lock(g_out);
    std::fprintf(stdout, "%s\n", line.c_str());
    std::fflush(stdout);
}

std::optional<std::string> fileBelow(const std::filesystem::path& root, const std::string& path) {
    if (path.size() < 2 || path.front() != '/' || path.find("..") != std::string::npos ||
        path.find('\\') != std::string::npos)
        return std::nullopt;
    const auto file = root / path.substr(1);
    std::ifstream in(file, std::ios::binary);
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
    return std::nullopt;
}

// A text member of a JSON object, else nothing.
std::optional<std::string> textMember(const nlohmann::json& doc, const char* name) {
    const auto it = doc.find(name);
    if (it == doc.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// The backup endpoint. Upload {"app_id", "json_data"[, "code"]}: stores the document under the
// app id and a code (the code sent when it is one this server gave that app id, else a new one)
// and answers {"result": "SUCCESS", "code": six characters}. Restore {"app_id", "code"}: answers
// {"result": "SUCCESS", "json_data": the document} for a known pair, else 404. A body that is not
// such an object: 400. Mode "403" answers 403; "malformed" a 200 whose body is no JSON;
// "nomember" a 200 JSON object without "code" / "json_data".
void answerBackup(const std::string& mode, const httplib::Request& req, httplib::Response& res) {
    if (mode == "403") {
        res.status = 403;
        res.set_content(R"({"result":"ERROR"})", "application/json");
        return;
    }
    if (mode == "malformed") {
        res.set_content("{\"result\": \"SUCC", "application/json");
        return;
    }
    if (mode == "nomember") {
        res.set_content(R"({"result":"SUCCESS"})", "application/json");
        return;
    }
    const auto doc = nlohmann::json::parse(req.body, nullptr, false);
    const auto appId = doc.is_object() ? textMember(doc, "app_id") : std::nullopt;
    const bool upload = req.path == "/item/backup";
    const auto data = doc.is_object() ? textMember(doc, "json_data") : std::nullopt;
    const auto code = doc.is_object() ? textMember(doc, "code") : std::nullopt;
    if (!appId || (upload && !data) || (!upload && !code)) {
        res.status = 400;
        res.set_content(R"({"result":"ERROR"})", "application/json");
        return;
    }
    std::lock_guard lock(g_backups.mutex);
    if (upload) {
        std::string given = code && g_backups.documents.count({*appId, *code}) ? *code : "";
        if (given.empty()) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "K%05d", ++g_backups.issued % 100000);
            given = buf;
        }
        g_backups.documents[{*appId, given}] = *data;
        res.set_content(nlohmann::json{{"result", "SUCCESS"}, {"code", given}}.dump(), "application/json");
        return;
    }
    const auto it = g_backups.documents.find({*appId, *code});
    if (it == g_backups.documents.end()) {
        res.status = 404;
        res.set_content(R"({"result":"ERROR"})", "application/json");
        return;
    }
    res.set_content(nlohmann::json{{"result", "SUCCESS"}, {"json_data", it->second}}.dump(), "application/json");
}

// One "record" line per request: method, path, headers and body as JSON (for the tests).
void printRecord(const httplib::Request& req) {
    nlohmann::json headers = nlohmann::json::object();
    for (const auto& [name, value] : req.headers) headers[name] = value;
    printLine("record " + nlohmann::json{{"method", req.method}, {"path", req.path}, {"headers", headers},
                                         {"body", req.body}}
                              .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::string modeFor(const Settings& s, const std::string& path) {
    if (auto it = s.rules.find(path); it != s.rules.end()) return it->second;
    if (path == "/content_nolength.zip") return "nolength";
    if (path == "/content_drop.zip") return "drop";
    return "ok";
}

void answer(const Settings& s, const httplib::Request& req, httplib::Response& res) {
    printLine("request " + req.method + " " + req.path);
    printRecord(req);
    const std::string mode = modeFor(s, req.path);
    if (mode == "hang") {
        // Accepts and never answers; the process ends with the test.
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    if (mode == "404" || mode == "500") {
        res.status = mode == "404" ? 404 : 500;
        res.set_content(mode == "404" ? "not found" : "server error", "text/plain");
        return;
    }
    if (req.path.rfind("/item/", 0) == 0 && !s.authorization.empty() &&
        req.get_header_value("Authorization") != s.authorization) {
        res.status = 401;
        res.set_content(R"({"result":"ERROR"})", "application/json");
        return;
    }
    if (req.path == "/item/backup" || req.path == "/item/restore") {
        if (req.method != "POST") {
            res.status = 405;
            return;
        }
        answerBackup(mode, req, res);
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
    auto data = std::make_shared<std::string>(std::move(*body));
    if (mode == "nolength") {
        res.set_chunked_content_provider(type, [data](size_t offset, httplib::DataSink& sink) {
            if (offset < data->size()) {
                const size_t n = std::min<size_t>(4096, data->size() - offset);
                sink.write(data->data() + offset, n);
            }
            if (offset + 4096 >= data->size()) sink.done();
            return true;
        });
    } else if (mode == "drop") {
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
            return sink.write("zz", 2);
        });
    } else {
        res.set_content(*data, type);
    }
}

}  // namespace

int serve(const Settings& s) {
    httplib::Server server;
    server.new_task_queue = [] { return new httplib::ThreadPool(32); };
    auto handler = [&s](const httplib::Request& req, httplib::Response& res) { answer(s, req, res); };
    server.Get(".*", handler);
    server.Post(".*", handler);
    const int port = s.port == 0 ? server.bind_to_any_port(s.host) : (server.bind_to_port(s.host, s.port) ? s.port : -1);
    if (port <= 0) {
        std::fprintf(stderr, "testserver: cannot bind %s:%d\n", s.host.c_str(), s.port);
        return 1;
    }
    printLine("port " + std::to_string(port));
    if (s.watchStdin) {
        std::thread([] {
            char c;
            while (::read(0, &c, 1) > 0) {
            }
            std::fflush(stdout);
            std::_Exit(0);
        }).detach();
    }
    server.listen_after_bind();
    return 0;
}

}  // namespace testserver
