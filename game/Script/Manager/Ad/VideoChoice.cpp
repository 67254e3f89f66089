/*
 * Plain decisions without state of their own: kind and place give a slot, the slot and platform
 * give a network, and the kind alone gives the reward.
 */
#include "Script/Manager/Ad/VideoChoice.hpp"

#include "Script/Data/SaveData.hpp"
#include "engine/app/Runtime.hpp"

namespace VideoChoice {

int slot(std::string_view kind, std::string_view place) {
    if (kind == "ad_life" || kind == "ad_boost" || kind == "ad_boost_map") {
        if (place == "mainmenu") return 1;
        if (place == "repairdialog") return 2;
        return 0;
    }
    if (kind == "ad_item" || kind == "ad_db" || kind == "ad_deka") return 1;
    if (kind == "ad_lv" || kind == "ad_lvdb") return 2;
    return 0;
}

int network(engine::Platform platform, SaveData& save, int iosMajorVersion, int slot) {
    if (platform == engine::Platform::Simulator || slot == 0) return 0;
    // This comes before the stored choice is read, so an old iOS version gets 2 whatever the save
    // holds. The simulator has already left with 0.
    if (platform != engine::Platform::Android && iosMajorVersion < 7) return 2;
    const double stored =
        platform == engine::Platform::Android ? save.getVideoAdSelectAndroid(slot) : save.getVideoAdSelect(slot);
    // The comparison is exact: a stored 1.5 or 3 matches neither value and gives 0, for which
    // playsVideo() is false.
    if (stored == 1) return 1;
    if (stored == 2) return 2;
    return 0;
}

Reward reward(std::string_view kind) {
    if (kind == "ad_life") return Reward::Lives;
    if (kind == "ad_boost" || kind == "ad_boost_map") return Reward::Boost;
    if (kind == "ad_item" || kind == "ad_deka" || kind == "ad_lv" || kind == "ad_db" || kind == "ad_lvdb")
        return Reward::Gems;
    return Reward::None;
}

}  // namespace VideoChoice
