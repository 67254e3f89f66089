// The ad placements: the table by platform, kind and choice, the online gate of interstitials and
// videos, and the simulator, which calls nothing.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../../CoreTestSupport.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/Ad/AdPlacementTable.hpp"
#include "Script/Manager/Ad/AdPlacements.hpp"
#include "engine/backend/headless/RecordedAdsProvider.hpp"

namespace {

using engine::Platform;
using engine::services::AdVideoKind;
using engine::services::RecordedAdsProvider;

// One row of the banner table: the three lookup arguments and the name the lookup must give. The
// strings are bare pointers, so rows need text that lives for the whole run, as literals do.
struct BannerCase {
    Platform platform;
    const char* kind;
    int network;
    const char* placement;  // "" : nothing
};

class BannerTable : public ::testing::TestWithParam<BannerCase> {};

TEST_P(BannerTable, GivesThePlacementOfThePlatformKindAndChoice) {
    const auto& c = GetParam();
    const auto p = AdPlacementTable::banner(c.platform, c.kind, c.network);
    // Wrapped in a std::string so that the text is tested, not the pointer. A row that expects
    // nothing ends here, because the option checks below need a placement to read.
    if (std::string(c.placement).empty()) {
        EXPECT_FALSE(p);
        return;
    }
    ASSERT_TRUE(p);
    EXPECT_EQ(p->name, c.placement);
    // Comparing with a filled optional tells an unset flag from a false one; either would fail.
    // These options are the same for each row that names a placement, whatever its platform or
    // network.
    EXPECT_EQ(p->options.thirdFlag, std::optional<bool>(true));
    EXPECT_TRUE(p->options.testMode);
    EXPECT_EQ(p->options.interval, 60);
}

// The same choice can differ by platform: title_banner with 2 is fluct on Android but adgene on
// iOS. The empty rows probe the edges: 0 and 4 lie just outside the title banner's 1 to 3,
// dialog_rectangle has no 2 on either platform, and an unknown kind gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Placements, BannerTable,
    ::testing::Values(BannerCase{Platform::Android, "title_banner", 1, "directtap"},
                      BannerCase{Platform::Android, "title_banner", 2, "title_banner_fluct"},
                      BannerCase{Platform::Android, "title_banner", 3, "title_banner_adgene"},
                      BannerCase{Platform::IOS, "title_banner", 1, "title_banner_adgene"},
                      BannerCase{Platform::IOS, "title_banner", 2, "title_banner_adgene"},
                      BannerCase{Platform::Android, "result_banner", 2, "result_banner_fluct"},
                      BannerCase{Platform::Android, "result_banner", 3, "result_banner_adgene"},
                      BannerCase{Platform::IOS, "playing_banner", 2, "playing_banner_adgene"},
                      BannerCase{Platform::Android, "playing_banner", 2, "playing_banner_fluct"},
                      BannerCase{Platform::Android, "dialog_rectangle", 1, "dialog_rectangle_adgene"},
                      BannerCase{Platform::Android, "dialog_rectangle", 2, ""},
                      BannerCase{Platform::IOS, "dialog_rectangle", 2, ""},
                      BannerCase{Platform::IOS, "dialog_bigbanner", 1, "dialog_bigbanner_adgene"},
                      BannerCase{Platform::Android, "title_banner", 0, ""},
                      BannerCase{Platform::Android, "title_banner", 4, ""},
                      BannerCase{Platform::Android, "unknown_banner", 1, ""}),
    [](const ::testing::TestParamInfo<BannerCase>& info) {
        // The platform, kind and network form the test's name, ending for example in
        // title_banner_2. gtest wants unique names of letters, digits and underscores, so two rows
        // may not share all three values, and a kind with a hyphen would be refused.
        return std::string(engine::platformName(info.param.platform)) + "_" + info.param.kind + "_" +
               std::to_string(info.param.network);
    });

