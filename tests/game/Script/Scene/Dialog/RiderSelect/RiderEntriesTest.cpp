// What the rider selection shows of each entry: the grid's states at the ladder's progress, the
// grid's geometry and opening scroll, and the detail panel's picture, lines and action.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../DialogTestSupport.hpp"
#include "../../../Model/ModelTestSupport.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Scene/Dialog/RiderSelect/RiderEntries.hpp"
#include "Script/Scene/Dialog/RiderSelect/RiderProfiles.hpp"

using RiderEntries::Action;
using RiderEntries::Picture;

namespace {
class RiderEntriesTest : public dialog_test::DialogFixture {
protected:
    // The game content is loaded before the tables are built, and both are ready before a test
    // body runs.
    RiderEntriesTest() {
        model_test::loadContent();
        tables = RiderEntries::Tables::load();
    }
    SaveData& save() { return m_core.session().saveData(); }
    // Reads progress and current rider from the save at each call. A test can therefore change the
    // save and ask again without carrying state over. An empty result means that the entry has
    // nothing to show.
    std::optional<RiderEntries::Detail> detail(int rider) {
        return RiderEntries::detailOf(save(), tables, rider, save().getChallengeNo(), RiderEntries::currentRider(save()));
    }
    RiderEntries::Tables tables;
};
}  // namespace

TEST_F(RiderEntriesTest, RivalStatesFollowTheLaddersProgress) {
    save().setTolviHaveNo(1005, 1);  // rival 5 won in the gacha
    // A rival is met when its number is at most the progress, or when it is owned: 287 leaves
    // rival 288 unknown, while 289 and 865 lie past the last rival and meet them all. Rival 5
    // shows that owning also removes the cover.
    const struct {
        int progress, rival;
        bool met, tappable;
        const char* base;
        bool covered;
    } cases[] = {
        {0, 1, false, false, "playerhatena.png", false},  // progress below the first rival
        {0, 5, true, true, "rival/rival5.png", false},    // owned counts as met
        {1, 1, true, true, "rival/rival1.png", true},
        {1, 2, false, false, "playerhatena.png", false},
        {288, 288, true, true, "rival/rival288.png", true},
        {287, 288, false, false, "playerhatena.png", false},
        {289, 288, true, true, "rival/rival288.png", true},  // the second lap: every rival met
        {865, 200, true, true, "rival/rival200.png", true},  // past the last rival
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.progress) + " / " + std::to_string(c.rival));
        // Rivals are numbered from 1001, so rival 288 is rider 1288.
        const auto e = RiderEntries::entryState(save(), 1000 + c.rival, c.progress);
        EXPECT_EQ(e.met, c.met);
        EXPECT_EQ(e.tappable, c.tappable);
        const auto t = RiderEntries::rivalThumbnail(e);
        EXPECT_EQ(t.base.image, c.base);
        // Rival pictures are drawn at half size, the question mark at full size.
        EXPECT_DOUBLE_EQ(t.base.scale, std::string(c.base) == "playerhatena.png" ? 1 : 0.5);
        EXPECT_EQ(t.cover.has_value(), c.covered);
        if (t.cover) {
            // A rival met but not owned keeps its own picture beneath a question mark at 0.7
            // opacity. An unmet one has the question mark as its base and needs no cover.
            EXPECT_EQ(*t.cover, (Picture{"playerhatena.png", 1, 0.7}));
        }
    }
}

TEST_F(RiderEntriesTest, OwnRidersAreTappableExceptTheEmptySlot) {
    for (int n = 1; n <= 15; ++n) {
        const auto e = RiderEntries::entryState(save(), n, 1);
        // Riders not yet owned can be tapped as well, as their detail panel shows them locked.
        // Slot 10 alone has no rider behind it.
        EXPECT_EQ(e.tappable, n != 10) << n;
        EXPECT_EQ(e.owned, n == 1 || n == 6) << n;  // a fresh save owns riders 1 and 6
    }
    // 15 own slots, the empty one included, plus 288 rivals.
    EXPECT_EQ(RiderEntries::gridOrder().size(), 303u);
}

