#pragma once
// A realistic full save document: every key set, all riders owned. Shared by the save tests and
// the save benchmark. Needs an active runtime (SaveData reads its documents directory and clock).
#include <string>

#include "Script/Data/SaveData.hpp"

namespace save_fixture {

inline constexpr double kEpoch = 1772668800;  // the wall clock of the save tests and benchmark

// Sets every key of the document, all riders owned.
inline void fillEveryKey() {
    using namespace SaveData;
    init();
    setBGMFlg(false);
    setSEFlg(false);
    setNotificationFlg(false);
    setPlayerName("はしるひと");
    setChallengeNo(123);
    setChallengeTargetScore(ChallengeTarget{"ぽんた", 1240000, 7});
    setBestScore(987654321);
    setChallengeCnt(4);
    setTotalDistance(123456);
    setNoMissDistance(4321);
    setStation(12);
    setNankyoku(30);
    setFlgYamanotesen(1);
    setFlgNankyoku(1);
    setIsBossClear(1);
    setLevel(57);
    setExp(1234567);
    setTutorialA(1);
    setLotGemNum(4321);
    setGachaTicketNum(3);
    setLotLimitCount(2);
    setSkillNo(9);
    setLife(5);
    setLifeTime(kEpoch - 100);
    setBonusLife(2);
    setGoldNumber(4);
    setGoldPoint(250);
    setTolviCurrentNo(1017);
    for (int n = 1; n <= 15; ++n) setTolviHaveNo(n, n % 5 + 1);
    for (int k = 1; k <= 288; ++k) setTolviHaveNo(1000 + k, 1);
    setBoostRatio(3);
    setBoostTime();
    setIsGameServiceLoginTry(1);
    setAutoLoginSns(true);
    setIsDownloadedZip(1);
    setIsDownloadedXml(1);
    setDayNoticeOpen(5);
    setAutoSce("STAGE");
    setIsLudaraRanking(1);
    setInstallDay("064");
    setInstallYear("2026");
    setEvalution(true);
    setEvalutionType(3);
    setAppID("004815162");
    setBackupCode("AB12CD34");
    setIsLudaraOn("1");
    setNoticeIOSReady("1");
    setRecommandGameOn("0");
    setGamePlayingBannerPercent("70");
    setIntersitialRatio("10");
    setAdGeneIntersitialRatio("4");
    setAdxIntersitialRatio(8.5);
    setLogoFileName("title_logo_spring.png");
    setWallAdSelect(2);
    for (int slot = 1; slot <= 2; ++slot) {
        setVideoAdSelect(slot, "2");
        setVideoAdSelectAndroid(slot, "1");
        setBannerAdSelect(slot, "3");
        setBannerAdSelectAndroid(slot, 2);
        setInterstitialAdSelect(slot, "1");
        setInterstitialAdSelectAndroid(slot, "2");
    }
    setAdgeneClickFlagAndroid("1");
    setGameStartDate(kEpoch);
    setFirstPopupSeen(1);
    setIsNewSubtitle(1);
    setIsNewTitle(1);
    setTutorialB(1);
    setLudaraHelpSeen(1);
    setLudaraRankingHelpSeen(1);
    setLudaraRankingBadge(1);
    for (int n = 1; n <= 5; ++n) setIsGettedTicket(n, 1);
    setFlgCollection(1);
    setQuestTitle(2);
    setChallengeList(1);
    setStageIndex(4);
    setRateDone(true);
    setLastRateTime(kEpoch - 5000);
    setTotalGachaCount(77);
    setStartTimeRangeFlgs({true, false, true, false, true, false, true, false});
    setLastPlayedYear("26");
    setLastPlayedDay("064");
    setPlayingDayCount(12);
    setFQPlayingDayCount(3);
    setMaxFQPlayingDayCount(9);
    setFQLoginBonus(5);
    setResultAdCounter(3);
    setResultAdFlg(true);
    setTotlaSessionTime(86400);
    setTotlaLaunchCount(40);
    setRemainderIndex(7);
    setLifeVideoCount(6);
    setResultVideoCount(8);
    setDailyShareBonus(true);
    setFriendListNum(12);
    setLudaraAutologin(1);
    setMyLudaraId("u-12345");
    setHasBindedTwitter(true);
    setPresentListNum(2);
}

}  // namespace save_fixture