// The last three arguments are the network, the click flag and the wall choice. Each lookup varies
// one or two of them so that a wrong branch shows up as a wrong name or option.
TEST(InterstitialTable, ResultWallAndOtherKindsByPlatform) {
    // Android, network 1: the click flag decides test mode and third flag together.
    auto p = AdPlacementTable::interstitial(Platform::Android, "result_interstitial", 1, 0, 0);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->name, "result_interstitial_adgene");
    EXPECT_FALSE(p->options.testMode);
    EXPECT_EQ(p->options.thirdFlag, std::optional<bool>(false));
    p = AdPlacementTable::interstitial(Platform::Android, "result_interstitial", 1, 1, 0);
    EXPECT_TRUE(p->options.testMode);
    EXPECT_EQ(p->options.thirdFlag, std::optional<bool>(true));
    p = AdPlacementTable::interstitial(Platform::Android, "result_interstitial", 2, 0, 0);
    EXPECT_EQ(p->name, "result_interstitial_fluct");
    // With network 2 the third flag is true although the click flag is 0, so the flag's influence
    // is confined to network 1 here.
    EXPECT_EQ(p->options.thirdFlag, std::optional<bool>(true));
    p = AdPlacementTable::interstitial(Platform::IOS, "result_interstitial", 2, 0, 0);
    EXPECT_EQ(p->name, "result_interstitial_fluct");
    // This tests that the optional is empty, not that it holds false: a stored false would count
    // as present and fail.
    EXPECT_FALSE(p->options.thirdFlag);
    EXPECT_FALSE(AdPlacementTable::interstitial(Platform::IOS, "result_interstitial", 0, 0, 0));
    EXPECT_FALSE(AdPlacementTable::interstitial(Platform::Android, "result_interstitial", 3, 0, 0));
    // For the wall the fifth argument picks the placement while the network stays 0: choice 0 and
    // 1 each have a name, 2 has none.
    EXPECT_EQ(AdPlacementTable::interstitial(Platform::Android, "wall", 0, 0, 0)->name, "wall_applipromotion");
    EXPECT_EQ(AdPlacementTable::interstitial(Platform::Android, "wall", 0, 0, 1)->name, "directtaplist");
    EXPECT_FALSE(AdPlacementTable::interstitial(Platform::Android, "wall", 0, 0, 2));
    EXPECT_EQ(AdPlacementTable::interstitial(Platform::Android, "exchanger", 0, 0, 0)->name, "exchanger");
    EXPECT_FALSE(AdPlacementTable::interstitial(Platform::IOS, "exchanger", 0, 0, 0));
}

// A ranking service whose network test answers as set.
class Network final : public Online::Ranking {
public:
    std::optional<std::string> displayName() override { return std::nullopt; }
    void sendScoreWithStage(double, const std::string&, const std::string&) override {}
    int getActiveNetworkInfo() override { return online; }
    // Starts online. Tests change it between calls, so the gate has to ask again on each show and
    // not remember an earlier answer.
    int online = 1;
};

// Member order matters: save refers into core, and placements is built from core, save and
// network, so it comes last and is destroyed first. The constructor body runs after all of them,
// so placements already exists when the recorder is installed and must look the provider up when
// it needs it.
struct Fixture {
    explicit Fixture(Platform p) : core(core_test::onPlatform(p)) {
        auto owned = std::make_unique<RecordedAdsProvider>();
        // Keeps a borrowed pointer before ownership moves to the services; it is usable only while
        // they hold the recorder.
        ads = owned.get();
        core.rt().services().setAds(std::move(owned));
        save.init();
    }
    core_test::CoreRuntime core;
    SaveData& save = core.session().saveData();
    RecordedAdsProvider* ads = nullptr;
    Network network;
    AdPlacements placements{core.rt(), save, network};
};

