#include "Script/Manager/DesktopStandInTables.hpp"

#include <string>

#include "engine/app/Runtime.hpp"
#include "engine/backend/desktop/DesktopAdsProvider.hpp"
#include "engine/backend/desktop/DesktopNativeExtension.hpp"
#include "engine/services/Services.hpp"

namespace DesktopStandInTables {
namespace {

using engine::services::AdVideoKind;
using engine::services::DesktopAdsProvider;
using engine::services::NativeArgs;
using engine::services::NativeMessage;

void installAds(DesktopAdsProvider& ads) {
    using Kind = DesktopAdsProvider::PlacementKind;
    for (const char* banner : {"directtap", "title_banner_fluct", "title_banner_adgene", "result_banner_adgene",
                               "result_banner_fluct", "playing_banner_adgene", "playing_banner_fluct"})
        ads.setPlacement(banner, {Kind::Banner, 640, 100});
    ads.setPlacement("dialog_rectangle_adgene", {Kind::Banner, 300, 250});
    ads.setPlacement("dialog_bigbanner_adgene", {Kind::Banner, 640, 200});
    for (const char* interstitial : {"result_interstitial_adgene", "result_interstitial_fluct", "wall_applipromotion",
                                     "directtaplist", "exchanger"})
        ads.setPlacement(interstitial, {Kind::Interstitial});
    ads.setPlacement("video_ads", {Kind::Video, 0, 0, AdVideoKind::Video});
    ads.setPlacement("video_applipromotion", {Kind::Video, 0, 0, AdVideoKind::ApplipromotionVideo});
    ads.setPlacement("unity_video_ads", {Kind::Video, 0, 0, AdVideoKind::UnityAds});
    ads.setPlacement("video_appp_play", {Kind::Video, 0, 0, AdVideoKind::ApppPlayAds});
    ads.setReadinessEvents(PREPARED_AD_VIDEO_EVENT, NOT_PREPARED_AD_VIDEO_EVENT);
}

void installNative(engine::services::DesktopNativeExtension& ext) {
    // The desktop is online, has no display name and no game-service sign-in.
    ext.setAnswer("getActiveNetworkInfo", 1.0);
    ext.setAnswer("getIOSVersion", 17.0);
    ext.setAnswer("getDisplayName", std::string("NO_NAME"));
    ext.setAnswer("gpgsIsSignedIn", 0.0);
    ext.setAnswer("ludaraGetScore", 0.0);
    // Every asynchronous call answers once: value 2 the call's name, value 3 "SUCCESS"; the size
    // queries give 0 rows.
    ext.setDefaultResponder([](std::string_view name, const NativeArgs&) {
        NativeMessage m(3);
        m[1] = std::string(name);
        if (name == "getFriendsListSize") {
            m[2] = 0.0;  // the count stands in value 3
        } else {
            m[2] = std::string("SUCCESS");
            if (name == "getRankingCurrentWithStageSize" || name == "getRankingPreviousWithStageSize" ||
                name == "getPresentsListSize")
                m.push_back(0.0);
        }
        return std::vector<NativeMessage>{std::move(m)};
    });
    ext.setSecretArgument("asyncRegisterDevice", 0);
}

}  // namespace

void install(engine::Runtime& rt) {
    auto& services = rt.services();
    if (auto* ads = dynamic_cast<DesktopAdsProvider*>(&services.ads())) installAds(*ads);
    if (auto* ext = dynamic_cast<engine::services::DesktopNativeExtension*>(&services.nativeExtension()))
        installNative(*ext);
}

}  // namespace DesktopStandInTables
