#pragma once
// AdPlacements: the game's ad placements (banners, interstitials, rewarded videos) in front of
// the platform's ads provider. A screen asks by kind and network choice; AdPlacementTable gives
// the placement and its options. Calls are fire-and-forget: nothing is returned or reported, and
// a kind without a placement, or a choice that is not 1, 2 or 3, shows nothing.
//
//   banners        requested whatever the network state; the provider decides
//   interstitials  and videos only while the ranking service's network test answers 1
//   simulator      no provider call at all; the video state stays the last one kept (2 at start)
//
// The object owns its one piece of state, the last video state read, and is given the runtime
// (platform, the provider through its services), the save store (the network choices it reads)
// and the ranking service (the online gate). All must outlive it.
#include <string>

#include "Script/Manager/Online/OnlineServices.hpp"

class SaveData;

namespace engine {
class Runtime;
}

class AdPlacements final : public Online::Ads {
public:
    // The provider's name and application id given at initialisation.
    static constexpr const char* PROVIDER = "zandoru3AdsProvider";
    static constexpr const char* APPLICATION_ID = "myProviderSpecificApplicationID";
    static constexpr int INITIAL_VIDEO_STATE = 2;

    AdPlacements(engine::Runtime& rt, SaveData& save, Online::Ranking& ranking);

    void initBanner() override;
    void initVideo() override {}
    void showBanner(const std::string& kind, int network) override;
    void hideBanner() override;
    void hideType(const std::string& placement) override;
    void hideInterstitialOnly() override;
    void showInterstitial(const std::string& kind, int network) override;
    void showVideo(const std::string& kind) override;
    // Asks the provider for that kind's state ("video_ads", "video_applipromotion",
    // "unity_video_ads", "video_appp_play"; any other kind 0) and keeps it.
    [[nodiscard]] int videoState(const std::string& kind) override;

    // The interstitial module's own state query: as videoState, except "video_ads" gives 0.
    [[nodiscard]] int interstitialVideoState(const std::string& kind);
    [[nodiscard]] int lastVideoState() const { return m_videoState; }

private:
    [[nodiscard]] bool callsProvider() const;
    [[nodiscard]] bool online() const;

    engine::Runtime& m_rt;
    SaveData& m_save;
    Online::Ranking& m_ranking;
    int m_videoState = INITIAL_VIDEO_STATE;
};
