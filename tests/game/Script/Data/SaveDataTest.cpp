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

class SaveDataTest : public save_test::DocumentsTest {};

Json parse(const std::string& text) { return Json::parse(text); }

// ---- Accessors ---------------------------------------------------------------------------

TEST_F(SaveDataTest, NumericGettersReadTheirDefaultsOnAnEmptyDocument) {
    ASSERT_TRUE(SaveData::saveFromJsonData("{\"main\":{}}"));
    struct Case {
        const char* name;
        std::function<double()> get;
        double expected;
    };
    using namespace SaveData;
    const Case cases[] = {
        {"challenge_number3", getChallengeNo, 1},
        {"best", getBestScore, 0},
        {"challenge_cnt", getChallengeCnt, 0},
        {"total", getTotalDistance, 0},
        {"gem", getLotGemNum, 0},
        {"gacha_ticket", getGachaTicketNum, 0},
        {"is_boss_clear", getIsBossClear, 0},
        {"lot_limit", getLotLimitCount, 0},
        {"skill_no", getSkillNo, 0},
        {"point", getLife, 7},
        {"pointTime", getLifeTime, 0},
        {"bonus_life", getBonusLife, 0},
        {"gold_number", getGoldNumber, 1},
        {"gold_point", getGoldPoint, 0},
        {"download_zip", getIsDownloadedZip, 0},
        {"xml_loaded", getIsDownloadedXml, 0},
        {"is_ludara_on", getIsLudaraOn, 1},
        {"day_notice_open", getDayNoticeOpen, 0},
        {"lv", getLevel, 1},
        {"exp", getExp, 0},
        {"boostRatio", getBoostRatio, 1},
        {"boostTime", getBoostTime, 0},
        {"help_no_a", getTutorialA, 0},
        {"game_playing_banner", getGamePlayingBannerPercent, 70},
        {"IntersitialRatio", getIntersitialRatio, 0},
        {"current_tolvi_no", getTolviCurrentNo, 1},
        {"tolvi_no_1", [] { return getTolviHaveNo(1); }, 1},
        {"tolvi_no_2", [] { return getTolviHaveNo(2); }, 0},
        {"tolvi_no_6", [] { return getTolviHaveNo(6); }, 1},
        {"tolvi_no_1001", [] { return getTolviHaveNo(1001); }, 0},
        {"bestdistance", getNoMissDistance, 0},
        {"wall_ad_select", getWallAdSelect, 0},
        {"video_ad_select1", [] { return getVideoAdSelect(1); }, 1},
        {"banner_ad_select_android2", [] { return getBannerAdSelectAndroid(2); }, 1},
        {"interstitial_ad_select1", [] { return getInterstitialAdSelect(1); }, 1},
        {"adgene_click_flag_android", getAdgeneClickFlagAndroid, 1},
        {"evalutionType", getEvalutionType, 0},
        {"stageIndex", getStageIndex, 1},
        {"lastLateTime", getLastRateTime, kEpoch - 86400},
        {"playingDayCount", getPlayingDayCount, 1},
        {"resultAdCounter", getResultAdCounter, 0},
        {"remainderIndex", getRemainderIndex, 1},
        {"friendListNum", getFriendListNum, 0},
        {"ludaraAutologin", getLudaraAutologin, 0},
        {"is_getted_ticket3", [] { return getIsGettedTicket(3); }, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.get(), c.expected) << c.name;

    EXPECT_TRUE(isBGMOn());
    EXPECT_TRUE(isSEOn());
    EXPECT_TRUE(isNotificationOn());
    EXPECT_FALSE(getAutoLoginSns());
    EXPECT_FALSE(getEvalution());
    EXPECT_FALSE(isRateDone());
    EXPECT_TRUE(getResultAdFlg());
    EXPECT_FALSE(isDailyShareBonus());
    EXPECT_FALSE(getHasBindedTwitter());
    EXPECT_EQ(getPlayerName(), "プレイヤー");
    EXPECT_EQ(getAppID(), "");
    EXPECT_EQ(getAutoSce(), std::nullopt);
    EXPECT_EQ(getLogoFileName(), std::nullopt);
    EXPECT_EQ(isFQLoginBonus(), std::nullopt);
    EXPECT_EQ(std::get<double>(getChallengeTargetScore()), 0);
    EXPECT_EQ(getLastPlayedYear(), "26");
    EXPECT_EQ(getLastPlayedDay(), "064");
    // Defaults are never written back.
    EXPECT_EQ(getJsonData(), "{\"main\":{}}");
}

TEST_F(SaveDataTest, NewSaveValuesThatDifferFromTheDefaults) {
    SaveData::init();
    EXPECT_EQ(SaveData::getLotGemNum(), 100);
    EXPECT_EQ(std::get<double>(SaveData::getChallengeTargetScore()), 10000);
    EXPECT_FALSE(SaveData::getResultAdFlg());
    EXPECT_EQ(SaveData::isFQLoginBonus(), std::nullopt);
}

TEST_F(SaveDataTest, LifeDefaultIsNotStored) {
    ASSERT_TRUE(SaveData::saveFromJsonData("{\"main\":{\"gem\":3},\"vintor\":{}}"));
    EXPECT_EQ(SaveData::getLife(), 7);
    EXPECT_EQ(SaveData::getJsonData().find("point"), std::string::npos);
}

TEST_F(SaveDataTest, RidersOneAndSixAlwaysCountAsOwned) {
    SaveData::init();
    EXPECT_EQ(SaveData::getTolviHaveNo(1), 1);
    EXPECT_EQ(SaveData::getTolviHaveNo(6), 1);
    EXPECT_EQ(SaveData::getTolviHaveNo(5), 0);
    SaveData::setTolviHaveNo(6, 3);
    EXPECT_EQ(SaveData::getTolviHaveNo(6), 3);
    SaveData::setTolviHaveNo(1, 0);
    EXPECT_EQ(SaveData::getTolviHaveNo(1), 1);
    SaveData::setTolviHaveNo(1001, 1);
    EXPECT_EQ(SaveData::getTolviHaveNo(1001), 1);
    EXPECT_NE(SaveData::getJsonData().find("\"tolvi_no_1001\":1"), std::string::npos);
}

TEST_F(SaveDataTest, RatioSettersStoreTheNumericValue) {
    struct Case {
        std::variant<double, const char*> given;
        std::optional<double> stored;  // nothing: the key is removed
    };
    const Case cases[] = {
        {"3", 3}, {" 4 ", 4}, {"2.5", 2.5}, {7.0, 7}, {"abc", std::nullopt}, {"", std::nullopt}, {"3x", std::nullopt},
    };
    for (const Case& c : cases) {
        SaveData::init();
        SaveData::setIntersitialRatio(9);
        SaveData::setAdGeneIntersitialRatio(9);
        SaveData::setAdxIntersitialRatio(9);
        std::visit([](auto v) {
            SaveData::setIntersitialRatio(v);
            SaveData::setAdGeneIntersitialRatio(v);
            SaveData::setAdxIntersitialRatio(v);
        }, c.given);
        const std::string text = SaveData::getJsonData();
        EXPECT_EQ(SaveData::getIntersitialRatio(), c.stored.value_or(0));
        EXPECT_EQ(SaveData::getAdGeneIntersitialRatio(), c.stored.value_or(0));
        EXPECT_EQ(SaveData::getAdxIntersitialRatio(), c.stored.value_or(0));
        EXPECT_EQ(text.find("IntersitialRatio") != std::string::npos, c.stored.has_value());
        if (c.stored) {
            EXPECT_TRUE(parse(text)["main"]["IntersitialRatio"].is_number());
        }
    }
}

TEST_F(SaveDataTest, ValuesFromOutsideAreStoredAsReceivedAndReadAsNumbers) {
    SaveData::init();
    SaveData::setBannerAdSelect(1, "2");
    SaveData::setVideoAdSelect(2, "x");
    SaveData::setIsLudaraOn("1");
    SaveData::setAdgeneClickFlagAndroid(0);
    EXPECT_EQ(SaveData::getBannerAdSelect(1), 2);
    EXPECT_EQ(SaveData::getVideoAdSelect(2), 0);  // no network
    EXPECT_EQ(SaveData::getIsLudaraOn(), 1);
    EXPECT_EQ(SaveData::getAdgeneClickFlagAndroid(), 0);
    const Json doc = parse(SaveData::getJsonData());
    EXPECT_EQ(doc["main"]["banner_ad_select1"], "2");
    EXPECT_EQ(doc["main"]["is_ludara_on"], "1");
}

TEST_F(SaveDataTest, BoostLastsOneHour) {
    SaveData::init();
    EXPECT_EQ(SaveData::getSabunTime(), kEpoch);  // no boost yet: now itself
    EXPECT_FALSE(SaveData::getEnableBoost());
    SaveData::setBoostTime();
    EXPECT_EQ(SaveData::getBoostTime(), kEpoch);
    EXPECT_TRUE(SaveData::getEnableBoost());
    runtime().wallClock().advanceSeconds(3599);
    EXPECT_EQ(SaveData::getSabunTime(), 3599);
    EXPECT_TRUE(SaveData::getEnableBoost());
    runtime().wallClock().advanceSeconds(1);
    EXPECT_FALSE(SaveData::getEnableBoost());
}

TEST_F(SaveDataTest, SettersWithoutAValueRemoveTheKey) {
    SaveData::init();
    SaveData::setLogoFileName("logo_spring.png");
    EXPECT_EQ(SaveData::getLogoFileName(), "logo_spring.png");
    SaveData::setLogoFileName();
    EXPECT_EQ(SaveData::getLogoFileName(), std::nullopt);
    EXPECT_EQ(SaveData::getJsonData().find("logo_name"), std::string::npos);

    SaveData::setChallengeNo(300);
    SaveData::setChallengeNo();
    EXPECT_EQ(SaveData::getChallengeNo(), 1);
    EXPECT_EQ(SaveData::getJsonData().find("challenge_number3"), std::string::npos);

    // A number that is not finite is not stored either.
    SaveData::setBestScore(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(SaveData::getJsonData().find("\"best\""), std::string::npos);
    EXPECT_TRUE(SaveData::save());
}

TEST_F(SaveDataTest, LastRateTimeDefaultFollowsTheClock) {
    ASSERT_TRUE(SaveData::saveFromJsonData("{\"main\":{}}"));
    EXPECT_EQ(SaveData::getLastRateTime(), kEpoch - 86400);
    runtime().wallClock().advanceSeconds(60);
    EXPECT_EQ(SaveData::getLastRateTime(), kEpoch + 60 - 86400);
    SaveData::setLastRateTime(5);
    EXPECT_EQ(SaveData::getLastRateTime(), 5);
}

TEST_F(SaveDataTest, StoredFalseAndZeroAreReturnedAsStored) {
    SaveData::init();
    SaveData::setBGMFlg(false);
    SaveData::setLife(0);
    SaveData::setLevel(0);
    SaveData::setFQLoginBonus(0);
    ASSERT_TRUE(SaveData::save());
    SaveData::init();
    ASSERT_TRUE(SaveData::load());
    EXPECT_FALSE(SaveData::isBGMOn());
    EXPECT_EQ(SaveData::getLife(), 0);
    EXPECT_EQ(SaveData::getLevel(), 0);
    EXPECT_EQ(SaveData::isFQLoginBonus(), 0);
}

TEST_F(SaveDataTest, SavedNumbersOutsideTheirKeysRangeReadAsTheDefault) {
    struct Case {
        const char* stored;  // a "main" or "vintor" member as stored
        std::function<void()> check;
    };
    using namespace SaveData;
    const Case cases[] = {
        {R"("main":{"pointTime":1e300})", [] { EXPECT_EQ(getLifeTime(), 0); }},
        {R"("main":{"pointTime":-5})", [] { EXPECT_EQ(getLifeTime(), 0); }},
        {R"("main":{"point":-3e9})", [] { EXPECT_EQ(getLife(), 7); }},
        {R"("main":{"point":3e9})", [] { EXPECT_EQ(getLife(), 7); }},
        {R"("main":{"point":2.5})", [] { EXPECT_EQ(getLife(), 7); }},
        {R"("main":{"gem":1e20})", [] { EXPECT_EQ(getLotGemNum(), 0); }},
        {R"("main":{"current_tolvi_no":-1})", [] { EXPECT_EQ(getTolviCurrentNo(), 1); }},
        {R"("main":{"tolvi_no_6":1e10})", [] { EXPECT_EQ(getTolviHaveNo(6), 1); }},
        {R"("main":{"skill_no":1e300})", [] { EXPECT_EQ(getSkillNo(), 0); }},
        {R"("main":{"is_boss_clear":2})", [] { EXPECT_FALSE(getIsBossClear()); }},
        {R"("main":{"xml_loaded":1})", [] { EXPECT_TRUE(getIsDownloadedXml()); }},
        {R"("main":{"boostTime":1e300})", [] { EXPECT_EQ(getBoostTime(), 0); }},
        {R"("main":{"best":1e300})", [] { EXPECT_EQ(getBestScore(), 0); }},
        {R"("main":{"banner_ad_select1":"1e300"})", [] { EXPECT_EQ(getBannerAdSelect(1), 1); }},
        {R"("main":{"video_ad_select2":-1e300})", [] { EXPECT_EQ(getVideoAdSelect(2), 1); }},
        {R"("main":{"quorrin_score":{"name":"x","score":1e300,"skill":-2}})",
         [] {
             const auto row = std::get<ChallengeTarget>(getChallengeTargetScore());
             EXPECT_EQ(row.score, 0);
             EXPECT_EQ(row.skill, 0);
         }},
        {R"("main":{},"vintor":{"remainderIndex":1e12})", [] { EXPECT_EQ(getRemainderIndex(), 1); }},
        {R"("main":{},"vintor":{"fqLoginBonus":1e10})", [] { EXPECT_EQ(isFQLoginBonus(), std::nullopt); }},
        {R"("main":{},"vintor":{"lastLateTime":-1e300})", [] { EXPECT_EQ(getLastRateTime(), kEpoch - 86400); }},
        {R"("main":{},"vintor":{"stageIndex":2147483648})", [] { EXPECT_EQ(getStageIndex(), 1); }},
        {R"("main":{},"vintor":{"stageIndex":2147483647})", [] { EXPECT_EQ(getStageIndex(), 2147483647); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        ASSERT_TRUE(saveFromJsonData(std::string("{") + c.stored + "}"));
        c.check();
    }
}

TEST_F(SaveDataTest, FlagsAndIdsAreStoredAsNumbersAsBefore) {
    SaveData::init();
    SaveData::setIsBossClear(true);
    SaveData::setFlgNankyoku(false);
    SaveData::setIsDownloadedZip(true);
    SaveData::setTolviHaveNo(7, 3);
    const Json doc = parse(SaveData::getJsonData());
    EXPECT_EQ(doc["main"]["is_boss_clear"], 1);
    EXPECT_EQ(doc["main"]["nankyoku"], 0);
    EXPECT_EQ(doc["main"]["download_zip"], 1);
    EXPECT_TRUE(doc["main"]["is_boss_clear"].is_number_integer());
    EXPECT_EQ(doc["main"]["tolvi_no_7"], 3);
}

TEST_F(SaveDataTest, TheKeyTableNamesEveryKeyOnceAndANewDocumentHoldsThirtyTwo) {
    int held = 0;
    for (std::size_t i = 0; i < SaveData::keys::ALL.size(); ++i) {
        const auto* key = SaveData::keys::ALL[i];
        if (key->inNewDocument) ++held;
        for (std::size_t j = i + 1; j < SaveData::keys::ALL.size(); ++j) {
            const auto* other = SaveData::keys::ALL[j];
            EXPECT_FALSE(other->section == key->section && other->name == key->name) << key->name;
        }
    }
    EXPECT_EQ(held, 32);
}


}  // namespace
