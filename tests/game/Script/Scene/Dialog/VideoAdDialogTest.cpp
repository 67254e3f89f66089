// The rewarded video: the choice of network and its outcome over platforms, saved choices and
// scripted provider states; one video at a time; the listeners; the video-ready flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Script/Manager/Ad/VideoChoice.hpp"
#include "Script/Scene/Dialog/VideoAdDialog.hpp"
#include "VideoTestSupport.hpp"

using engine::Platform;
using video_test::VideoBed;

namespace {

// At 30 fps: the pop-in ends on the 15th frame, a poll comes every 30 frames.
constexpr int POP = 15;
constexpr int POLL = 30;

// The last entry of `states` repeats for later reads. The rows where no video may start are
// scripted with {1}, a watched video, so one that started by mistake would show up as a payment.
struct OutcomeCase {
    const char* name;
    Platform platform;
    const char* savedChoice;  // stored as the remote configuration stores it (text) in the kind's slot
    int iosVersion;
    const char* place;
    const char* kind;
    // 2 means the video is still going and 1 that it was watched to the end. 0 ends it unpaid, as
    // does 3 on iOS.
    std::vector<int> states;  // the provider's answers, read by read
    bool showsVideo;
    bool pays;
    bool musicAfter;  // "title" plays after the dialog has closed (music on and playing before)
};

// Holds no bed of its own: the platform comes from the row, so each test builds its bed after
// reading the parameter.
class VideoOutcome : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(VideoOutcome, PaysOnceOnlyForAWatchedVideoAndRestoresTheMusicByItsRule) {
    const OutcomeCase& c = GetParam();
    VideoBed bed(c.platform);
    bed.ranking.iosVersion = c.iosVersion;
    // The slot depends on both kind and place. For "ad_life" at "nomal" there is none, so both
    // slots below keep "1" and the immediate close in that row cannot come from a saved choice.
    const int slot = VideoChoice::slot(c.kind, c.place);
    for (int s : {1, 2}) {
        // Both platforms' settings get the same value, and the slot not under test gets "1". In
        // the rows with "0" or "3", reading the wrong slot would therefore show a video and fail
        // the row.
        bed.save().setVideoAdSelect(s, s == slot ? c.savedChoice : "1");
        bed.save().setVideoAdSelectAndroid(s, s == slot ? c.savedChoice : "1");
    }
    bed.save().setLotGemNum(10);
    bed.save().setLife(0);
    bed.session().audio().playBGM("title");
    // Without music playing beforehand, the rows that expect silence afterwards would pass for the
    // wrong reason.
    ASSERT_TRUE(bed.titleMusicPlays());
    bed.script(c.states);

    VideoAdDialog::open(bed.session(), bed.layer, c.place, c.kind, bed.recorder("opener"));
    // 360 frames are 12 seconds, while the longest script has three reads. The spare polls matter:
    // the final 1 repeats, so a chain that went on after the end would pay again and take the gems
    // from 60 to 110.
    bed.frames(12 * POLL);

