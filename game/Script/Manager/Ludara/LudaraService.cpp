/*
 * Gives the game one entry point for login, display name, rankings, score, friends and presents,
 * and passes the requests to LudaraCalls, many of them after an online() test. Answers that come
 * at once are handled in the calling method and kept in m_state; asynchronous ones return through
 * onRecieveLudaraMessage to LudaraAnswers, which writes the same state and may call back into this
 * class. Offline, getters such as getScore return the last stored value.
 */
#include "Script/Manager/Ludara/LudaraService.hpp"

#include "Script/Data/SaveData.hpp"
#include "Script/Hooks.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "Script/Manager/Ludara/LifeGift.hpp"
#include "Script/Manager/Ludara/LudaraAnswers.hpp"
#include "Script/Manager/Ludara/LudaraMessage.hpp"
#include "Script/Manager/Ludara/PageReportWindow.hpp"
#include "engine/app/Runtime.hpp"

namespace Ludara {

using engine::services::NativeArgs;

// LudaraCalls only stores the lambda, so m_answers need not exist yet when it is passed in. Both
// the lambda and LudaraAnswers refer to this object, which therefore must stay at one address.
LudaraService::LudaraService(engine::Runtime& rt, SaveData& save, Hooks::Slots& hooks)
    : m_save(save),
      m_hooks(hooks),
      m_calls(rt, [this](const engine::services::NativeMessage& m) { onRecieveLudaraMessage(m); }),
      m_answers(std::make_unique<LudaraAnswers>(*this)) {}

LudaraService::~LudaraService() = default;

// A flag changes only on 0, 1 or 2, the TriState values; a 3, a 0.5 or an unreadable answer leaves
// the old one, so a failed read does not pass for NO.
void LudaraService::refresh(int& flag, const std::string& name) {
    const auto v = numberOf(m_calls.now(name));
    if (v && (*v == 0 || *v == 1 || *v == 2)) flag = static_cast<int>(*v);
}

// ---- Account and network ---------------------------------------------------------------------

void LudaraService::init() {
    if (online()) m_calls.async("init", {static_cast<double>(m_save.getLudaraAutologin())});
}

int LudaraService::getActiveNetworkInfo() {
    m_state.isNetworkStatus = m_calls.networkInfo();
    return m_state.isNetworkStatus;
}

int LudaraService::getIOSVersion() {
    if (m_calls.isIOS()) {
        // An unreadable answer keeps the earlier version; platforms other than iOS report a fixed
        // 8.
        if (const auto v = numberOf(m_calls.now("getIOSVersion"))) m_state.iOSVersion = static_cast<int>(*v);
    } else {
        m_state.iOSVersion = 8;
    }
    return m_state.iOSVersion;
}

void LudaraService::updateLudaraId() {
    if (online()) m_calls.async("getMyLudaraId");
}
void LudaraService::settingNotification() {
    if (online()) m_calls.async("settingNotification");
}
void LudaraService::getNotificationParameters() {
    if (online()) m_calls.async("getNotificationParameters");
}
void LudaraService::asyncAutoLogin() {
    if (online()) m_calls.async("asyncAutoLogin");
}
void LudaraService::activateTwitterSession() {
    if (online()) m_calls.async("activateTwitterSession");
}

void LudaraService::moveFriendsToTemp() {
    // The copy keeps each friend's sendLifeTime and requestLifeTime for
    // LudaraAnswers::getFriendsList to restore by id. It is replaced only when hasFriends() holds;
    // otherwise the earlier copy stays.
    if (m_state.hasFriends()) m_state.tempFriends = m_state.friends;
    m_state.friends.clear();
    // With 0 rows requested, a late row of the old list is dropped until a new size answer raises
    // the bound.
    m_state.friendRowsRequested = 0;
    m_state.presents.clear();
    m_state.presentRequests.clear();
}

void LudaraService::asyncBindTwitterAccount() {
    // Offline, the lists must stay, since no call would follow to fill them again.
    if (!online()) return;
    moveFriendsToTemp();
    m_calls.async("asyncBindTwitterAccount");
}

void LudaraService::asyncUnbindTwitterAccount() {
    if (!online()) return;
    moveFriendsToTemp();
    m_calls.async("asyncUnbindTwitterAccount");
}

void LudaraService::asyncRegisterDevice(const std::string& deviceToken) {
    if (m_calls.isIOS() && online()) m_calls.async("asyncRegisterDevice", {deviceToken});
}

void LudaraService::asyncUpdateUserAccessPage(const std::string& page) {
    if (!m_calls.isAndroid() || !online()) return;
    const auto today = m_calls.runtime().wallClock().local();
    if (!isInsideInstallWindow(today.year, today.yday, m_save.getInstallYear(), m_save.getInstallDay())) return;
    m_calls.async("asyncUpdateUserAccessPage", {page});
}

// ---- Display name ----------------------------------------------------------------------------

std::optional<std::string> LudaraService::getDisplayName() {
    if (online()) {
        const auto v = m_calls.now("getDisplayName");
        // Anything but text clears the stored name, while being offline keeps it.
        if (const auto* s = std::get_if<std::string>(&v)) {
            m_state.ludaraDisplayName = *s;
        } else {
            m_state.ludaraDisplayName.reset();
        }
        const auto& name = m_state.ludaraDisplayName;
        // An empty name or NO_NAME must not overwrite the player's saved name or set the ranking
        // flag.
        if (name && !name->empty() && *name != NO_NAME) {
            m_save.setPlayerName(*name);
            m_save.setIsLudaraRanking(true);
        }
    }
    return m_state.ludaraDisplayName;
}

void LudaraService::asyncUpdateDisplayName(const std::string& name) {
    if (!online()) return;
    // An empty name is settled here as NO with no call; offline, the flag is left alone.
    if (name.empty()) {
        m_state.isUpdateDisplayName = NO;
        return;
    }
    m_calls.async("asyncUpdateDisplayName", {name});
}

int LudaraService::getIsUpdateDisplayName() {
    if (online()) refresh(m_state.isUpdateDisplayName, "getIsUpdateDisplayName");
    return m_state.isUpdateDisplayName;
}

void LudaraService::asyncFetchDisplayName() {
    if (m_calls.isIOS() && online()) m_calls.async("asyncFetchDisplayName");
}

// ---- Rankings --------------------------------------------------------------------------------

void LudaraService::sendScoreWithStage(double score, const std::string& board, const std::string& option) {
    if (!online()) return;
    // An empty option is sent as "1", which optionPicture reads as rider 1 when the row comes
    // back.
    m_calls.async("asyncSendScoreWithStage", {score, board, option.empty() ? std::string("1") : option});
}

void LudaraService::getCurrentLimitDate() {
    if (!online()) return;
    const auto v = m_calls.now("getCurrentLimitDate");
    const auto* t = std::get_if<std::string>(&v);
    if (!t || t->empty() || *t == "NO_DATA") return;
    std::string limit = *t;
    // Each space becomes a T and a fixed ending is added: "day time" turns into
    // "dayTtime.03-0400".
    for (char& c : limit)
        if (c == ' ') c = 'T';
    m_state.currentRankingTimeLimit = limit + ".03-0400";
}

void LudaraService::asyncFetchRankingCurrentWithStage(const std::string& board) {
    // The ranking requests from here to getRankingPreviousWithStageList make no online() test of
    // their own; the simulator test sits in LudaraCalls::async.
    m_calls.async("asyncFetchRankingCurrentWithStage", {board});
}
void LudaraService::getRankingCurrentWithStageSize(const std::string& board) {
    m_calls.async("getRankingCurrentWithStageSize", {board});
}
void LudaraService::getRankingCurrentWithStageList(const std::string& board, int index) {
    m_calls.async("getRankingCurrentWithStageList", {board, static_cast<double>(index)});
}
void LudaraService::asyncFetchRankingPreviousWithStage(const std::string& board) {
    m_calls.async("asyncFetchRankingPreviousWithStage", {board});
}
void LudaraService::getRankingPreviousWithStageSize(const std::string& board) {
    m_calls.async("getRankingPreviousWithStageSize", {board});
}
void LudaraService::getRankingPreviousWithStageList(const std::string& board, int index) {
    m_calls.async("getRankingPreviousWithStageList", {board, static_cast<double>(index)});
}

int LudaraService::getIsFetchRankings() {
    if (!m_calls.isSimulator()) refresh(m_state.isFetchRankings, "getIsFetchRankings");
    return m_state.isFetchRankings;
}

void LudaraService::startPlay() {
    if (online()) m_calls.async("ludaraStartPlay");
}
void LudaraService::setScore(double score) {
    if (online()) m_calls.async("ludaraSetScore", {score});
}
double LudaraService::getScore() {
    if (online()) {
        // An unreadable answer keeps the last score rather than turning it into 0.
        if (const auto v = numberOf(m_calls.now("ludaraGetScore"))) m_state.ludaraScore = *v;
    }
    return m_state.ludaraScore;
}

// ---- Friends and presents --------------------------------------------------------------------

void LudaraService::getFriendsListSize() {
    if (online()) m_calls.async("getFriendsListSize");
}
void LudaraService::getFriendsList(int index) {
    if (online()) m_calls.async("getFriendsList", {static_cast<double>(index)});
}
int LudaraService::getIsFetchFriends() {
    if (online()) refresh(m_state.isFetchFriends, "getIsFetchFriends");
    return m_state.isFetchFriends;
}
int LudaraService::getIsBindedTwitter() {
    if (online()) refresh(m_state.isBindedTwitter, "getIsBindedTwitter");
    return m_state.isBindedTwitter;
}
int LudaraService::getIsUnBindedTwitter() {
    if (online()) refresh(m_state.isUnBindedTwitter, "getIsUnBindedTwitter");
    return m_state.isUnBindedTwitter;
}

void LudaraService::checkFriendlistNum() {
    // The tests run left to right, so the fetch state is asked for only once the account is bound.
    // The size answer sets isDispFriends to YES even for 0 friends, so an empty list also counts
    // as an outcome.
    if (getIsBindedTwitter() == YES && getIsFetchFriends() == YES && getIsDispFriends() == PENDING && online() &&
        !m_state.hasFriends())
        getFriendsListSize();
}

void LudaraService::getIcon(const std::string& friendId) {
    // The id is checked before the network, so an id unfit for a file name goes no further than
    // this method.
    if (isSafeFriendId(friendId) && online()) m_calls.async("getIcon", {friendId});
}

void LudaraService::asyncFetchPresents() {
    if (!online()) return;
    m_state.presents.clear();
    m_state.presentRequests.clear();
    m_calls.async("asyncFetchPresents");
}

int LudaraService::getIsFetchPresents() {
    if (online()) refresh(m_state.isFetchPresents, "getIsFetchPresents");
    return m_state.isFetchPresents;
}

void LudaraService::getPresentsListSize() {
    if (online()) m_calls.async("getPresentsListSize");
}
void LudaraService::getPresentsList(int index) {
    if (online()) m_calls.async("getPresentsList", {static_cast<double>(index)});
}
void LudaraService::asyncSendPresent(const std::string& a, const std::string& b, const std::string& c,
                                     const std::string& d) {
    // LudaraAnswers takes the category and friend id from the answer, so these arguments need not
    // be kept.
    if (online()) m_calls.async("asyncSendPresent", {a, b, c, d});
}
void LudaraService::asyncReceivePresent(const std::string& a, const std::string& b) {
    if (online()) m_calls.async("asyncReceivePresent", {a, b});
}

void LudaraService::presentAlertOnOff() {
    if (m_state.isPresent) m_hooks.mainMenuSeenLudaraPresentAlert.call(false);
    if (m_state.isRequest) m_hooks.mainMenuSeenLudaraRequestAlert.call(false);
}

void LudaraService::setPresentLife(int n) {
    if (n <= 0) return;
    // The gift is saved before any hook runs. With most 5, 4 lives and n = 3, the menu is told to
    // add 1 and 2 go to the bonus; with lives already full, mainMenuAddLife is skipped but the
    // other two hooks still run.
    const int added = applyLifeGift(m_save, n);
    if (added > 0) m_hooks.mainMenuAddLife.call(added);
    m_hooks.mainMenuShowPlusLife.call();
    m_hooks.mainMenuMovieAdHide.call();
}

// ---- Analytics -------------------------------------------------------------------------------

void LudaraService::successMessage(const std::string& name, const std::string& value) {
    // Three friends give "ludara/getFriendsListSize/SUCCESS/3".
    if (online()) GoogleAnalytics::sendEventEasyTracker("ludara/" + name + "/SUCCESS/" + value);
}

void LudaraService::alertMessage(const std::string& name) {
    if (online()) GoogleAnalytics::sendEventEasyTracker("ludara/" + name + "/ERROR/");
}

void LudaraService::onRecieveLudaraMessage(const engine::services::NativeMessage& message) {
    // Dispatch comes first so that the save afterwards includes what the handlers set through
    // saveData().
    m_answers->dispatch(message);
    (void)m_save.save();
}

}  // namespace Ludara
