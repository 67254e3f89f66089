/*
 * Turns save text into a checked JSON document and back, and gives keyed access to the values
 * inside it. Outside text goes through accept, which tests size, ending and shape, parses it, and
 * then rebuilds the document with only the values whose kind fits the key table. New documents and
 * missing keys are filled from the same table, with time-based defaults worked out from the clock
 * passed in. Kinds are checked here but number ranges are not, so a stored number may still lie
 * outside its key's range.
 */
#include "Script/Data/SaveDocument.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <utility>

#include "Script/Data/MultiLanguage.hpp"
#include "engine/core/Log.hpp"

namespace SaveDocument {

namespace keys = SaveKeys;
namespace {

using keys::Kind;
using keys::SaveKey;
using keys::Section;

void logLine(const std::string& line) { engine::log::print("SaveData: " + line); }

std::optional<Json> decode(std::string_view text) noexcept {
    try {
        // With exceptions off, malformed text comes back as a discarded value, not as a throw; the
        // handlers below are for other failures, such as running out of memory.
        Json j = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
        if (j.is_discarded()) return std::nullopt;
        return j;
    } catch (const std::exception& e) {
        logLine(std::string("decoding failed: ") + e.what());
    } catch (...) {
        logLine("decoding failed");
    }
    return std::nullopt;
}

bool isDecimalIndex(std::string_view s) {
    // keyName appends std::to_string of an int, so a negative index such as "-1" is a valid
    // ending. A lone "-" is not.
    if (!s.empty() && s.front() == '-') s.remove_prefix(1);
    if (s.empty()) return false;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Finds the table entry for a stored name. An indexed key needs its prefix plus a number:
// "tolvi_no_3" leaves "3" and matches. "video_ad_select_android2" leaves "_android2" after the
// prefix "video_ad_select", so the search goes on to the longer prefix. The bare prefix of an
// indexed key matches nothing.
const SaveKey* keyFor(Section section, std::string_view name) {
    for (const SaveKey* key : keys::ALL) {
        if (key->section != section) continue;
        if (!key->indexed) {
            if (key->name == name) return key;
        } else if (name.size() > key->name.size() && name.substr(0, key->name.size()) == key->name &&
                   isDecimalIndex(name.substr(key->name.size()))) {
            return key;
        }
    }
    return nullptr;
}

// Scalars with numbers normalised; nothing for arrays, objects and null.
std::optional<Json> scalarValue(const Json& v) {
    if (v.is_number()) return numberJson(v.get<double>());
    if (v.is_string() || v.is_boolean()) return v;
    return std::nullopt;
}

// The value as the key may hold it, or nothing when it is of the wrong kind.
std::optional<Json> checkedValue(Kind kind, const Json& v) {
    switch (kind) {
        case Kind::Bool:
            if (v.is_boolean()) return v;
            return std::nullopt;
        case Kind::Number:
            if (v.is_number()) return numberJson(v.get<double>());
            return std::nullopt;
        case Kind::Text:
            if (v.is_string()) return v;
            return std::nullopt;
        case Kind::NumberOrText:
            if (v.is_number()) return numberJson(v.get<double>());
            if (v.is_string()) return v;
            return std::nullopt;
        case Kind::Scalar:
            return scalarValue(v);
        case Kind::FalseOrNumber:
            if (v.is_number()) return numberJson(v.get<double>());
            if (v.is_boolean() && !v.get<bool>()) return v;
            return std::nullopt;
        case Kind::NumberOrRow: {
            if (v.is_number()) return numberJson(v.get<double>());
            if (!v.is_object()) return std::nullopt;
            // A row keeps its scalar members and loses nested or null ones. Those losses are not
            // in the dropped count, and a row with none left is still a valid empty object.
            Json row = Json::object();
            for (auto it = v.begin(); it != v.end(); ++it) {
                if (std::optional<Json> s = scalarValue(it.value())) row[it.key()] = std::move(*s);
            }
            return row;
        }
        case Kind::BoolArray8: {
            // One wrong element refuses the whole array, so a value that passes has exactly eight
            // booleans.
            if (!v.is_array() || v.size() != 8) return std::nullopt;
            for (const Json& e : v) {
                if (!e.is_boolean()) return std::nullopt;
            }
            return v;
        }
    }
    return std::nullopt;
}

// The document rebuilt from a checked object: the three sections when they are objects, each with
// the values that fit their keys (keys this game does not know are kept when they hold a scalar).
Json sanitize(const Json& in) {
    Json out = Json::object();
    int dropped = 0;
    // Other top-level members are only counted here for the log; the loop below copies nothing but
    // the known sections.
    for (auto it = in.begin(); it != in.end(); ++it) {
        const bool isSection = it.key() == "main" || it.key() == "vintor" || it.key() == "ludara";
        if (!isSection) ++dropped;
    }
    for (Section section : keys::SECTIONS) {
        auto sit = in.find(std::string(keys::sectionName(section)));
        if (sit == in.end() || !sit->is_object()) continue;
        Json sec = Json::object();
        for (auto it = sit->begin(); it != sit->end(); ++it) {
            const SaveKey* key = keyFor(section, it.key());
            // A known key must hold its own kind: "lv" stored as the text "5" is dropped, though
            // "5" under an unknown name would be kept. A number of the right kind passes whatever
            // its size.
            std::optional<Json> value = key ? checkedValue(key->kind, it.value()) : scalarValue(it.value());
            if (value) {
                sec[it.key()] = std::move(*value);
            } else {
                ++dropped;
            }
        }
        out[std::string(keys::sectionName(section))] = std::move(sec);
    }
    if (dropped > 0) logLine("left out " + std::to_string(dropped) + " values of the wrong kind");
    return out;
}

std::string twoDigitYear(const engine::time::WallClock& clock) {
    char buf[8];
    // The remainder and the zero padding give two digits for a year: 2007 becomes "07".
    std::snprintf(buf, sizeof buf, "%02d", clock.local().year % 100);
    return buf;
}

std::string threeDigitDayOfYear(const engine::time::WallClock& clock) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%03d", clock.local().yday);
    return buf;
}

}  // namespace

std::optional<std::string> encode(const Json& doc) noexcept {
    try {
        // The replace handler matters because the default one throws on bytes that are not UTF-8,
        // and one badly cut name would then stop the whole document from being encoded.
        return doc.dump(-1, ' ', false, Json::error_handler_t::replace);
    } catch (const std::exception& e) {
        logLine(std::string("encoding failed: ") + e.what());
    } catch (...) {
        logLine("encoding failed");
    }
    return std::nullopt;
}

// Compact output closes the last section and then the document, so even {"main":{}} ends with
// "}}". Text cut off earlier, or followed by a line end, usually fails this cheap test before any
// parsing.
bool endsLikeDocument(std::string_view text) { return text.size() >= 2 && text.substr(text.size() - 2) == "}}"; }

// The checks run from cheap to costly, and the size limit comes before the parser sees the text;
// exactly maxBytes is still accepted. A wrong shape refuses the document, while a wrong single
// value only loses that value in sanitize.
std::optional<Json> accept(std::string_view text, bool storedText, std::string_view origin, std::size_t maxBytes) {
    auto refuse = [&](const std::string& why) {
        logLine(std::string(origin) + " refused: " + why);
        return std::nullopt;
    };
    if (text.size() > maxBytes) return refuse(std::to_string(text.size()) + " bytes is too long");
    if (storedText && !endsLikeDocument(text)) return refuse("empty or cut short (no \"}}\" ending)");
    std::optional<Json> doc = decode(text);
    if (!doc || !doc->is_object()) return refuse("no JSON object");
    auto mainIt = doc->find("main");
    if (mainIt == doc->end() || !mainIt->is_object()) return refuse("no \"main\" object");
    for (const char* optional : {"vintor", "ludara"}) {
        auto it = doc->find(optional);
        if (it != doc->end() && !it->is_object()) return refuse(std::string("\"") + optional + "\" is no object");
    }
    return sanitize(*doc);
}

Json newDocument(const engine::time::WallClock& clock) {
    Json doc = Json::object();
    // No "ludara" key is marked for new documents, so that section appears only once something is
    // stored in it.
    for (Section section : {Section::Main, Section::Vintor}) doc[std::string(keys::sectionName(section))] = Json::object();
    addMissingDefaults(doc, clock);
    return doc;
}

// Keys already present are left alone, whatever they hold. Added keys get newValue, which can
// differ from the fallback: "resultAdFlg" is added as false although its fallback is true. The
// name is used without an index, so an indexed key marked for new documents would be stored under
// its bare prefix.
void addMissingDefaults(Json& doc, const engine::time::WallClock& clock) {
    if (!doc.is_object()) doc = Json::object();
    for (const SaveKey* key : keys::ALL) {
        if (!key->inNewDocument) continue;
        Json& section = doc[std::string(keys::sectionName(key->section))];
        if (!section.is_object()) section = Json::object();
        const std::string name(key->name);
        if (section.contains(name)) continue;
        if (std::optional<Json> value = valueJson(key->newValue, clock)) section[name] = std::move(*value);
    }
}

std::string keyName(const SaveKey& key, int n) {
    return key.indexed ? std::string(key.name) + std::to_string(n) : std::string(key.name);
}

// The result points into doc, so it must not be used after that value is removed or the document
// is replaced. Null means that the section or the key is missing; kind and range are left to the
// caller.
const Json* find(const Json& doc, const SaveKey& key, const std::string& name) {
    auto sit = doc.find(std::string(keys::sectionName(key.section)));
    if (sit == doc.end() || !sit->is_object()) return nullptr;
    auto kit = sit->find(name);
    if (kit == sit->end()) return nullptr;
    return &*kit;
}

// Creates the section when needed. The object checks matter because operator[] with a key throws
// on a number, text or array. The value is stored unchecked, so the caller must pass one that fits
// the key.
void store(Json& doc, const SaveKey& key, const std::string& name, Json value) {
    if (!doc.is_object()) doc = Json::object();
    Json& section = doc[std::string(keys::sectionName(key.section))];
    if (!section.is_object()) section = Json::object();
    section[name] = std::move(value);
}

void remove(Json& doc, const SaveKey& key, const std::string& name) {
    auto sit = doc.find(std::string(keys::sectionName(key.section)));
    if (sit != doc.end() && sit->is_object()) sit->erase(name);
}

// 3.0 becomes the integer 3 and 2.5 stays a fraction. The limit also keeps the cast to a 64-bit
// integer in range. An integer read through double can already be rounded: 9007199254740993
// arrives as 9007199254740992 and is stored as that.
std::optional<Json> numberJson(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    if (std::floor(v) == v && std::fabs(v) <= keys::EXACT) return Json(static_cast<std::int64_t>(v));
    return Json(v);
}

// Computed defaults are worked out anew on each call, so a missing key can give another value
// later, while one put into a document stays fixed.
std::optional<Json> valueJson(const keys::Value& v, const engine::time::WallClock& clock) {
    using Type = keys::Value::Type;
    switch (v.type) {
        case Type::Nothing: return std::nullopt;
        case Type::Bool: return Json(v.flag);
        case Type::Number: return numberJson(v.number);
        case Type::Text: return Json(std::string(v.text));
        case Type::EightFalse: return Json::array({false, false, false, false, false, false, false, false});
        case Type::Computed:
            switch (v.computed) {
                case keys::Computed::RateLaterTime: return numberJson(nowSeconds(clock) - GameConst::RATE_LATER_TIME);
                case keys::Computed::TwoDigitYear: return Json(twoDigitYear(clock));
                case keys::Computed::ThreeDigitDay: return Json(threeDigitDayOfYear(clock));
                // Without a "player_name" entry in the text table the name becomes empty text, so
                // the key still holds a text.
                case keys::Computed::PlayerNameText: return Json(MultiLanguage::get("player_name").value_or(""));
            }
    }
    return std::nullopt;
}

double nowSeconds(const engine::time::WallClock& clock) { return static_cast<double>(clock.now()); }

}  // namespace SaveDocument
