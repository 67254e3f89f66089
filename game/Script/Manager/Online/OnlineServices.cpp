/*
 * Provides one process-wide slot per online service, separate from the per-session ones in Slots
 * and created at its first use.
 */
#include "Script/Manager/Online/OnlineServices.hpp"

namespace Online {

ServiceSlot<Ads>& adsSlot() {
    // The null service is declared before the slot that refers to it, so it is also destroyed
    // after it.
    static NullAds none;
    static ServiceSlot<Ads> slot(none);
    return slot;
}

ServiceSlot<GameNetwork>& gameNetworkSlot() {
    static NullGameNetwork none;
    static ServiceSlot<GameNetwork> slot(none);
    return slot;
}

ServiceSlot<Ranking>& rankingSlot() {
    static NullRanking none;
    static ServiceSlot<Ranking> slot(none);
    return slot;
}

ServiceSlot<RatingPrompt>& ratingSlot() {
    static NullRatingPrompt none;
    static ServiceSlot<RatingPrompt> slot(none);
    return slot;
}

}  // namespace Online
