// The save store's accessors: defaults, stored values, the kinds and ranges of the key table.
#include "Script/Data/SaveData.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>

#include "SaveTestSupport.hpp"
#include "Script/Data/SaveKeys.hpp"

using Json = nlohmann::json;

namespace {

using save_fixture::kEpoch;
using save_test::writeBytes;

// The fixture base supplies store() and runtime(). The expectations below rely on its wall clock
// standing at kEpoch when a test starts.
class SaveDataTest : public save_test::DocumentsTest {};

// Malformed text throws and so fails the calling test. Tests parse the document where the JSON
// type of a value matters, such as "2" against 2, which a getter's result would hide.
Json parse(const std::string& text) { return Json::parse(text); }

// ---- Accessors ---------------------------------------------------------------------------

TEST_F(SaveDataTest, NumericGettersReadTheirDefaultsOnAnEmptyDocument) {
    // Loads an empty section instead of calling init(), because init() stores starting values that
    // would hide some of the defaults: the gem count would read 100 instead of 0.
    ASSERT_TRUE(store().saveFromJsonData("{\"main\":{}}"));
    struct Case {
        const char* name;
        // Returning double lets whole numbers, flags and times share one table; a flag reads as 0
        // or 1.
        std::function<double()> get;
        double expected;
    };
    SaveData& s = store();
    // The first column is only the label printed on failure. The getters alone decide which key is
    // read.
    const Case cases[] = {
        {"challenge_number3", [&] { return s.getChallengeNo(); }, 1},
        {"best", [&] { return s.getBestScore(); }, 0},
        {"challenge_cnt", [&] { return s.getChallengeCnt(); }, 0},
        {"total", [&] { return s.getTotalDistance(); }, 0},
        {"gem", [&] { return s.getLotGemNum(); }, 0},
        {"gacha_ticket", [&] { return s.getGachaTicketNum(); }, 0},
        {"is_boss_clear", [&] { return s.getIsBossClear(); }, 0},
        {"lot_limit", [&] { return s.getLotLimitCount(); }, 0},
        {"skill_no", [&] { return s.getSkillNo(); }, 0},
        {"point", [&] { return s.getLife(); }, 7},
        {"pointTime", [&] { return s.getLifeTime(); }, 0},
        {"bonus_life", [&] { return s.getBonusLife(); }, 0},
        {"gold_number", [&] { return s.getGoldNumber(); }, 1},
        {"gold_point", [&] { return s.getGoldPoint(); }, 0},
        {"download_zip", [&] { return s.getIsDownloadedZip(); }, 0},
        {"xml_loaded", [&] { return s.getIsDownloadedXml(); }, 0},
        {"is_ludara_on", [&] { return s.getIsLudaraOn(); }, 1},
        {"day_notice_open", [&] { return s.getDayNoticeOpen(); }, 0},
        {"lv", [&] { return s.getLevel(); }, 1},
        {"exp", [&] { return s.getExp(); }, 0},
        {"boostRatio", [&] { return s.getBoostRatio(); }, 1},
        {"boostTime", [&] { return s.getBoostTime(); }, 0},
        {"help_no_a", [&] { return s.getTutorialA(); }, 0},
        {"game_playing_banner", [&] { return s.getGamePlayingBannerPercent(); }, 70},
        {"IntersitialRatio", [&] { return s.getIntersitialRatio(); }, 0},
        {"current_tolvi_no", [&] { return s.getTolviCurrentNo(); }, 1},
        {"tolvi_no_1", [&] { return s.getTolviHaveNo(1); }, 1},
        {"tolvi_no_2", [&] { return s.getTolviHaveNo(2); }, 0},
        {"tolvi_no_6", [&] { return s.getTolviHaveNo(6); }, 1},
        {"tolvi_no_1001", [&] { return s.getTolviHaveNo(1001); }, 0},
        {"bestdistance", [&] { return s.getNoMissDistance(); }, 0},
        {"wall_ad_select", [&] { return s.getWallAdSelect(); }, 0},
        {"video_ad_select1", [&] { return s.getVideoAdSelect(1); }, 1},
        {"banner_ad_select_android2", [&] { return s.getBannerAdSelectAndroid(2); }, 1},
        {"interstitial_ad_select1", [&] { return s.getInterstitialAdSelect(1); }, 1},
        {"adgene_click_flag_android", [&] { return s.getAdgeneClickFlagAndroid(); }, 1},
        {"evalutionType", [&] { return s.getEvalutionType(); }, 0},
        {"stageIndex", [&] { return s.getStageIndex(); }, 1},
        {"lastLateTime", [&] { return s.getLastRateTime(); }, kEpoch - 86400},
        {"playingDayCount", [&] { return s.getPlayingDayCount(); }, 1},
        {"resultAdCounter", [&] { return s.getResultAdCounter(); }, 0},
        {"remainderIndex", [&] { return s.getRemainderIndex(); }, 1},
        {"friendListNum", [&] { return s.getFriendListNum(); }, 0},
        {"ludaraAutologin", [&] { return s.getLudaraAutologin(); }, 0},
        {"is_getted_ticket3", [&] { return s.getIsGettedTicket(3); }, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.get(), c.expected) << c.name;

    EXPECT_TRUE(s.isBGMOn());
    EXPECT_TRUE(s.isSEOn());
    EXPECT_TRUE(s.isNotificationOn());
    EXPECT_FALSE(s.getAutoLoginSns());
    EXPECT_FALSE(s.getEvalution());
    EXPECT_FALSE(s.isRateDone());
    // True when the key is absent, while a new save made by init() holds false.
    EXPECT_TRUE(s.getResultAdFlg());
    EXPECT_FALSE(s.isDailyShareBonus());
    EXPECT_FALSE(s.getHasBindedTwitter());
    EXPECT_EQ(s.getPlayerName(), "プレイヤー");
    EXPECT_EQ(s.getAppID(), "");
    EXPECT_EQ(s.getAutoSce(), std::nullopt);
    EXPECT_EQ(s.getLogoFileName(), std::nullopt);
    // An empty optional tells "not stored" apart from a stored 0, which is a valid value for this
    // key.
    EXPECT_EQ(s.isFQLoginBonus(), std::nullopt);
    // The target is a variant of a plain number or a whole row. std::get throws if it holds the
    // other kind, so this checks the kind as well as the value.
    EXPECT_EQ(std::get<double>(s.getChallengeTargetScore()), 0);
    // These match the year and the day of the year at kEpoch, the day with its leading zero.
    EXPECT_EQ(s.getLastPlayedYear(), "26");
    EXPECT_EQ(s.getLastPlayedDay(), "064");
    // Defaults are never written back.
    EXPECT_EQ(s.getJsonData(), "{\"main\":{}}");
}

// A new save and an empty document are different things. After init() the gem count is 100 against
// 0, the challenge target 10000 against 0, and the result ad flag false against true. Code that
// assumes one from the other would be wrong for these keys.
TEST_F(SaveDataTest, NewSaveValuesThatDifferFromTheDefaults) {
    store().init();
    EXPECT_EQ(store().getLotGemNum(), 100);
    EXPECT_EQ(std::get<double>(store().getChallengeTargetScore()), 10000);
    EXPECT_FALSE(store().getResultAdFlg());
    EXPECT_EQ(store().isFQLoginBonus(), std::nullopt);
}

TEST_F(SaveDataTest, LifeDefaultIsNotStored) {
    ASSERT_TRUE(store().saveFromJsonData("{\"main\":{\"gem\":3},\"vintor\":{}}"));
    EXPECT_EQ(store().getLife(), 7);
    // The bare word also matches longer names such as pointTime, so this demands that no key
    // containing it was written by the read above.
    EXPECT_EQ(store().getJsonData().find("point"), std::string::npos);
}

// For riders 1 and 6 an absent count reads as 1. A higher stored count is returned unchanged, as
// with 3 for rider 6, and a stored 0 for rider 1 still reads as 1. Rider 5 shows the ordinary
// case, where absent means 0.
TEST_F(SaveDataTest, RidersOneAndSixAlwaysCountAsOwned) {
    store().init();
    EXPECT_EQ(store().getTolviHaveNo(1), 1);
    EXPECT_EQ(store().getTolviHaveNo(6), 1);
    EXPECT_EQ(store().getTolviHaveNo(5), 0);
    store().setTolviHaveNo(6, 3);
    EXPECT_EQ(store().getTolviHaveNo(6), 3);
    store().setTolviHaveNo(1, 0);
    EXPECT_EQ(store().getTolviHaveNo(1), 1);
    store().setTolviHaveNo(1001, 1);
    EXPECT_EQ(store().getTolviHaveNo(1001), 1);
    // No quotes around the 1: the count is stored as a number.
    EXPECT_NE(store().getJsonData().find("\"tolvi_no_1001\":1"), std::string::npos);
}

TEST_F(SaveDataTest, RatioSettersStoreTheNumericValue) {
    struct Case {
        std::variant<double, const char*> given;
        std::optional<double> stored;  // nothing: the key is removed
    };
    // Text must be a number as a whole. Surrounding spaces are accepted, so " 4 " gives 4, but
    // "3x" is refused rather than read as 3. Refused text removes the key instead of leaving the
    // old value.
    const Case cases[] = {
        {"3", 3}, {" 4 ", 4}, {"2.5", 2.5}, {7.0, 7}, {"abc", std::nullopt}, {"", std::nullopt}, {"3x", std::nullopt},
    };
    for (const Case& c : cases) {
        store().init();
        // The 9 has to be there first, so that a refused value is seen to delete something.
        // Without it, a setter that merely ignored bad text would pass too.
        store().setIntersitialRatio(9);
        store().setAdGeneIntersitialRatio(9);
        store().setAdxIntersitialRatio(9);
        // The generic lambda is built for both kinds the variant can hold, so each setter is
        // called with a real double or a real C string.
        std::visit([this](auto v) {
            store().setIntersitialRatio(v);
            store().setAdGeneIntersitialRatio(v);
            store().setAdxIntersitialRatio(v);
        }, c.given);
        const std::string text = store().getJsonData();
        // A removed ratio reads as 0, its default, so the getter cannot tell removal from a stored
        // 0. The search in the document text below makes that distinction.
        EXPECT_EQ(store().getIntersitialRatio(), c.stored.value_or(0));
        EXPECT_EQ(store().getAdGeneIntersitialRatio(), c.stored.value_or(0));
        EXPECT_EQ(store().getAdxIntersitialRatio(), c.stored.value_or(0));
        EXPECT_EQ(text.find("IntersitialRatio") != std::string::npos, c.stored.has_value());
        if (c.stored) {
            EXPECT_TRUE(parse(text)["main"]["IntersitialRatio"].is_number());
        }
    }
}

// These setters keep the received form and leave conversion to the getters. "2" stays text in the
// document but reads as 2.
TEST_F(SaveDataTest, ValuesFromOutsideAreStoredAsReceivedAndReadAsNumbers) {
    store().init();
    store().setBannerAdSelect(1, "2");
    // Text that is no number reads as 0, not as the default of 1 that an absent key gives.
    store().setVideoAdSelect(2, "x");
    store().setIsLudaraOn("1");
    store().setAdgeneClickFlagAndroid(0);
    EXPECT_EQ(store().getBannerAdSelect(1), 2);
    EXPECT_EQ(store().getVideoAdSelect(2), 0);  // no network
    EXPECT_EQ(store().getIsLudaraOn(), 1);
    EXPECT_EQ(store().getAdgeneClickFlagAndroid(), 0);
    const Json doc = parse(store().getJsonData());
    // A string never equals a number in this comparison, so it fails if the setter converts the
    // value.
    EXPECT_EQ(doc["main"]["banner_ad_select1"], "2");
    EXPECT_EQ(doc["main"]["is_ludara_on"], "1");
}

TEST_F(SaveDataTest, BoostLastsOneHour) {
    store().init();
    // The result is the current time minus the stored start. With no start the start counts as 0,
    // so the difference is the whole clock value, far beyond an hour, and the boost is off.
    EXPECT_EQ(store().getSabunTime(), kEpoch);  // no boost yet: now itself
    EXPECT_FALSE(store().getEnableBoost());
    store().setBoostTime();
    EXPECT_EQ(store().getBoostTime(), kEpoch);
    EXPECT_TRUE(store().getEnableBoost());
    // Tests both sides of the limit: at 3599 seconds the boost still runs, and one second later,
    // at exactly 3600, it has ended.
    runtime().wallClock().advanceSeconds(3599);
    EXPECT_EQ(store().getSabunTime(), 3599);
    EXPECT_TRUE(store().getEnableBoost());
    runtime().wallClock().advanceSeconds(1);
    EXPECT_FALSE(store().getEnableBoost());
}

TEST_F(SaveDataTest, SettersWithoutAValueRemoveTheKey) {
    store().init();
    store().setLogoFileName("logo_spring.png");
    EXPECT_EQ(store().getLogoFileName(), "logo_spring.png");
    // Called without an argument, the setter deletes the key; it does not store an empty string.
    store().setLogoFileName();
    EXPECT_EQ(store().getLogoFileName(), std::nullopt);
    EXPECT_EQ(store().getJsonData().find("logo_name"), std::string::npos);

    store().setChallengeNo(300);
    store().setChallengeNo();
    // With 300 removed, the getter falls back to its default of 1.
    EXPECT_EQ(store().getChallengeNo(), 1);
    EXPECT_EQ(store().getJsonData().find("challenge_number3"), std::string::npos);

    // A number that is not finite is not stored either.
    store().setBestScore(std::numeric_limits<double>::quiet_NaN());
    // The quotes keep the search from matching the longer key bestdistance.
    EXPECT_EQ(store().getJsonData().find("\"best\""), std::string::npos);
    // JSON has no form for NaN, so the document must still be writable after such a value was
    // passed in.
    EXPECT_TRUE(store().save());
}

// The default is one day before the current time, worked out at each read: 60 seconds later it is
// 60 seconds later too. Once a value is stored, the clock no longer matters.
TEST_F(SaveDataTest, LastRateTimeDefaultFollowsTheClock) {
    ASSERT_TRUE(store().saveFromJsonData("{\"main\":{}}"));
    EXPECT_EQ(store().getLastRateTime(), kEpoch - 86400);
    runtime().wallClock().advanceSeconds(60);
    EXPECT_EQ(store().getLastRateTime(), kEpoch + 60 - 86400);
    store().setLastRateTime(5);
    EXPECT_EQ(store().getLastRateTime(), 5);
}

// Zero and false must not be taken for "missing". Absent keys would read as true for the music
// flag, 7 for life and 1 for level, so a getter that tests for truth instead of presence would
// fail here.
TEST_F(SaveDataTest, StoredFalseAndZeroAreReturnedAsStored) {
    store().init();
    store().setBGMFlg(false);
    store().setLife(0);
    store().setLevel(0);
    store().setFQLoginBonus(0);
    ASSERT_TRUE(store().save());
    // Resets the values in memory between saving and loading, so the checks below see what load()
    // brought back.
    store().init();
    ASSERT_TRUE(store().load());
    EXPECT_FALSE(store().isBGMOn());
    EXPECT_EQ(store().getLife(), 0);
    EXPECT_EQ(store().getLevel(), 0);
    EXPECT_EQ(store().isFQLoginBonus(), 0);
}

// A number outside its key's range is not clamped to the nearest limit: the key reads as if it
// were absent. A life of 3e9 therefore gives the default 7 and not some maximum.
TEST_F(SaveDataTest, SavedNumbersOutsideTheirKeysRangeReadAsTheDefault) {
    struct Case {
        // Written without the outer braces, which the loop adds, so one entry can hold both
        // sections.
        const char* stored;  // a "main" or "vintor" member as stored
        // Runs after the document is loaded. It refers to the store by reference and so sees the
        // current case.
        std::function<void()> check;
    };
    SaveData& s = store();
    // Range is not the only rule. A life of 2.5 is refused because the key holds whole numbers,
    // and a flag of 2 reads as false instead of counting as "not zero". The two last stageIndex
    // entries mark the exact limit: 2147483647 is returned, while one more gives the default 1.
    const Case cases[] = {
        {R"("main":{"pointTime":1e300})", [&] { EXPECT_EQ(s.getLifeTime(), 0); }},
        {R"("main":{"pointTime":-5})", [&] { EXPECT_EQ(s.getLifeTime(), 0); }},
        {R"("main":{"point":-3e9})", [&] { EXPECT_EQ(s.getLife(), 7); }},
        {R"("main":{"point":3e9})", [&] { EXPECT_EQ(s.getLife(), 7); }},
        {R"("main":{"point":2.5})", [&] { EXPECT_EQ(s.getLife(), 7); }},
        {R"("main":{"gem":1e20})", [&] { EXPECT_EQ(s.getLotGemNum(), 0); }},
        {R"("main":{"current_tolvi_no":-1})", [&] { EXPECT_EQ(s.getTolviCurrentNo(), 1); }},
        {R"("main":{"tolvi_no_6":1e10})", [&] { EXPECT_EQ(s.getTolviHaveNo(6), 1); }},
        {R"("main":{"skill_no":1e300})", [&] { EXPECT_EQ(s.getSkillNo(), 0); }},
        {R"("main":{"is_boss_clear":2})", [&] { EXPECT_FALSE(s.getIsBossClear()); }},
        {R"("main":{"xml_loaded":1})", [&] { EXPECT_TRUE(s.getIsDownloadedXml()); }},
        {R"("main":{"boostTime":1e300})", [&] { EXPECT_EQ(s.getBoostTime(), 0); }},
        {R"("main":{"best":1e300})", [&] { EXPECT_EQ(s.getBestScore(), 0); }},
        {R"("main":{"banner_ad_select1":"1e300"})", [&] { EXPECT_EQ(s.getBannerAdSelect(1), 1); }},
        {R"("main":{"video_ad_select2":-1e300})", [&] { EXPECT_EQ(s.getVideoAdSelect(2), 1); }},
        {R"("main":{"quorrin_score":{"name":"x","score":1e300,"skill":-2}})",
         [&] {
             // The bad numbers don't discard the row. It is still returned as a row, with score
             // and skill each replaced by 0.
             const auto row = std::get<SaveData::ChallengeTarget>(s.getChallengeTargetScore());
             EXPECT_EQ(row.score, 0);
             EXPECT_EQ(row.skill, 0);
         }},
        {R"("main":{},"vintor":{"remainderIndex":1e12})", [&] { EXPECT_EQ(s.getRemainderIndex(), 1); }},
        {R"("main":{},"vintor":{"fqLoginBonus":1e10})", [&] { EXPECT_EQ(s.isFQLoginBonus(), std::nullopt); }},
        {R"("main":{},"vintor":{"lastLateTime":-1e300})", [&] { EXPECT_EQ(s.getLastRateTime(), kEpoch - 86400); }},
        {R"("main":{},"vintor":{"stageIndex":2147483648})", [&] { EXPECT_EQ(s.getStageIndex(), 1); }},
        {R"("main":{},"vintor":{"stageIndex":2147483647})", [&] { EXPECT_EQ(s.getStageIndex(), 2147483647); }},
    };
    for (const Case& c : cases) {
        // The checks inside the lambdas don't name their case, so the trace adds the stored text
        // to each failure message.
        SCOPED_TRACE(c.stored);
        // Loading must succeed even with the bad number: one unusable value costs that key alone,
        // not the whole document.
        ASSERT_TRUE(s.saveFromJsonData(std::string("{") + c.stored + "}"));
        c.check();
    }
}

// The setters take bool, but the document must hold 1 and 0, not true and false.
TEST_F(SaveDataTest, FlagsAndIdsAreStoredAsNumbersAsBefore) {
    store().init();
    store().setIsBossClear(true);
    store().setFlgNankyoku(false);
    store().setIsDownloadedZip(true);
    store().setTolviHaveNo(7, 3);
    const Json doc = parse(store().getJsonData());
    EXPECT_EQ(doc["main"]["is_boss_clear"], 1);
    EXPECT_EQ(doc["main"]["nankyoku"], 0);
    EXPECT_EQ(doc["main"]["download_zip"], 1);
    // Needed besides the comparison above, since a stored 1.0 would also compare equal to 1.
    EXPECT_TRUE(doc["main"]["is_boss_clear"].is_number_integer());
    EXPECT_EQ(doc["main"]["tolvi_no_7"], 3);
}

// A key is identified by section and name together, so the same name may stand once in each
// section.
TEST_F(SaveDataTest, TheKeyTableNamesEveryKeyOnceAndANewDocumentHoldsThirtyTwo) {
    int held = 0;
    for (std::size_t i = 0; i < SaveKeys::ALL.size(); ++i) {
        const auto* key = SaveKeys::ALL[i];
        if (key->inNewDocument) ++held;
        // Starting at i + 1 compares each pair once and never an entry with itself.
        for (std::size_t j = i + 1; j < SaveKeys::ALL.size(); ++j) {
            const auto* other = SaveKeys::ALL[j];
            EXPECT_FALSE(other->section == key->section && other->name == key->name) << key->name;
        }
    }
    // Giving another key a place in new documents changes this count, so the number has to be
    // updated along with the table.
    EXPECT_EQ(held, 32);
}


}  // namespace
