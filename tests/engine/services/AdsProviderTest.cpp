// The ads stand-ins: the scripted fake's call log, video states and readiness; the drawn desktop
// stand-in's banner box, interstitial and video panels with the countdown and the close control,
// and its record file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "../../support/NetRuntime.hpp"
#include "../../support/RuntimeFixtures.hpp"
#include "engine/display/Object.hpp"
#include "engine/backend/desktop/DesktopAdsProvider.hpp"
#include "engine/backend/headless/RecordedAdsProvider.hpp"

namespace {

using engine::services::AdShowOptions;
using engine::services::AdVideoKind;
using engine::services::DesktopAdsProvider;
using engine::services::RecordedAdsProvider;

using test_support::shows;
using test_support::texts;

TEST(RecordedAdsProvider, ScriptedVideoStatesAndReadiness) {
    RecordedAdsProvider ads;
    // This ties the placement name to a video kind, so the show calls below play the script of
    // that kind while another kind keeps answering 0.
    ads.setVideoPlacement("video_ads", AdVideoKind::Video);
    EXPECT_EQ(ads.videoState(AdVideoKind::Video), 0);  // none played
    // Reading takes the next state from this list: three reads give 2, 2, 1 and a fourth gives 1
    // again. An extra read added among the checks below would shift them.
    ads.scriptVideo(AdVideoKind::Video, {2, 2, 1});
    ads.init("provider", "appId");
    ads.show("video_ads", AdShowOptions{});
    EXPECT_EQ(ads.videoState(AdVideoKind::Video), 2);
    EXPECT_EQ(ads.videoState(AdVideoKind::Video), 2);
    EXPECT_EQ(ads.videoState(AdVideoKind::Video), 1);
    EXPECT_EQ(ads.videoState(AdVideoKind::Video), 1);  // the last state stays
    EXPECT_EQ(ads.videoState(AdVideoKind::UnityAds), 0);
    ads.scriptVideo(AdVideoKind::Video, {2});        // a video that never ends
    ads.show("video_ads", AdShowOptions{});
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ads.videoState(AdVideoKind::Video), 2);
    EXPECT_EQ(ads.moviePrepared("test"), 0);
    ads.setPrepared(1);
    EXPECT_EQ(ads.moviePrepared("test"), 1);
    AdShowOptions banner;
    banner.thirdFlag = true;
    ads.show("title_banner_adgene", banner);
    ads.hide();
    // Index 1, not 0: one entry is logged before init, so another logged call placed ahead of it
    // breaks this line.
    EXPECT_EQ(ads.calls()[1], "init provider appId");
    EXPECT_EQ(ads.calls().back(), "hide");
    // The assert stops the test before index 2 is read from a shorter list. The two video shows
    // come first, so index 2 is the banner.
    ASSERT_EQ(ads.shows().size(), 3u);
    EXPECT_EQ(ads.shows()[2].second.thirdFlag, true);
}

// The order of the members matters: ads is built from net, and as members are destroyed in reverse
// the provider is gone before its runtime.
struct Desktop {
    test_support::NetRuntime net;
    DesktopAdsProvider ads{net.rt(), net.dir()};
    Desktop() {
        ads.setPlacement("title_banner_adgene", {DesktopAdsProvider::PlacementKind::Banner, 640, 100});
        ads.setPlacement("result_interstitial_adgene", {DesktopAdsProvider::PlacementKind::Interstitial});
        // The two zeros fill the places where the banner has 640 and 100, so that the video kind
        // can be given as the fourth value.
        ads.setPlacement("video_ads", {DesktopAdsProvider::PlacementKind::Video, 0, 0, AdVideoKind::Video});
        // The step counts in the countdown test rest on this value.
        ads.setVideoSeconds(2);
    }
};

TEST(DesktopAdsProvider, BannerIsALabelledBoxWhereTheBannerGoes) {
    Desktop d;
    d.ads.show("title_banner_adgene", AdShowOptions{});
    EXPECT_TRUE(shows(d.net.rt(), "AD banner: title_banner_adgene"));
    d.ads.hide();
    // Showing was checked without a frame, but the box is looked for as gone only after one, so
    // nothing is promised about the moment right after hide.
    d.net.steps(1);
    EXPECT_FALSE(shows(d.net.rt(), "AD banner: title_banner_adgene"));
}

