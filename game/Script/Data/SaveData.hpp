#pragma once
// The save store: owner of the game's one persistent document for the whole run.
//
// The document is a JSON object with up to three sections, "main", "vintor" and "ludara".
// Every other module reads and writes it only through the accessors below, on the game thread.
// The run's Session owns the one store (Session::saveData()); a test makes its own.
//
// Accessor contract (the keys, their kinds, defaults and ranges are one table, SaveKeys.hpp):
// - A getter returns the stored value, or its default when the section or key is missing, the
//   stored value is of the wrong kind for the key, or a stored number lies outside the key's range
//   (or has a fraction where the key holds whole numbers). Defaults are computed at each call and
//   never written back. A stored false or 0 is returned as stored.
// - Flags stored as 0 / 1 numbers come back as bool, counts and ids as int (only a stored number
//   that passed the range check is converted). Setters store numbers as before, so the document
//   text does not change; a number a getter cannot use (a fraction for a count) reads as default.
// - A setter creates the section when missing and stores the value in memory only; callers
//   call save() after a logical step (a race end, a purchase, a settings change). Numbers that
//   are not finite are not stored (the key is removed).
// - Indexed accessors take n first and append it in decimal to the key ("tolvi_no_" + 1001).
// - Values that come from the remote configuration arrive as text; their getters accept a
//   stored number or the same number written as text ("1"); a text that is no number reads 0.
//
// Files, all in the store's documents directory (the runtime's documentsDir()), each the
// compact UTF-8 JSON text of the whole document (whole numbers without a fraction part):
// MAIN_FILE, TEMP_FILE (written first on every save) and BACKUP_FILE (the previous main file);
// and the SQLite database DATABASE_FILE, table "data_save", row 1 = the same text. SaveStore.cpp
// describes the save steps and how load tells which copy is newest. The documents directory's
// content is outside input: links and anything but regular files are never read or written
// through, reads never block and are limited to MAX_DOCUMENT_BYTES.
// A stored text counts as a document only when it is not empty, ends with "}}", decodes to a
// JSON object whose "main" is an object and whose "vintor" and "ludara" are objects when present
// (isValidDocumentText).
//
// The store reads the wall clock it was made with (the runtime's) for the defaults that depend on
// the date and for the boost time.
#include <array>
#include <filesystem>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "Script/Data/SaveWriter.hpp"
#include "Script/Util/HookSlot.hpp"
#include "engine/time/Clock.hpp"

namespace SaveKeys { struct SaveKey; }

class SaveData {
public:
    static constexpr std::string_view MAIN_FILE = "_418302957_mirevan_save.dat";
    static constexpr std::string_view TEMP_FILE = "temp_mirevan_save.dat";
    static constexpr std::string_view BACKUP_FILE = "backup_mirevan_save2.dat";
    static constexpr std::string_view DATABASE_FILE = "data.db";
    // The backup is first given this name, then renamed over BACKUP_FILE, so a complete backup
    // file exists at every moment too.
    static constexpr std::string_view BACKUP_STAGING_FILE = "temp_backup_mirevan_save2.dat";
    // Every name the store writes in the documents directory (the files above and the database's
    // journals), which outside content may not replace.
    [[nodiscard]] static std::vector<std::string> storedFileNames() {
        const std::string database(DATABASE_FILE);
        return {std::string(MAIN_FILE),           std::string(TEMP_FILE), std::string(BACKUP_FILE),
                std::string(BACKUP_STAGING_FILE), database,               database + "-journal",
                database + "-wal",                database + "-shm"};
    }
    // Longest document text that is written, read or imported (bytes).
    static constexpr std::size_t MAX_DOCUMENT_BYTES = 1024 * 1024;

    using FailureRegistration = HookSlot<const std::string&>::Registration;

    // A store over the files of `documentsDir`, reading `clock` (which must outlive it). It holds
    // an empty document until load() or init().
    SaveData(std::filesystem::path documentsDir, const engine::time::WallClock& clock);
    SaveData(const SaveData&) = delete;
    SaveData& operator=(const SaveData&) = delete;

    // Transitional, for the race's folders until they receive the store: the store of the session
    // made last for the active runtime (Session.cpp). New code takes the store or the Session.
    [[nodiscard]] static SaveData& active();

    // The documents directory the store works in.
    [[nodiscard]] const std::filesystem::path& documentsDir() const { return m_dir; }

