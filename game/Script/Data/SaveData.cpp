// The save store's accessors: each names its key in the key table (SaveKeys.hpp), which gives
// the stored name, the kind, the default and the accepted range. The document as a whole (files,
// load chain, import) is in SaveStore.cpp, the database copy in SaveDatabase.cpp.
#include "Script/Data/SaveData.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "Script/Data/SaveDocument.hpp"
#include "Script/Data/SaveKeys.hpp"
#include "engine/core/Assert.hpp"
#include "engine/core/Log.hpp"

namespace {

namespace doc = SaveDocument;
namespace keys = SaveKeys;
using keys::SaveKey;

// A number given as text: optional blanks around a decimal number ("3", " 4 ", "2.5").
std::optional<double> parseNumber(std::string_view text) {
    // std::from_chars does not skip leading blanks and would fail on " 4 ", so they are cut off by
    // hand. Other space characters, such as a form feed, are not cut and make the text no number.
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    // A text of blanks alone has shrunk to nothing by now and counts as no number, not as 0.
    if (text.empty()) return std::nullopt;
    double value = 0;
    // Unlike strtod, from_chars ignores the locale, so the decimal sign is a point on every
    // device. It takes a leading minus and an exponent ("-3", "1e3") but refuses a leading plus.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // All three tests are needed. "1e999" sets ec, "3abc" parses as 3 but leaves end at the "a",
    // and "inf" parses without an error yet is not finite.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

namespace k = keys;


// Shared entry point of the readers. It builds the entry's name with the same keyName call as the
// writers, so a read finds what a write with the same key and n has stored. The result may be null
// and is not owned by the caller; take the value out before the next write changes the document.
const SaveData::Json* SaveData::stored(const SaveKey& key, int n) const { return doc::find(m_doc, key, doc::keyName(key, n)); }

// Works the default out again at each call, handing over the clock, and caches nothing. A fallback
// that is not a number gives 0, so asking for the number of a text key does not fail.
double SaveData::defaultNumber(const SaveKey& key) const {
    std::optional<Json> v = doc::valueJson(key.fallback, m_clock);
    return v && v->is_number() ? v->get<double>() : 0.0;
}

// The stored number when it lies in the key's range.
std::optional<double> SaveData::storedNumber(const SaveKey& key, int n) const {
    const Json* v = stored(key, n);
    // A text such as "3" is not a number here and counts as missing. Keys that may hold numbers as
    // text are read through readReceived instead.
    if (!v || !v->is_number()) return std::nullopt;
    const double d = v->get<double>();
    // A value outside the range is ignored, not clamped: the caller gets nothing and usually falls
    // back to the default, while the document keeps the value as it is.
    if (!key.range.contains(d)) return std::nullopt;
    return d;
}

// The default is computed even when a stored number is found, since the argument of value_or is
// evaluated first. It is returned without a range check.
double SaveData::readNumber(const SaveKey& key, int n) const { return storedNumber(key, n).value_or(defaultNumber(key)); }

// Converting a double that does not fit an int is undefined behaviour in C++, so the key's range
// has to lie within int before the cast below. The condition looks at the key and not at the
// value, so an unsuitable key fails it whatever the save holds.
int SaveData::readInt(const SaveKey& key, int n) const {
    ENGINE_ASSERT(key.range.whole && key.range.min >= -2147483647.0 && key.range.max <= 2147483647.0,
                  "an int accessor needs a key whose range fits an int");
    // The default takes this path too, unchecked, so the fallback of such a key must itself fit an
    // int.
    return static_cast<int>(readNumber(key, n));
}

// Flags exist in two stored forms, chosen by the key's kind: a JSON boolean, or a number where 0
// is off and anything else is on. The forms do not mix: a stored 1 under a Bool key is passed over
// in favour of the fallback, and so is a stored true under a number key.
bool SaveData::readFlag(const SaveKey& key) const {
    if (key.kind == keys::Kind::Bool) {
        const Json* v = stored(key);
        return v && v->is_boolean() ? v->get<bool>() : key.fallback.flag;
    }
    return readNumber(key) != 0;
}

// Tries the stored text, then the key's default text, then gives nothing. A stored empty text is a
// real value and is returned as such; a stored number or boolean is passed over like a missing
// entry.
std::optional<std::string> SaveData::readOptionalText(const SaveKey& key) const {
    const Json* v = stored(key);
    if (v && v->is_string()) return v->get<std::string>();
    std::optional<Json> fallback = doc::valueJson(key.fallback, m_clock);
    if (fallback && fallback->is_string()) return fallback->get<std::string>();
    return std::nullopt;
}

// Merges "no text" and "empty text" into an empty string. Accessors whose callers need to tell the
// two apart return the optional form.
std::string SaveData::readText(const SaveKey& key) const { return readOptionalText(key).value_or(std::string()); }


// A value stored as received: a number, or a text holding a number (another text reads 0).
double SaveData::readReceived(const SaveKey& key, int n) const {
    // Parses at read time, because the text setters of these keys store what they were given. With
    // a range that allows 2.5, both the number 2.5 and the text " 2.5 " read as 2.5; a missing
    // entry or a value outside the range gives the default.
    const Json* v = stored(key, n);
    if (!v) return defaultNumber(key);
    std::optional<double> number;
    if (v->is_number()) {
        number = v->get<double>();
    } else if (v->is_string()) {
        // Takes a reference to the text inside the document, so nothing is copied for the parse.
        number = parseNumber(v->get_ref<const std::string&>());
        // Returns 0 without asking the range or the default, so the text "abc" reads 0 even under
        // a key whose default is another number.
        if (!number) return 0;
    }
    // For a boolean, an array or an object number is still empty here, which leads to the default.
    return number && key.range.contains(*number) ? *number : defaultNumber(key);
}

// Last step of each write that stores a value; removals go to the document directly. The value is
// taken by copy and then moved, so a caller that passes a temporary or moves its own does not
// duplicate the JSON tree.
void SaveData::writeValue(const SaveKey& key, int n, Json value) { doc::store(m_doc, key, doc::keyName(key, n), std::move(value)); }

void SaveData::writeNumber(const SaveKey& key, double value, int n) {
    // JSON has no form for NaN or infinity, so numberJson gives nothing for them and no such value
    // reaches the document.
    if (std::optional<Json> j = doc::numberJson(value)) {
        writeValue(key, n, std::move(*j));
    } else {
        engine::log::print("SaveData: \"" + doc::keyName(key, n) + "\" given a number that is not finite; the key is removed");
        // Removing the entry makes the next read return the default. Keeping the old value instead
        // would hide that the write had failed.
        doc::remove(m_doc, key, doc::keyName(key, n));
    }
}


// Writes the form that readFlag expects for the key's kind: true or false for Bool, otherwise 1 or
// 0. With the other form, the reader would pass over the stored value and answer with the default.
void SaveData::writeFlag(const SaveKey& key, bool on) {
    writeValue(key, 0, key.kind == keys::Kind::Bool ? Json(on) : Json(on ? 1 : 0));
}

// The text is copied into the document, so the view need not outlive the call. Its content is not
// examined, even when the key is one that readReceived later reads as a number.
void SaveData::writeText(const SaveKey& key, std::string_view value, int n) { writeValue(key, n, Json(std::string(value))); }

// The numeric value of a text, or the key removed when the text is no number.
void SaveData::writeParsedNumber(const SaveKey& key, std::string_view text) {
    // Parses at write time, the reverse of readReceived, because these keys are read with
    // readNumber, which ignores text. "0.3" is stored as the number 0.3; for "abc" the entry goes
    // and the next read gives the default, where readReceived would give 0.
    if (std::optional<double> n = parseNumber(text)) {
        writeNumber(key, *n);
    } else {
        doc::remove(m_doc, key, doc::keyName(key, 0));
    }
}

// Acts on the entry for n = 0, so it does not reach the numbered entries of a key that is used per
// rider or per slot.
void SaveData::removeKey(const SaveKey& key) { doc::remove(m_doc, key, doc::keyName(key, 0)); }

// Uses the same clock that the defaults are given, so times written here and defaults taken from
// the clock agree.
double SaveData::nowSeconds() const { return doc::nowSeconds(m_clock); }


// ---- "main": settings and player
bool SaveData::isBGMOn() { return readFlag(k::SOUND_BGM); }
void SaveData::setBGMFlg(bool on) { writeFlag(k::SOUND_BGM, on); }
bool SaveData::isSEOn() { return readFlag(k::SOUND_SE); }
void SaveData::setSEFlg(bool on) { writeFlag(k::SOUND_SE, on); }
bool SaveData::isNotificationOn() { return readFlag(k::NOTIFICATION); }
void SaveData::setNotificationFlg(bool on) { writeFlag(k::NOTIFICATION, on); }
std::string SaveData::getPlayerName() { return readText(k::PLAYER_NAME); }
void SaveData::setPlayerName(std::string_view name) { writeText(k::PLAYER_NAME, name); }

// ---- "main": progress
int SaveData::getChallengeNo() { return readInt(k::CHALLENGE_NUMBER); }
void SaveData::setChallengeNo(double number) { writeNumber(k::CHALLENGE_NUMBER, number); }
// Without an argument the entry is dropped, so the next getChallengeNo returns the key's default.
// Passing 0 would store a 0 instead.
void SaveData::setChallengeNo() { removeKey(k::CHALLENGE_NUMBER); }

// One key holds either of two shapes, a plain score or a row with name, score and skill, and the
// returned type tells the caller which one it was. The shape is decided by the stored JSON alone.
SaveData::ChallengeTargetValue SaveData::getChallengeTargetScore() {
    const Json* v = stored(k::CHALLENGE_TARGET);
    if (v && v->is_number() && k::CHALLENGE_TARGET.range.contains(v->get<double>())) return v->get<double>();
    if (v && v->is_object()) {
        // Each field is checked by itself, and one that is missing, of the wrong type or out of
        // range keeps the value a new ChallengeTarget has. An object with the name "A" and the
        // text "x" as score thus still yields the name.
        ChallengeTarget row;
        auto name = v->find("name");
        if (name != v->end() && name->is_string()) row.name = name->get<std::string>();
        auto score = v->find("score");
        if (score != v->end() && score->is_number() && k::AMOUNT_RANGE.contains(score->get<double>()))
            row.score = score->get<double>();
        auto skill = v->find("skill");
        if (skill != v->end() && skill->is_number() && k::COUNT_RANGE.contains(skill->get<double>()))
            row.skill = skill->get<double>();
        // An object gives a row even when none of its fields could be used; it does not fall
        // through to the default number.
        return row;
    }
    // Reached with no entry, a number outside the range, or JSON that is neither number nor
    // object, such as a text.
    return defaultNumber(k::CHALLENGE_TARGET);
}
// Shares its key with the overload below, so storing a score replaces a whole row, and storing a
// row replaces a score.
void SaveData::setChallengeTargetScore(double score) { writeNumber(k::CHALLENGE_TARGET, score); }
void SaveData::setChallengeTargetScore(const ChallengeTarget& row) {
    Json value = Json::object();
    value["name"] = row.name;
    // A score that is not finite becomes 0 here, while writeNumber would remove the entry; that
    // way the name and the skill are kept.
    value["score"] = doc::numberJson(row.score).value_or(Json(0));
    value["skill"] = doc::numberJson(row.skill).value_or(Json(0));
    writeValue(k::CHALLENGE_TARGET, 0, std::move(value));
}

double SaveData::getBestScore() { return readNumber(k::BEST_SCORE); }
void SaveData::setBestScore(double score) { writeNumber(k::BEST_SCORE, score); }
int SaveData::getChallengeCnt() { return readInt(k::CHALLENGE_COUNT); }
void SaveData::setChallengeCnt(double count) { writeNumber(k::CHALLENGE_COUNT, count); }
double SaveData::getTotalDistance() { return readNumber(k::TOTAL_DISTANCE); }
void SaveData::setTotalDistance(double metres) { writeNumber(k::TOTAL_DISTANCE, metres); }
double SaveData::getNoMissDistance() { return readNumber(k::NO_MISS_DISTANCE); }
void SaveData::setNoMissDistance(double metres) { writeNumber(k::NO_MISS_DISTANCE, metres); }
int SaveData::getStation() { return readInt(k::STATION); }
void SaveData::setStation(double row) { writeNumber(k::STATION, row); }
int SaveData::getNankyoku() { return readInt(k::NANKYOKU); }
void SaveData::setNankyoku(double row) { writeNumber(k::NANKYOKU, row); }
bool SaveData::getFlgYamanotesen() { return readFlag(k::NEW_STATION_FLAG); }
void SaveData::setFlgYamanotesen(bool flag) { writeFlag(k::NEW_STATION_FLAG, flag); }
bool SaveData::getFlgNankyoku() { return readFlag(k::NEW_NANKYOKU_FLAG); }
void SaveData::setFlgNankyoku(bool flag) { writeFlag(k::NEW_NANKYOKU_FLAG, flag); }
bool SaveData::getIsBossClear() { return readFlag(k::BOSS_CLEAR); }
void SaveData::setIsBossClear(bool flag) { writeFlag(k::BOSS_CLEAR, flag); }
int SaveData::getLevel() { return readInt(k::LEVEL); }
void SaveData::setLevel(double level) { writeNumber(k::LEVEL, level); }
double SaveData::getExp() { return readNumber(k::EXP); }
// Stores the number and nothing more. The level is a separate entry, so a caller that passes a
// threshold also has to call setLevel.
void SaveData::setExp(double exp) { writeNumber(k::EXP, exp); }
bool SaveData::getTutorialA() { return readFlag(k::TUTORIAL_A); }
void SaveData::setTutorialA(bool done) { writeFlag(k::TUTORIAL_A, done); }

// ---- "main": currencies, lives, items
int SaveData::getLotGemNum() { return readInt(k::GEMS); }
void SaveData::setLotGemNum(double gems) { writeNumber(k::GEMS, gems); }
int SaveData::getGachaTicketNum() { return readInt(k::GACHA_TICKETS); }
void SaveData::setGachaTicketNum(double tickets) { writeNumber(k::GACHA_TICKETS, tickets); }
int SaveData::getLotLimitCount() { return readInt(k::LOT_LIMIT); }
void SaveData::setLotLimitCount(double draws) { writeNumber(k::LOT_LIMIT, draws); }
int SaveData::getSkillNo() { return readInt(k::SKILL); }
void SaveData::setSkillNo(double id) { writeNumber(k::SKILL, id); }
int SaveData::getLife() { return readInt(k::LIVES); }
// Changes the count alone, without a limit at GameConst::MAX_LIFE_NUM and without touching the
// time kept by setLifeTime.
void SaveData::setLife(double lives) { writeNumber(k::LIVES, lives); }
double SaveData::getLifeTime() { return readNumber(k::LIFE_TIME); }
void SaveData::setLifeTime(double epochSeconds) { writeNumber(k::LIFE_TIME, epochSeconds); }
int SaveData::getBonusLife() { return readInt(k::BONUS_LIFE); }
void SaveData::setBonusLife(double lives) { writeNumber(k::BONUS_LIFE, lives); }
double SaveData::getGoldNumber() { return readNumber(k::GOLD_NUMBER); }
void SaveData::setGoldNumber(double number) { writeNumber(k::GOLD_NUMBER, number); }
double SaveData::getGoldPoint() { return readNumber(k::GOLD_POINT); }
void SaveData::setGoldPoint(double points) { writeNumber(k::GOLD_POINT, points); }

// ---- "main": riders
int SaveData::getTolviCurrentNo() { return readInt(k::CURRENT_RIDER); }
void SaveData::setTolviCurrentNo(double rider) { writeNumber(k::CURRENT_RIDER, rider); }
// The floor for riders 1 and 6 is applied to the result and not written back. A level read as 0
// becomes 1 for rider 1 and stays 0 for rider 2; a level of 3 stays 3 for both. Code that reads
// the entry by another way does not see the floor.
int SaveData::getTolviHaveNo(int n) {
    const int level = readInt(k::RIDER_LEVEL, n);
    // Riders 1 and 6 always count as owned.
    if ((n == 1 || n == 6) && level < 1) return 1;
    return level;
}
// The rider comes first here but last in writeNumber. int and double convert to each other
// implicitly, so swapped arguments would still compile.
void SaveData::setTolviHaveNo(int n, double level) { writeNumber(k::RIDER_LEVEL, level, n); }

// ---- "main": experience boost
double SaveData::getBoostRatio() { return readNumber(k::BOOST_RATIO); }
void SaveData::setBoostRatio(double ratio) { writeNumber(k::BOOST_RATIO, ratio); }
double SaveData::getBoostTime() { return readNumber(k::BOOST_TIME); }
// Takes no argument: the boost starts at the moment of the call. The ratio is a separate entry,
// set with setBoostRatio.
void SaveData::setBoostTime() { writeNumber(k::BOOST_TIME, nowSeconds()); }
// Seconds since the start of the boost, worked out anew at each call, so two calls in a row may
// differ.
double SaveData::getSabunTime() { return nowSeconds() - getBoostTime(); }
// The hour is open at its end. With a start at 1000, the time 4599 gives 3599 and the boost is on;
// 4600 gives 3600 and it is off. The ratio plays no part in the answer.
bool SaveData::getEnableBoost() { return getSabunTime() < 3600; }

// ---- "main": services and launch state
bool SaveData::getIsGameServiceLoginTry() { return readFlag(k::GAME_SERVICE_LOGIN_TRY); }
void SaveData::setIsGameServiceLoginTry(bool tried) { writeFlag(k::GAME_SERVICE_LOGIN_TRY, tried); }
bool SaveData::getAutoLoginSns() { return readFlag(k::AUTO_LOGIN_SNS); }
void SaveData::setAutoLoginSns(bool on) { writeFlag(k::AUTO_LOGIN_SNS, on); }
bool SaveData::getIsDownloadedZip() { return readFlag(k::DOWNLOADED_ZIP); }
void SaveData::setIsDownloadedZip(bool done) { writeFlag(k::DOWNLOADED_ZIP, done); }
bool SaveData::getIsDownloadedXml() { return readFlag(k::DOWNLOADED_XML); }
void SaveData::setIsDownloadedXml(bool done) { writeFlag(k::DOWNLOADED_XML, done); }
int SaveData::getDayNoticeOpen() { return readInt(k::DAY_NOTICE_OPEN); }
void SaveData::setDayNoticeOpen(double dayOfMonth) { writeNumber(k::DAY_NOTICE_OPEN, dayOfMonth); }
std::optional<std::string> SaveData::getAutoSce() { return readOptionalText(k::AUTO_SCENE); }
void SaveData::setAutoSce(std::string_view scene) { writeText(k::AUTO_SCENE, scene); }
bool SaveData::getIsLudaraRanking() { return readFlag(k::LUDARA_RANKING); }
void SaveData::setIsLudaraRanking(bool flag) { writeFlag(k::LUDARA_RANKING, flag); }
std::optional<std::string> SaveData::getInstallDay() { return readOptionalText(k::INSTALL_DAY); }
void SaveData::setInstallDay(std::string_view day) { writeText(k::INSTALL_DAY, day); }
std::optional<std::string> SaveData::getInstallYear() { return readOptionalText(k::INSTALL_YEAR); }
void SaveData::setInstallYear(std::string_view year) { writeText(k::INSTALL_YEAR, year); }
bool SaveData::getEvalution() { return readFlag(k::EVALUATION_USED); }
void SaveData::setEvalution(bool used) { writeFlag(k::EVALUATION_USED, used); }
int SaveData::getEvalutionType() { return readInt(k::EVALUATION_TYPE); }
void SaveData::setEvalutionType(double offset) { writeNumber(k::EVALUATION_TYPE, offset); }
std::string SaveData::getAppID() { return readText(k::APP_ID); }
void SaveData::setAppID(std::string_view id) { writeText(k::APP_ID, id); }
std::string SaveData::getBackupCode() { return readText(k::BACKUP_CODE); }
void SaveData::setBackupCode(std::string_view code) { writeText(k::BACKUP_CODE, code); }

// ---- "main": remote-configuration values
double SaveData::getIsLudaraOn() { return readReceived(k::LUDARA_ON); }
// Stricter than getIsLudaraOn, which parses text. Here a text must be exactly "1", so "1.0" and "
// 1" are off although they parse as 1, and the key's range is not consulted.
bool SaveData::isLudaraOn() const {
    const Json* v = stored(k::LUDARA_ON);
    // The default counts for a missing entry alone. A stored value of another type, even the
    // boolean true, ends in the last line and gives false.
    if (!v) return defaultNumber(k::LUDARA_ON) == 1;
    if (v->is_number()) return v->get<double>() == 1;
    return v->is_string() && v->get_ref<const std::string&>() == "1";
}
void SaveData::setIsLudaraOn(double value) { writeNumber(k::LUDARA_ON, value); }
// Keeps the text unparsed, since isLudaraOn compares its characters; turning it into a number
// first would lose the difference between "1" and "1.0".
void SaveData::setIsLudaraOn(std::string_view value) { writeText(k::LUDARA_ON, value); }
std::optional<std::string> SaveData::getNoticeIOSReady() { return readOptionalText(k::NOTICE_IOS_READY); }
void SaveData::setNoticeIOSReady(std::string_view value) { writeText(k::NOTICE_IOS_READY, value); }
std::optional<std::string> SaveData::getRecommandGameOn() { return readOptionalText(k::RECOMMEND_GAME_ON); }
void SaveData::setRecommandGameOn(std::string_view value) { writeText(k::RECOMMEND_GAME_ON, value); }
double SaveData::getGamePlayingBannerPercent() { return readReceived(k::PLAYING_BANNER); }
void SaveData::setGamePlayingBannerPercent(double value) { writeNumber(k::PLAYING_BANNER, value); }
void SaveData::setGamePlayingBannerPercent(std::string_view value) { writeText(k::PLAYING_BANNER, value); }
double SaveData::getIntersitialRatio() { return readNumber(k::INTERSTITIAL_RATIO); }
void SaveData::setIntersitialRatio(double value) { writeNumber(k::INTERSTITIAL_RATIO, value); }
// Parsed before storing, unlike the banner percentage above, which is why the getter can use the
// plain readNumber. The same holds for the two ratios that follow.
void SaveData::setIntersitialRatio(std::string_view value) { writeParsedNumber(k::INTERSTITIAL_RATIO, value); }
double SaveData::getAdGeneIntersitialRatio() { return readNumber(k::ADGENE_INTERSTITIAL_RATIO); }
void SaveData::setAdGeneIntersitialRatio(double value) { writeNumber(k::ADGENE_INTERSTITIAL_RATIO, value); }
void SaveData::setAdGeneIntersitialRatio(std::string_view value) { writeParsedNumber(k::ADGENE_INTERSTITIAL_RATIO, value); }
double SaveData::getAdxIntersitialRatio() { return readNumber(k::ADX_INTERSTITIAL_RATIO); }
void SaveData::setAdxIntersitialRatio(double value) { writeNumber(k::ADX_INTERSTITIAL_RATIO, value); }
void SaveData::setAdxIntersitialRatio(std::string_view value) { writeParsedNumber(k::ADX_INTERSTITIAL_RATIO, value); }
std::optional<std::string> SaveData::getLogoFileName() { return readOptionalText(k::LOGO_NAME); }
void SaveData::setLogoFileName(std::string_view fileName) { writeText(k::LOGO_NAME, fileName); }
// Removing the entry is not the same as storing an empty name: after this call getLogoFileName
// falls back to the key's default, if it has a text, whereas a stored empty name would be returned
// as a text.
void SaveData::setLogoFileName() { removeKey(k::LOGO_NAME); }
int SaveData::getWallAdSelect() { return readInt(k::WALL_AD); }
void SaveData::setWallAdSelect(double network) { writeNumber(k::WALL_AD, network); }

// The slot becomes part of the entry's name, so each slot has a value of its own, while the range
// and the default belong to the key and are shared by its slots. The slot number is not checked
// here. The other ad selections work the same way.
double SaveData::getVideoAdSelect(int slot) { return readReceived(k::VIDEO_AD, slot); }
void SaveData::setVideoAdSelect(int slot, double value) { writeNumber(k::VIDEO_AD, value, slot); }
void SaveData::setVideoAdSelect(int slot, std::string_view value) { writeText(k::VIDEO_AD, value, slot); }
// The Android selections have their own key constants, and nothing here picks one by platform; the
// caller chooses the accessor.
double SaveData::getVideoAdSelectAndroid(int slot) { return readReceived(k::VIDEO_AD_ANDROID, slot); }
void SaveData::setVideoAdSelectAndroid(int slot, double value) { writeNumber(k::VIDEO_AD_ANDROID, value, slot); }
void SaveData::setVideoAdSelectAndroid(int slot, std::string_view value) { writeText(k::VIDEO_AD_ANDROID, value, slot); }
double SaveData::getBannerAdSelect(int slot) { return readReceived(k::BANNER_AD, slot); }
void SaveData::setBannerAdSelect(int slot, double value) { writeNumber(k::BANNER_AD, value, slot); }
void SaveData::setBannerAdSelect(int slot, std::string_view value) { writeText(k::BANNER_AD, value, slot); }
double SaveData::getBannerAdSelectAndroid(int slot) { return readReceived(k::BANNER_AD_ANDROID, slot); }
void SaveData::setBannerAdSelectAndroid(int slot, double value) { writeNumber(k::BANNER_AD_ANDROID, value, slot); }
void SaveData::setBannerAdSelectAndroid(int slot, std::string_view value) { writeText(k::BANNER_AD_ANDROID, value, slot); }
double SaveData::getInterstitialAdSelect(int slot) { return readReceived(k::INTERSTITIAL_AD, slot); }
void SaveData::setInterstitialAdSelect(int slot, double value) { writeNumber(k::INTERSTITIAL_AD, value, slot); }
void SaveData::setInterstitialAdSelect(int slot, std::string_view value) { writeText(k::INTERSTITIAL_AD, value, slot); }
double SaveData::getInterstitialAdSelectAndroid(int slot) { return readReceived(k::INTERSTITIAL_AD_ANDROID, slot); }
void SaveData::setInterstitialAdSelectAndroid(int slot, double value) { writeNumber(k::INTERSTITIAL_AD_ANDROID, value, slot); }
void SaveData::setInterstitialAdSelectAndroid(int slot, std::string_view value) {
    writeText(k::INTERSTITIAL_AD_ANDROID, value, slot);
}
double SaveData::getAdgeneClickFlagAndroid() { return readReceived(k::ADGENE_CLICK_ANDROID); }
void SaveData::setAdgeneClickFlagAndroid(double value) { writeNumber(k::ADGENE_CLICK_ANDROID, value); }
void SaveData::setAdgeneClickFlagAndroid(std::string_view value) { writeText(k::ADGENE_CLICK_ANDROID, value); }

// ---- "main": keys nothing reads or writes
double SaveData::getGameStartDate() { return readNumber(k::GAME_START_DATE); }
void SaveData::setGameStartDate(double value) { writeNumber(k::GAME_START_DATE, value); }
int SaveData::getFirstPopupSeen() { return readInt(k::FIRST_POPUP_SEEN); }
void SaveData::setFirstPopupSeen(double value) { writeNumber(k::FIRST_POPUP_SEEN, value); }
int SaveData::getIsNewSubtitle() { return readInt(k::NEW_SUBTITLE); }
void SaveData::setIsNewSubtitle(double value) { writeNumber(k::NEW_SUBTITLE, value); }
int SaveData::getIsNewTitle() { return readInt(k::NEW_TITLE); }
void SaveData::setIsNewTitle(double value) { writeNumber(k::NEW_TITLE, value); }
int SaveData::getTutorialB() { return readInt(k::TUTORIAL_B); }
void SaveData::setTutorialB(double value) { writeNumber(k::TUTORIAL_B, value); }
int SaveData::getLudaraHelpSeen() { return readInt(k::LUDARA_HELP_SEEN); }
void SaveData::setLudaraHelpSeen(double value) { writeNumber(k::LUDARA_HELP_SEEN, value); }
int SaveData::getLudaraRankingHelpSeen() { return readInt(k::LUDARA_RANKING_HELP_SEEN); }
void SaveData::setLudaraRankingHelpSeen(double value) { writeNumber(k::LUDARA_RANKING_HELP_SEEN, value); }
int SaveData::getLudaraRankingBadge() { return readInt(k::LUDARA_RANKING_BADGE); }
void SaveData::setLudaraRankingBadge(double value) { writeNumber(k::LUDARA_RANKING_BADGE, value); }
// Gives the stored number and not a yes or no, so the caller compares it itself. n selects the
// entry, as the slot does for the ad selections.
int SaveData::getIsGettedTicket(int n) { return readInt(k::TICKET_TAKEN, n); }
void SaveData::setIsGettedTicket(int n, double value) { writeNumber(k::TICKET_TAKEN, value, n); }
int SaveData::getFlgCollection() { return readInt(k::COLLECTION); }
void SaveData::setFlgCollection(double value) { writeNumber(k::COLLECTION, value); }
int SaveData::getQuestTitle() { return readInt(k::QUEST_TITLE); }
void SaveData::setQuestTitle(double value) { writeNumber(k::QUEST_TITLE, value); }
int SaveData::getChallengeList() { return readInt(k::CHALLENGE_LIST); }
void SaveData::setChallengeList(double value) { writeNumber(k::CHALLENGE_LIST, value); }

// ---- "vintor"
int SaveData::getStageIndex() { return readInt(k::STAGE_INDEX); }
void SaveData::setStageIndex(double slot) { writeNumber(k::STAGE_INDEX, slot); }
bool SaveData::isRateDone() { return readFlag(k::RATE_DONE); }
void SaveData::setRateDone(bool done) { writeFlag(k::RATE_DONE, done); }
double SaveData::getLastRateTime() { return readNumber(k::LAST_RATE_TIME); }
void SaveData::setLastRateTime(double epochSeconds) { writeNumber(k::LAST_RATE_TIME, epochSeconds); }
int SaveData::getTotalGachaCount() { return readInt(k::TOTAL_GACHA); }
void SaveData::setTotalGachaCount(double draws) { writeNumber(k::TOTAL_GACHA, draws); }
// All or nothing: the result is either the full stored set or eight times false. The key's default
// is not consulted.
std::array<bool, 8> SaveData::getStartTimeRangeFlgs() {
    std::array<bool, 8> flags{};
    const Json* v = stored(k::START_TIME_RANGE);
    // An array of 7 or 9 entries is refused as a whole, since there would be no telling which
    // position each flag belongs to.
    if (!v || !v->is_array() || v->size() != flags.size()) return flags;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        // Returns a new array because flags may already be partly filled. For a stored array that
        // starts with true and then 1, flags[0] is true at this point and must not leak out.
        if (!(*v)[i].is_boolean()) return std::array<bool, 8>{};
        flags[i] = (*v)[i].get<bool>();
    }
    return flags;
}
// Writes exactly eight booleans in index order, the one shape that getStartTimeRangeFlgs accepts.
void SaveData::setStartTimeRangeFlgs(const std::array<bool, 8>& flags) {
    Json value = Json::array();
    for (bool f : flags) value.push_back(f);
    writeValue(k::START_TIME_RANGE, 0, std::move(value));
}
std::string SaveData::getLastPlayedYear() { return readText(k::LAST_PLAYED_YEAR); }
void SaveData::setLastPlayedYear(std::string_view year) { writeText(k::LAST_PLAYED_YEAR, year); }
std::string SaveData::getLastPlayedDay() { return readText(k::LAST_PLAYED_DAY); }
void SaveData::setLastPlayedDay(std::string_view day) { writeText(k::LAST_PLAYED_DAY, day); }
int SaveData::getPlayingDayCount() { return readInt(k::PLAYING_DAYS); }
void SaveData::setPlayingDayCount(double days) { writeNumber(k::PLAYING_DAYS, days); }
int SaveData::getFQPlayingDayCount() { return readInt(k::FQ_PLAYING_DAYS); }
// Does not raise the maximum, which is an entry of its own; the caller compares the two and calls
// setMaxFQPlayingDayCount.
void SaveData::setFQPlayingDayCount(double days) { writeNumber(k::FQ_PLAYING_DAYS, days); }
int SaveData::getMaxFQPlayingDayCount() { return readInt(k::MAX_FQ_PLAYING_DAYS); }
void SaveData::setMaxFQPlayingDayCount(double days) { writeNumber(k::MAX_FQ_PLAYING_DAYS, days); }
// Returns the day given to setFQLoginBonus, not a yes or no. It goes to storedNumber directly,
// without the default, so that a caller can tell "not recorded" from a real day.
std::optional<int> SaveData::isFQLoginBonus() {
    if (std::optional<double> day = storedNumber(k::LOGIN_BONUS_DAY)) return static_cast<int>(*day);
    return std::nullopt;
}
void SaveData::setFQLoginBonus(double dayOfMonth) { writeNumber(k::LOGIN_BONUS_DAY, dayOfMonth); }
int SaveData::getResultAdCounter() { return readInt(k::RESULT_AD_COUNTER); }
void SaveData::setResultAdCounter(double count) { writeNumber(k::RESULT_AD_COUNTER, count); }
bool SaveData::getResultAdFlg() { return readFlag(k::RESULT_AD_FLAG); }
void SaveData::setResultAdFlg(bool flag) { writeFlag(k::RESULT_AD_FLAG, flag); }
double SaveData::getTotlaSessionTime() { return readNumber(k::TOTAL_SESSION_TIME); }
void SaveData::setTotlaSessionTime(double seconds) { writeNumber(k::TOTAL_SESSION_TIME, seconds); }
int SaveData::getTotlaLaunchCount() { return readInt(k::TOTAL_LAUNCHES); }
void SaveData::setTotlaLaunchCount(double launches) { writeNumber(k::TOTAL_LAUNCHES, launches); }
int SaveData::getRemainderIndex() { return readInt(k::REMINDER_INDEX); }
void SaveData::setRemainderIndex(double index) { writeNumber(k::REMINDER_INDEX, index); }
int SaveData::getLifeVideoCount() { return readInt(k::LIFE_VIDEOS); }
void SaveData::setLifeVideoCount(double count) { writeNumber(k::LIFE_VIDEOS, count); }
int SaveData::getResultVideoCount() { return readInt(k::RESULT_VIDEOS); }
void SaveData::setResultVideoCount(double count) { writeNumber(k::RESULT_VIDEOS, count); }
bool SaveData::isDailyShareBonus() { return readFlag(k::DAILY_SHARE_BONUS); }
void SaveData::setDailyShareBonus(bool given) { writeFlag(k::DAILY_SHARE_BONUS, given); }

// ---- "ludara"
int SaveData::getFriendListNum() { return readInt(k::FRIENDS); }
void SaveData::setFriendListNum(double count) { writeNumber(k::FRIENDS, count); }
int SaveData::getLudaraAutologin() { return readInt(k::LUDARA_AUTOLOGIN); }
void SaveData::setLudaraAutologin(double value) { writeNumber(k::LUDARA_AUTOLOGIN, value); }
// Nothing means that neither a stored id nor a default text exists. An id stored as an empty text
// comes back as a present but empty string, so a caller may have to test for both.
std::optional<std::string> SaveData::getMyLudaraId() { return readOptionalText(k::LUDARA_ID); }
void SaveData::setMyLudaraId(std::string_view id) { writeText(k::LUDARA_ID, id); }
bool SaveData::getHasBindedTwitter() { return readFlag(k::TWITTER_BOUND); }
void SaveData::setHasBindedTwitter(bool bound) { writeFlag(k::TWITTER_BOUND, bound); }
int SaveData::getPresentListNum() { return readInt(k::PRESENTS); }
// Overwrites the stored count with the one given; this code does not add to it or work it out.
void SaveData::setPresentListNum(double count) { writeNumber(k::PRESENTS, count); }
