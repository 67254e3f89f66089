#pragma once
// What the social ranking facade remembers for the run: the status flags (TriState), the last
// values read from the service and the lists its answers fill. One instance per facade; it starts
// from these initial values at every launch.
#include <optional>
#include <string>
#include <vector>

#include "Script/Manager/Ludara/LudaraRecords.hpp"

namespace Ludara {

struct LudaraState {
    int isBindedTwitter = PENDING;
    int isUnBindedTwitter = PENDING;
    int isFetchFriends = PENDING;
    int isDispFriends = PENDING;
    int isFetchPresents = PENDING;
    int isFetchRankings = PENDING;
    int isDispRankings = PENDING;
    int isUpdateDisplayName = PENDING;

    std::optional<std::string> ludaraDisplayName;
    std::optional<std::string> currentRankingTimeLimit;
    int isNetworkStatus = 0;
    int iOSVersion = 8;
    double ludaraScore = 0;
    bool isPresent = false;
    bool isRequest = false;
    bool isPresentGet = false;

    // Friends by the answer's index; a slot stays empty until its row arrives. Rows are accepted
    // only below the count requested by the last friend-count answer (friendRowsRequested).
    std::vector<std::optional<FriendEntry>> friends;
    int friendRowsRequested = 0;
    std::vector<std::optional<FriendEntry>> tempFriends;
    std::vector<PresentEntry> presents;
    std::vector<PresentEntry> presentRequests;
    std::vector<RankingEntry> rankingCurrent;
    std::vector<RankingEntry> rankingPrevious;

    [[nodiscard]] bool hasFriends() const {
        for (const auto& f : friends)
            if (f) return true;
        return false;
    }
    [[nodiscard]] std::size_t friendCount() const {
        std::size_t n = 0;
        for (const auto& f : friends) n += f ? 1 : 0;
        return n;
    }
};

}  // namespace Ludara
