/*
 * Routes each answer of the native extension by its method name and turns it into state, further
 * calls, hook calls and events through LudaraService. Lists come in two steps: a size answer
 * resets or bounds the list and requests one row per index, then each row answer stores one entry.
 * Ranking and present rows are appended as they arrive, while friend rows go to their index. The
 * handlers share LudaraState, so a size answer has to be handled before the rows it announces.
 */
#include "Script/Manager/Ludara/LudaraAnswers.hpp"

#include <algorithm>

#include "Script/Data/SaveData.hpp"
#include "Script/Hooks.hpp"
#include "Script/Manager/Ludara/LudaraMessage.hpp"
#include "Script/Manager/Ludara/LudaraService.hpp"
#include "engine/app/Runtime.hpp"

namespace Ludara {

void LudaraAnswers::dispatch(const Message& m) {
    const std::string method = methodOf(m);
    if (method == "asyncAutoLogin") return asyncAutoLogin(m);
    if (method == "activateTwitterSession") return activateTwitterSession();
    if (method == "asyncBindTwitterAccount") return asyncBindTwitterAccount(m);
    if (method == "getFriendsListSize") return getFriendsListSize(m);
    if (method == "getFriendsList") return getFriendsList(m);
    if (method == "getPresentsListSize") return getPresentsListSize(m);
    if (method == "getPresentsList") return getPresentsList(m);
    if (method == "asyncSendPresent") return asyncSendPresent(m);
    if (method == "asyncReceivePresent") return asyncReceivePresent(m);
    if (method == "asyncRegisterDevice") {
        if (isSuccess(m)) m_service.updateLudaraId();
        return;
    }
    if (method == "asyncSendScoreWithStage") {
        // An accepted score refreshes the current board without anyone asking.
        if (isSuccess(m)) m_service.getRankingCurrentWithStageSize(SEND_HISCORE_RANKING);
        return;
    }
    if (method == "asyncFetchRankingCurrentWithStage") {
        if (isError(m)) m_service.state().isDispRankings = NO;
        return;
    }
    if (method == "getRankingCurrentWithStageSize") return rankingSize(m, true);
    if (method == "getRankingPreviousWithStageSize") return rankingSize(m, false);
    if (method == "getRankingCurrentWithStageList") return rankingRow(m, true);
    if (method == "getRankingPreviousWithStageList") return rankingRow(m, false);
    // "receiveNotification", "initludara", "getMyLudaraId", "asyncFetchPresents",
    // "asyncFetchDisplayName", "asyncUpdateDisplayName", the previous fetch and the rest: nothing.
}

void LudaraAnswers::asyncAutoLogin(const Message& m) {
    if (isSuccess(m)) {
        m_service.updateLudaraId();
    } else if (isError(m) && m_service.calls().isIOS()) {
        // Only iOS falls back to a Twitter session after a failed login; its answer comes back
        // through dispatch to the handler below.
        m_service.activateTwitterSession();
    }
}

void LudaraAnswers::activateTwitterSession() {
    m_service.updateLudaraId();
    if (m_service.saveData().getLudaraAutologin() == 1) m_service.asyncBindTwitterAccount();
}

void LudaraAnswers::asyncBindTwitterAccount(const Message& m) {
    if (isSuccess(m)) {
        m_service.state().isBindedTwitter = YES;
        m_service.successMessage(methodOf(m), "");
    } else if (isError(m)) {
        m_service.alertMessage(methodOf(m));
        m_service.state().isBindedTwitter = NO;
        m_service.updateLudaraId();
    }
}

void LudaraAnswers::getFriendsListSize(const Message& m) {
    // Value 3 carries the count itself here, not a status, so isSuccess would not fit.
    const auto count = numberAt(m, 3);
    if (!count) return;
    const int n = std::clamp(static_cast<int>(*count), 0, MAX_LIST_ROWS);
    m_service.saveData().setFriendListNum(n);
    (void)m_service.saveData().save();
    LudaraState& s = m_service.state();
    // The bound is set before the rows are requested, since getFriendsList drops an index at or
    // above it. A count of 35 becomes 20, a negative one 0.
    s.friendRowsRequested = n;
    if (n > 0) {
        s.isPresentGet = true;
        for (int i = 0; i < n; ++i) m_service.getFriendsList(i);
    }
    s.isDispFriends = YES;
    m_service.successMessage(methodOf(m), std::to_string(n));
}

void LudaraAnswers::getFriendsList(const Message& m) {
    LudaraState& s = m_service.state();
    const auto index = numberAt(m, 3);
    // The range tests come before the cast, which would be undefined for a double too large for
    // int; the last test drops fractions such as 1.5.
    if (!index || *index < 0 || *index >= s.friendRowsRequested || *index != static_cast<int>(*index)) return;
    FriendEntry entry{textAt(m, 4), textAt(m, 5), flagAt(m, 6), 0, 0};
    // A new row starts with both times at 0. Those of the same friend in tempFriends are carried
    // over, so rebuilding the list does not lose a gift or request still waiting out its hour.
    for (const auto& old : s.tempFriends) {
        if (old && old->ludaraId == entry.ludaraId) {
            entry.sendLifeTime = old->sendLifeTime;
            entry.requestLifeTime = old->requestLifeTime;
            break;
        }
    }
    const auto i = static_cast<std::size_t>(*index);
    // Rows may arrive out of order: index 2 in an empty list makes size 3 and leaves 0 and 1
    // empty, which is why the loops over friends test an entry before using it.
    if (s.friends.size() <= i) s.friends.resize(i + 1);
    s.friends[i] = std::move(entry);
}

void LudaraAnswers::getPresentsListSize(const Message& m) {
    if (!isSuccess(m)) return;
    LudaraState& s = m_service.state();
    // Row answers append, so old entries must go first or they would appear twice.
    s.presents.clear();
    s.presentRequests.clear();
    const auto count = numberAt(m, 4);
    if (!count || *count <= 0) return;
    const int n = std::min(static_cast<int>(*count), MAX_LIST_ROWS);
    for (int i = 0; i < n; ++i) m_service.getPresentsList(i);
    // presentAlertOnOff reads both flags, so it has to run before they are reset.
    m_service.presentAlertOnOff();
    s.isPresent = false;
    s.isRequest = false;
}

void LudaraAnswers::getPresentsList(const Message& m) {
    PresentEntry entry{textAt(m, 4), textAt(m, 5), textAt(m, 6), textAt(m, 7), textAt(m, 8), flagAt(m, 9), textAt(m, 10)};
    LudaraState& s = m_service.state();
    if (entry.category == SEND_LIFE) {
        s.isPresent = true;
        s.presents.push_back(std::move(entry));
    } else if (entry.category == REQUEST_LIFE) {
        s.isRequest = true;
        s.presentRequests.push_back(std::move(entry));
    }
}

void LudaraAnswers::asyncSendPresent(const Message& m) {
    if (isError(m)) {
        m_service.alertMessage(methodOf(m));
        return;
    }
    if (!isSuccess(m)) return;
    const std::string category = textAt(m, 4);
    const std::string friendId = textAt(m, 5);
    const std::int64_t t = m_service.calls().runtime().wallClock().now() + 3600;
    for (auto& f : m_service.state().friends) {
        if (!f || f->ludaraId != friendId) continue;
        if (category == SEND_LIFE) f->sendLifeTime = t;
        if (category == REQUEST_LIFE) f->requestLifeTime = t;
        break;
    }
}

void LudaraAnswers::asyncReceivePresent(const Message& m) {
    if (isError(m)) {
        m_service.alertMessage(methodOf(m));
        return;
    }
    if (!isSuccess(m)) return;
    const std::string category = textAt(m, 5);
    LudaraState& s = m_service.state();
    if (category == SEND_LIFE) {
        // The count is taken before the clear, one life per stored present. With the list emptied,
        // a repeated answer finds k = 0 and pays nothing.
        const int k = static_cast<int>(s.presents.size());
        s.presents.clear();
        if (k > 0) m_service.setPresentLife(k);
        m_service.hooks().mainMenuSeenLudaraPresentAlert.call(true);
    } else if (category == REQUEST_LIFE) {
        s.presentRequests.clear();
        m_service.hooks().mainMenuSeenLudaraRequestAlert.call(true);
    }
    m_service.successMessage(methodOf(m), category);
}

void LudaraAnswers::rankingSize(const Message& m, bool current) {
    if (!isSuccess(m)) return;
    LudaraState& s = m_service.state();
    (current ? s.rankingCurrent : s.rankingPrevious).clear();
    const auto count = numberAt(m, 4);
    // Without a readable count the flag stays as it was; a count of 0 sets YES, so an empty board
    // counts as an outcome too.
    if (!count) return;
    if (*count <= 0) {
        s.isDispRankings = YES;
        return;
    }
    const int n = std::min(static_cast<int>(*count), MAX_LIST_ROWS);
    for (int i = 0; i < n; ++i) {
        if (current) {
            m_service.getRankingCurrentWithStageList(SEND_HISCORE_RANKING, i);
        } else {
            m_service.getRankingPreviousWithStageList(SEND_HISCORE_RANKING, i);
        }
    }
}

void LudaraAnswers::rankingRow(const Message& m, bool current) {
    LudaraState& s = m_service.state();
    if (isError(m)) {
        s.isDispRankings = NO;
        return;
    }
    if (!isSuccess(m)) return;
    // A missing or unreadable number becomes 0 through flagAt, and the row is still stored.
    RankingEntry row{flagAt(m, 4), flagAt(m, 5), textAt(m, 6), textAt(m, 7), flagAt(m, 8), flagAt(m, 9), flagAt(m, 10),
                     textAt(m, 11)};
    (current ? s.rankingCurrent : s.rankingPrevious).push_back(std::move(row));
    // YES is set from the first row on, without waiting for the rest; a later row's error turns it
    // back to NO.
    s.isDispRankings = YES;
}

}  // namespace Ludara
