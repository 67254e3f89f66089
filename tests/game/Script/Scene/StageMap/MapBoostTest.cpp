// The stage map's boost button with the rewarded video: the label follows the boost's real state
// when the video dialog has closed — the ratio after a watched video, "(無効)" after a failed one —
// and without a video ready the map shows the toast and asks for one again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../Model/ModelTestSupport.hpp"
#include "../Dialog/VideoTestSupport.hpp"
#include "Script/Model/Skill.hpp"
#include "Script/Scene/StageMap/MainMapDialog.hpp"

using video_test::VideoBed;

namespace {

constexpr int POLL = 30;  // frames of the video dialog's 1000 ms poll at 30 fps

struct BoostCase {
    const char* name;
    std::vector<int> states;  // the provider's answers, read by read
    const char* labelAfter;
};

class MapBoost : public ::testing::TestWithParam<BoostCase> {};

std::shared_ptr<MainMapDialog> openMap(VideoBed& bed) {
    model_test::loadContent();
    Skill::init();
    auto map = MainMapDialog::open(bed.session(), bed.layer, DialogListener()).lock();
    bed.frames(25);
    return map;
}

}  // namespace

TEST_P(MapBoost, TheLabelShowsTheBoostsStateOnceTheVideoHasClosed) {
    const BoostCase& c = GetParam();
    VideoBed bed(engine::Platform::Android);
    for (int s : {1, 2}) bed.save().setVideoAdSelectAndroid(s, "1");
    bed.provider->setPrepared(1);
    bed.session().videoAds().getVideoPrepared();
    ASSERT_EQ(bed.session().videoAds().isPreparedAdMovie(), 1);
    auto map = openMap(bed);
    ASSERT_EQ(map->boostLabel().text(), "(無効)");
    bed.script(c.states);
    const auto box = map->boostControl()->group.contentBounds();
    bed.rt().input().dispatchTouch(engine::TouchPhase::Began, (box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2, 1, 0);
    bed.rt().input().dispatchTouch(engine::TouchPhase::Ended, (box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2, 1, 0);
    EXPECT_EQ(map->boostLabel().text(), "(無効)") << "not \"（有効）\" before the video ran";
    bed.frames(12 * POLL);
    EXPECT_EQ(bed.videoShows(), 1);
    std::string expected = c.labelAfter;
    if (expected.empty()) expected = MainMapDialog::boostLabelText(true, bed.save().getBoostRatio());
    EXPECT_EQ(map->boostLabel().text(), expected);
    EXPECT_EQ(map->state(), Dialog::State::Open) << "the map stays open";
    EXPECT_TRUE(bed.backKey()) << "the map has the back key again";
    EXPECT_EQ(map->state(), Dialog::State::Closing);
}

INSTANTIATE_TEST_SUITE_P(Table, MapBoost,
                         ::testing::Values(BoostCase{"Watched", {2, 2, 1}, ""},
                                           BoostCase{"ClosedEarly", {2, 0}, "(無効)"},
                                           BoostCase{"Failed", {0}, "(無効)"}),
                         [](const ::testing::TestParamInfo<BoostCase>& info) { return std::string(info.param.name); });

TEST(MapBoostWithoutVideo, ShowsTheToastAndAsksAgain) {
    VideoBed bed(engine::Platform::Android);
    auto map = openMap(bed);
    const std::size_t before = bed.provider->calls().size();
    const auto box = map->boostControl()->group.contentBounds();
    bed.rt().input().dispatchTouch(engine::TouchPhase::Began, (box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2, 1, 0);
    bed.rt().input().dispatchTouch(engine::TouchPhase::Ended, (box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2, 1, 0);
    EXPECT_GT(bed.provider->calls().size(), before) << "a new readiness request";
    EXPECT_EQ(bed.videoShows(), 0);
    EXPECT_EQ(map->boostLabel().text(), "(無効)");
}
