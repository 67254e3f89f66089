// The save store.
//
// Sections of this file:
//   1. Document state and the JSON adapter (the only place nlohmann is called)
//   2. Key kinds and the check of outside documents (sanitize)
//   3. Typed value access used by the accessors
//   4. The database copy (SQLite)
//   5. Whole-document operations: init, save, load, export and import
//   6. Accessors, in the order of the header
#include "Script/Data/SaveData.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "Script/Data/GameConst.hpp"
#include "Script/Data/MultiLanguage.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/io/Files.hpp"

namespace SaveData {
namespace {

using Json = nlohmann::json;
namespace io = engine::io;

// The backup is first given this name, then renamed over BACKUP_FILE, so a complete backup
// file exists at every moment too.
constexpr std::string_view BACKUP_STAGING_FILE = "temp_backup_mirevan_save2.dat";

// ============================================================================================
// 1. Document state and the JSON adapter
// ============================================================================================

enum class Section { Main, Vintor, Ludara };

constexpr const char* sectionName(Section s) {
    switch (s) {
        case Section::Main: return "main";
        case Section::Vintor: return "vintor";
        case Section::Ludara: return "ludara";
    }
    return "main";
}

constexpr Section kSections[] = {Section::Main, Section::Vintor, Section::Ludara};

// The document: always a JSON object whose members are section objects.
Json g_doc = Json::object();

void logLine(const std::string& line) { engine::log::print("SaveData: " + line); }

// Compact text (no spaces, no line end), UTF-8 kept as it is; a byte sequence that is not
// UTF-8 (a name cut inside a character) is written as U+FFFD instead of failing the save.
std::optional<std::string> encode(const Json& doc) noexcept {
    try {
        return doc.dump(-1, ' ', false, Json::error_handler_t::replace);
    } catch (const std::exception& e) {
        logLine(std::string("encoding failed: ") + e.what());
    } catch (...) {
        logLine("encoding failed");
    }
    return std::nullopt;
}

std::optional<Json> decode(std::string_view text) noexcept {
    try {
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

// A stored number: whole values (within the exact range of a double) are kept as integers so
// the text shows them without a fraction part.
std::optional<Json> numberJson(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    constexpr double kExact = 9007199254740992.0;  // 2^53
    if (std::floor(v) == v && std::fabs(v) <= kExact) return Json(static_cast<std::int64_t>(v));
    return Json(v);
}

// A number given as text: optional blanks around a decimal number ("3", " 4 ", "2.5").
std::optional<double> parseNumber(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// ============================================================================================
// 2. Key kinds and the check of outside documents
// ============================================================================================

// What a key may hold. A value of another kind is dropped when a document enters (a file, the
// database or a download) and reads as the key's default.
enum class Kind {
    Bool,
    Number,
    Text,
    NumberOrText,   // remote-configuration values stored as received; "0 or text" keys
    Scalar,         // text, number or boolean
    FalseOrNumber,  // the login-bonus day
    NumberOrRow,    // the challenge target: a number or a rival row
    BoolArray8,     // the eight start-time flags
};

struct KeySpec {
    Section section;
    std::string_view key;
    Kind kind;
    bool indexed;  // key + a decimal number
};

constexpr KeySpec kKeys[] = {
    // "main"
    {Section::Main, "setting_soundbgm", Kind::Bool, false},
    {Section::Main, "setting_soundse", Kind::Bool, false},
    {Section::Main, "setting_notification", Kind::Bool, false},
    {Section::Main, "playername", Kind::Text, false},
    {Section::Main, "challenge_number3", Kind::Number, false},
    {Section::Main, "quorrin_score", Kind::NumberOrRow, false},
    {Section::Main, "best", Kind::Number, false},
    {Section::Main, "challenge_cnt", Kind::Number, false},
    {Section::Main, "total", Kind::Number, false},
    {Section::Main, "gem", Kind::Number, false},
    {Section::Main, "gacha_ticket", Kind::Number, false},
    {Section::Main, "is_boss_clear", Kind::Number, false},
    {Section::Main, "lot_limit", Kind::Number, false},
    {Section::Main, "game_service_login_try", Kind::Number, false},
    {Section::Main, "skill_no", Kind::Number, false},
    {Section::Main, "point", Kind::Number, false},
    {Section::Main, "pointTime", Kind::Number, false},
    {Section::Main, "bonus_life", Kind::Number, false},
    {Section::Main, "autologin_sns", Kind::Bool, false},
    {Section::Main, "notice_ios_ready", Kind::Scalar, false},
    {Section::Main, "gold_number", Kind::Number, false},
    {Section::Main, "gold_point", Kind::Number, false},
    {Section::Main, "download_zip", Kind::Number, false},
    {Section::Main, "xml_loaded", Kind::Number, false},
    {Section::Main, "is_ludara_on", Kind::NumberOrText, false},
    {Section::Main, "recommand_game_on", Kind::Scalar, false},
    {Section::Main, "day_notice_open", Kind::Number, false},
    {Section::Main, "isAutoSce", Kind::NumberOrText, false},
    {Section::Main, "lv", Kind::Number, false},
    {Section::Main, "exp", Kind::Number, false},
    {Section::Main, "boostRatio", Kind::Number, false},
    {Section::Main, "boostTime", Kind::Number, false},
    {Section::Main, "help_no_a", Kind::Number, false},
    {Section::Main, "game_playing_banner", Kind::NumberOrText, false},
    {Section::Main, "IntersitialRatio", Kind::Number, false},
    {Section::Main, "AdGeneIntersitialRatio", Kind::Number, false},
    {Section::Main, "AdxIntersitialRatio", Kind::Number, false},
    {Section::Main, "current_tolvi_no", Kind::Number, false},
    {Section::Main, "tolvi_no_", Kind::Number, true},
    {Section::Main, "bestdistance", Kind::Number, false},
    {Section::Main, "station_no", Kind::Number, false},
    {Section::Main, "nankyoku_no", Kind::Number, false},
    {Section::Main, "yamanotesen", Kind::Number, false},
    {Section::Main, "nankyoku", Kind::Number, false},
    {Section::Main, "logo_name", Kind::NumberOrText, false},
    {Section::Main, "wall_ad_select", Kind::Number, false},
    {Section::Main, "video_ad_select", Kind::NumberOrText, true},
    {Section::Main, "video_ad_select_android", Kind::NumberOrText, true},
    {Section::Main, "banner_ad_select", Kind::NumberOrText, true},
    {Section::Main, "banner_ad_select_android", Kind::NumberOrText, true},
    {Section::Main, "interstitial_ad_select", Kind::NumberOrText, true},
    {Section::Main, "interstitial_ad_select_android", Kind::NumberOrText, true},
    {Section::Main, "adgene_click_flag_android", Kind::NumberOrText, false},
    {Section::Main, "is_ludara_ranking", Kind::Number, false},
    {Section::Main, "installDay", Kind::NumberOrText, false},
    {Section::Main, "installYear", Kind::NumberOrText, false},
    {Section::Main, "evalutionFlag", Kind::Bool, false},
    {Section::Main, "evalutionType", Kind::Number, false},
    {Section::Main, "app_id", Kind::Text, false},
    {Section::Main, "backup_code", Kind::Text, false},
    {Section::Main, "game_start_date", Kind::Number, false},
    {Section::Main, "first_popup_seen", Kind::Number, false},
    {Section::Main, "isNewSubtitle", Kind::Number, false},
    {Section::Main, "isNewTitle", Kind::Number, false},
    {Section::Main, "help_no_b", Kind::Number, false},
    {Section::Main, "ludara_help_seen", Kind::Number, false},
    {Section::Main, "ludara_rankinghelp_seen", Kind::Number, false},
    {Section::Main, "ludara_ranking_badge", Kind::Number, false},
    {Section::Main, "is_getted_ticket", Kind::Number, true},
    {Section::Main, "collect", Kind::Number, false},
    {Section::Main, "quest_title", Kind::Scalar, false},
    {Section::Main, "challenge_list", Kind::Scalar, false},
    // "vintor"
    {Section::Vintor, "stageIndex", Kind::Number, false},
    {Section::Vintor, "isRateDone", Kind::Bool, false},
    {Section::Vintor, "lastLateTime", Kind::Number, false},
    {Section::Vintor, "totalGachaCount", Kind::Number, false},
    {Section::Vintor, "startTimeRange", Kind::BoolArray8, false},
    {Section::Vintor, "lastPlayedYear", Kind::Text, false},
    {Section::Vintor, "lastPlayedDay", Kind::Text, false},
    {Section::Vintor, "playingDayCount", Kind::Number, false},
    {Section::Vintor, "fqPlayingDayCount", Kind::Number, false},
    {Section::Vintor, "maxFQPlayingDayCount", Kind::Number, false},
    {Section::Vintor, "fqLoginBonus", Kind::FalseOrNumber, false},
    {Section::Vintor, "resultAdCounter", Kind::Number, false},
    {Section::Vintor, "resultAdFlg", Kind::Bool, false},
    {Section::Vintor, "totalSessionTime", Kind::Number, false},
    {Section::Vintor, "totalLaunchCount", Kind::Number, false},
    {Section::Vintor, "remainderIndex", Kind::Number, false},
    {Section::Vintor, "lifeVideoCount", Kind::Number, false},
    {Section::Vintor, "resultVideoCount", Kind::Number, false},
    {Section::Vintor, "isDailyShareBonus", Kind::Bool, false},
    // "ludara"
    {Section::Ludara, "friendListNum", Kind::Number, false},
    {Section::Ludara, "ludaraAutologin", Kind::Number, false},
    {Section::Ludara, "myLudaraId", Kind::NumberOrText, false},
    {Section::Ludara, "hasBindedTwitter", Kind::Bool, false},
    {Section::Ludara, "presentListNum", Kind::Number, false},
};

bool isDecimalIndex(std::string_view s) {
    if (!s.empty() && s.front() == '-') s.remove_prefix(1);
    if (s.empty()) return false;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

std::optional<Kind> kindOf(Section section, std::string_view key) {
    for (const KeySpec& spec : kKeys) {
        if (spec.section != section) continue;
        if (!spec.indexed) {
            if (spec.key == key) return spec.kind;
        } else if (key.size() > spec.key.size() && key.substr(0, spec.key.size()) == spec.key &&
                   isDecimalIndex(key.substr(spec.key.size()))) {
            return spec.kind;
        }
    }
    return std::nullopt;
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
            Json row = Json::object();
            for (auto it = v.begin(); it != v.end(); ++it) {
                if (std::optional<Json> s = scalarValue(it.value())) row[it.key()] = std::move(*s);
            }
            return row;
        }
        case Kind::BoolArray8: {
            if (!v.is_array() || v.size() != 8) return std::nullopt;
            for (const Json& e : v) {
                if (!e.is_boolean()) return std::nullopt;
            }
            return v;
        }
    }
    return std::nullopt;
}

// The document rebuilt from a decoded object: the three sections when they are objects, each
// with the values that fit their keys (keys this game does not know are kept when they hold
// a scalar). Everything else is left out.
Json sanitize(const Json& in) {
    Json out = Json::object();
    int dropped = 0;
    for (auto it = in.begin(); it != in.end(); ++it) {
        const bool isSection = it.key() == "main" || it.key() == "vintor" || it.key() == "ludara";
        if (!isSection || !it->is_object()) ++dropped;
    }
    for (Section section : kSections) {
        auto sit = in.find(sectionName(section));
        if (sit == in.end() || !sit->is_object()) continue;
        Json sec = Json::object();
        for (auto it = sit->begin(); it != sit->end(); ++it) {
            std::optional<Kind> kind = kindOf(section, it.key());
            std::optional<Json> value = kind ? checkedValue(*kind, it.value()) : scalarValue(it.value());
            if (value) {
                sec[it.key()] = std::move(*value);
            } else {
                ++dropped;
            }
        }
        out[sectionName(section)] = std::move(sec);
    }
    if (dropped > 0) logLine("left out " + std::to_string(dropped) + " values of the wrong kind");
    return out;
}

// ============================================================================================
// 3. Typed value access
// ============================================================================================

const Json* findValue(Section section, const std::string& key) {
    auto sit = g_doc.find(sectionName(section));
    if (sit == g_doc.end() || !sit->is_object()) return nullptr;
    auto kit = sit->find(key);
    if (kit == sit->end()) return nullptr;
    return &*kit;
}

Json& sectionForWrite(Section section) {
    if (!g_doc.is_object()) g_doc = Json::object();
    Json& sec = g_doc[sectionName(section)];
    if (!sec.is_object()) sec = Json::object();
    return sec;
}

void storeValue(Section section, const std::string& key, Json value) {
    sectionForWrite(section)[key] = std::move(value);
}

void removeValue(Section section, const std::string& key) {
    auto sit = g_doc.find(sectionName(section));
    if (sit != g_doc.end() && sit->is_object()) sit->erase(key);
}

std::string indexedKey(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }

bool getBool(Section s, const std::string& key, bool fallback) {
    const Json* v = findValue(s, key);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

double getNumber(Section s, const std::string& key, double fallback) {
    const Json* v = findValue(s, key);
    return v && v->is_number() ? v->get<double>() : fallback;
}

std::optional<std::string> getText(Section s, const std::string& key) {
    const Json* v = findValue(s, key);
    if (v && v->is_string()) return v->get<std::string>();
    return std::nullopt;
}

// A value stored as received: a number, or a text holding a number (another text reads 0).
double getReceivedNumber(Section s, const std::string& key, double fallback) {
    const Json* v = findValue(s, key);
    if (!v) return fallback;
    if (v->is_number()) return v->get<double>();
    if (v->is_string()) return parseNumber(v->get_ref<const std::string&>()).value_or(0.0);
    return fallback;
}

void setBool(Section s, const std::string& key, bool value) { storeValue(s, key, Json(value)); }

void setNumber(Section s, const std::string& key, double value) {
    if (std::optional<Json> n = numberJson(value)) {
        storeValue(s, key, std::move(*n));
    } else {
        logLine("\"" + key + "\" given a number that is not finite; the key is removed");
        removeValue(s, key);
    }
}

void setText(Section s, const std::string& key, std::string_view value) {
    storeValue(s, key, Json(std::string(value)));
}

// The numeric value of a text, or the key removed when the text is no number.
void setParsedNumber(Section s, const std::string& key, std::string_view text) {
    if (std::optional<double> n = parseNumber(text)) {
        setNumber(s, key, *n);
    } else {
        removeValue(s, key);
    }
}

double nowSeconds() { return static_cast<double>(engine::Runtime::active().wallClock().now()); }

std::string twoDigitYear() {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", engine::Runtime::active().wallClock().local().year % 100);
    return buf;
}

std::string threeDigitDayOfYear() {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%03d", engine::Runtime::active().wallClock().local().yday);
    return buf;
}

// ============================================================================================
// 4. The database copy
// ============================================================================================

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS data_save (id INTEGER PRIMARY KEY, content TEXT)";
constexpr const char* kUpsertRow =
    "INSERT INTO data_save (id, content) VALUES (1, ?1) "
    "ON CONFLICT(id) DO UPDATE SET content = excluded.content";
constexpr const char* kSelectRow = "SELECT content FROM data_save WHERE id = 1";

class Database {
public:
    Database() = default;
    ~Database() {
        if (m_db) sqlite3_close_v2(m_db);
    }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens the documents directory's database and makes sure the table exists.
    bool open(bool create) {
        const std::filesystem::path path = io::documentsPath(DATABASE_FILE);
        if (!create && !io::exists(path)) return false;
        int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
        if (sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr) != SQLITE_OK) {
            fail("open");
            return false;
        }
        sqlite3_busy_timeout(m_db, 2000);
        if (sqlite3_exec(m_db, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK) {
            fail("create table");
            return false;
        }
        return true;
    }

    [[nodiscard]] sqlite3* handle() const { return m_db; }

    void fail(const char* what) const {
        logLine(std::string("database ") + what + " failed: " +
                (m_db ? sqlite3_errmsg(m_db) : "out of memory"));
    }

private:
    sqlite3* m_db = nullptr;
};

class Statement {
public:
    Statement(const Database& db, const char* sql) {
        if (sqlite3_prepare_v2(db.handle(), sql, -1, &m_stmt, nullptr) != SQLITE_OK) m_stmt = nullptr;
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    [[nodiscard]] sqlite3_stmt* get() const { return m_stmt; }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

// Row 1 := text, without the validity check (save has checked its own text).
bool writeDatabase(std::string_view text) {
    Database db;
    if (!db.open(/*create=*/true)) return false;
    Statement stmt(db, kUpsertRow);
    if (!stmt.get()) {
        db.fail("prepare");
        return false;
    }
    if (sqlite3_bind_text(stmt.get(), 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
            SQLITE_OK ||
        sqlite3_step(stmt.get()) != SQLITE_DONE) {
        db.fail("write");
        return false;
    }
    return true;
}

// ============================================================================================
// 5. Whole-document operations
// ============================================================================================

// The decoded object of a stored text that passes the validity rule.
std::optional<Json> decodeStored(std::string_view text) {
    if (text.size() < 2 || text.substr(text.size() - 2) != "}}") return std::nullopt;
    std::optional<Json> doc = decode(text);
    if (!doc || !doc->is_object()) return std::nullopt;
    return doc;
}

// Makes the backup file a copy of the current main file (which holds `mainText`) without
// taking the main file away: a hard link, or a written copy where links do not work, first
// under a staging name and then renamed over the backup in one step.
bool makeBackup(const std::filesystem::path& mainPath, const std::string& mainText) {
    const std::filesystem::path staging = io::documentsPath(BACKUP_STAGING_FILE);
    const std::filesystem::path backup = io::documentsPath(BACKUP_FILE);
    io::removeFile(staging);
    if (!io::linkFile(mainPath, staging) && !io::writeFileSynced(staging, mainText)) {
        io::removeFile(staging);
        return false;
    }
    if (!io::renameReplace(staging, backup)) {
        io::removeFile(staging);
        return false;
    }
    // When the backup already was the main file's other name, the rename left the staging
    // name in place.
    io::removeFile(staging);
    return true;
}

// The file steps of a save. True only when the main file holds `text` and every step worked.
bool writeFiles(const std::string& text) {
    const std::filesystem::path mainPath = io::documentsPath(MAIN_FILE);
    const std::filesystem::path tempPath = io::documentsPath(TEMP_FILE);

    if (!io::writeFileSynced(tempPath, text)) {
        io::removeFile(tempPath);
        logLine("the temporary file could not be written; the saved files are unchanged");
        return false;
    }

    bool allSteps = true;
    if (std::optional<std::string> mainText = io::readFile(mainPath, MAX_DOCUMENT_BYTES)) {
        if (decodeStored(*mainText)) {
            if (!makeBackup(mainPath, *mainText)) {
                // The new document still replaces the main file: it matters more than a
                // fresh copy of the older one, and the previous backup stays valid.
                logLine("the backup file could not be made");
                allSteps = false;
            }
        } else {
            logLine("the main file holds no valid document; the backup file is kept");
        }
    } else if (io::exists(mainPath)) {
        logLine("the main file could not be read; the backup file is kept");
    }

    if (!io::renameReplace(tempPath, mainPath)) {
        io::removeFile(tempPath);
        logLine("the main file could not be replaced; it is unchanged");
        return false;
    }
    io::syncDirectory(engine::Runtime::active().documentsDir());
    return allSteps;
}

Json newDocument() {
    const double now = nowSeconds();
    Json main = Json::object();
    main["setting_soundbgm"] = true;
    main["setting_soundse"] = true;
    main["setting_notification"] = true;
    main["playername"] = MultiLanguage::get("player_name").value_or("");
    main["challenge_number3"] = 1;
    main["quorrin_score"] = GameConst::CHARITY_SOCRE;
    main["best"] = 0;
    main["total"] = 0;
    main["gem"] = GameConst::DEFAULT_LOT_GEM_NUM;
    main["lot_limit"] = 0;
    main["skill_no"] = 0;
    main["point"] = GameConst::MAX_LIFE_NUM;
    main["pointTime"] = 0;

    Json vintor = Json::object();
    vintor["stageIndex"] = 1;
    vintor["isRateDone"] = false;
    vintor["lastLateTime"] = *numberJson(now - GameConst::RATE_LATER_TIME);
    vintor["totalGachaCount"] = 0;
    vintor["startTimeRange"] = Json::array({false, false, false, false, false, false, false, false});
    vintor["lastPlayedYear"] = twoDigitYear();
    vintor["lastPlayedDay"] = threeDigitDayOfYear();
    vintor["playingDayCount"] = 1;
    vintor["fqPlayingDayCount"] = 1;
    vintor["maxFQPlayingDayCount"] = 1;
    vintor["fqLoginBonus"] = false;
    vintor["resultAdCounter"] = 0;
    vintor["resultAdFlg"] = false;
    vintor["totalSessionTime"] = 0;
    vintor["totalLaunchCount"] = 0;
    vintor["remainderIndex"] = 1;
    vintor["lifeVideoCount"] = 0;
    vintor["resultVideoCount"] = 0;
    vintor["isDailyShareBonus"] = false;

    Json doc = Json::object();
    doc["main"] = std::move(main);
    doc["vintor"] = std::move(vintor);
    return doc;
}

}  // namespace

bool isValidDocumentText(std::string_view text) { return decodeStored(text).has_value(); }

void init() { g_doc = newDocument(); }

bool save() {
    std::optional<std::string> text = encode(g_doc);
    if (!text) return false;
    if (text->size() > MAX_DOCUMENT_BYTES) {
        logLine("the document is longer than " + std::to_string(MAX_DOCUMENT_BYTES) + " bytes; nothing saved");
        return false;
    }
    // The encoder turns an object into an object's text, so the ending decides validity here.
    if (text->size() < 2 || text->substr(text->size() - 2) != "}}") {
        logLine("the document text does not end with \"}}\"; nothing saved");
        return false;
    }
    const bool filesWritten = writeFiles(*text);
    if (!writeDatabase(*text)) logLine("the database copy was not updated");
    return filesWritten;
}

bool load() {
    for (std::string_view name : {MAIN_FILE, BACKUP_FILE}) {
        std::optional<std::string> text = io::readFile(io::documentsPath(name), MAX_DOCUMENT_BYTES);
        if (!text) continue;
        if (std::optional<Json> doc = decodeStored(*text)) {
            g_doc = sanitize(*doc);
            return true;
        }
        logLine(std::string(name) + " holds no valid document");
    }
    if (std::optional<std::string> text = loadDataSql()) {
        if (std::optional<Json> doc = decodeStored(*text)) {
            logLine("document taken from the database copy");
            g_doc = sanitize(*doc);
            return true;
        }
        logLine("the database copy holds no valid document");
    }
    init();
    return false;
}

std::string getJsonData() { return encode(g_doc).value_or(std::string()); }

bool saveFromJsonData(std::string_view text) {
    if (text.size() > MAX_DOCUMENT_BYTES) {
        logLine("refused a document of " + std::to_string(text.size()) + " bytes");
        return false;
    }
    std::optional<Json> doc = decode(text);
    if (!doc || !doc->is_object()) {
        logLine("refused a text that is no JSON object");
        return false;
    }
    auto mainIt = doc->find("main");
    if (mainIt == doc->end() || !mainIt->is_object()) {
        logLine("refused a document without a \"main\" object");
        return false;
    }
    for (const char* optional : {"vintor", "ludara"}) {
        auto it = doc->find(optional);
        if (it != doc->end() && !it->is_object()) {
            logLine(std::string("refused a document whose \"") + optional + "\" is no object");
            return false;
        }
    }
    g_doc = sanitize(*doc);
    return save();
}

bool saveDataSql(std::string_view text) {
    if (text.size() > MAX_DOCUMENT_BYTES || !decodeStored(text)) {
        logLine("refused to store a text that is no valid document in the database");
        return false;
    }
    return writeDatabase(text);
}

std::optional<std::string> loadDataSql() {
    Database db;
    if (!db.open(/*create=*/false)) return std::nullopt;
    Statement stmt(db, kSelectRow);
    if (!stmt.get()) {
        db.fail("prepare");
        return std::nullopt;
    }
    int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE) db.fail("read");
        return std::nullopt;
    }
    if (sqlite3_column_type(stmt.get(), 0) == SQLITE_NULL) return std::nullopt;
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt.get(), 0));
    const int size = sqlite3_column_bytes(stmt.get(), 0);
    if (!bytes || size <= 0 || static_cast<std::size_t>(size) > MAX_DOCUMENT_BYTES) return std::nullopt;
    return std::string(bytes, static_cast<std::size_t>(size));
}

// ============================================================================================
// 6. Accessors
// ============================================================================================

namespace {
constexpr Section M = Section::Main;
constexpr Section V = Section::Vintor;
constexpr Section L = Section::Ludara;
}  // namespace

// ---- "main": settings and player
bool isBGMOn() { return getBool(M, "setting_soundbgm", true); }
void setBGMFlg(bool on) { setBool(M, "setting_soundbgm", on); }
bool isSEOn() { return getBool(M, "setting_soundse", true); }
void setSEFlg(bool on) { setBool(M, "setting_soundse", on); }
bool isNotificationOn() { return getBool(M, "setting_notification", true); }
void setNotificationFlg(bool on) { setBool(M, "setting_notification", on); }
std::string getPlayerName() {
    if (std::optional<std::string> name = getText(M, "playername")) return *name;
    return MultiLanguage::get("player_name").value_or("");
}
void setPlayerName(std::string_view name) { setText(M, "playername", name); }

// ---- "main": progress
double getChallengeNo() { return getNumber(M, "challenge_number3", 1); }
void setChallengeNo(double number) { setNumber(M, "challenge_number3", number); }
void setChallengeNo() { removeValue(M, "challenge_number3"); }

ChallengeTargetValue getChallengeTargetScore() {
    const Json* v = findValue(M, "quorrin_score");
    if (v && v->is_number()) return v->get<double>();
    if (v && v->is_object()) {
        ChallengeTarget row;
        auto name = v->find("name");
        if (name != v->end() && name->is_string()) row.name = name->get<std::string>();
        auto score = v->find("score");
        if (score != v->end() && score->is_number()) row.score = score->get<double>();
        auto skill = v->find("skill");
        if (skill != v->end() && skill->is_number()) row.skill = skill->get<double>();
        return row;
    }
    return 0.0;
}
void setChallengeTargetScore(double score) { setNumber(M, "quorrin_score", score); }
void setChallengeTargetScore(const ChallengeTarget& row) {
    Json value = Json::object();
    value["name"] = row.name;
    value["score"] = numberJson(row.score).value_or(Json(0));
    value["skill"] = numberJson(row.skill).value_or(Json(0));
    storeValue(M, "quorrin_score", std::move(value));
}

double getBestScore() { return getNumber(M, "best", 0); }
void setBestScore(double score) { setNumber(M, "best", score); }
double getChallengeCnt() { return getNumber(M, "challenge_cnt", 0); }
void setChallengeCnt(double count) { setNumber(M, "challenge_cnt", count); }
double getTotalDistance() { return getNumber(M, "total", 0); }
void setTotalDistance(double metres) { setNumber(M, "total", metres); }
double getNoMissDistance() { return getNumber(M, "bestdistance", 0); }
void setNoMissDistance(double metres) { setNumber(M, "bestdistance", metres); }
double getStation() { return getNumber(M, "station_no", 0); }
void setStation(double row) { setNumber(M, "station_no", row); }
double getNankyoku() { return getNumber(M, "nankyoku_no", 0); }
void setNankyoku(double row) { setNumber(M, "nankyoku_no", row); }
double getFlgYamanotesen() { return getNumber(M, "yamanotesen", 0); }
void setFlgYamanotesen(double flag) { setNumber(M, "yamanotesen", flag); }
double getFlgNankyoku() { return getNumber(M, "nankyoku", 0); }
void setFlgNankyoku(double flag) { setNumber(M, "nankyoku", flag); }
double getIsBossClear() { return getNumber(M, "is_boss_clear", 0); }
void setIsBossClear(double flag) { setNumber(M, "is_boss_clear", flag); }
double getLevel() { return getNumber(M, "lv", 1); }
void setLevel(double level) { setNumber(M, "lv", level); }
double getExp() { return getNumber(M, "exp", 0); }
void setExp(double exp) { setNumber(M, "exp", exp); }
double getTutorialA() { return getNumber(M, "help_no_a", 0); }
void setTutorialA(double done) { setNumber(M, "help_no_a", done); }

// ---- "main": currencies, lives, items
double getLotGemNum() { return getNumber(M, "gem", 0); }
void setLotGemNum(double gems) { setNumber(M, "gem", gems); }
double getGachaTicketNum() { return getNumber(M, "gacha_ticket", 0); }
void setGachaTicketNum(double tickets) { setNumber(M, "gacha_ticket", tickets); }
double getLotLimitCount() { return getNumber(M, "lot_limit", 0); }
void setLotLimitCount(double draws) { setNumber(M, "lot_limit", draws); }
double getSkillNo() { return getNumber(M, "skill_no", 0); }
void setSkillNo(double id) { setNumber(M, "skill_no", id); }
double getLife() { return getNumber(M, "point", GameConst::MAX_LIFE_NUM); }
void setLife(double lives) { setNumber(M, "point", lives); }
double getLifeTime() { return getNumber(M, "pointTime", 0); }
void setLifeTime(double epochSeconds) { setNumber(M, "pointTime", epochSeconds); }
double getBonusLife() { return getNumber(M, "bonus_life", 0); }
void setBonusLife(double lives) { setNumber(M, "bonus_life", lives); }
double getGoldNumber() { return getNumber(M, "gold_number", 1); }
void setGoldNumber(double number) { setNumber(M, "gold_number", number); }
double getGoldPoint() { return getNumber(M, "gold_point", 0); }
void setGoldPoint(double points) { setNumber(M, "gold_point", points); }

// ---- "main": riders
double getTolviCurrentNo() { return getNumber(M, "current_tolvi_no", 1); }
void setTolviCurrentNo(double rider) { setNumber(M, "current_tolvi_no", rider); }
double getTolviHaveNo(int n) {
    const double level = getNumber(M, indexedKey("tolvi_no_", n), 0);
    // Riders 1 and 6 always count as owned.
    if ((n == 1 || n == 6) && level < 1) return 1;
    return level;
}
void setTolviHaveNo(int n, double level) { setNumber(M, indexedKey("tolvi_no_", n), level); }

// ---- "main": experience boost
double getBoostRatio() { return getNumber(M, "boostRatio", 1); }
void setBoostRatio(double ratio) { setNumber(M, "boostRatio", ratio); }
double getBoostTime() { return getNumber(M, "boostTime", 0); }
void setBoostTime() { setNumber(M, "boostTime", nowSeconds()); }
double getSabunTime() { return nowSeconds() - getBoostTime(); }
bool getEnableBoost() { return getSabunTime() < 3600; }

// ---- "main": services and launch state
double getIsGameServiceLoginTry() { return getNumber(M, "game_service_login_try", 0); }
void setIsGameServiceLoginTry(double tried) { setNumber(M, "game_service_login_try", tried); }
bool getAutoLoginSns() { return getBool(M, "autologin_sns", false); }
void setAutoLoginSns(bool on) { setBool(M, "autologin_sns", on); }
double getIsDownloadedZip() { return getNumber(M, "download_zip", 0); }
void setIsDownloadedZip(double done) { setNumber(M, "download_zip", done); }
double getIsDownloadedXml() { return getNumber(M, "xml_loaded", 0); }
void setIsDownloadedXml(double done) { setNumber(M, "xml_loaded", done); }
double getDayNoticeOpen() { return getNumber(M, "day_notice_open", 0); }
void setDayNoticeOpen(double dayOfMonth) { setNumber(M, "day_notice_open", dayOfMonth); }
std::optional<std::string> getAutoSce() { return getText(M, "isAutoSce"); }
void setAutoSce(std::string_view scene) { setText(M, "isAutoSce", scene); }
double getIsLudaraRanking() { return getNumber(M, "is_ludara_ranking", 0); }
void setIsLudaraRanking(double flag) { setNumber(M, "is_ludara_ranking", flag); }
std::optional<std::string> getInstallDay() { return getText(M, "installDay"); }
void setInstallDay(std::string_view day) { setText(M, "installDay", day); }
std::optional<std::string> getInstallYear() { return getText(M, "installYear"); }
void setInstallYear(std::string_view year) { setText(M, "installYear", year); }
bool getEvalution() { return getBool(M, "evalutionFlag", false); }
void setEvalution(bool used) { setBool(M, "evalutionFlag", used); }
double getEvalutionType() { return getNumber(M, "evalutionType", 0); }
void setEvalutionType(double offset) { setNumber(M, "evalutionType", offset); }
std::string getAppID() { return getText(M, "app_id").value_or(""); }
void setAppID(std::string_view id) { setText(M, "app_id", id); }
std::string getBackupCode() { return getText(M, "backup_code").value_or(""); }
void setBackupCode(std::string_view code) { setText(M, "backup_code", code); }

// ---- "main": remote-configuration values
double getIsLudaraOn() { return getReceivedNumber(M, "is_ludara_on", 1); }
void setIsLudaraOn(double value) { setNumber(M, "is_ludara_on", value); }
void setIsLudaraOn(std::string_view value) { setText(M, "is_ludara_on", value); }
std::optional<std::string> getNoticeIOSReady() { return getText(M, "notice_ios_ready"); }
void setNoticeIOSReady(std::string_view value) { setText(M, "notice_ios_ready", value); }
std::optional<std::string> getRecommandGameOn() { return getText(M, "recommand_game_on"); }
void setRecommandGameOn(std::string_view value) { setText(M, "recommand_game_on", value); }
double getGamePlayingBannerPercent() { return getReceivedNumber(M, "game_playing_banner", 70); }
void setGamePlayingBannerPercent(double value) { setNumber(M, "game_playing_banner", value); }
void setGamePlayingBannerPercent(std::string_view value) { setText(M, "game_playing_banner", value); }
double getIntersitialRatio() { return getNumber(M, "IntersitialRatio", 0); }
void setIntersitialRatio(double value) { setNumber(M, "IntersitialRatio", value); }
void setIntersitialRatio(std::string_view value) { setParsedNumber(M, "IntersitialRatio", value); }
double getAdGeneIntersitialRatio() { return getNumber(M, "AdGeneIntersitialRatio", 0); }
void setAdGeneIntersitialRatio(double value) { setNumber(M, "AdGeneIntersitialRatio", value); }
void setAdGeneIntersitialRatio(std::string_view value) { setParsedNumber(M, "AdGeneIntersitialRatio", value); }
double getAdxIntersitialRatio() { return getNumber(M, "AdxIntersitialRatio", 0); }
void setAdxIntersitialRatio(double value) { setNumber(M, "AdxIntersitialRatio", value); }
void setAdxIntersitialRatio(std::string_view value) { setParsedNumber(M, "AdxIntersitialRatio", value); }
std::optional<std::string> getLogoFileName() { return getText(M, "logo_name"); }
void setLogoFileName(std::string_view fileName) { setText(M, "logo_name", fileName); }
void setLogoFileName() { removeValue(M, "logo_name"); }
double getWallAdSelect() { return getNumber(M, "wall_ad_select", 0); }
void setWallAdSelect(double network) { setNumber(M, "wall_ad_select", network); }

double getVideoAdSelect(int slot) { return getReceivedNumber(M, indexedKey("video_ad_select", slot), 1); }
void setVideoAdSelect(int slot, double value) { setNumber(M, indexedKey("video_ad_select", slot), value); }
void setVideoAdSelect(int slot, std::string_view value) { setText(M, indexedKey("video_ad_select", slot), value); }
double getVideoAdSelectAndroid(int slot) {
    return getReceivedNumber(M, indexedKey("video_ad_select_android", slot), 1);
}
void setVideoAdSelectAndroid(int slot, double value) {
    setNumber(M, indexedKey("video_ad_select_android", slot), value);
}
void setVideoAdSelectAndroid(int slot, std::string_view value) {
    setText(M, indexedKey("video_ad_select_android", slot), value);
}
double getBannerAdSelect(int slot) { return getReceivedNumber(M, indexedKey("banner_ad_select", slot), 1); }
void setBannerAdSelect(int slot, double value) { setNumber(M, indexedKey("banner_ad_select", slot), value); }
void setBannerAdSelect(int slot, std::string_view value) {
    setText(M, indexedKey("banner_ad_select", slot), value);
}
double getBannerAdSelectAndroid(int slot) {
    return getReceivedNumber(M, indexedKey("banner_ad_select_android", slot), 1);
}
void setBannerAdSelectAndroid(int slot, double value) {
    setNumber(M, indexedKey("banner_ad_select_android", slot), value);
}
void setBannerAdSelectAndroid(int slot, std::string_view value) {
    setText(M, indexedKey("banner_ad_select_android", slot), value);
}
double getInterstitialAdSelect(int slot) {
    return getReceivedNumber(M, indexedKey("interstitial_ad_select", slot), 1);
}
void setInterstitialAdSelect(int slot, double value) {
    setNumber(M, indexedKey("interstitial_ad_select", slot), value);
}
void setInterstitialAdSelect(int slot, std::string_view value) {
    setText(M, indexedKey("interstitial_ad_select", slot), value);
}
double getInterstitialAdSelectAndroid(int slot) {
    return getReceivedNumber(M, indexedKey("interstitial_ad_select_android", slot), 1);
}
void setInterstitialAdSelectAndroid(int slot, double value) {
    setNumber(M, indexedKey("interstitial_ad_select_android", slot), value);
}
void setInterstitialAdSelectAndroid(int slot, std::string_view value) {
    setText(M, indexedKey("interstitial_ad_select_android", slot), value);
}
double getAdgeneClickFlagAndroid() { return getReceivedNumber(M, "adgene_click_flag_android", 1); }
void setAdgeneClickFlagAndroid(double value) { setNumber(M, "adgene_click_flag_android", value); }
void setAdgeneClickFlagAndroid(std::string_view value) { setText(M, "adgene_click_flag_android", value); }

// ---- "main": keys nothing reads or writes
double getGameStartDate() { return getNumber(M, "game_start_date", 0); }
void setGameStartDate(double value) { setNumber(M, "game_start_date", value); }
double getFirstPopupSeen() { return getNumber(M, "first_popup_seen", 0); }
void setFirstPopupSeen(double value) { setNumber(M, "first_popup_seen", value); }
double getIsNewSubtitle() { return getNumber(M, "isNewSubtitle", 0); }
void setIsNewSubtitle(double value) { setNumber(M, "isNewSubtitle", value); }
double getIsNewTitle() { return getNumber(M, "isNewTitle", 0); }
void setIsNewTitle(double value) { setNumber(M, "isNewTitle", value); }
double getTutorialB() { return getNumber(M, "help_no_b", 0); }
void setTutorialB(double value) { setNumber(M, "help_no_b", value); }
double getLudaraHelpSeen() { return getNumber(M, "ludara_help_seen", 0); }
void setLudaraHelpSeen(double value) { setNumber(M, "ludara_help_seen", value); }
double getLudaraRankingHelpSeen() { return getNumber(M, "ludara_rankinghelp_seen", 0); }
void setLudaraRankingHelpSeen(double value) { setNumber(M, "ludara_rankinghelp_seen", value); }
double getLudaraRankingBadge() { return getNumber(M, "ludara_ranking_badge", 0); }
void setLudaraRankingBadge(double value) { setNumber(M, "ludara_ranking_badge", value); }
double getIsGettedTicket(int n) { return getNumber(M, indexedKey("is_getted_ticket", n), 0); }
void setIsGettedTicket(int n, double value) { setNumber(M, indexedKey("is_getted_ticket", n), value); }
double getFlgCollection() { return getNumber(M, "collect", 0); }
void setFlgCollection(double value) { setNumber(M, "collect", value); }
double getQuestTitle() { return getNumber(M, "quest_title", 0); }
void setQuestTitle(double value) { setNumber(M, "quest_title", value); }
double getChallengeList() { return getNumber(M, "challenge_list", 0); }
void setChallengeList(double value) { setNumber(M, "challenge_list", value); }

// ---- "vintor"
double getStageIndex() { return getNumber(V, "stageIndex", 1); }
void setStageIndex(double slot) { setNumber(V, "stageIndex", slot); }
bool isRateDone() { return getBool(V, "isRateDone", false); }
void setRateDone(bool done) { setBool(V, "isRateDone", done); }
double getLastRateTime() {
    const Json* v = findValue(V, "lastLateTime");
    if (v && v->is_number()) return v->get<double>();
    return nowSeconds() - GameConst::RATE_LATER_TIME;
}
void setLastRateTime(double epochSeconds) { setNumber(V, "lastLateTime", epochSeconds); }
double getTotalGachaCount() { return getNumber(V, "totalGachaCount", 0); }
void setTotalGachaCount(double draws) { setNumber(V, "totalGachaCount", draws); }
std::array<bool, 8> getStartTimeRangeFlgs() {
    std::array<bool, 8> flags{};
    const Json* v = findValue(V, "startTimeRange");
    if (!v || !v->is_array() || v->size() != flags.size()) return flags;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (!(*v)[i].is_boolean()) return std::array<bool, 8>{};
        flags[i] = (*v)[i].get<bool>();
    }
    return flags;
}
void setStartTimeRangeFlgs(const std::array<bool, 8>& flags) {
    Json value = Json::array();
    for (bool f : flags) value.push_back(f);
    storeValue(V, "startTimeRange", std::move(value));
}
std::string getLastPlayedYear() {
    if (std::optional<std::string> year = getText(V, "lastPlayedYear")) return *year;
    return twoDigitYear();
}
void setLastPlayedYear(std::string_view year) { setText(V, "lastPlayedYear", year); }
std::string getLastPlayedDay() {
    if (std::optional<std::string> day = getText(V, "lastPlayedDay")) return *day;
    return threeDigitDayOfYear();
}
void setLastPlayedDay(std::string_view day) { setText(V, "lastPlayedDay", day); }
double getPlayingDayCount() { return getNumber(V, "playingDayCount", 1); }
void setPlayingDayCount(double days) { setNumber(V, "playingDayCount", days); }
double getFQPlayingDayCount() { return getNumber(V, "fqPlayingDayCount", 1); }
void setFQPlayingDayCount(double days) { setNumber(V, "fqPlayingDayCount", days); }
double getMaxFQPlayingDayCount() { return getNumber(V, "maxFQPlayingDayCount", 1); }
void setMaxFQPlayingDayCount(double days) { setNumber(V, "maxFQPlayingDayCount", days); }
std::optional<double> isFQLoginBonus() {
    const Json* v = findValue(V, "fqLoginBonus");
    if (v && v->is_number()) return v->get<double>();
    return std::nullopt;
}
void setFQLoginBonus(double dayOfMonth) { setNumber(V, "fqLoginBonus", dayOfMonth); }
double getResultAdCounter() { return getNumber(V, "resultAdCounter", 0); }
void setResultAdCounter(double count) { setNumber(V, "resultAdCounter", count); }
bool getResultAdFlg() { return getBool(V, "resultAdFlg", true); }
void setResultAdFlg(bool flag) { setBool(V, "resultAdFlg", flag); }
double getTotlaSessionTime() { return getNumber(V, "totalSessionTime", 0); }
void setTotlaSessionTime(double seconds) { setNumber(V, "totalSessionTime", seconds); }
double getTotlaLaunchCount() { return getNumber(V, "totalLaunchCount", 0); }
void setTotlaLaunchCount(double launches) { setNumber(V, "totalLaunchCount", launches); }
double getRemainderIndex() { return getNumber(V, "remainderIndex", 1); }
void setRemainderIndex(double index) { setNumber(V, "remainderIndex", index); }
double getLifeVideoCount() { return getNumber(V, "lifeVideoCount", 0); }
void setLifeVideoCount(double count) { setNumber(V, "lifeVideoCount", count); }
double getResultVideoCount() { return getNumber(V, "resultVideoCount", 0); }
void setResultVideoCount(double count) { setNumber(V, "resultVideoCount", count); }
bool isDailyShareBonus() { return getBool(V, "isDailyShareBonus", false); }
void setDailyShareBonus(bool given) { setBool(V, "isDailyShareBonus", given); }

// ---- "ludara"
double getFriendListNum() { return getNumber(L, "friendListNum", 0); }
void setFriendListNum(double count) { setNumber(L, "friendListNum", count); }
double getLudaraAutologin() { return getNumber(L, "ludaraAutologin", 0); }
void setLudaraAutologin(double value) { setNumber(L, "ludaraAutologin", value); }
std::optional<std::string> getMyLudaraId() { return getText(L, "myLudaraId"); }
void setMyLudaraId(std::string_view id) { setText(L, "myLudaraId", id); }
bool getHasBindedTwitter() { return getBool(L, "hasBindedTwitter", false); }
void setHasBindedTwitter(bool bound) { setBool(L, "hasBindedTwitter", bound); }
double getPresentListNum() { return getNumber(L, "presentListNum", 0); }
void setPresentListNum(double count) { setNumber(L, "presentListNum", count); }

}  // namespace SaveData