    EXPECT_EQ(bed.videoShows(), c.showsVideo ? 1 : 0);
    EXPECT_EQ(bed.events, std::vector<std::string>{"opener:closed"});
    // The page visit is reported once in every row, including those that close without a video.
    EXPECT_EQ(bed.ranking.pages, std::vector<std::string>{"movie"});
    const std::string kind = c.kind;
    if (kind == "ad_life") {
        EXPECT_EQ(bed.save().getLife(), c.pays ? 7 : 0);
    } else if (kind == "ad_boost" || kind == "ad_boost_map") {
        // The boost time is the clock time at which the boost started, not a duration, so any
        // value above zero means it was started.
        EXPECT_EQ(bed.save().getBoostTime() > 0, c.pays);
    } else {
        EXPECT_EQ(bed.save().getLotGemNum(), c.pays ? 60 : 10);  // once, never twice
    }
    EXPECT_EQ(bed.titleMusicPlays(), c.musicAfter);
    EXPECT_EQ(bed.layer.numChildren(), 0u);  // blocker and panel gone
}

// The iOS 6 row saves "0", which closes the dialog at once on newer systems, yet expects a video:
// there the system version overrides the saved choice. The three repair-dialog and main-menu rows
// on Android differ in network and place to pin the music rule: only network 2 at the repair
// dialog leaves it off. Row names become test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Table, VideoOutcome,
    ::testing::Values(
        OutcomeCase{"AndroidWatched", Platform::Android, "1", 8, "nomal", "ad_deka", {2, 2, 1}, true, true, true},
        OutcomeCase{"AndroidClosedEarly", Platform::Android, "1", 8, "nomal", "ad_deka", {2, 0}, true, false, true},
        OutcomeCase{"AndroidFailedAtOnce", Platform::Android, "1", 8, "oskarel", "ad_item", {0}, true, false, true},
        OutcomeCase{"IosWatched", Platform::IOS, "1", 8, "nomal", "ad_deka", {2, 1}, true, true, true},
        OutcomeCase{"IosFailedPaysNothing", Platform::IOS, "1", 8, "nomal", "ad_deka", {0}, true, false, true},
        OutcomeCase{"IosClosedEarlyPaysNothing", Platform::IOS, "1", 8, "nomal", "ad_deka", {2, 2, 3}, true, false, true},
        // Network 2 reads the state twice: not 2, then the outcome.
        OutcomeCase{"SecondNetworkLifeAtRepairKeepsMusicOff", Platform::Android, "2", 8, "repairdialog", "ad_life",
                    {2, 1, 1}, true, true, false},
        OutcomeCase{"SecondNetworkBoostAtMainMenuPlaysTitle", Platform::Android, "2", 8, "mainmenu", "ad_boost",
                    {2, 1}, true, true, true},
        OutcomeCase{"FirstNetworkLifeAtRepairPlaysTitle", Platform::Android, "1", 8, "repairdialog", "ad_life", {2, 1},
                    true, true, true},
        OutcomeCase{"Ios6TakesTheSecondNetwork", Platform::IOS, "0", 6, "repairdialog", "ad_boost_map", {2, 1, 1},
                    true, true, false},
        OutcomeCase{"SavedChoiceZeroClosesAtOnce", Platform::Android, "0", 8, "nomal", "ad_deka", {1}, false, false,
                    true},
        OutcomeCase{"SavedChoiceThreeClosesAtOnce", Platform::IOS, "3", 8, "nomal", "ad_deka", {1}, false, false, true},
        OutcomeCase{"LifeAtAnotherPlaceHasNoSlot", Platform::Android, "1", 8, "nomal", "ad_life", {1}, false, false,
                    true},
        OutcomeCase{"SimulatorClosesWithoutPaying", Platform::Simulator, "1", 8, "nomal", "ad_deka", {1}, false, false,
                    true}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });

TEST(VideoAdDialog, WithoutAVideoItClosesAtOnceAndAsksForReadiness) {
    VideoBed bed(Platform::Android);
    bed.save().setVideoAdSelectAndroid(1, "0");
    // Set after the bed is built, so the flag can only become 1 if the dialog asks the provider
    // again.
    bed.provider->setPrepared(1);
    auto d = VideoAdDialog::open(bed.session(), bed.layer, "nomal", "ad_deka", bed.recorder("opener")).lock();
    ASSERT_TRUE(d);
    // No frame has run yet: the dialog must already be closing when `open` returns.
    EXPECT_EQ(d->state(), Dialog::State::Closing);
    EXPECT_EQ(bed.session().videoAds().isPreparedAdMovie(), 1);  // asked again on closing
    bed.frames(POP);
    EXPECT_EQ(bed.events, std::vector<std::string>{"opener:closed"});
}

