/*
 * Lookups that turn a platform, an ad kind and a network choice into a placement name with show
 * options. Banners come from a constant table and interstitials from a chain of branches, both
 * finishing in withOptions(); video kinds map straight to a query enum. The functions keep no
 * state and answer an empty optional for what they do not know, so a caller has to test the result
 * before using it.
 */
#include "Script/Manager/Ad/AdPlacementTable.hpp"

#include <array>
#include <string_view>

namespace AdPlacementTable {
namespace {

// One row per kind: the placements for the choices 1, 2 and 3 (empty: nothing is shown).
struct BannerRow {
    std::string_view kind;
    std::array<std::string_view, 3> android;
    std::array<std::string_view, 3> others;
};

// The position in each name array is the network choice minus 1. On Android, "title_banner" with
// choice 2 gives "title_banner_fluct"; on other platforms the first three kinds repeat one name,
// so the choice makes no difference there.
constexpr std::array<BannerRow, 5> BANNERS = {{
    {"title_banner",
     {"directtap", "title_banner_fluct", "title_banner_adgene"},
     {"title_banner_adgene", "title_banner_adgene", "title_banner_adgene"}},
    {"result_banner",
     {"result_banner_adgene", "result_banner_fluct", "result_banner_adgene"},
     {"result_banner_adgene", "result_banner_adgene", "result_banner_adgene"}},
    {"playing_banner",
     {"playing_banner_adgene", "playing_banner_fluct", "playing_banner_adgene"},
     {"playing_banner_adgene", "playing_banner_adgene", "playing_banner_adgene"}},
    {"dialog_rectangle", {"dialog_rectangle_adgene", "", ""}, {"dialog_rectangle_adgene", "", ""}},
    {"dialog_bigbanner", {"dialog_bigbanner_adgene", "", ""}, {"dialog_bigbanner_adgene", "", ""}},
}};

// An empty thirdFlag is passed on as "not set", which the options keep distinct from false.
Placement withOptions(std::string name, bool testMode, std::optional<bool> thirdFlag) {
    Placement p{std::move(name), {}};
    p.options.testMode = testMode;
    p.options.thirdFlag = thirdFlag;
    return p;
}

}  // namespace

std::optional<Placement> banner(engine::Platform platform, const std::string& kind, int network) {
    // The range check has to come first, because network - 1 is used as an array index below.
    if (network < 1 || network > 3) return std::nullopt;
    for (const BannerRow& row : BANNERS) {
        if (row.kind != kind) continue;
        const auto& names = platform == engine::Platform::Android ? row.android : row.others;
        const std::string_view name = names[static_cast<std::size_t>(network - 1)];
        // An empty cell is a known kind without an ad for this choice: "dialog_rectangle" has a
        // name for 1 but none for 2 or 3.
        if (name.empty()) return std::nullopt;
        return withOptions(std::string(name), true, true);
    }
    return std::nullopt;
}

std::optional<Placement> interstitial(engine::Platform platform, const std::string& kind, int network,
                                      int adgeneClickFlag, int wallAdSelect) {
    const bool android = platform == engine::Platform::Android;
    if (kind == "result_interstitial") {
        if (network == 1) {
            if (!android) return withOptions("result_interstitial_adgene", true, std::nullopt);
            const bool click = adgeneClickFlag == 1;
            // A flag of 1 gives test mode true and third flag true; any other value gives false
            // for both, so here the third flag is set either way.
            return withOptions("result_interstitial_adgene", click, click);
        }
        if (network == 2)
            return android ? withOptions("result_interstitial_fluct", true, true)
                           : withOptions("result_interstitial_fluct", true, std::nullopt);
        // Choice 3 must end here: falling through on Android would reach the last line and use the
        // kind itself as a placement name.
        return std::nullopt;
    }
    if (!android) return std::nullopt;
    if (kind == "wall") {
        if (wallAdSelect == 0) return withOptions("wall_applipromotion", true, std::nullopt);
        if (wallAdSelect == 1) return withOptions("directtaplist", true, std::nullopt);
        return std::nullopt;
    }
    // The remaining Android kinds serve as their own placement name and ignore the network choice,
    // so an empty kind has to be refused.
    if (kind.empty()) return std::nullopt;
    return withOptions(kind, true, std::nullopt);
}

std::optional<engine::services::AdVideoKind> videoKind(const std::string& kind) {
    using engine::services::AdVideoKind;
    if (kind == "video_ads") return AdVideoKind::Video;
    if (kind == "video_applipromotion") return AdVideoKind::ApplipromotionVideo;
    if (kind == "unity_video_ads") return AdVideoKind::UnityAds;
    if (kind == "video_appp_play") return AdVideoKind::ApppPlayAds;
    return std::nullopt;
}

}  // namespace AdPlacementTable
