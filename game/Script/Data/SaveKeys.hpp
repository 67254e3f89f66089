#pragma once
// The save document's keys, in one table: for each key its section, its name, the kind of value it
// holds, the value it reads while missing, the numbers it accepts, and whether (and with what
// value) a new document holds it. The check of documents that enter the store, the accessors and
// the new document all read this table, so a key is named in one place only.
//
// Numbers: a stored number outside its key's range (or with a fraction where the key holds whole
// numbers) reads as the key's default; the accessors convert only numbers that passed that check.
#include <array>
#include <cstdint>
#include <string_view>

#include "Script/Data/GameConst.hpp"

namespace SaveKeys {

enum class Section { Main, Vintor, Ludara };
inline constexpr std::array<Section, 3> SECTIONS{Section::Main, Section::Vintor, Section::Ludara};

constexpr std::string_view sectionName(Section s) {
    switch (s) {
        case Section::Main: return "main";
        case Section::Vintor: return "vintor";
        case Section::Ludara: return "ludara";
    }
    return "main";
}

// What a key may hold in a stored document. A value of another kind is left out when a document
// enters the store (a file, the database or an import) and the key then reads its default.
enum class Kind {
    Bool,
    Number,
    Text,
    NumberOrText,   // values stored as received from the remote configuration; "0 or text" keys
    Scalar,         // text, number or boolean
    FalseOrNumber,  // the login-bonus day
    NumberOrRow,    // the challenge target: a number or a rival row
    BoolArray8,     // the eight start-time flags
};

// Defaults that depend on the moment they are read.
enum class Computed {
    RateLaterTime,     // now - RATE_LATER_TIME
    TwoDigitYear,      // "%y" of the local date
    ThreeDigitDay,     // "%j" of the local date
    PlayerNameText,    // the text-table entry "player_name"
};

// A default value, or nothing (the key reads as absent).
struct Value {
    enum class Type { Nothing, Bool, Number, Text, EightFalse, Computed };
    Type type = Type::Nothing;
    bool flag = false;
    double number = 0;
    std::string_view text;
    Computed computed = Computed::RateLaterTime;
};
constexpr Value nothing() { return {}; }
constexpr Value flag(bool v) { return {Value::Type::Bool, v, 0, {}, {}}; }
constexpr Value number(double v) { return {Value::Type::Number, false, v, {}, {}}; }
constexpr Value text(std::string_view v) { return {Value::Type::Text, false, 0, v, {}}; }
constexpr Value eightFalse() { return {Value::Type::EightFalse, false, 0, {}, {}}; }
constexpr Value computed(Computed c) { return {Value::Type::Computed, false, 0, {}, c}; }

// The numbers a numeric key accepts.
struct Range {
    double min;
    double max;
    bool whole;
    [[nodiscard]] constexpr bool contains(double v) const {
        return v >= min && v <= max && (!whole || static_cast<double>(static_cast<std::int64_t>(v)) == v);
    }
};
inline constexpr double EXACT = 9007199254740992.0;  // 2^53: every whole number below is exact
// 0 / 1 flags.
inline constexpr Range FLAG_RANGE{0, 1, true};
// Counts, ids, levels and indexes: whole numbers that fit an int.
inline constexpr Range COUNT_RANGE{0, 2147483647.0, true};
// Epoch seconds, up to the end of year 9999.
inline constexpr Range EPOCH_RANGE{0, 253402300799.0, false};
// Scores, metres, points, ratios and received numbers: any number a double holds exactly.
inline constexpr Range AMOUNT_RANGE{-EXACT, EXACT, false};

struct SaveKey {
    Section section = Section::Main;
    std::string_view name;  // the key, or the prefix of an indexed key (name + n)
    Kind kind = Kind::Number;
    Value fallback;         // what the getter reads while the key is missing or out of range
    Range range = AMOUNT_RANGE;
    bool indexed = false;
    bool inNewDocument = false;
    Value newValue;         // what a new document holds, when it holds the key

