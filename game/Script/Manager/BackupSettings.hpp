#pragma once
// The backup service's settings: its endpoint (a secure address whose path is "/item") and the
// fixed Authorization header value, a text of 32 lowercase hexadecimal characters. They are a
// setting of the install, not of the save: the file BACKUP_SETTINGS_FILE in the documents
// directory, {"endpoint": "https://host/item", "authorization": "<32 hex>"}, overrides the build's
// placeholders key by key; a key that is missing, or a value that breaks its rule, keeps the
// default (the value itself is never written to the log).
//
// The Authorization value goes only to the backup host over https (headersFor), and is never
// logged: the HTTP client logs no headers.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/net/Http.hpp"

namespace BackupSettings {

inline constexpr const char* BACKUP_SETTINGS_FILE = "backup_settings.json";

struct Settings {
    std::string endpoint;
    std::string authorization;
};

// The settings in effect (the file in `documentsDir` read at each call).
[[nodiscard]] Settings load(const std::filesystem::path& documentsDir);

// The headers of a backup request to `url`: "Content-Type: application/json", and the
// Authorization value only when `url` is https on the endpoint's scheme, host and port.
[[nodiscard]] std::vector<engine::net::Header> headersFor(const std::string& url, const Settings& settings);

}  // namespace BackupSettings