TEST(DesktopAdsProvider, VideoCountsDownAndClosingEarlyOrLateGivesItsState) {
    {
        Desktop d;  // watched to the end at 60 fps: 2 s is 120 frames
        d.ads.show("video_ads", AdShowOptions{});
        EXPECT_EQ(d.ads.videoState(AdVideoKind::Video), 2);
        EXPECT_TRUE(shows(d.net.rt(), "2"));
        // One frame past the first second: 120 - 61 leaves 59 frames, a little under a second,
        // which still reads as 1 because the countdown rounds up.
        d.net.steps(61);
        EXPECT_TRUE(shows(d.net.rt(), "1"));
        EXPECT_EQ(d.ads.videoState(AdVideoKind::Video), 2);
        // 121 frames in all, one past the end. The state turns to 1 by itself, while the panel
        // stays until it is closed.
        d.net.steps(60);
        EXPECT_EQ(d.ads.videoState(AdVideoKind::Video), 1);
        EXPECT_TRUE(shows(d.net.rt(), "watched: close"));
        d.ads.closePanel();
        d.net.steps(1);
        EXPECT_EQ(d.ads.videoState(AdVideoKind::Video), 1);
        EXPECT_FALSE(shows(d.net.rt(), "AD video: video_ads"));
    }
    {
        Desktop d;  // closed early with the close control (a tap)
        d.ads.show("video_ads", AdShowOptions{});
        d.net.steps(10);
        // A tap is a Began and an Ended at the same point. The point must lie on the drawn close
        // control, so moving that control means changing it here and in the test below.
        d.net.rt().post(engine::QueuedTouch{engine::TouchPhase::Began, 590, 60, 1});
        d.net.rt().post(engine::QueuedTouch{engine::TouchPhase::Ended, 590, 60, 1});
        // Posted touches wait in a queue, so a frame has to run before the panel can react.
        d.net.steps(1);
        // After 11 of 120 frames the video was not finished, so closing gives 0, where the full
        // run above gave 1.
        EXPECT_EQ(d.ads.videoState(AdVideoKind::Video), 0);
        EXPECT_FALSE(shows(d.net.rt(), "AD video: video_ads"));
    }
}

TEST(DesktopAdsProvider, WhatItDrewGoesWithIt) {
    test_support::NetRuntime net;
    {
        DesktopAdsProvider ads(net.rt(), net.dir());
        ads.setPlacement("video_ads", {DesktopAdsProvider::PlacementKind::Video});
        ads.show("video_ads", AdShowOptions{});
        // No placement was set for this name here. Whatever the call draws must also be gone at
        // the end of the test.
        ads.show("title_banner_adgene", AdShowOptions{});
        net.steps(1);
        EXPECT_TRUE(shows(net.rt(), "AD video: video_ads"));
    }
    // A tap where the close control was reaches nothing of the provider that is gone.
    net.rt().post(engine::QueuedTouch{engine::TouchPhase::Began, 590, 60, 1});
    net.rt().post(engine::QueuedTouch{engine::TouchPhase::Ended, 590, 60, 1});
    net.steps(1);
    // All text in the runtime is checked, not just the video label, so any leftover of the
    // provider fails the test.
    EXPECT_TRUE(texts(net.rt()).empty());
}

TEST(DesktopAdsProvider, InterstitialPanelAndTheRecordFile) {
    Desktop d;
    AdShowOptions o;
    // Both flags are set by hand because the record check below expects their exact values.
    o.testMode = false;
    o.thirdFlag = false;
    d.ads.init("zandoru3AdsProvider", "myProviderSpecificApplicationID");
    d.ads.show("result_interstitial_adgene", o);
    EXPECT_TRUE(shows(d.net.rt(), "AD interstitial: result_interstitial_adgene"));
    d.ads.hideInterstitial();
    d.net.steps(1);
    EXPECT_FALSE(shows(d.net.rt(), "AD interstitial: result_interstitial_adgene"));
    // On the default platform readiness is the return value; the iOS test below gets it as an
    // event.
    EXPECT_EQ(d.ads.moviePrepared("test"), 1);
    std::ifstream in(d.ads.recordFile());
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration. The provider is still alive here, so its entries must already have reached the
    // file.
    const std::string record((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(record.find(R"("call":"init")"), std::string::npos) << record;
    EXPECT_NE(record.find(R"("placement":"result_interstitial_adgene")"), std::string::npos) << record;
    EXPECT_NE(record.find(R"("testMode":false,"thirdFlag":false)"), std::string::npos) << record;
    EXPECT_NE(record.find(R"("call":"hideInterstitial")"), std::string::npos) << record;
}

TEST(DesktopAdsProvider, OnIOSReadinessArrivesAsTheHostsRuntimeEventOnALaterFrame) {
    test_support::NetRuntime net({.server = "", .platform = engine::Platform::IOS});
    DesktopAdsProvider ads(net.rt(), net.dir());
    // The two names are the events for ready and not ready. They must match the listener's name
    // letter for letter, odd spelling included.
    ads.setReadinessEvents("preparedAdVideo", "notPrepardAdVideo");
    std::vector<std::string> events;
    net.rt().events().addRuntimeListener("preparedAdVideo", [&](const engine::RuntimeEvent& e) { events.push_back(e.name); });
    (void)ads.moviePrepared("");
    EXPECT_TRUE(events.empty());
    net.steps(1);
    // Comparing the whole list also proves that the event came once, not once per frame.
    EXPECT_EQ(events, std::vector<std::string>{"preparedAdVideo"});
}

}  // namespace
