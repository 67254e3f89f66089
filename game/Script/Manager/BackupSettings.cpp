/*
 * Supplies the endpoint and headers for backup requests. load starts from the built-in values and
 * lets the settings file replace each one that passes its check, and headersFor then decides from
 * the request's address whether the Authorization value goes along.
 */
#include "Script/Manager/BackupSettings.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"
#include "engine/io/Files.hpp"
#include "engine/net/Url.hpp"

namespace BackupSettings {
namespace {

// PLACEHOLDER: the published app's backup endpoint and Authorization value are settings of the
// release; these reserved-domain and all-zero values stand for them until they are configured.
constexpr const char* DEFAULT_ENDPOINT = "https://zandoru3rd-backup.example.com/item";
constexpr const char* DEFAULT_AUTHORIZATION = "00000000000000000000000000000000";

// Length and alphabet must both fit: 31 characters or a single uppercase "A" fail.
bool isHex32(const std::string& v) {
    return v.size() == 32 &&
           std::all_of(v.begin(), v.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The path must be exactly "/item" and the query empty, because request paths are appended to this
// text: after a query, "/backup" would land in the query instead of the path.
bool isEndpoint(const std::string& v) {
    const auto url = engine::net::parseUrl(v);
    return url && url->scheme == "https" && url->path == "/item" && url->query.empty();
}

}  // namespace

Settings load(const std::filesystem::path& documentsDir) {
    Settings s{DEFAULT_ENDPOINT, DEFAULT_AUTHORIZATION};
    const auto text = engine::io::readFile(engine::io::documentsPath(documentsDir, BACKUP_SETTINGS_FILE), 64 * 1024);
    // The file is optional, so its absence is not logged.
    if (!text) return s;
    const auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        engine::log::print(std::string(BACKUP_SETTINGS_FILE) + ": not a JSON object; the defaults are used");
        return s;
    }
    // Each key is judged alone: a file with an http endpoint and a valid authorization keeps the
    // default endpoint but takes the authorization.
    if (auto it = doc.find("endpoint"); it != doc.end()) {
        if (it->is_string() && isEndpoint(it->get<std::string>())) {
            s.endpoint = it->get<std::string>();
        } else {
            engine::log::print(std::string(BACKUP_SETTINGS_FILE) + ": endpoint is not https://host/item; the default is used");
        }
    }
    if (auto it = doc.find("authorization"); it != doc.end()) {
        if (it->is_string() && isHex32(it->get<std::string>())) {
            s.authorization = it->get<std::string>();
        } else {
            engine::log::print(std::string(BACKUP_SETTINGS_FILE) +
                               ": authorization is not 32 lowercase hexadecimal characters; the default is used");
        }
    }
    return s;
}

std::vector<engine::net::Header> headersFor(const std::string& url, const Settings& settings) {
    std::vector<engine::net::Header> headers = {{"Content-Type", "application/json"}};
    const auto target = engine::net::parseUrl(url);
    const auto endpoint = engine::net::parseUrl(settings.endpoint);
    if (target && endpoint && target->scheme == "https" && engine::net::sameOrigin(*target, *endpoint))
        headers.push_back({"Authorization", settings.authorization});
    return headers;
}

}  // namespace BackupSettings
