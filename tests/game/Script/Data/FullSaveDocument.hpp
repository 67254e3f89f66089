/*
 * Fills a save store through its public setters with fixed values, starting from init(), so that
 * tests and the benchmark work on the same large document. Nothing is written to disk here; saving
 * is left to the caller. Times are given relative to kEpoch, except the boost start, which the
 * store takes from its own clock, so the result repeats only if the caller's clock stands at the
 * same moment. A key added to the store needs a line here too, or the document stops being full.
 */
#pragma once
// A realistic full save document: every key set, all riders owned. Shared by the save tests and
// the save benchmark.
#include <string>

#include "Script/Data/SaveData.hpp"

namespace save_fixture {

// Midnight UTC on the 64th day of its year, which is the day the "064" strings below stand for.
inline constexpr double kEpoch = 1772668800;  // the wall clock of the save tests and benchmark

// Sets every key of the document, all riders owned.
inline void fillEveryKey(SaveData& s) {
    // Must come first: init() puts the starting values in place and would undo setters called
    // before it.
    s.init();
    s.setBGMFlg(false);
    s.setSEFlg(false);
    s.setNotificationFlg(false);
    s.setPlayerName("はしるひと");
    s.setChallengeNo(123);
    s.setChallengeTargetScore(SaveData::ChallengeTarget{"ぽんた", 1240000, 7});
    s.setBestScore(987654321);
    s.setChallengeCnt(4);
    s.setTotalDistance(123456);
    s.setNoMissDistance(4321);
    s.setStation(12);
    s.setNankyoku(30);
    s.setFlgYamanotesen(1);
    s.setFlgNankyoku(1);
    s.setIsBossClear(1);
    s.setLevel(57);
    s.setExp(1234567);
    s.setTutorialA(1);
    s.setLotGemNum(4321);
    s.setGachaTicketNum(3);
    s.setLotLimitCount(2);
    s.setSkillNo(9);
    s.setLife(5);
    s.setLifeTime(kEpoch - 100);
    s.setBonusLife(2);
    s.setGoldNumber(4);
    s.setGoldPoint(250);
    s.setTolviCurrentNo(1017);
    // The counts run 2, 3, 4, 5, 1 and repeat, so none is 0 and each of these riders is owned in a
    // varying number.
    for (int n = 1; n <= 15; ++n) s.setTolviHaveNo(n, n % 5 + 1);
    // Covers 1001 to 1288, which includes the current rider 1017 chosen above.
    for (int k = 1; k <= 288; ++k) s.setTolviHaveNo(1000 + k, 1);
    s.setBoostRatio(3);
    // Takes no argument: it stores the current time of the store's wall clock.
    s.setBoostTime();
    s.setIsGameServiceLoginTry(1);
    s.setAutoLoginSns(true);
    s.setIsDownloadedZip(1);
    s.setIsDownloadedXml(1);
    s.setDayNoticeOpen(5);
    s.setAutoSce("STAGE");
    s.setIsLudaraRanking(1);
    s.setInstallDay("064");
    s.setInstallYear("2026");
    s.setEvalution(true);
    s.setEvalutionType(3);
    s.setAppID("004815162");
    s.setBackupCode("AB12CD34");
    s.setIsLudaraOn("1");
    s.setNoticeIOSReady("1");
    s.setRecommandGameOn("0");
    s.setGamePlayingBannerPercent("70");
    // The ratio setters turn numeric text into a number, so "10" is stored as 10, unlike the ad
    // selections below, which keep text as received.
    s.setIntersitialRatio("10");
    s.setAdGeneIntersitialRatio("4");
    s.setAdxIntersitialRatio(8.5);
    s.setLogoFileName("title_logo_spring.png");
    s.setWallAdSelect(2);
    for (int slot = 1; slot <= 2; ++slot) {
        s.setVideoAdSelect(slot, "2");
        s.setVideoAdSelectAndroid(slot, "1");
        s.setBannerAdSelect(slot, "3");
        s.setBannerAdSelectAndroid(slot, 2);
        s.setInterstitialAdSelect(slot, "1");
        s.setInterstitialAdSelectAndroid(slot, "2");
    }
    s.setAdgeneClickFlagAndroid("1");
    s.setGameStartDate(kEpoch);
    s.setFirstPopupSeen(1);
    s.setIsNewSubtitle(1);
    s.setIsNewTitle(1);
    s.setTutorialB(1);
    s.setLudaraHelpSeen(1);
    s.setLudaraRankingHelpSeen(1);
    s.setLudaraRankingBadge(1);
    for (int n = 1; n <= 5; ++n) s.setIsGettedTicket(n, 1);
    s.setFlgCollection(1);
    s.setQuestTitle(2);
    s.setChallengeList(1);
    s.setStageIndex(4);
    s.setRateDone(true);
    s.setLastRateTime(kEpoch - 5000);
    s.setTotalGachaCount(77);
    // The alternating values make a reversed order, or one shifted by a single place, show up as a
    // difference.
    s.setStartTimeRangeFlgs({true, false, true, false, true, false, true, false});
    s.setLastPlayedYear("26");
    s.setLastPlayedDay("064");
    s.setPlayingDayCount(12);
    s.setFQPlayingDayCount(3);
    s.setMaxFQPlayingDayCount(9);
    s.setFQLoginBonus(5);
    s.setResultAdCounter(3);
    s.setResultAdFlg(true);
    s.setTotlaSessionTime(86400);
    s.setTotlaLaunchCount(40);
    s.setRemainderIndex(7);
    s.setLifeVideoCount(6);
    s.setResultVideoCount(8);
    s.setDailyShareBonus(true);
    s.setFriendListNum(12);
    s.setLudaraAutologin(1);
    s.setMyLudaraId("u-12345");
    s.setHasBindedTwitter(true);
    s.setPresentListNum(2);
}

}  // namespace save_fixture