TEST(AdPlacements, InterstitialsAndVideosOnlyWhileOnlineBannersAlways) {
    Fixture f(Platform::Android);
    f.network.online = 0;
    f.placements.showInterstitial("exchanger", 0);
    f.placements.showVideo("video_ads");
    f.placements.showBanner("title_banner", 2);
    f.network.online = 1;
    f.placements.showInterstitial("exchanger", 0);
    f.placements.showVideo("video_ads");
    // The two offline requests are dropped, not held back: the banner comes first, and going
    // online adds one show for each later request, with no replay.
    EXPECT_EQ(f.ads->calls(),
              (std::vector<std::string>{"show title_banner_fluct", "show exchanger", "show video_ads"}));
    EXPECT_FALSE(f.ads->shows().back().second.thirdFlag);  // a video has no third flag
}

TEST(AdPlacements, TheClickFlagAndTheWallChoiceComeFromTheSave) {
    Fixture f(Platform::Android);
    // Network 1 on Android is the case where the flag matters, so the same show is made twice,
    // with only the saved flag changed between them.
    f.save.setAdgeneClickFlagAndroid(std::string_view("0"));
    f.placements.showInterstitial("result_interstitial", 1);
    f.save.setAdgeneClickFlagAndroid(std::string_view("1"));
    f.placements.showInterstitial("result_interstitial", 1);
    f.placements.showInterstitial("wall", 0);  // main/wall_ad_select has no writer: 0
    // Stops the test if a show is missing, since the lines below index entries 0 to 2.
    ASSERT_EQ(f.ads->shows().size(), 3u);
    EXPECT_FALSE(f.ads->shows()[0].second.testMode);
    EXPECT_TRUE(f.ads->shows()[1].second.testMode);
    EXPECT_EQ(f.ads->shows()[2].first, "wall_applipromotion");
}

TEST(AdPlacements, HidetypeIsAndroidsAndHideElsewhere) {
    Fixture android(Platform::Android);
    android.placements.hideType("directtap");
    EXPECT_EQ(android.ads->calls(), std::vector<std::string>{"hidetype directtap"});
}

TEST(AdPlacements, HidetypeOnIosHidesTheBanner) {
    Fixture ios(Platform::IOS);
    ios.placements.hideType("directtap");
    ios.placements.initBanner();
    // On iOS the recorded call is a plain hide and the requested type is gone, unlike Android,
    // where it is passed along.
    EXPECT_EQ(ios.ads->calls(),
              (std::vector<std::string>{"hide", "init zandoru3AdsProvider myProviderSpecificApplicationID"}));
}

TEST(AdPlacements, VideoStatesByKindAndTheSimulatorKeepsTheLastOne) {
    Fixture f(Platform::Android);
    f.ads->setVideoPlacement("video_ads", AdVideoKind::Video);
    // Scripted answers are used up in order, so the two polls below read 2 and then 1.
    f.ads->scriptVideo(AdVideoKind::Video, {2, 1});
    f.placements.showVideo("video_ads");
    EXPECT_EQ(f.placements.videoState("video_ads"), 2);
    EXPECT_EQ(f.placements.videoState("video_ads"), 1);
    // The script belongs to the Video kind, so asking for the same placement as an interstitial
    // video answers 0.
    EXPECT_EQ(f.placements.interstitialVideoState("video_ads"), 0);
    EXPECT_EQ(f.placements.videoState("no_such_video"), 0);
    EXPECT_EQ(f.placements.lastVideoState(), 0);

    Fixture sim(Platform::Simulator);
    sim.placements.initBanner();
    sim.placements.showBanner("title_banner", 1);
    sim.placements.showVideo("video_ads");
    // Nothing is scripted for this fixture, so the 2 does not come from a scripted answer.
    EXPECT_EQ(sim.placements.videoState("video_ads"), 2);
    // The recorder is installed here just as on Android, so an empty list shows that init, banner
    // and video all stop before reaching the provider.
    EXPECT_TRUE(sim.ads->calls().empty());
}

}  // namespace