    // A new document holds the key with its default.
    [[nodiscard]] constexpr SaveKey held() const {
        SaveKey k = *this;
        k.inNewDocument = true;
        k.newValue = fallback;
        return k;
    }
    // A new document holds the key with another value than the getter's default.
    [[nodiscard]] constexpr SaveKey heldAs(Value v) const {
        SaveKey k = *this;
        k.inNewDocument = true;
        k.newValue = v;
        return k;
    }
    [[nodiscard]] constexpr SaveKey perIndex() const {
        SaveKey k = *this;
        k.indexed = true;
        return k;
    }
};

constexpr SaveKey makeKey(Section s, std::string_view name, Kind kind, Value fallback, Range range = AMOUNT_RANGE) {
    SaveKey k;
    k.section = s;
    k.name = name;
    k.kind = kind;
    k.fallback = fallback;
    k.range = range;
    return k;
}
constexpr SaveKey boolKey(Section s, std::string_view name, bool fallback) {
    return makeKey(s, name, Kind::Bool, flag(fallback));
}
// A 0 / 1 flag stored as a number, default 0.
constexpr SaveKey flagKey(Section s, std::string_view name) {
    return makeKey(s, name, Kind::Number, number(0), FLAG_RANGE);
}
constexpr SaveKey countKey(Section s, std::string_view name, double fallback) {
    return makeKey(s, name, Kind::Number, number(fallback), COUNT_RANGE);
}
constexpr SaveKey amountKey(Section s, std::string_view name, double fallback) {
    return makeKey(s, name, Kind::Number, number(fallback), AMOUNT_RANGE);
}
constexpr SaveKey epochKey(Section s, std::string_view name, Value fallback) {
    return makeKey(s, name, Kind::Number, fallback, EPOCH_RANGE);
}
constexpr SaveKey textKey(Section s, std::string_view name, Value fallback) {
    return makeKey(s, name, Kind::Text, fallback);
}
// A value stored as received (a number, or a number written as text).
constexpr SaveKey receivedKey(Section s, std::string_view name, double fallback) {
    return makeKey(s, name, Kind::NumberOrText, number(fallback), AMOUNT_RANGE);
}
// A text that reads as nothing while missing (the game's 0 or false).
constexpr SaveKey optionalTextKey(Section s, std::string_view name, Kind kind = Kind::NumberOrText) {
    return makeKey(s, name, kind, nothing());
}

inline constexpr Section M = Section::Main;
inline constexpr Section V = Section::Vintor;
inline constexpr Section L = Section::Ludara;

// ---- "main" ---------------------------------------------------------------------------------
inline constexpr SaveKey SOUND_BGM = boolKey(M, "setting_soundbgm", true).held();
inline constexpr SaveKey SOUND_SE = boolKey(M, "setting_soundse", true).held();
inline constexpr SaveKey NOTIFICATION = boolKey(M, "setting_notification", true).held();
inline constexpr SaveKey PLAYER_NAME = textKey(M, "playername", computed(Computed::PlayerNameText)).held();
inline constexpr SaveKey CHALLENGE_NUMBER = countKey(M, "challenge_number3", 1).held();
inline constexpr SaveKey CHALLENGE_TARGET =
    makeKey(M, "quorrin_score", Kind::NumberOrRow, number(0)).heldAs(number(GameConst::CHARITY_SOCRE));
inline constexpr SaveKey BEST_SCORE = amountKey(M, "best", 0).held();
inline constexpr SaveKey CHALLENGE_COUNT = countKey(M, "challenge_cnt", 0);
inline constexpr SaveKey TOTAL_DISTANCE = amountKey(M, "total", 0).held();
inline constexpr SaveKey GEMS = countKey(M, "gem", 0).heldAs(number(GameConst::DEFAULT_LOT_GEM_NUM));
inline constexpr SaveKey GACHA_TICKETS = countKey(M, "gacha_ticket", 0);
inline constexpr SaveKey BOSS_CLEAR = flagKey(M, "is_boss_clear");
inline constexpr SaveKey LOT_LIMIT = countKey(M, "lot_limit", 0).held();
inline constexpr SaveKey GAME_SERVICE_LOGIN_TRY = flagKey(M, "game_service_login_try");
inline constexpr SaveKey SKILL = countKey(M, "skill_no", 0).held();
inline constexpr SaveKey LIVES = countKey(M, "point", GameConst::MAX_LIFE_NUM).held();
inline constexpr SaveKey LIFE_TIME = epochKey(M, "pointTime", number(0)).held();
inline constexpr SaveKey BONUS_LIFE = countKey(M, "bonus_life", 0);
inline constexpr SaveKey AUTO_LOGIN_SNS = boolKey(M, "autologin_sns", false);
inline constexpr SaveKey NOTICE_IOS_READY = optionalTextKey(M, "notice_ios_ready", Kind::Scalar);
// The clay-pot cycle number; its reader takes any stored number as a whole number of at least 1.
inline constexpr SaveKey GOLD_NUMBER = amountKey(M, "gold_number", 1);
inline constexpr SaveKey GOLD_POINT = amountKey(M, "gold_point", 0);
inline constexpr SaveKey DOWNLOADED_ZIP = flagKey(M, "download_zip");
inline constexpr SaveKey DOWNLOADED_XML = flagKey(M, "xml_loaded");
inline constexpr SaveKey LUDARA_ON = receivedKey(M, "is_ludara_on", 1);
inline constexpr SaveKey RECOMMEND_GAME_ON = optionalTextKey(M, "recommand_game_on", Kind::Scalar);
inline constexpr SaveKey DAY_NOTICE_OPEN = countKey(M, "day_notice_open", 0);
inline constexpr SaveKey AUTO_SCENE = optionalTextKey(M, "isAutoSce");
inline constexpr SaveKey LEVEL = countKey(M, "lv", 1);
inline constexpr SaveKey EXP = amountKey(M, "exp", 0);
inline constexpr SaveKey BOOST_RATIO = amountKey(M, "boostRatio", 1);
inline constexpr SaveKey BOOST_TIME = epochKey(M, "boostTime", number(0));
inline constexpr SaveKey TUTORIAL_A = flagKey(M, "help_no_a");
inline constexpr SaveKey PLAYING_BANNER = receivedKey(M, "game_playing_banner", 70);
inline constexpr SaveKey INTERSTITIAL_RATIO = amountKey(M, "IntersitialRatio", 0);
inline constexpr SaveKey ADGENE_INTERSTITIAL_RATIO = amountKey(M, "AdGeneIntersitialRatio", 0);
inline constexpr SaveKey ADX_INTERSTITIAL_RATIO = amountKey(M, "AdxIntersitialRatio", 0);
inline constexpr SaveKey CURRENT_RIDER = countKey(M, "current_tolvi_no", 1);
inline constexpr SaveKey RIDER_LEVEL = countKey(M, "tolvi_no_", 0).perIndex();
inline constexpr SaveKey NO_MISS_DISTANCE = amountKey(M, "bestdistance", 0);
inline constexpr SaveKey STATION = countKey(M, "station_no", 0);
inline constexpr SaveKey NANKYOKU = countKey(M, "nankyoku_no", 0);
inline constexpr SaveKey NEW_STATION_FLAG = flagKey(M, "yamanotesen");
inline constexpr SaveKey NEW_NANKYOKU_FLAG = flagKey(M, "nankyoku");
inline constexpr SaveKey LOGO_NAME = optionalTextKey(M, "logo_name");
inline constexpr SaveKey WALL_AD = countKey(M, "wall_ad_select", 0);
inline constexpr SaveKey VIDEO_AD = receivedKey(M, "video_ad_select", 1).perIndex();
inline constexpr SaveKey VIDEO_AD_ANDROID = receivedKey(M, "video_ad_select_android", 1).perIndex();
inline constexpr SaveKey BANNER_AD = receivedKey(M, "banner_ad_select", 1).perIndex();
inline constexpr SaveKey BANNER_AD_ANDROID = receivedKey(M, "banner_ad_select_android", 1).perIndex();
inline constexpr SaveKey INTERSTITIAL_AD = receivedKey(M, "interstitial_ad_select", 1).perIndex();
inline constexpr SaveKey INTERSTITIAL_AD_ANDROID = receivedKey(M, "interstitial_ad_select_android", 1).perIndex();
inline constexpr SaveKey ADGENE_CLICK_ANDROID = receivedKey(M, "adgene_click_flag_android", 1);
inline constexpr SaveKey LUDARA_RANKING = flagKey(M, "is_ludara_ranking");
inline constexpr SaveKey INSTALL_DAY = optionalTextKey(M, "installDay");
inline constexpr SaveKey INSTALL_YEAR = optionalTextKey(M, "installYear");
inline constexpr SaveKey EVALUATION_USED = boolKey(M, "evalutionFlag", false);
inline constexpr SaveKey EVALUATION_TYPE = countKey(M, "evalutionType", 0);
inline constexpr SaveKey APP_ID = textKey(M, "app_id", text(""));
inline constexpr SaveKey BACKUP_CODE = textKey(M, "backup_code", text(""));
// Keys that nothing reads or writes.
inline constexpr SaveKey GAME_START_DATE = epochKey(M, "game_start_date", number(0));
inline constexpr SaveKey FIRST_POPUP_SEEN = countKey(M, "first_popup_seen", 0);
inline constexpr SaveKey NEW_SUBTITLE = countKey(M, "isNewSubtitle", 0);
inline constexpr SaveKey NEW_TITLE = countKey(M, "isNewTitle", 0);
inline constexpr SaveKey TUTORIAL_B = countKey(M, "help_no_b", 0);
inline constexpr SaveKey LUDARA_HELP_SEEN = countKey(M, "ludara_help_seen", 0);
inline constexpr SaveKey LUDARA_RANKING_HELP_SEEN = countKey(M, "ludara_rankinghelp_seen", 0);
inline constexpr SaveKey LUDARA_RANKING_BADGE = countKey(M, "ludara_ranking_badge", 0);
inline constexpr SaveKey TICKET_TAKEN = countKey(M, "is_getted_ticket", 0).perIndex();
inline constexpr SaveKey COLLECTION = countKey(M, "collect", 0);
inline constexpr SaveKey QUEST_TITLE = makeKey(M, "quest_title", Kind::Scalar, number(0), COUNT_RANGE);
inline constexpr SaveKey CHALLENGE_LIST = makeKey(M, "challenge_list", Kind::Scalar, number(0), COUNT_RANGE);

// ---- "vintor" -------------------------------------------------------------------------------
inline constexpr SaveKey STAGE_INDEX = countKey(V, "stageIndex", 1).held();
inline constexpr SaveKey RATE_DONE = boolKey(V, "isRateDone", false).held();
inline constexpr SaveKey LAST_RATE_TIME = epochKey(V, "lastLateTime", computed(Computed::RateLaterTime)).held();
inline constexpr SaveKey TOTAL_GACHA = countKey(V, "totalGachaCount", 0).held();
inline constexpr SaveKey START_TIME_RANGE = makeKey(V, "startTimeRange", Kind::BoolArray8, eightFalse()).held();
inline constexpr SaveKey LAST_PLAYED_YEAR = textKey(V, "lastPlayedYear", computed(Computed::TwoDigitYear)).held();
inline constexpr SaveKey LAST_PLAYED_DAY = textKey(V, "lastPlayedDay", computed(Computed::ThreeDigitDay)).held();
inline constexpr SaveKey PLAYING_DAYS = countKey(V, "playingDayCount", 1).held();
inline constexpr SaveKey FQ_PLAYING_DAYS = countKey(V, "fqPlayingDayCount", 1).held();
inline constexpr SaveKey MAX_FQ_PLAYING_DAYS = countKey(V, "maxFQPlayingDayCount", 1).held();
inline constexpr SaveKey LOGIN_BONUS_DAY =
    makeKey(V, "fqLoginBonus", Kind::FalseOrNumber, nothing(), COUNT_RANGE).heldAs(flag(false));
inline constexpr SaveKey RESULT_AD_COUNTER = countKey(V, "resultAdCounter", 0).held();
inline constexpr SaveKey RESULT_AD_FLAG = boolKey(V, "resultAdFlg", true).heldAs(flag(false));
inline constexpr SaveKey TOTAL_SESSION_TIME = amountKey(V, "totalSessionTime", 0).held();
inline constexpr SaveKey TOTAL_LAUNCHES = countKey(V, "totalLaunchCount", 0).held();
inline constexpr SaveKey REMINDER_INDEX = countKey(V, "remainderIndex", 1).held();
inline constexpr SaveKey LIFE_VIDEOS = countKey(V, "lifeVideoCount", 0).held();
inline constexpr SaveKey RESULT_VIDEOS = countKey(V, "resultVideoCount", 0).held();
inline constexpr SaveKey DAILY_SHARE_BONUS = boolKey(V, "isDailyShareBonus", false).held();

// ---- "ludara" -------------------------------------------------------------------------------
inline constexpr SaveKey FRIENDS = countKey(L, "friendListNum", 0);
inline constexpr SaveKey LUDARA_AUTOLOGIN = countKey(L, "ludaraAutologin", 0);
inline constexpr SaveKey LUDARA_ID = optionalTextKey(L, "myLudaraId");
inline constexpr SaveKey TWITTER_BOUND = boolKey(L, "hasBindedTwitter", false);
inline constexpr SaveKey PRESENTS = countKey(L, "presentListNum", 0);

// Every key, in the order a new document lists them.
inline constexpr std::array ALL = {
    &SOUND_BGM, &SOUND_SE, &NOTIFICATION, &PLAYER_NAME, &CHALLENGE_NUMBER, &CHALLENGE_TARGET, &BEST_SCORE,
    &CHALLENGE_COUNT, &TOTAL_DISTANCE, &GEMS, &GACHA_TICKETS, &BOSS_CLEAR, &LOT_LIMIT, &GAME_SERVICE_LOGIN_TRY,
    &SKILL, &LIVES, &LIFE_TIME, &BONUS_LIFE, &AUTO_LOGIN_SNS, &NOTICE_IOS_READY, &GOLD_NUMBER, &GOLD_POINT,
    &DOWNLOADED_ZIP, &DOWNLOADED_XML, &LUDARA_ON, &RECOMMEND_GAME_ON, &DAY_NOTICE_OPEN, &AUTO_SCENE, &LEVEL, &EXP,
    &BOOST_RATIO, &BOOST_TIME, &TUTORIAL_A, &PLAYING_BANNER, &INTERSTITIAL_RATIO, &ADGENE_INTERSTITIAL_RATIO,
    &ADX_INTERSTITIAL_RATIO, &CURRENT_RIDER, &RIDER_LEVEL, &NO_MISS_DISTANCE, &STATION, &NANKYOKU,
    &NEW_STATION_FLAG, &NEW_NANKYOKU_FLAG, &LOGO_NAME, &WALL_AD, &VIDEO_AD, &VIDEO_AD_ANDROID, &BANNER_AD,
    &BANNER_AD_ANDROID, &INTERSTITIAL_AD, &INTERSTITIAL_AD_ANDROID, &ADGENE_CLICK_ANDROID, &LUDARA_RANKING,
    &INSTALL_DAY, &INSTALL_YEAR, &EVALUATION_USED, &EVALUATION_TYPE, &APP_ID, &BACKUP_CODE, &GAME_START_DATE,
    &FIRST_POPUP_SEEN, &NEW_SUBTITLE, &NEW_TITLE, &TUTORIAL_B, &LUDARA_HELP_SEEN, &LUDARA_RANKING_HELP_SEEN,
    &LUDARA_RANKING_BADGE, &TICKET_TAKEN, &COLLECTION, &QUEST_TITLE, &CHALLENGE_LIST,
    &STAGE_INDEX, &RATE_DONE, &LAST_RATE_TIME, &TOTAL_GACHA, &START_TIME_RANGE, &LAST_PLAYED_YEAR,
    &LAST_PLAYED_DAY, &PLAYING_DAYS, &FQ_PLAYING_DAYS, &MAX_FQ_PLAYING_DAYS, &LOGIN_BONUS_DAY,
    &RESULT_AD_COUNTER, &RESULT_AD_FLAG, &TOTAL_SESSION_TIME, &TOTAL_LAUNCHES, &REMINDER_INDEX, &LIFE_VIDEOS,
    &RESULT_VIDEOS, &DAILY_SHARE_BONUS,
    &FRIENDS, &LUDARA_AUTOLOGIN, &LUDARA_ID, &TWITTER_BOUND, &PRESENTS,
};

}  // namespace SaveKeys
