#pragma once
// The save document in memory and its text form: the JSON adapter (the only place the JSON
// library is called for the save), the check of documents that enter the store, and the new
// document, all driven by the key table (SaveKeys.hpp). Shared by the save store's own units (the
// files, the database copy, the accessors); other modules use SaveData.hpp.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Script/Data/SaveKeys.hpp"
#include "engine/time/Clock.hpp"

namespace SaveDocument {

using Json = nlohmann::json;

// Compact text (no spaces, no line end), UTF-8 kept as it is; a byte sequence that is not UTF-8
// (a name cut inside a character) is written as U+FFFD. Nothing only when encoding fails.
[[nodiscard]] std::optional<std::string> encode(const Json& doc) noexcept;

// True when the text ends like every document this store writes ("}}").
[[nodiscard]] bool endsLikeDocument(std::string_view text);

// The document held by an outside text (a stored copy or an import), or nothing with one log line
// saying why `origin` was refused. Accepted: at most MAX_DOCUMENT_BYTES, a JSON object whose
// "main" is an object and whose "vintor" and "ludara" are objects when present, and — for a
// stored text — ending with "}}". Values of the wrong kind for their key are left out (they read
// their defaults); members other than the three sections are left out.
[[nodiscard]] std::optional<Json> accept(std::string_view text, bool storedText, std::string_view origin,
                                        std::size_t maxBytes);

// A new document: the keys the table marks as held by one, with their values at this moment.
[[nodiscard]] Json newDocument(const engine::time::WallClock& clock);

// Adds to `doc` every key of a new document that it lacks (sections included).
void addMissingDefaults(Json& doc, const engine::time::WallClock& clock);

// ---- Typed access for the accessors

[[nodiscard]] std::string keyName(const SaveKeys::SaveKey& key, int n);
// `doc` is the document: a JSON object whose members are section objects.
[[nodiscard]] const Json* find(const Json& doc, const SaveKeys::SaveKey& key, const std::string& name);
void store(Json& doc, const SaveKeys::SaveKey& key, const std::string& name, Json value);
void remove(Json& doc, const SaveKeys::SaveKey& key, const std::string& name);
// A number as stored: whole values within 2^53 become integers (no fraction part in the text);
// nothing for a number that is not finite.
[[nodiscard]] std::optional<Json> numberJson(double v);
// A default's value at this moment (nothing for Value::Type::Nothing).
[[nodiscard]] std::optional<Json> valueJson(const SaveKeys::Value& v, const engine::time::WallClock& clock);

[[nodiscard]] double nowSeconds(const engine::time::WallClock& clock);

}  // namespace SaveDocument