    // ---- The document as a whole ------------------------------------------------------------

    // Loads the stored document: the newest valid copy of the main file, the backup file and the
    // database copy (SaveStore.cpp). True when a stored document was taken; it then holds, for every
    // key of a new document it lacked, the new document's value. False when no copy was valid, and
    // the document is then a new one (as init makes it), not yet saved. Writes nothing.
    [[nodiscard]] bool load();

    // Replaces the document in memory by a new one (32 keys: 13 in "main", 19 in "vintor").
    // Does not save.
    void init();

    // Saves the whole document without waiting for the disk: the document is encoded now (the
    // snapshot) and handed to the store's writer (SaveWriter.hpp), which writes it off the game
    // thread: the temporary file is written and flushed to the device, the backup file is made
    // from the current main file (which stays in place throughout), and the temporary file is
    // renamed over the main file in one atomic step; the database copy then receives the same
    // text. At every moment a complete main file exists (after the first save). Saves land in the
    // order they were made; a newer one may replace one that has not started.
    // True when the snapshot was taken and queued. False when the document cannot be encoded,
    // which is reported to the save-failure listener at once. A save whose file steps fail is
    // reported to the listener when its outcome is collected (collectSaveOutcomes, which the
    // session calls once a frame); a database failure is only logged (the next save writes it).
    [[nodiscard]] bool save();

    // Hands over the outcomes of the saves that have landed (their log lines; each failure to the
    // listener), after waiting for every queued save when `waitFirst`. True when each landed
    // whole. Game thread; the session calls it in every frame's service poll (a headless run
    // waits there, so that a failure reaches the game at the same frame on every machine).
    bool collectSaveOutcomes(bool waitFirst);

    // Blocks until every queued save has landed and hands their outcomes over: true when each
    // landed whole. The entry point calls it on exit and on suspend; load, saveDataSql and
    // loadDataSql call it first, and so does the store's destructor (without handing over).
    [[nodiscard]] bool waitForSaves();

    // Called with the reason of every save that failed (at once, or when its outcome is
    // collected: see save()). One listener at a time; it is removed when the returned
    // registration goes.
    [[nodiscard]] FailureRegistration setSaveFailureListener(
        std::function<void(const std::string&)> listener);

    // The JSON text of the whole document in memory, unsaved changes included.
    [[nodiscard]] std::string getJsonData();

    // Replaces the document by downloaded text and saves it. The text is accepted only when it is
    // at most MAX_DOCUMENT_BYTES long, is a JSON object, its "main" is an object and "vintor" and
    // "ludara" are objects when present; values of the wrong kind for their key are dropped (they
    // then read their defaults) and members other than the three sections are ignored. Missing keys
    // are not filled in (they read their getters' defaults). A refused text keeps the document,
    // writes nothing and gives false. Otherwise returns save()'s result (the save lands later).
    [[nodiscard]] bool saveFromJsonData(std::string_view text);

    // The database copy (used by save and load). saveDataSql stores a text in row 1 of
    // "data_save" (creating the table when needed, the text bound as a statement parameter) and
    // refuses a text that fails the validity rule; loadDataSql returns row 1's content, or nothing
    // (no database, no row 1, a NULL or a text longer than MAX_DOCUMENT_BYTES).
    [[nodiscard]] bool saveDataSql(std::string_view text);
    [[nodiscard]] std::optional<std::string> loadDataSql();

    // The validity rule for stored texts.
    [[nodiscard]] static bool isValidDocumentText(std::string_view text);

    // ---- "main": settings and player ----------------------------------------------------------

    [[nodiscard]] bool isBGMOn();                      // "setting_soundbgm", default true
    void setBGMFlg(bool on);
    [[nodiscard]] bool isSEOn();                       // "setting_soundse", default true
    void setSEFlg(bool on);
    [[nodiscard]] bool isNotificationOn();             // "setting_notification", default true
    void setNotificationFlg(bool on);
    // "playername": default the text-table entry "player_name". Stores any text, empty included.
    [[nodiscard]] std::string getPlayerName();
    void setPlayerName(std::string_view name);

    // ---- "main": progress ---------------------------------------------------------------------

    // "challenge_number3": current rival 1-864, 865 once the last is beaten; default 1.
    [[nodiscard]] int getChallengeNo();
    void setChallengeNo(double number);
    void setChallengeNo();  // removes the key (reads 1 again)

