// The next-challenger screen: its texts by mode at the lap edges and past the end of the ladder,
// the region pictures, the bicycle picture's range check, the shine, the bobbing and the close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../Model/ModelTestSupport.hpp"
#include "Script/Session.hpp"
#include "DialogTestSupport.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Model/Challenge.hpp"
#include "Script/Scene/Dialog/NextChallengeDialog.hpp"

using dialog_test::DialogFixture;
using dialog_test::showsText;

namespace {
// Loads the authored content before each test, because the expected texts are built from the same
// Challenge tables that the dialog reads. The text, region and picture tests call the dialog's
// static functions directly; the last test opens a real dialog and steps it frame by frame.
class NextChallengeDialogTest : public DialogFixture {
protected:
    NextChallengeDialogTest() { model_test::loadContent(); }
    static std::string name(int n) { return Challenge::get(Challenge::RIVALS, n)->name; }
    // The result of the lookup is dereferenced unchecked, so the row must exist; the tests here
    // ask for rows up to 144.
    static std::string pref(int row) { return *Challenge::get(Challenge::PREFECTURES, row); }
};
}  // namespace

// A stage is six challengers long and a lap is 48 stages, or 288 challengers. The headline names
// the stage of n - 1 and the name line the stage of n. With n = 19, challenger 18 belongs to stage
// 3 and challenger 19 to stage 4. With n = 288 both fall in stage 48, so the same prefecture
// appears twice, while 289 starts a new lap and shows that lap's title instead.
TEST_F(NextChallengeDialogTest, StageClearedTextsAtTheLapEdgesAndPastTheEnd) {
    const struct {
        double n;  // the save's challenge number, already advanced
        std::string headline, nameLine;
        int region;
    } cases[] = {
        {7, pref(1) + "突破！", pref(2), 1},
        {19, pref(3) + "突破！", pref(4), 5},
        {288, pref(48) + "突破！", pref(48), 1},
        {289, pref(48) + "突破！", "真・全国への道", 1},
        {576, pref(96) + "突破！", pref(96), 1},
        {577, pref(96) + "突破！", "極・全国への道", 1},
        {864, pref(144) + "突破！", "??????", 1},
        {865, pref(144) + "突破！", "??????", 1},
        {100000, "??????突破！", "??????", 4},  // in-lap 64, stage 11
        {0, "??????突破！", "??????", 1},
    };
    EXPECT_EQ(pref(1), "東京都");
    EXPECT_EQ(pref(2), "神奈川県");
    for (const auto& c : cases) {
        // The beaten challenger is n - 1 because the save has already moved on; for n = 0 this
        // passes -1, which must give question marks and region 1.
        const auto t = NextChallengeDialog::texts(c.n - 1, c.n, c.n, true);
        EXPECT_EQ(t.headline, c.headline) << c.n;
        EXPECT_EQ(t.nextLine, "次のステージは") << c.n;
        EXPECT_EQ(t.nameLine, c.nameLine) << c.n;
        EXPECT_EQ(t.region, c.region) << c.n;
        EXPECT_TRUE(t.topLine.empty());
        // The nine bytes cut off are the headline's ending of three characters, each three bytes
        // long in UTF-8. The share text puts that ending back with a second exclamation mark.
        EXPECT_EQ(t.share, c.headline.substr(0, c.headline.size() - 9) + "突破！！ 新トルヴィゲットしてハイスコアを狙おう。\r\n"
                           "ザンドル3rd SEASON.3-ミルトーレ-。#ザンドル") << c.n;
    }
}

TEST_F(NextChallengeDialogTest, RivalBeatenTextsUseTheNicknamesOfTheirOwnRowsAndLandmarksOfTheLap) {
    // With the last argument false the texts are about two riders, not two stages: 5 is the one
    // beaten and 6 the one to come.
    const auto t5 = NextChallengeDialog::texts(5, 6, 6, false);
    EXPECT_EQ(t5.topLine, NextChallengeDialog::landmarkText(5) + "対決");
    EXPECT_EQ(t5.headline, name(5) + "に勝利！");
    EXPECT_EQ(t5.nextLine, "次回、" + NextChallengeDialog::landmarkText(6) + "対決");
    EXPECT_EQ(t5.nameLine, name(6));
    EXPECT_EQ(t5.region, 1);
    EXPECT_EQ(t5.share, t5.topLine + "で" + name(5) + "に勝利！ 新トルヴィゲットしてハイスコアを狙おう。\r\n"
                        "ザンドル3rd SEASON.3-ミルトーレ-。#ザンドル");
    // No blanks left in a landmark (the table pads with ideographic spaces).
    for (int x : {1, 5, 288}) {
        const std::string l = NextChallengeDialog::landmarkText(x);
        EXPECT_FALSE(l.empty());
        // Both kinds of blank are searched for, since removing ASCII spaces alone would leave the
        // ideographic padding in the text.
        EXPECT_EQ(l.find("\u3000"), std::string::npos);
        EXPECT_EQ(l.find(' '), std::string::npos);
    }
    // Lap 2: landmarks of in-lap 12 and 13, nicknames of rows 300 and 301.
    const auto t300 = NextChallengeDialog::texts(300, 301, 301, false);
    // Landmarks repeat every lap while nicknames do not: 300 - 288 = 12 selects the landmark, but
    // the nickname still comes from row 300.
    EXPECT_EQ(t300.topLine, NextChallengeDialog::landmarkText(12) + "対決");
    EXPECT_EQ(t300.headline, name(300) + "に勝利！");
    EXPECT_EQ(t300.nameLine, name(301));
    // The lap edges and past the end.
    EXPECT_EQ(NextChallengeDialog::texts(287, 288, 288, false).nameLine, name(288));
    // Row 289 opens lap 2, and here its nickname is shown; the stage-cleared form shows the lap's
    // title for the same number.
    EXPECT_EQ(NextChallengeDialog::texts(288, 289, 289, false).nameLine, name(289));
    EXPECT_EQ(NextChallengeDialog::texts(576, 577, 577, false).nameLine, name(577));
    EXPECT_EQ(NextChallengeDialog::texts(864, 865, 865, false).nameLine, "??????");
    // Past the last nickname the landmark still wraps round: 865 - 3 * 288 = 1.
    EXPECT_EQ(NextChallengeDialog::texts(864, 865, 865, false).nextLine,
              "次回、" + NextChallengeDialog::landmarkText(1) + "対決");
}