TEST_F(RiderEntriesTest, GridGeometryAndOpeningScroll) {
    // Five columns, 120 apart in both directions. Own riders start at y 50 and rivals at y 400.
    // Rival 288 has index 287, which is row 57 and column 2 counted from 0: x = 120 × 3 = 360 and
    // y = 400 + 57 × 120 = 7240.
    const struct {
        int rider;
        double x, y;
    } places[] = {{1, 120, 50}, {5, 600, 50}, {6, 120, 170}, {15, 600, 290},
                  {1001, 120, 400}, {1005, 600, 400}, {1006, 120, 520}, {1288, 360, 7240}};
    for (const auto& p : places) {
        const auto at = RiderEntries::gridPosition(p.rider);
        EXPECT_DOUBLE_EQ(at.x, p.x) << p.rider;
        EXPECT_DOUBLE_EQ(at.y, p.y) << p.rider;
    }
    // i = k + 10 for rival k; rows above 4 scroll to −120 × row + 120.
    EXPECT_EQ(RiderEntries::openingScrollY(1011), -480);
    // i = 288 + 10 = 298 falls in row 60, counting rows of five from 1, so the scroll is −7200 +
    // 120 = −7080.
    EXPECT_EQ(RiderEntries::openingScrollY(1288), -7080);
    EXPECT_FALSE(RiderEntries::openingScrollY(1010));  // i 20: row 4 stays at the top
    EXPECT_FALSE(RiderEntries::openingScrollY(14));    // row 3
    EXPECT_FALSE(RiderEntries::openingScrollY(1));
}

TEST_F(RiderEntriesTest, FreshSaveDetails) {
    const auto one = detail(1);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->action, Action::Selected);
    EXPECT_EQ(one->picture, (Picture{"player1.png", 1.8}));
    EXPECT_EQ(one->lines, (std::vector<std::string>{"いつものトルヴィ LV.1", "なんのヒネリもない普通のトルヴィ",
                                                    "まだ能力はなさそうだ。"}));
    const auto six = detail(6);
    ASSERT_TRUE(six);
    // Rider 6 is owned but not current, so it offers a change, whereas rider 1 is already
    // selected.
    EXPECT_EQ(six->action, Action::Change);
    ASSERT_EQ(six->lines.size(), 3u);
    EXPECT_EQ(six->lines[2], "土鍋ボーナスが10%増加");
    // A locked own rider: the question mark at 1.8, blank lines, "選択不可".
    const auto two = detail(2);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->picture, (Picture{"playerhatena.png", 1.8}));
    EXPECT_TRUE(two->lines.empty());
    EXPECT_EQ(two->action, Action::Locked);
    EXPECT_STREQ(RiderEntries::actionLabel(two->action), "選択不可");
    // An empty result differs from a locked rider, which still returns a picture and an action.
    EXPECT_FALSE(detail(10));  // the empty slot changes nothing
}