    // "quorrin_score": a number (a new save holds 10000) or, once a rival is beaten, the next
    // rival's row. Default 0.
    struct ChallengeTarget {
        std::string name;
        double score = 0;
        double skill = 0;
    };
    using ChallengeTargetValue = std::variant<double, ChallengeTarget>;
    [[nodiscard]] ChallengeTargetValue getChallengeTargetScore();
    void setChallengeTargetScore(double score);
    void setChallengeTargetScore(const ChallengeTarget& row);

    [[nodiscard]] double getBestScore();               // "best", default 0
    void setBestScore(double score);
    [[nodiscard]] int getChallengeCnt();            // "challenge_cnt", default 0
    void setChallengeCnt(double count);
    [[nodiscard]] double getTotalDistance();           // "total" (metres), default 0
    void setTotalDistance(double metres);
    [[nodiscard]] double getNoMissDistance();          // "bestdistance" (metres), default 0
    void setNoMissDistance(double metres);
    [[nodiscard]] int getStation();                 // "station_no", default 0
    void setStation(double row);
    [[nodiscard]] int getNankyoku();                // "nankyoku_no", default 0
    void setNankyoku(double row);
    [[nodiscard]] bool getFlgYamanotesen();          // "yamanotesen" 0/1, default 0
    void setFlgYamanotesen(bool flag);
    [[nodiscard]] bool getFlgNankyoku();             // "nankyoku" 0/1, default 0
    void setFlgNankyoku(bool flag);
    [[nodiscard]] bool getIsBossClear();             // "is_boss_clear" 0/1, default 0
    void setIsBossClear(bool flag);
    [[nodiscard]] int getLevel();                   // "lv", default 1
    void setLevel(double level);
    [[nodiscard]] double getExp();                     // "exp", default 0
    void setExp(double exp);
    [[nodiscard]] bool getTutorialA();               // "help_no_a", default 0
    void setTutorialA(bool done);

    // ---- "main": currencies, lives, items -----------------------------------------------------

    [[nodiscard]] int getLotGemNum();               // "gem", default 0 (a new save holds 100)
    void setLotGemNum(double gems);
    [[nodiscard]] int getGachaTicketNum();          // "gacha_ticket", default 0
    void setGachaTicketNum(double tickets);
    [[nodiscard]] int getLotLimitCount();           // "lot_limit", default 0
    void setLotLimitCount(double draws);
    [[nodiscard]] int getSkillNo();                 // "skill_no", default 0 (none)
    void setSkillNo(double id);
    [[nodiscard]] int getLife();                    // "point", default GameConst::MAX_LIFE_NUM
    void setLife(double lives);
    [[nodiscard]] double getLifeTime();                // "pointTime" (epoch s), default 0
    void setLifeTime(double epochSeconds);
    [[nodiscard]] int getBonusLife();               // "bonus_life", default 0
    void setBonusLife(double lives);
    [[nodiscard]] double getGoldNumber();              // "gold_number", default 1
    void setGoldNumber(double number);
    [[nodiscard]] double getGoldPoint();               // "gold_point", default 0
    void setGoldPoint(double points);

    // ---- "main": riders -----------------------------------------------------------------------

    [[nodiscard]] int getTolviCurrentNo();          // "current_tolvi_no", default 1
    void setTolviCurrentNo(double rider);
    // "tolvi_no_" + n: level of rider n, 0 = not owned; riders 1 and 6 read at least 1.
    [[nodiscard]] int getTolviHaveNo(int n);
    void setTolviHaveNo(int n, double level);

    // ---- "main": experience boost -------------------------------------------------------------

    [[nodiscard]] double getBoostRatio();              // "boostRatio", default 1
    void setBoostRatio(double ratio);
    [[nodiscard]] double getBoostTime();               // "boostTime" (epoch s), default 0
    void setBoostTime();                               // stores the current epoch seconds
    [[nodiscard]] double getSabunTime();               // now - getBoostTime(), seconds
    [[nodiscard]] bool getEnableBoost();               // getSabunTime() < 3600

    // ---- "main": services and launch state ----------------------------------------------------