TEST(VideoAdDialog, TheBackKeyEndsTheVideoSoItsChainNeverPaysAndASecondVideoPaysOnce) {
    VideoBed bed(Platform::Android);
    bed.save().setLotGemNum(10);
    bed.script({2, 2, 1});  // would end watched at the third read
    VideoAdDialog::open(bed.session(), bed.layer, "nomal", "ad_deka", bed.recorder("first"));
    bed.frames(5);
    // The key is reported as handled even though it does nothing yet; the video must still be
    // current afterwards.
    EXPECT_TRUE(bed.backKey());
    EXPECT_NE(bed.session().videoAds().currentVideo(), 0u) << "the back key works only after the pop-in";
    // This makes 50 frames in all: past the pop-in, but with polls 30 frames apart still before
    // the third read, which would report the video watched.
    bed.frames(POP + POLL);
    ASSERT_TRUE(bed.backKey());
    bed.frames(POP + 2);
    EXPECT_EQ(bed.events, std::vector<std::string>{"first:closed"});
    // Five more poll intervals give a chain that survived the back key time to reach its 1 and
    // pay.
    bed.frames(5 * POLL);
    EXPECT_EQ(bed.save().getLotGemNum(), 10);  // the ended chain stopped without paying

    bed.script({2, 1});
    VideoAdDialog::open(bed.session(), bed.layer, "nomal", "ad_deka", bed.recorder("second"));
    bed.frames(6 * POLL);
    EXPECT_EQ(bed.save().getLotGemNum(), 60);
    // "first" appears only once, so a listener is dropped after it has heard the close and does
    // not hear the next dialog's.
    EXPECT_EQ(bed.events, (std::vector<std::string>{"first:closed", "second:closed"}));
}

TEST(VideoAdDialog, ASecondOpenReplacesTheViewKeepsTheListenersAndOnlyTheNewVideoPays) {
    VideoBed bed(Platform::Android);
    bed.save().setLotGemNum(10);
    bed.script({2});  // never ends
    VideoAdDialog::open(bed.session(), bed.layer, "nomal", "ad_deka", bed.recorder("first"));
    bed.frames(POP + POLL);
    // The provider has a single script, so a first chain still polling would read this 1 as well
    // and could push the gems past 60.
    bed.script({2, 1});
    VideoAdDialog::open(bed.session(), bed.layer, "oskarel", "ad_item", bed.recorder("second"));
    EXPECT_EQ(bed.layer.numChildren(), 2u);     // the first view went at once: one blocker, one panel
    EXPECT_TRUE(bed.events.empty());            // the replaced view reported nothing
    bed.frames(8 * POLL);
    EXPECT_EQ(bed.save().getLotGemNum(), 60);
    // "closed" to every listener, newest first, once.
    EXPECT_EQ(bed.events, (std::vector<std::string>{"second:closed", "first:closed"}));
    // "ad_life" at "nomal" has no slot, so this dialog closes by itself without a video. The total
    // of three events shows that the earlier listeners were not called again.
    VideoAdDialog::open(bed.session(), bed.layer, "nomal", "ad_life", bed.recorder("third"));
    bed.frames(POP + 2);
    EXPECT_EQ(bed.events.back(), "third:closed");
    EXPECT_EQ(bed.events.size(), 3u);
}

// The reward calls the hook, which removes the panel the dialog's own view hangs on. The dialog
// must finish its close and report it although its view is already gone.
TEST(VideoAdDialog, ALifeRewardThatRemovesTheOfferHoldingTheViewStillReportsClosedOnce) {
    VideoBed bed(Platform::Android);
    bed.save().setLife(0);
    // "ad_life" at "repairdialog" reads slot 2.
    bed.save().setVideoAdSelectAndroid(2, "1");
    const engine::DisplayObject offerPanel = engine::display::newGroup(bed.layer);
    offerPanel.setPosition(320, 568);
    int closes = 0;
    auto token = bed.session().hooks().lifePresentDialogClose.set([&] {
        ++closes;
        offerPanel.removeSelf();
    });
    bed.script({2, 1});
    auto d = VideoAdDialog::open(bed.session(), offerPanel, "repairdialog", "ad_life", bed.recorder("offer"));
    // The blocker covers the screen although its parent stands at the screen's centre.
    const auto box = d.lock()->blocker().contentBounds();
    // The parent stands at (320, 568), so a blocker placed without undoing that offset would not
    // begin at 0, 0.
    EXPECT_NEAR(box.xMin, 0, 1);
    EXPECT_NEAR(box.yMin, 0, 1);
    bed.frames(4 * POLL);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(bed.save().getLife(), 7);
    EXPECT_EQ(bed.events, std::vector<std::string>{"offer:closed"});
}

