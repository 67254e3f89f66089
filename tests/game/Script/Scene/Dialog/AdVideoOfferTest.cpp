// The two big-gem video offers: their texts, the video button's 2000 ms pause, the video opened
// in the offer's child layer, and the offer staying open after the video.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogTestSupport.hpp"
#include "Script/Model/Skill.hpp"
#include "Script/Scene/Dialog/AdDekaDialog.hpp"
#include "Script/Scene/Dialog/AdItemDialog.hpp"
#include "VideoTestSupport.hpp"

using dialog_test::showsText;
using engine::Platform;
using video_test::VideoBed;

namespace {

constexpr int POP = 15;

void tapButton(VideoBed& bed, const DrawUtility::ButtonPtr& b) {
    const auto box = b->group.contentBounds();
    const double x = (box.xMin + box.xMax) / 2, y = (box.yMin + box.yMax) / 2;
    bed.rt().input().dispatchTouch(engine::TouchPhase::Began, x, y, 1, 0);
    bed.rt().input().dispatchTouch(engine::TouchPhase::Ended, x, y, 1, 0);
}

TEST(AdDekaDialog, TwoTapsWithinTwoSecondsOpenTheVideoOnceAndTheOfferStaysOpenAfterIt) {
    VideoBed bed(Platform::Android);
    bed.save().setLotGemNum(10);
    bed.script({2, 1});
    auto offer = AdDekaDialog::open(bed.session(), bed.layer, bed.recorder("offer")).lock();
    ASSERT_TRUE(offer);
    EXPECT_TRUE(showsText(offer->panel(), AdVideoOffer::HINT));
    bed.frames(POP);
    tapButton(bed, offer->videoButton());
    EXPECT_EQ(bed.videoShows(), 1);
    EXPECT_EQ(bed.ranking.pages, std::vector<std::string>{"movie"});
    EXPECT_GT(offer->childLayer().numChildren(), 0u);  // the video dialog opened in the child layer
    bed.frames(30);                                      // 1 s later: still paused
    tapButton(bed, offer->videoButton());
    EXPECT_EQ(bed.videoShows(), 1);
    bed.frames(120);
    EXPECT_EQ(bed.save().getLotGemNum(), 60);
    EXPECT_EQ(offer->state(), Dialog::State::Open);
    EXPECT_TRUE(bed.events.empty());
    // The video's back-key registration has gone: the key closes the offer again.
    EXPECT_TRUE(bed.backKey());
    bed.frames(POP);
    EXPECT_EQ(bed.events, (std::vector<std::string>{"offer:willClose", "offer:closed"}));

    const std::string record =
        core_test::readFile(bed.core.dir() / engine::services::DesktopAnalytics::RECORD_FILE_NAME).value_or("");
    EXPECT_NE(record.find(R"("name":"nomal_ad_deka")"), std::string::npos) << record;
}

TEST(AdItemDialog, ShowsTheItemItsPictureAndTheGemsNeededAndOpensTheItemVideo) {
    VideoBed bed(Platform::Android);
    Skill::init();
    bed.script({0});
    auto offer = AdItemDialog::open(bed.session(), bed.layer, 30, 3, {}).lock();
    ASSERT_TRUE(offer);
    EXPECT_TRUE(showsText(offer->panel(), "必要なでか玉数：30個"));
    EXPECT_TRUE(showsText(offer->panel(), "アイテム交換用の"));
    ASSERT_TRUE(Skill::getData(3));
    EXPECT_TRUE(showsText(offer->panel(), Skill::getData(3)->name));
    EXPECT_EQ(AdItemDialog::itemImage(3), "lot_item3.png");
    bed.frames(POP);
    tapButton(bed, offer->videoButton());
    bed.frames(90);
    EXPECT_EQ(bed.videoShows(), 1);
    EXPECT_EQ(bed.save().getLotGemNum(), 100);  // a failed video pays nothing (a new save holds 100)
    bed.frames(30);                               // the pause is over: a new tap opens a new video
    tapButton(bed, offer->videoButton());
    EXPECT_EQ(bed.videoShows(), 2);
}

}  // namespace