    [[nodiscard]] bool getIsGameServiceLoginTry();   // "game_service_login_try", default 0
    void setIsGameServiceLoginTry(bool tried);
    [[nodiscard]] bool getAutoLoginSns();              // "autologin_sns", default false
    void setAutoLoginSns(bool on);
    [[nodiscard]] bool getIsDownloadedZip();         // "download_zip", default 0
    void setIsDownloadedZip(bool done);
    [[nodiscard]] bool getIsDownloadedXml();         // "xml_loaded", default 0
    void setIsDownloadedXml(bool done);
    [[nodiscard]] int getDayNoticeOpen();           // "day_notice_open", default 0
    void setDayNoticeOpen(double dayOfMonth);
    // "isAutoSce": "TOP" or "STAGE"; nothing (the game's 0) by default.
    [[nodiscard]] std::optional<std::string> getAutoSce();
    void setAutoSce(std::string_view scene);
    [[nodiscard]] bool getIsLudaraRanking();         // "is_ludara_ranking", default 0
    void setIsLudaraRanking(bool flag);
    // "installDay" (three-digit day of the year) and "installYear" (four digits): texts; nothing
    // (the game's 0) by default.
    [[nodiscard]] std::optional<std::string> getInstallDay();
    void setInstallDay(std::string_view day);
    [[nodiscard]] std::optional<std::string> getInstallYear();
    void setInstallYear(std::string_view year);
    [[nodiscard]] bool getEvalution();                 // "evalutionFlag" (sic), default false
    void setEvalution(bool used);
    [[nodiscard]] int getEvalutionType();           // "evalutionType" (sic), default 0
    void setEvalutionType(double offset);
    [[nodiscard]] std::string getAppID();              // "app_id", default ""
    void setAppID(std::string_view id);
    [[nodiscard]] std::string getBackupCode();         // "backup_code", default ""
    void setBackupCode(std::string_view code);

    // ---- "main": remote-configuration values --------------------------------------------------

    // "is_ludara_on": default 1; stored as received (1 and "1" mean on).
    [[nodiscard]] double getIsLudaraOn();
    // The ranking switch as its readers take it: on only for the number 1 or the text "1" exactly
    // ("1.0", " 1", "01" or "1e0" are texts of other values, so off); absent, the default (on).
    [[nodiscard]] bool isLudaraOn() const;
    void setIsLudaraOn(double value);
    void setIsLudaraOn(std::string_view value);
    // "notice_ios_ready" (default false) and "recommand_game_on" (sic, default 0): texts stored
    // as received; nothing when missing.
    [[nodiscard]] std::optional<std::string> getNoticeIOSReady();
    void setNoticeIOSReady(std::string_view value);
    [[nodiscard]] std::optional<std::string> getRecommandGameOn();
    void setRecommandGameOn(std::string_view value);
    // "game_playing_banner": default 70; stored as received.
    [[nodiscard]] double getGamePlayingBannerPercent();
    void setGamePlayingBannerPercent(double value);
    void setGamePlayingBannerPercent(std::string_view value);
    // "IntersitialRatio", "AdGeneIntersitialRatio", "AdxIntersitialRatio" (sic): default 0. The
    // setters store the numeric value ("3" becomes 3); a text that is no number removes the key.
    [[nodiscard]] double getIntersitialRatio();
    void setIntersitialRatio(double value);
    void setIntersitialRatio(std::string_view value);
    [[nodiscard]] double getAdGeneIntersitialRatio();
    void setAdGeneIntersitialRatio(double value);
    void setAdGeneIntersitialRatio(std::string_view value);
    [[nodiscard]] double getAdxIntersitialRatio();
    void setAdxIntersitialRatio(double value);
    void setAdxIntersitialRatio(std::string_view value);
    // "logo_name": file name of a downloaded title logo in the documents directory; nothing (the
    // game's 0: the built-in logo) by default. setLogoFileName() removes the key.
    [[nodiscard]] std::optional<std::string> getLogoFileName();
    void setLogoFileName(std::string_view fileName);
    void setLogoFileName();
    // "wall_ad_select": default 0.
    [[nodiscard]] int getWallAdSelect();
    void setWallAdSelect(double network);
    // Ad network choices of placement group `slot`, default 1, stored as received:
    // "video_ad_select" + slot, "video_ad_select_android" + slot, "banner_ad_select" + slot,
    // "banner_ad_select_android" + slot, "interstitial_ad_select" + slot,
    // "interstitial_ad_select_android" + slot.
    [[nodiscard]] double getVideoAdSelect(int slot);
    void setVideoAdSelect(int slot, double value);
    void setVideoAdSelect(int slot, std::string_view value);
    [[nodiscard]] double getVideoAdSelectAndroid(int slot);
    void setVideoAdSelectAndroid(int slot, double value);
    void setVideoAdSelectAndroid(int slot, std::string_view value);
    [[nodiscard]] double getBannerAdSelect(int slot);
    void setBannerAdSelect(int slot, double value);
    void setBannerAdSelect(int slot, std::string_view value);
    [[nodiscard]] double getBannerAdSelectAndroid(int slot);
    void setBannerAdSelectAndroid(int slot, double value);
    void setBannerAdSelectAndroid(int slot, std::string_view value);
    [[nodiscard]] double getInterstitialAdSelect(int slot);
    void setInterstitialAdSelect(int slot, double value);
    void setInterstitialAdSelect(int slot, std::string_view value);
    [[nodiscard]] double getInterstitialAdSelectAndroid(int slot);
    void setInterstitialAdSelectAndroid(int slot, double value);
    void setInterstitialAdSelectAndroid(int slot, std::string_view value);
    // "adgene_click_flag_android": default 1, stored as received.
    [[nodiscard]] double getAdgeneClickFlagAndroid();
    void setAdgeneClickFlagAndroid(double value);
    void setAdgeneClickFlagAndroid(std::string_view value);