TEST(VideoAdDialog, AGemRewardUpdatesTheItemChoicesLabelAndTheMenuCounter) {
    VideoBed bed(Platform::Android);
    bed.save().setLotGemNum(10);
    std::vector<std::string> labels;
    int counters = 0;
    auto label = bed.session().hooks().stageItemDialogGlogalSetGemTxt.set([&](const std::string& t) { labels.push_back(t); });
    auto counter = bed.session().hooks().mainMenuUpdateDekatama.set([&] { ++counters; });
    bed.script({1});
    VideoAdDialog::open(bed.session(), bed.layer, "nomal", "ad_deka", {});
    bed.frames(3 * POLL);
    // The label carries the new total, 10 + 50 = 60, not the amount won.
    EXPECT_EQ(labels, std::vector<std::string>{"でか玉：60個"});
    EXPECT_EQ(counters, 1);
    EXPECT_EQ(core_test::readFile(bed.core.dir() / std::string(SaveData::MAIN_FILE)).has_value(), true);
}

TEST(VideoAdDialog, ABoostRewardStartsTheBoostWithARatioFromTwoToFourWhenNoMenuDrawsIt) {
    VideoBed bed(Platform::Android);
    bed.script({1});
    VideoAdDialog::open(bed.session(), bed.layer, "repairdialog", "ad_boost", {});
    bed.frames(3 * POLL);
    // Started at the poll that saw the video watched, a few seconds ago.
    EXPECT_LE(bed.save().getBoostTime(), static_cast<double>(bed.core.now()));
    EXPECT_GE(bed.save().getBoostTime(), static_cast<double>(bed.core.now() - 4));
    EXPECT_GE(bed.save().getBoostRatio(), 2);
    EXPECT_LE(bed.save().getBoostRatio(), 4);
}

// Each platform has its own block, so one bed and its session are gone before the next is built.
TEST(VideoReadiness, AndroidAsksAtOnceIosHearsTheHostsEventsTheSimulatorAsksNothing) {
    {
        VideoBed bed(Platform::Android);
        EXPECT_EQ(bed.session().videoAds().isPreparedAdMovie(), 0);
        bed.provider->setPrepared(1);
        bed.session().videoAds().getVideoPrepared();
        EXPECT_EQ(bed.session().videoAds().isPreparedAdMovie(), 1);
        EXPECT_EQ(bed.provider->calls().back(), "moviePrepared test");
        // The answer must also be able to turn the flag off again, not only on.
        bed.provider->setPrepared(0);
        bed.session().videoAds().getVideoPrepared();
        EXPECT_EQ(bed.session().videoAds().isPreparedAdMovie(), 0);
    }
    {
        VideoBed bed(Platform::IOS);
        bed.provider->setPrepared(1);
        bed.session().videoAds().getVideoPrepared();
        // The provider would answer 1, but on iOS the request alone leaves the flag as it was.
        EXPECT_EQ(bed.session().videoAds().isPreparedAdMovie(), 0);  // the answer comes as an event
        // The event is only queued here and takes effect in the next frame. Its name alone carries
        // the answer; there is no payload.
        bed.rt().post(engine::QueuedRuntime{engine::RuntimeEvent{VideoAds::PREPARED_EVENT, nullptr}});
        bed.frames(1);
        EXPECT_EQ(bed.session().videoAds().isPreparedAdMovie(), 1);
        bed.rt().post(engine::QueuedRuntime{engine::RuntimeEvent{VideoAds::NOT_PREPARED_EVENT, nullptr}});
        bed.frames(1);
        EXPECT_EQ(bed.session().videoAds().isPreparedAdMovie(), 0);
    }
    {
        VideoBed bed(Platform::Simulator);
        bed.session().videoAds().getVideoPrepared();
        EXPECT_TRUE(bed.provider->calls().empty());
    }
}

}  // namespace
