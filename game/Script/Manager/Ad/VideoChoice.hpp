#pragma once
// VideoChoice: which rewarded video an opener's place and reward kind call for.
//
//   slot      from the kind and the place: the life and boost kinds ("ad_life", "ad_boost",
//             "ad_boost_map") use slot 1 at "mainmenu", 2 at "repairdialog" and none (0)
//             elsewhere; the gem kinds "ad_item", "ad_db", "ad_deka" always slot 1; "ad_lv",
//             "ad_lvdb" always slot 2; any other kind none.
//   network   the slot's network choice: on Android main/video_ad_select_android<slot>, elsewhere
//             main/video_ad_select<slot> (1 or 2 as a number or the same digit in text; anything
//             else 0), but 2 outside Android whenever the iOS major version is below 7; in the
//             simulator and for slot 0 it is 0. Only 1 and 2 play a video.
//   reward    "ad_life" refills the lives, "ad_boost"/"ad_boost_map" start the experience boost,
//             the gem kinds pay GameConst::VIDEO_INSENTIVE_GEM_NUM big gems.
#include <string_view>

class SaveData;
namespace engine {
enum class Platform;
}

namespace VideoChoice {

enum class Reward { None, Lives, Boost, Gems };

[[nodiscard]] int slot(std::string_view kind, std::string_view place);
[[nodiscard]] int network(engine::Platform platform, SaveData& save, int iosMajorVersion, int slot);
[[nodiscard]] inline bool playsVideo(int network) { return network == 1 || network == 2; }
[[nodiscard]] Reward reward(std::string_view kind);

}  // namespace VideoChoice