    // ---- "main": keys nothing reads or writes (their defaults) --------------------------------

    [[nodiscard]] double getGameStartDate();           // "game_start_date", default 0
    void setGameStartDate(double value);
    [[nodiscard]] int getFirstPopupSeen();          // "first_popup_seen", default 0
    void setFirstPopupSeen(double value);
    [[nodiscard]] int getIsNewSubtitle();           // "isNewSubtitle", default 0
    void setIsNewSubtitle(double value);
    [[nodiscard]] int getIsNewTitle();              // "isNewTitle", default 0
    void setIsNewTitle(double value);
    [[nodiscard]] int getTutorialB();               // "help_no_b", default 0
    void setTutorialB(double value);
    [[nodiscard]] int getLudaraHelpSeen();          // "ludara_help_seen", default 0
    void setLudaraHelpSeen(double value);
    [[nodiscard]] int getLudaraRankingHelpSeen();   // "ludara_rankinghelp_seen", default 0
    void setLudaraRankingHelpSeen(double value);
    [[nodiscard]] int getLudaraRankingBadge();      // "ludara_ranking_badge", default 0
    void setLudaraRankingBadge(double value);
    [[nodiscard]] int getIsGettedTicket(int n);     // "is_getted_ticket" + n (sic), default 0
    void setIsGettedTicket(int n, double value);
    [[nodiscard]] int getFlgCollection();           // "collect", default 0
    void setFlgCollection(double value);
    [[nodiscard]] int getQuestTitle();              // "quest_title", default 0
    void setQuestTitle(double value);
    [[nodiscard]] int getChallengeList();           // "challenge_list", default 0
    void setChallengeList(double value);

    // ---- "vintor" -----------------------------------------------------------------------------