TEST_F(RiderEntriesTest, RivalDetailsByState) {
    // Progress 7 puts the boundary between rivals 7 and 8: the first is met, the second is not.
    save().setChallengeNo(7);
    // Rival 7 met, not owned: half-transparent, level 0, no ability yet.
    const auto met = detail(1007);
    ASSERT_TRUE(met);
    EXPECT_EQ(met->picture, (Picture{"rival/rival7.png", 0.9, 0.5}));
    EXPECT_EQ(met->lines, (std::vector<std::string>{"あやかどん LV.0", "挑戦者で登場するトルヴィ", "まだ能力はなさそうだ。"}));
    EXPECT_EQ(met->action, Action::Locked);
    // Rival 8 not met: the question mark and blank lines.
    const auto unmet = detail(1008);
    ASSERT_TRUE(unmet);
    EXPECT_EQ(unmet->picture, (Picture{"playerhatena.png", 1.8}));
    EXPECT_TRUE(unmet->lines.empty());
    EXPECT_FALSE(RiderEntries::entryState(save(), 1008, 7).tappable);
    // Owned (won in the gacha, even beyond the progress): its skill (row 7: skill 11).
    save().setTolviHaveNo(1007, 1);
    const auto owned = detail(1007);
    ASSERT_TRUE(owned);
    EXPECT_EQ(owned->picture, (Picture{"rival/rival7.png", 0.9, 1}));
    EXPECT_EQ(owned->lines, (std::vector<std::string>{"あやかどん LV.1", "挑戦者で登場するトルヴィ",
                                                      "でか玉獲得数がほんの少しアップ"}));
    EXPECT_EQ(owned->action, Action::Change);
    save().setTolviCurrentNo(1007);
    // Making the rider current changes its action from change to selected, with no other step
    // needed.
    EXPECT_EQ(detail(1007)->action, Action::Selected);
}

TEST_F(RiderEntriesTest, AbilityLinesFollowTheLevels) {
    // The numbers depend on the stored level: rider 7 at level 4 gives 4%, rider 8 at level 10
    // gives 100%, and rider 11 at level 3 gives 15%. Pictures outside the plain player images are
    // drawn at 0.9 instead of 1.8.
    const struct {
        int rider, level;
        const char* picture;
        double scale;
        const char* ability;
    } cases[] = {
        {5, 3, "player5.png", 1.8, "巨大化:6.5秒"},
        {5, 20, "player5.png", 1.8, "巨大化:13秒"},
        {7, 4, "player7.png", 1.8, "スコアボーナスが4%増加"},
        {8, 10, "player8.png", 1.8, "でか玉ボーナスが100%増加"},
        {9, 8, "zorbek/rival8.png", 0.9, "大きくなる時間:10秒"},
        {11, 3, "trovanel/11.png", 0.9, "オシャレの力でスコア：15%増加"},
        {13, 1, "trovanel/13.png", 0.9, "恋に浮かれてジャンプ力：5%増加"},
        {14, 2, "trovanel/14.png", 0.9, "バギーでスピード：10%増加"},
        {15, 2, "trovanel/15.png", 0.9, "大きくなる時間:10秒"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rider);
        // The second argument is the level owned, so this both unlocks the rider and sets the
        // number its lines are built from.
        save().setTolviHaveNo(c.rider, c.level);
        const auto d = detail(c.rider);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->picture, (Picture{c.picture, c.scale}));
        ASSERT_EQ(d->lines.size(), 3u);
        // Names differ from rider to rider, so just the level suffix is compared.
        EXPECT_TRUE(d->lines[0].ends_with(" LV." + std::to_string(c.level))) << d->lines[0];
        EXPECT_EQ(d->lines[2], c.ability);
    }
    // The collaboration riders' names and lines come from the text table.
    EXPECT_EQ(RiderProfiles::of(12, 1)->name, "おかんトルヴィ");
}

TEST_F(RiderEntriesTest, ACurrentRiderThatIsNoRiderReadsAsRiderOne) {
    // Valid numbers are 1 to 15 and 1001 to 1288. 0, 16, 1000 and 1289 sit right next to those
    // ranges; 5000 and −3 lie well outside.
    for (const double stored : {0.0, 16.0, 1000.0, 1289.0, 5000.0, -3.0}) {
        save().setTolviCurrentNo(stored);
        EXPECT_EQ(RiderEntries::currentRider(save()), 1) << stored;
        // The fallback reaches the detail panel too: rider 1 reads as selected, so a bad stored
        // number does not leave the screen without a current rider.
        EXPECT_EQ(detail(1)->action, Action::Selected) << stored;
    }
    // The last rival is still a valid choice and must not be caught by the fallback.
    save().setTolviCurrentNo(1288);
    EXPECT_EQ(RiderEntries::currentRider(save()), 1288);
}