TEST_F(NextChallengeDialogTest, RegionPicturesByStage) {
    // Entry 0 is a filler so that the index equals the stage number; the loop starts at 1 and
    // never reads it.
    const int expected[49] = {0, 1, 1, 5, 5, 5, 5, 6, 6, 6, 6, 4, 4, 4, 4, 8, 8, 8, 8, 8, 8, 8, 8, 7, 7,
                              7, 7, 7, 6, 6, 6, 5, 5, 5, 5, 5, 3, 3, 3, 3, 3, 3, 3, 1, 1, 1, 1, 1, 1};
    for (int g = 1; g <= 48; ++g) EXPECT_EQ(NextChallengeDialog::regionBackgroundIndex(g), expected[g]) << g;
    // The same picture must come out through the texts: (234 - 1) / 6 = 38, so challenger 234
    // rides in stage 39.
    EXPECT_EQ(NextChallengeDialog::texts(233, 234, 234, false).region, 3);  // stage 39
}

TEST_F(NextChallengeDialogTest, TheBicyclePictureFallsBackForRidersNotOwnedOrUnknown) {
    // Marks rider 3 as owned, which is why 3 gets its own picture below while 4 falls back to
    // player1.
    SaveData::active().setTolviHaveNo(3, 2);
    const struct {
        double rider;
        const char* picture;
    } cases[] = {{1, "player1.png"},          {3, "player3.png"},  {4, "player1.png"},        {12, ""},
                 {1001, "tolvi/tolvi1.png"},  {1288, "tolvi/tolvi288.png"}, {1289, "player1.png"},
                 {0, "player1.png"},          {-7, "player1.png"}, {500, "player1.png"},  {2.5, "player1.png"}};
    // Numbers from 1001 to 1288 lose their thousand to give the picture number, so 1288 becomes
    // tolvi288. One step further, 1289, falls back, as do zero, negative, in-between and
    // fractional numbers.
    for (const auto& c : cases) EXPECT_EQ(NextChallengeDialog::bikePicture(c.rider), c.picture) << c.rider;
}

TEST_F(NextChallengeDialogTest, OpensWithTheTicketShineAndBobbingAndClosesWithEverythingStopped) {
    // The save is prepared before opening and agrees with the 6 and 7 passed to open, so the panel
    // shows the first case of the stage-cleared table.
    SaveData::active().setIsBossClear(1);
    SaveData::active().setChallengeNo(7);
    auto d = NextChallengeDialog::open(session(), layer, 6, 7, recorder()).lock();
    EXPECT_TRUE(showsText(d->panel(), "東京都突破！"));
    EXPECT_TRUE(showsText(d->panel(), "神奈川県"));
    const engine::DisplayObject shine = d->shine();
    EXPECT_EQ(layer.child(layer.numChildren() - 1), shine);  // above the panel
    // Both controls disabled during the pop-in; the back key and share do nothing.
    backKey();
    // Control 1 is the share button. The empty request list proves that the tap was dropped and
    // not kept for later, because the same button must produce exactly one request further down.
    tapButton(d->controls()[1]);
    EXPECT_TRUE(shareSheet->requests().empty());
    frames(ANIMATION_FRAMES);
    EXPECT_NEAR(shine.rotation(), 15 * 2.0, 1e-9);  // 3 − FPS_C = 2 degrees a frame at 30 fps
    // The bicycle rests, rises to −103 and sinks to −95 in a 600 ms rhythm.
    double minY = 0, maxY = -1000;
    // Eighteen frames at 30 fps are 600 ms, one whole rhythm, so both turning points are met. The
    // starting values lie outside the expected range on the far side, so real positions replace
    // them.
    for (int i = 0; i < 18; ++i) {
        frames(1);
        minY = std::min(minY, d->bike().y());
        maxY = std::max(maxY, d->bike().y());
    }
    EXPECT_NEAR(minY, -103, 1e-9);
    EXPECT_NEAR(maxY, -95, 1e-9);
    tapButton(d->controls()[1]);
    ASSERT_EQ(shareSheet->requests().size(), 1u);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(shareSheet->requests()[0].message.rfind("東京都突破！！", 0), 0u);

    // Closing must remove the shine at once, not at the end of the pop-out.
    backKey();
    EXPECT_FALSE(shine.isValid());
    frames(7);  // a move under way ends (200 ms); no new one starts
    const double y = d->bike().y();
    // Together with the 7 frames before, this stops one frame short of the full animation. The
    // bicycle must not have moved since, and the closed event must still be outstanding until the
    // next frame.
    frames(ANIMATION_FRAMES - 8);
    EXPECT_DOUBLE_EQ(d->bike().y(), y);
    EXPECT_TRUE(events.empty());
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
    // A bobbing timer left running would show up here and go on firing after the dialog is gone.
    EXPECT_EQ(rt().timers().liveCount(), 0u);
}