    [[nodiscard]] int getStageIndex();              // "stageIndex" 1-8, default 1
    void setStageIndex(double slot);
    [[nodiscard]] bool isRateDone();                   // "isRateDone", default false
    void setRateDone(bool done);
    // "lastLateTime" (epoch s): default now - GameConst::RATE_LATER_TIME.
    [[nodiscard]] double getLastRateTime();
    void setLastRateTime(double epochSeconds);
    [[nodiscard]] int getTotalGachaCount();         // "totalGachaCount", default 0
    void setTotalGachaCount(double draws);
    [[nodiscard]] std::array<bool, 8> getStartTimeRangeFlgs();  // "startTimeRange", eight false
    void setStartTimeRangeFlgs(const std::array<bool, 8>& flags);
    // "lastPlayedYear" (two digits) and "lastPlayedDay" (three-digit day of the year): default the
    // current local date.
    [[nodiscard]] std::string getLastPlayedYear();
    void setLastPlayedYear(std::string_view year);
    [[nodiscard]] std::string getLastPlayedDay();
    void setLastPlayedDay(std::string_view day);
    [[nodiscard]] int getPlayingDayCount();         // "playingDayCount", default 1
    void setPlayingDayCount(double days);
    [[nodiscard]] int getFQPlayingDayCount();       // "fqPlayingDayCount", default 1
    void setFQPlayingDayCount(double days);
    [[nodiscard]] int getMaxFQPlayingDayCount();    // "maxFQPlayingDayCount", default 1
    void setMaxFQPlayingDayCount(double days);
    // "fqLoginBonus": day of the month of the last login bonus; nothing (the game's false) by
    // default and in a new save.
    [[nodiscard]] std::optional<int> isFQLoginBonus();
    void setFQLoginBonus(double dayOfMonth);
    [[nodiscard]] int getResultAdCounter();         // "resultAdCounter", default 0
    void setResultAdCounter(double count);
    [[nodiscard]] bool getResultAdFlg();               // "resultAdFlg", default true (new save false)
    void setResultAdFlg(bool flag);
    [[nodiscard]] double getTotlaSessionTime();        // "totalSessionTime" (sic getter), default 0
    void setTotlaSessionTime(double seconds);
    [[nodiscard]] int getTotlaLaunchCount();        // "totalLaunchCount" (sic getter), default 0
    void setTotlaLaunchCount(double launches);
    [[nodiscard]] int getRemainderIndex();          // "remainderIndex" 1-20 (sic), default 1
    void setRemainderIndex(double index);
    [[nodiscard]] int getLifeVideoCount();          // "lifeVideoCount", default 0
    void setLifeVideoCount(double count);
    [[nodiscard]] int getResultVideoCount();        // "resultVideoCount", default 0
    void setResultVideoCount(double count);
    [[nodiscard]] bool isDailyShareBonus();            // "isDailyShareBonus", default false
    void setDailyShareBonus(bool given);

    // ---- "ludara" -----------------------------------------------------------------------------

    [[nodiscard]] int getFriendListNum();           // "friendListNum", default 0
    void setFriendListNum(double count);
    [[nodiscard]] int getLudaraAutologin();         // "ludaraAutologin", default 0
    void setLudaraAutologin(double value);
    [[nodiscard]] std::optional<std::string> getMyLudaraId();  // "myLudaraId", nothing (0)
    void setMyLudaraId(std::string_view id);
    [[nodiscard]] bool getHasBindedTwitter();          // "hasBindedTwitter" (sic), default false
    void setHasBindedTwitter(bool bound);
    [[nodiscard]] int getPresentListNum();          // "presentListNum", default 0
    void setPresentListNum(double count);

private:
    using Json = nlohmann::json;

    [[nodiscard]] std::filesystem::path pathOf(std::string_view fileName) const;
    [[nodiscard]] std::optional<std::string> readStored(std::string_view fileName) const;
    bool deliver(std::vector<SaveOutcome> outcomes);
    void take(Json doc, std::string_view from);

    [[nodiscard]] const Json* stored(const SaveKeys::SaveKey& key, int n = 0) const;
    [[nodiscard]] double defaultNumber(const SaveKeys::SaveKey& key) const;
    [[nodiscard]] std::optional<double> storedNumber(const SaveKeys::SaveKey& key, int n = 0) const;
    [[nodiscard]] double readNumber(const SaveKeys::SaveKey& key, int n = 0) const;
    [[nodiscard]] int readInt(const SaveKeys::SaveKey& key, int n = 0) const;
    [[nodiscard]] bool readFlag(const SaveKeys::SaveKey& key) const;
    [[nodiscard]] std::optional<std::string> readOptionalText(const SaveKeys::SaveKey& key) const;
    [[nodiscard]] std::string readText(const SaveKeys::SaveKey& key) const;
    [[nodiscard]] double readReceived(const SaveKeys::SaveKey& key, int n = 0) const;
    void writeValue(const SaveKeys::SaveKey& key, int n, Json value);
    void writeNumber(const SaveKeys::SaveKey& key, double value, int n = 0);
    void writeFlag(const SaveKeys::SaveKey& key, bool on);
    void writeText(const SaveKeys::SaveKey& key, std::string_view value, int n = 0);
    void writeParsedNumber(const SaveKeys::SaveKey& key, std::string_view text);
    void removeKey(const SaveKeys::SaveKey& key);
    [[nodiscard]] double nowSeconds() const;

    std::filesystem::path m_dir;
    const engine::time::WallClock& m_clock;
    Json m_doc = Json::object();  // always an object whose members are section objects
    HookSlot<const std::string&> m_failureListener;
    SaveWriter m_writer;  // last: it goes first, waiting for the last save to land
};
