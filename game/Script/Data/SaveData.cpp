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

namespace SaveData {
namespace {

namespace doc = document;
using doc::Json;
using keys::SaveKey;

const Json* stored(const SaveKey& key, int n = 0) { return doc::find(key, doc::keyName(key, n)); }

double defaultNumber(const SaveKey& key) {
    std::optional<Json> v = doc::valueJson(key.fallback);
    return v && v->is_number() ? v->get<double>() : 0.0;
}

// The stored number when it lies in the key's range.
std::optional<double> storedNumber(const SaveKey& key, int n = 0) {
    const Json* v = stored(key, n);
    if (!v || !v->is_number()) return std::nullopt;
    const double d = v->get<double>();
    if (!key.range.contains(d)) return std::nullopt;
    return d;
}

double readNumber(const SaveKey& key, int n = 0) { return storedNumber(key, n).value_or(defaultNumber(key)); }

int readInt(const SaveKey& key, int n = 0) {
    ENGINE_ASSERT(key.range.whole && key.range.min >= -2147483647.0 && key.range.max <= 2147483647.0,
                  "an int accessor needs a key whose range fits an int");
    return static_cast<int>(readNumber(key, n));
}

bool readFlag(const SaveKey& key) {
    if (key.kind == keys::Kind::Bool) {
        const Json* v = stored(key);
        return v && v->is_boolean() ? v->get<bool>() : key.fallback.flag;
    }
    return readNumber(key) != 0;
}

std::optional<std::string> readOptionalText(const SaveKey& key) {
    const Json* v = stored(key);
    if (v && v->is_string()) return v->get<std::string>();
    std::optional<Json> fallback = doc::valueJson(key.fallback);
    if (fallback && fallback->is_string()) return fallback->get<std::string>();
    return std::nullopt;
}

std::string readText(const SaveKey& key) { return readOptionalText(key).value_or(std::string()); }

// A number given as text: optional blanks around a decimal number ("3", " 4 ", "2.5").
std::optional<double> parseNumber(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A value stored as received: a number, or a text holding a number (another text reads 0).
double readReceived(const SaveKey& key, int n = 0) {
    const Json* v = stored(key, n);
    if (!v) return defaultNumber(key);
    std::optional<double> number;
    if (v->is_number()) {
        number = v->get<double>();
    } else if (v->is_string()) {
        number = parseNumber(v->get_ref<const std::string&>());
        if (!number) return 0;
    }
    return number && key.range.contains(*number) ? *number : defaultNumber(key);
}

void writeValue(const SaveKey& key, int n, Json value) { doc::store(key, doc::keyName(key, n), std::move(value)); }

void writeNumber(const SaveKey& key, double value, int n = 0) {
    if (std::optional<Json> j = doc::numberJson(value)) {
        writeValue(key, n, std::move(*j));
    } else {
        engine::log::print("SaveData: \"" + doc::keyName(key, n) + "\" given a number that is not finite; the key is removed");
        doc::remove(key, doc::keyName(key, n));
    }
}


void writeFlag(const SaveKey& key, bool on) {
    writeValue(key, 0, key.kind == keys::Kind::Bool ? Json(on) : Json(on ? 1 : 0));
}

void writeText(const SaveKey& key, std::string_view value, int n = 0) { writeValue(key, n, Json(std::string(value))); }

// The numeric value of a text, or the key removed when the text is no number.
void writeParsedNumber(const SaveKey& key, std::string_view text) {
    if (std::optional<double> n = parseNumber(text)) {
        writeNumber(key, *n);
    } else {
        doc::remove(key, doc::keyName(key, 0));
    }
}

void removeKey(const SaveKey& key) { doc::remove(key, doc::keyName(key, 0)); }

}  // namespace

namespace k = keys;

// ---- "main": settings and player
bool isBGMOn() { return readFlag(k::SOUND_BGM); }
void setBGMFlg(bool on) { writeFlag(k::SOUND_BGM, on); }
bool isSEOn() { return readFlag(k::SOUND_SE); }
void setSEFlg(bool on) { writeFlag(k::SOUND_SE, on); }
bool isNotificationOn() { return readFlag(k::NOTIFICATION); }
void setNotificationFlg(bool on) { writeFlag(k::NOTIFICATION, on); }
std::string getPlayerName() { return readText(k::PLAYER_NAME); }
void setPlayerName(std::string_view name) { writeText(k::PLAYER_NAME, name); }

// ---- "main": progress
int getChallengeNo() { return readInt(k::CHALLENGE_NUMBER); }
void setChallengeNo(double number) { writeNumber(k::CHALLENGE_NUMBER, number); }
void setChallengeNo() { removeKey(k::CHALLENGE_NUMBER); }

ChallengeTargetValue getChallengeTargetScore() {
    const Json* v = stored(k::CHALLENGE_TARGET);
    if (v && v->is_number() && k::CHALLENGE_TARGET.range.contains(v->get<double>())) return v->get<double>();
    if (v && v->is_object()) {
        ChallengeTarget row;
        auto name = v->find("name");
        if (name != v->end() && name->is_string()) row.name = name->get<std::string>();
        auto score = v->find("score");
        if (score != v->end() && score->is_number() && k::AMOUNT_RANGE.contains(score->get<double>()))
            row.score = score->get<double>();
        auto skill = v->find("skill");
        if (skill != v->end() && skill->is_number() && k::COUNT_RANGE.contains(skill->get<double>()))
            row.skill = skill->get<double>();
        return row;
    }
    return defaultNumber(k::CHALLENGE_TARGET);
}
void setChallengeTargetScore(double score) { writeNumber(k::CHALLENGE_TARGET, score); }
void setChallengeTargetScore(const ChallengeTarget& row) {
    Json value = Json::object();
    value["name"] = row.name;
    value["score"] = doc::numberJson(row.score).value_or(Json(0));
    value["skill"] = doc::numberJson(row.skill).value_or(Json(0));
    writeValue(k::CHALLENGE_TARGET, 0, std::move(value));
}

double getBestScore() { return readNumber(k::BEST_SCORE); }
void setBestScore(double score) { writeNumber(k::BEST_SCORE, score); }
int getChallengeCnt() { return readInt(k::CHALLENGE_COUNT); }
void setChallengeCnt(double count) { writeNumber(k::CHALLENGE_COUNT, count); }
double getTotalDistance() { return readNumber(k::TOTAL_DISTANCE); }
void setTotalDistance(double metres) { writeNumber(k::TOTAL_DISTANCE, metres); }
double getNoMissDistance() { return readNumber(k::NO_MISS_DISTANCE); }
void setNoMissDistance(double metres) { writeNumber(k::NO_MISS_DISTANCE, metres); }
int getStation() { return readInt(k::STATION); }
void setStation(double row) { writeNumber(k::STATION, row); }
int getNankyoku() { return readInt(k::NANKYOKU); }
void setNankyoku(double row) { writeNumber(k::NANKYOKU, row); }
bool getFlgYamanotesen() { return readFlag(k::NEW_STATION_FLAG); }
void setFlgYamanotesen(bool flag) { writeFlag(k::NEW_STATION_FLAG, flag); }
bool getFlgNankyoku() { return readFlag(k::NEW_NANKYOKU_FLAG); }
void setFlgNankyoku(bool flag) { writeFlag(k::NEW_NANKYOKU_FLAG, flag); }
bool getIsBossClear() { return readFlag(k::BOSS_CLEAR); }
void setIsBossClear(bool flag) { writeFlag(k::BOSS_CLEAR, flag); }
int getLevel() { return readInt(k::LEVEL); }
void setLevel(double level) { writeNumber(k::LEVEL, level); }
double getExp() { return readNumber(k::EXP); }
void setExp(double exp) { writeNumber(k::EXP, exp); }
bool getTutorialA() { return readFlag(k::TUTORIAL_A); }
void setTutorialA(bool done) { writeFlag(k::TUTORIAL_A, done); }

// ---- "main": currencies, lives, items
int getLotGemNum() { return readInt(k::GEMS); }
void setLotGemNum(double gems) { writeNumber(k::GEMS, gems); }
int getGachaTicketNum() { return readInt(k::GACHA_TICKETS); }
void setGachaTicketNum(double tickets) { writeNumber(k::GACHA_TICKETS, tickets); }
int getLotLimitCount() { return readInt(k::LOT_LIMIT); }
void setLotLimitCount(double draws) { writeNumber(k::LOT_LIMIT, draws); }
int getSkillNo() { return readInt(k::SKILL); }
void setSkillNo(double id) { writeNumber(k::SKILL, id); }
int getLife() { return readInt(k::LIVES); }
void setLife(double lives) { writeNumber(k::LIVES, lives); }
double getLifeTime() { return readNumber(k::LIFE_TIME); }
void setLifeTime(double epochSeconds) { writeNumber(k::LIFE_TIME, epochSeconds); }
int getBonusLife() { return readInt(k::BONUS_LIFE); }
void setBonusLife(double lives) { writeNumber(k::BONUS_LIFE, lives); }
double getGoldNumber() { return readNumber(k::GOLD_NUMBER); }
void setGoldNumber(double number) { writeNumber(k::GOLD_NUMBER, number); }
double getGoldPoint() { return readNumber(k::GOLD_POINT); }
void setGoldPoint(double points) { writeNumber(k::GOLD_POINT, points); }

// ---- "main": riders
int getTolviCurrentNo() { return readInt(k::CURRENT_RIDER); }
void setTolviCurrentNo(double rider) { writeNumber(k::CURRENT_RIDER, rider); }
int getTolviHaveNo(int n) {
    const int level = readInt(k::RIDER_LEVEL, n);
    // Riders 1 and 6 always count as owned.
    if ((n == 1 || n == 6) && level < 1) return 1;
    return level;
}
void setTolviHaveNo(int n, double level) { writeNumber(k::RIDER_LEVEL, level, n); }

// ---- "main": experience boost
double getBoostRatio() { return readNumber(k::BOOST_RATIO); }
void setBoostRatio(double ratio) { writeNumber(k::BOOST_RATIO, ratio); }
double getBoostTime() { return readNumber(k::BOOST_TIME); }
void setBoostTime() { writeNumber(k::BOOST_TIME, doc::nowSeconds()); }
double getSabunTime() { return doc::nowSeconds() - getBoostTime(); }
bool getEnableBoost() { return getSabunTime() < 3600; }

// ---- "main": services and launch state
bool getIsGameServiceLoginTry() { return readFlag(k::GAME_SERVICE_LOGIN_TRY); }
void setIsGameServiceLoginTry(bool tried) { writeFlag(k::GAME_SERVICE_LOGIN_TRY, tried); }
bool getAutoLoginSns() { return readFlag(k::AUTO_LOGIN_SNS); }
void setAutoLoginSns(bool on) { writeFlag(k::AUTO_LOGIN_SNS, on); }
bool getIsDownloadedZip() { return readFlag(k::DOWNLOADED_ZIP); }
void setIsDownloadedZip(bool done) { writeFlag(k::DOWNLOADED_ZIP, done); }
bool getIsDownloadedXml() { return readFlag(k::DOWNLOADED_XML); }
void setIsDownloadedXml(bool done) { writeFlag(k::DOWNLOADED_XML, done); }
int getDayNoticeOpen() { return readInt(k::DAY_NOTICE_OPEN); }
void setDayNoticeOpen(double dayOfMonth) { writeNumber(k::DAY_NOTICE_OPEN, dayOfMonth); }
std::optional<std::string> getAutoSce() { return readOptionalText(k::AUTO_SCENE); }
void setAutoSce(std::string_view scene) { writeText(k::AUTO_SCENE, scene); }
bool getIsLudaraRanking() { return readFlag(k::LUDARA_RANKING); }
void setIsLudaraRanking(bool flag) { writeFlag(k::LUDARA_RANKING, flag); }
std::optional<std::string> getInstallDay() { return readOptionalText(k::INSTALL_DAY); }
void setInstallDay(std::string_view day) { writeText(k::INSTALL_DAY, day); }
std::optional<std::string> getInstallYear() { return readOptionalText(k::INSTALL_YEAR); }
void setInstallYear(std::string_view year) { writeText(k::INSTALL_YEAR, year); }
bool getEvalution() { return readFlag(k::EVALUATION_USED); }
void setEvalution(bool used) { writeFlag(k::EVALUATION_USED, used); }
int getEvalutionType() { return readInt(k::EVALUATION_TYPE); }
void setEvalutionType(double offset) { writeNumber(k::EVALUATION_TYPE, offset); }
std::string getAppID() { return readText(k::APP_ID); }
void setAppID(std::string_view id) { writeText(k::APP_ID, id); }
std::string getBackupCode() { return readText(k::BACKUP_CODE); }
void setBackupCode(std::string_view code) { writeText(k::BACKUP_CODE, code); }

// ---- "main": remote-configuration values
double getIsLudaraOn() { return readReceived(k::LUDARA_ON); }
bool isLudaraOn() {
    const Json* v = stored(k::LUDARA_ON);
    if (!v) return defaultNumber(k::LUDARA_ON) == 1;
    if (v->is_number()) return v->get<double>() == 1;
    return v->is_string() && v->get_ref<const std::string&>() == "1";
}
void setIsLudaraOn(double value) { writeNumber(k::LUDARA_ON, value); }
void setIsLudaraOn(std::string_view value) { writeText(k::LUDARA_ON, value); }
std::optional<std::string> getNoticeIOSReady() { return readOptionalText(k::NOTICE_IOS_READY); }
void setNoticeIOSReady(std::string_view value) { writeText(k::NOTICE_IOS_READY, value); }
std::optional<std::string> getRecommandGameOn() { return readOptionalText(k::RECOMMEND_GAME_ON); }
void setRecommandGameOn(std::string_view value) { writeText(k::RECOMMEND_GAME_ON, value); }
double getGamePlayingBannerPercent() { return readReceived(k::PLAYING_BANNER); }
void setGamePlayingBannerPercent(double value) { writeNumber(k::PLAYING_BANNER, value); }
void setGamePlayingBannerPercent(std::string_view value) { writeText(k::PLAYING_BANNER, value); }
double getIntersitialRatio() { return readNumber(k::INTERSTITIAL_RATIO); }
void setIntersitialRatio(double value) { writeNumber(k::INTERSTITIAL_RATIO, value); }
void setIntersitialRatio(std::string_view value) { writeParsedNumber(k::INTERSTITIAL_RATIO, value); }
double getAdGeneIntersitialRatio() { return readNumber(k::ADGENE_INTERSTITIAL_RATIO); }
void setAdGeneIntersitialRatio(double value) { writeNumber(k::ADGENE_INTERSTITIAL_RATIO, value); }
void setAdGeneIntersitialRatio(std::string_view value) { writeParsedNumber(k::ADGENE_INTERSTITIAL_RATIO, value); }
double getAdxIntersitialRatio() { return readNumber(k::ADX_INTERSTITIAL_RATIO); }
void setAdxIntersitialRatio(double value) { writeNumber(k::ADX_INTERSTITIAL_RATIO, value); }
void setAdxIntersitialRatio(std::string_view value) { writeParsedNumber(k::ADX_INTERSTITIAL_RATIO, value); }
std::optional<std::string> getLogoFileName() { return readOptionalText(k::LOGO_NAME); }
void setLogoFileName(std::string_view fileName) { writeText(k::LOGO_NAME, fileName); }
void setLogoFileName() { removeKey(k::LOGO_NAME); }
int getWallAdSelect() { return readInt(k::WALL_AD); }
void setWallAdSelect(double network) { writeNumber(k::WALL_AD, network); }

double getVideoAdSelect(int slot) { return readReceived(k::VIDEO_AD, slot); }
void setVideoAdSelect(int slot, double value) { writeNumber(k::VIDEO_AD, value, slot); }
void setVideoAdSelect(int slot, std::string_view value) { writeText(k::VIDEO_AD, value, slot); }
double getVideoAdSelectAndroid(int slot) { return readReceived(k::VIDEO_AD_ANDROID, slot); }
void setVideoAdSelectAndroid(int slot, double value) { writeNumber(k::VIDEO_AD_ANDROID, value, slot); }
void setVideoAdSelectAndroid(int slot, std::string_view value) { writeText(k::VIDEO_AD_ANDROID, value, slot); }
double getBannerAdSelect(int slot) { return readReceived(k::BANNER_AD, slot); }
void setBannerAdSelect(int slot, double value) { writeNumber(k::BANNER_AD, value, slot); }
void setBannerAdSelect(int slot, std::string_view value) { writeText(k::BANNER_AD, value, slot); }
double getBannerAdSelectAndroid(int slot) { return readReceived(k::BANNER_AD_ANDROID, slot); }
void setBannerAdSelectAndroid(int slot, double value) { writeNumber(k::BANNER_AD_ANDROID, value, slot); }
void setBannerAdSelectAndroid(int slot, std::string_view value) { writeText(k::BANNER_AD_ANDROID, value, slot); }
double getInterstitialAdSelect(int slot) { return readReceived(k::INTERSTITIAL_AD, slot); }
void setInterstitialAdSelect(int slot, double value) { writeNumber(k::INTERSTITIAL_AD, value, slot); }
void setInterstitialAdSelect(int slot, std::string_view value) { writeText(k::INTERSTITIAL_AD, value, slot); }
double getInterstitialAdSelectAndroid(int slot) { return readReceived(k::INTERSTITIAL_AD_ANDROID, slot); }
void setInterstitialAdSelectAndroid(int slot, double value) { writeNumber(k::INTERSTITIAL_AD_ANDROID, value, slot); }
void setInterstitialAdSelectAndroid(int slot, std::string_view value) {
    writeText(k::INTERSTITIAL_AD_ANDROID, value, slot);
}
double getAdgeneClickFlagAndroid() { return readReceived(k::ADGENE_CLICK_ANDROID); }
void setAdgeneClickFlagAndroid(double value) { writeNumber(k::ADGENE_CLICK_ANDROID, value); }
void setAdgeneClickFlagAndroid(std::string_view value) { writeText(k::ADGENE_CLICK_ANDROID, value); }

// ---- "main": keys nothing reads or writes
double getGameStartDate() { return readNumber(k::GAME_START_DATE); }
void setGameStartDate(double value) { writeNumber(k::GAME_START_DATE, value); }
int getFirstPopupSeen() { return readInt(k::FIRST_POPUP_SEEN); }
void setFirstPopupSeen(double value) { writeNumber(k::FIRST_POPUP_SEEN, value); }
int getIsNewSubtitle() { return readInt(k::NEW_SUBTITLE); }
void setIsNewSubtitle(double value) { writeNumber(k::NEW_SUBTITLE, value); }
int getIsNewTitle() { return readInt(k::NEW_TITLE); }
void setIsNewTitle(double value) { writeNumber(k::NEW_TITLE, value); }
int getTutorialB() { return readInt(k::TUTORIAL_B); }
void setTutorialB(double value) { writeNumber(k::TUTORIAL_B, value); }
int getLudaraHelpSeen() { return readInt(k::LUDARA_HELP_SEEN); }
void setLudaraHelpSeen(double value) { writeNumber(k::LUDARA_HELP_SEEN, value); }
int getLudaraRankingHelpSeen() { return readInt(k::LUDARA_RANKING_HELP_SEEN); }
void setLudaraRankingHelpSeen(double value) { writeNumber(k::LUDARA_RANKING_HELP_SEEN, value); }
int getLudaraRankingBadge() { return readInt(k::LUDARA_RANKING_BADGE); }
void setLudaraRankingBadge(double value) { writeNumber(k::LUDARA_RANKING_BADGE, value); }
int getIsGettedTicket(int n) { return readInt(k::TICKET_TAKEN, n); }
void setIsGettedTicket(int n, double value) { writeNumber(k::TICKET_TAKEN, value, n); }
int getFlgCollection() { return readInt(k::COLLECTION); }
void setFlgCollection(double value) { writeNumber(k::COLLECTION, value); }
int getQuestTitle() { return readInt(k::QUEST_TITLE); }
void setQuestTitle(double value) { writeNumber(k::QUEST_TITLE, value); }
int getChallengeList() { return readInt(k::CHALLENGE_LIST); }
void setChallengeList(double value) { writeNumber(k::CHALLENGE_LIST, value); }

// ---- "vintor"
int getStageIndex() { return readInt(k::STAGE_INDEX); }
void setStageIndex(double slot) { writeNumber(k::STAGE_INDEX, slot); }
bool isRateDone() { return readFlag(k::RATE_DONE); }
void setRateDone(bool done) { writeFlag(k::RATE_DONE, done); }
double getLastRateTime() { return readNumber(k::LAST_RATE_TIME); }
void setLastRateTime(double epochSeconds) { writeNumber(k::LAST_RATE_TIME, epochSeconds); }
int getTotalGachaCount() { return readInt(k::TOTAL_GACHA); }
void setTotalGachaCount(double draws) { writeNumber(k::TOTAL_GACHA, draws); }
std::array<bool, 8> getStartTimeRangeFlgs() {
    std::array<bool, 8> flags{};
    const Json* v = stored(k::START_TIME_RANGE);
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
    writeValue(k::START_TIME_RANGE, 0, std::move(value));
}
std::string getLastPlayedYear() { return readText(k::LAST_PLAYED_YEAR); }
void setLastPlayedYear(std::string_view year) { writeText(k::LAST_PLAYED_YEAR, year); }
std::string getLastPlayedDay() { return readText(k::LAST_PLAYED_DAY); }
void setLastPlayedDay(std::string_view day) { writeText(k::LAST_PLAYED_DAY, day); }
int getPlayingDayCount() { return readInt(k::PLAYING_DAYS); }
void setPlayingDayCount(double days) { writeNumber(k::PLAYING_DAYS, days); }
int getFQPlayingDayCount() { return readInt(k::FQ_PLAYING_DAYS); }
void setFQPlayingDayCount(double days) { writeNumber(k::FQ_PLAYING_DAYS, days); }
int getMaxFQPlayingDayCount() { return readInt(k::MAX_FQ_PLAYING_DAYS); }
void setMaxFQPlayingDayCount(double days) { writeNumber(k::MAX_FQ_PLAYING_DAYS, days); }
std::optional<int> isFQLoginBonus() {
    if (std::optional<double> day = storedNumber(k::LOGIN_BONUS_DAY)) return static_cast<int>(*day);
    return std::nullopt;
}
void setFQLoginBonus(double dayOfMonth) { writeNumber(k::LOGIN_BONUS_DAY, dayOfMonth); }
int getResultAdCounter() { return readInt(k::RESULT_AD_COUNTER); }
void setResultAdCounter(double count) { writeNumber(k::RESULT_AD_COUNTER, count); }
bool getResultAdFlg() { return readFlag(k::RESULT_AD_FLAG); }
void setResultAdFlg(bool flag) { writeFlag(k::RESULT_AD_FLAG, flag); }
double getTotlaSessionTime() { return readNumber(k::TOTAL_SESSION_TIME); }
void setTotlaSessionTime(double seconds) { writeNumber(k::TOTAL_SESSION_TIME, seconds); }
int getTotlaLaunchCount() { return readInt(k::TOTAL_LAUNCHES); }
void setTotlaLaunchCount(double launches) { writeNumber(k::TOTAL_LAUNCHES, launches); }
int getRemainderIndex() { return readInt(k::REMINDER_INDEX); }
void setRemainderIndex(double index) { writeNumber(k::REMINDER_INDEX, index); }
int getLifeVideoCount() { return readInt(k::LIFE_VIDEOS); }
void setLifeVideoCount(double count) { writeNumber(k::LIFE_VIDEOS, count); }
int getResultVideoCount() { return readInt(k::RESULT_VIDEOS); }
void setResultVideoCount(double count) { writeNumber(k::RESULT_VIDEOS, count); }
bool isDailyShareBonus() { return readFlag(k::DAILY_SHARE_BONUS); }
void setDailyShareBonus(bool given) { writeFlag(k::DAILY_SHARE_BONUS, given); }

// ---- "ludara"
int getFriendListNum() { return readInt(k::FRIENDS); }
void setFriendListNum(double count) { writeNumber(k::FRIENDS, count); }
int getLudaraAutologin() { return readInt(k::LUDARA_AUTOLOGIN); }
void setLudaraAutologin(double value) { writeNumber(k::LUDARA_AUTOLOGIN, value); }
std::optional<std::string> getMyLudaraId() { return readOptionalText(k::LUDARA_ID); }
void setMyLudaraId(std::string_view id) { writeText(k::LUDARA_ID, id); }
bool getHasBindedTwitter() { return readFlag(k::TWITTER_BOUND); }
void setHasBindedTwitter(bool bound) { writeFlag(k::TWITTER_BOUND, bound); }
int getPresentListNum() { return readInt(k::PRESENTS); }
void setPresentListNum(double count) { writeNumber(k::PRESENTS, count); }

}  // namespace SaveData
