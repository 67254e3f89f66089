// The save store on a full, realistic document: every key set, every rider owned.
// Counters: doc_bytes = the document text; write_syscall_bytes = bytes handed to write()
// per iteration by the whole save (temporary file, backup, database and its journal).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Script/Data/SaveData.hpp"
#include "engine/core/Runtime.hpp"

namespace {

// Serves both as the pinned wall clock and as the base of the saved times: the life time is 100
// below it and the last rate time 5000 below it, so both stay in the clock's past.
constexpr double kEpoch = 1772668800;

// Bytes this process has passed to write() so far ("wchar" of /proc/self/io).
long long writtenBytes() {
    // The figure is a running total for the whole process, so a caller takes it before and after
    // and subtracts. If the file can't be opened or has no such key, the result is 0.
    std::ifstream in("/proc/self/io");
    std::string key;
    long long value = 0;
    while (in >> key >> value) {
        if (key == "wchar:") return value;
    }
    return 0;
}

// Gives one benchmark its own documents directory and runtime. The SaveData calls take no store or
// directory, so one of these must be alive, with its scope open, around all of them.
class BenchDocuments {
public:
    BenchDocuments() {
        // A writable array, because mkdtemp replaces the X characters in place and returns a
        // pointer to this same buffer. The path member copies the text, so it outlives the
        // constructor.
        char pattern[] = "/tmp/zandoru-bench-XXXXXX";
        m_dir = ::mkdtemp(pattern);
        engine::RuntimeConfig c;
        c.documentsDir = m_dir;
        c.wallClock = engine::time::WallClock(kEpoch, 9 * 3600);
        m_runtime = std::make_unique<engine::Runtime>(c);
        m_scope = std::make_unique<engine::Runtime::Scope>(*m_runtime);
    }
    // The scope goes before the runtime it refers to. The resets are explicit because members
    // would otherwise be destroyed after this body, when the directory was already removed. The
    // error_code overload reports a failed removal without throwing from a destructor.
    ~BenchDocuments() {
        m_scope.reset();
        m_runtime.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

private:
    std::filesystem::path m_dir;
    std::unique_ptr<engine::Runtime> m_runtime;
    std::unique_ptr<engine::Runtime::Scope> m_scope;
};

void fillEveryKey() {
    using namespace SaveData;
    init();
    setBGMFlg(false);
    setSEFlg(true);
    setNotificationFlg(true);
    setPlayerName("はしるひと");
    setChallengeNo(412);
    setChallengeTargetScore(ChallengeTarget{"ぽんた", 41200000, 7});
    setBestScore(987654321);
    setChallengeCnt(4);
    setTotalDistance(1234567);
    setNoMissDistance(4321);
    setStation(12);
    setNankyoku(30);
    setFlgYamanotesen(1);
    setFlgNankyoku(0);
    setIsBossClear(0);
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
    // 1017 lies in the range 1001 to 1288 filled below, so the current number is also one that is
    // owned.
    setTolviCurrentNo(1017);
    // Values cycle through 2, 3, 4, 5, 1: n = 4 gives 5 and n = 5 gives 1, never 0. With the 288
    // below, 303 entries are set.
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
    setAdxIntersitialRatio("8");
    setLogoFileName("title_logo_spring.png");
    setWallAdSelect(2);
    for (int slot = 1; slot <= 2; ++slot) {
        setVideoAdSelect(slot, "2");
        setVideoAdSelectAndroid(slot, "1");
        setBannerAdSelect(slot, "3");
        setBannerAdSelectAndroid(slot, "2");
        setInterstitialAdSelect(slot, "1");
        setInterstitialAdSelectAndroid(slot, "2");
    }
    setAdgeneClickFlagAndroid("1");
    setStageIndex(4);
    setRateDone(false);
    setLastRateTime(kEpoch - 5000);
    setTotalGachaCount(77);
    setStartTimeRangeFlgs({true, false, true, false, true, false, true, false});
    setPlayingDayCount(12);
    setFQLoginBonus(5);
    setResultAdCounter(3);
    setResultAdFlg(true);
    setRemainderIndex(7);
    setFriendListNum(12);
    setLudaraAutologin(1);
}

void BM_SaveFullDocument(benchmark::State& state) {
    BenchDocuments docs;
    fillEveryKey();
    // The first save into the new directory comes before the byte count starts, so its writes are
    // not charged to the iterations.
    if (!SaveData::save()) state.SkipWithError("save failed");
    const long long before = writtenBytes();
    long long iterations = 0;
    for (auto _ : state) {
        SaveData::setExp(static_cast<double>(iterations));  // a changed document every time
        if (!SaveData::save()) state.SkipWithError("save failed");
        ++iterations;
    }
    // Measured after the loop, so the text holds the last exp set there: after 1,000 iterations
    // that is 999, not the 1234567 of the fixture.
    state.counters["doc_bytes"] = static_cast<double>(SaveData::getJsonData().size());
    // If the first save fails, the skipped state makes the loop run zero times, and this test
    // avoids dividing by zero.
    state.counters["write_syscall_bytes"] =
        iterations ? static_cast<double>(writtenBytes() - before) / static_cast<double>(iterations) : 0;
}
BENCHMARK(BM_SaveFullDocument)->Unit(benchmark::kMicrosecond);

void BM_LoadFullDocument(benchmark::State& state) {
    BenchDocuments docs;
    fillEveryKey();
    // The second save runs only if the first succeeded, and it replaces a stored document. The
    // loads therefore start from a store that has been overwritten once, not just created.
    if (!SaveData::save() || !SaveData::save()) state.SkipWithError("save failed");
    for (auto _ : state) {
        if (!SaveData::load()) state.SkipWithError("load failed");
    }
    state.counters["doc_bytes"] = static_cast<double>(SaveData::getJsonData().size());
}
BENCHMARK(BM_LoadFullDocument)->Unit(benchmark::kMicrosecond);

}  // namespace
