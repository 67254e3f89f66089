// Rider pictures: names by rider and level, scales, thumbnails and the current rider's race
// picture with its random level variant.
#include "Script/Model/CharacterImage.hpp"
#include "../../SessionSupport.hpp"
#include "Script/Session.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

#include "Script/Data/SaveData.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/display/DisplayTree.hpp"
#include "engine/display/Object.hpp"

namespace {

// Members are built in declaration order before the constructor body runs, so the group is made
// while the runtime's scope is active. Destruction runs in reverse, which drops the group handle
// before the runtime. The init call gives each test a fresh save, and levels set by one test do
// not carry over.
class CharacterImageTest : public ::testing::Test {
protected:
    CharacterImageTest() { SaveData::active().init(); }

    engine::Runtime rt{engine::RuntimeConfig{}};
    engine::Runtime::Scope scope{rt};
    Session& session = test_support::keepSession(rt);
    engine::DisplayObject group = engine::display::newGroup();

    // A handle without a node yields "(none)", so a picture that was not created shows up as a
    // readable mismatch and not as a null dereference.
    static std::string imageOf(const engine::DisplayObject& o) {
        const auto* n = o.node();
        return n ? n->imageName : std::string("(none)");
    }
    std::string currentRider() { return imageOf(CharacterImage::CreateCurrentRider(group)); }
};

// Rider 9's picture number is its saved level, here 3. Riders 9, 11 and 15 keep the given scale of
// 0.3, while the playerN pictures double it to 0.6.
TEST_F(CharacterImageTest, PictureNamesAndScalesByRider) {
    SaveData::active().setTolviHaveNo(9, 3);
    struct Case {
        double rider;
        const char* name;
        double scale;  // for a given scale of 0.3
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 16 and 1289 lie just past known riders. Like 0, a fraction and NaN they fall back to
    // player1.png, and they take its doubled scale too.
    for (const Case& c : {Case{1, "player1.png", 0.6}, Case{8, "player8.png", 0.6}, Case{9, "zorbek/rival3.png", 0.3},
                          Case{10, "player10.png", 0.6}, Case{11, "trovanel/11.png", 0.3},
                          Case{15, "trovanel/15.png", 0.3}, Case{1001, "player1001.png", 0.6},
                          Case{16, "player1.png", 0.6}, Case{0, "player1.png", 0.6}, Case{1289, "player1.png", 0.6},
                          Case{12.5, "player1.png", 0.6}, Case{nan, "player1.png", 0.6}}) {
        SCOPED_TRACE(c.rider);
        EXPECT_EQ(CharacterImage::GetImageDirectory(c.rider), c.name);
        EXPECT_DOUBLE_EQ(CharacterImage::GetImageScale(c.rider, 0.3), c.scale);
    }
    // Levels 0 and 9 fall on either side of rider 9's pictures 1 to 8, and both give picture 1.
    SaveData::active().setTolviHaveNo(9, 0);
    EXPECT_EQ(CharacterImage::GetImageDirectory(9), "zorbek/rival1.png");
    SaveData::active().setTolviHaveNo(9, 9);  // past its picture set
    EXPECT_EQ(CharacterImage::GetImageDirectory(9), "zorbek/rival1.png");
}

// Ownership is read from the saved level, so levels are stored before the thumbnails are made.
// Riders 3, 13 and 1006 have none stored and get the unknown picture.
TEST_F(CharacterImageTest, ThumbnailsByRiderAndOwnership) {
    SaveData::active().setTolviHaveNo(2, 1);
    SaveData::active().setTolviHaveNo(9, 8);
    SaveData::active().setTolviHaveNo(10, 1);
    SaveData::active().setTolviHaveNo(12, 2);
    SaveData::active().setTolviHaveNo(1005, 1);
    struct Case {
        double rider;
        const char* name;
        double scale;
    };
    // Two cases go against the stored levels: rider 10 stays unknown in spite of its level 1, and
    // rider 6 shows its own picture with nothing stored. Riders 9 and 12 use pictures from
    // subfolders, drawn at half scale.
    for (const Case& c : {Case{1, "images/player1.png", 1}, Case{2, "images/player2.png", 1},
                          Case{3, "images/playerhatena.png", 1}, Case{9, "images/zorbek/rival8.png", 0.5},
                          Case{10, "images/playerhatena.png", 1}, Case{12, "images/trovanel/12.png", 0.5},
                          Case{13, "images/playerhatena.png", 1}, Case{1005, "images/player1005.png", 1},
                          Case{1006, "images/playerhatena.png", 1}, Case{6, "images/player6.png", 1}}) {
        SCOPED_TRACE(c.rider);
        const auto thumb = CharacterImage::CreateThumbnail(c.rider, group);
        EXPECT_EQ(imageOf(thumb), c.name);
        EXPECT_DOUBLE_EQ(thumb.xScale(), c.scale);
        EXPECT_DOUBLE_EQ(thumb.yScale(), c.scale);
        EXPECT_DOUBLE_EQ(thumb.x(), 0);
        EXPECT_DOUBLE_EQ(thumb.y(), 0);
    }
    SaveData::active().setTolviHaveNo(1, 0);  // rider 1 reads at least level 1: never the unknown picture
    EXPECT_EQ(imageOf(CharacterImage::CreateThumbnail(1, group)), "images/player1.png");
}

TEST_F(CharacterImageTest, RacePictureOfTheCurrentRider) {
    struct Case {
        double rider;
        const char* name;
    };
    // Riders 1001 to 1288 map to tolvi pictures by subtracting 1000, so 1288 gives tolvi288.png.
    // The neighbours 1000 and 1289 fall back to rider 1, as does a negative number.
    for (const Case& c : {Case{1, "images/rider1.png"}, Case{4, "images/rider4.png"},
                          Case{6, "images/rider_oskarel11.png"}, Case{10, "images/rider10.png"},
                          Case{13, "images/trovanel/p13.png"}, Case{1001, "images/tolvi/tolvi1.png"},
                          Case{1288, "images/tolvi/tolvi288.png"}, Case{1289, "images/rider1.png"},
                          Case{1000, "images/rider1.png"}, Case{-7, "images/rider1.png"}}) {
        SCOPED_TRACE(c.rider);
        // CreateCurrentRider takes no rider; it reads the saved current number, which must
        // therefore be set first.
        SaveData::active().setTolviCurrentNo(c.rider);
        const auto picture = CharacterImage::CreateCurrentRider(group);
        EXPECT_EQ(imageOf(picture), c.name);
        EXPECT_DOUBLE_EQ(picture.xScale(), 1);
    }
}

TEST_F(CharacterImageTest, LevelledRidersDrawAVariantFromOneToTheirLevel) {
    // The fixed seed makes the draws repeat from run to run, so the test cannot fail by chance now
    // and then.
    rt.random().seed(7);
    struct Case {
        int rider;
        const char* stem;
        int level;
    };
    for (const Case& c : {Case{5, "images/rider_drenhal", 20}, Case{7, "images/rider_pelquin", 3},
                          Case{8, "images/rider_fumbrel", 10}, Case{9, "images/zorbek/rider_zorbek", 8}}) {
        SCOPED_TRACE(c.rider);
        SaveData::active().setTolviCurrentNo(c.rider);
        SaveData::active().setTolviHaveNo(c.rider, c.level);
        std::set<std::string> seen;
        // With 20 equally likely variants, the chance that 400 draws miss one of them is far below
        // one in a million.
        for (int i = 0; i < 400; ++i) seen.insert(currentRider());
        std::set<std::string> expected;
        for (int k = 1; k <= c.level; ++k) expected.insert(std::string(c.stem) + std::to_string(k) + ".png");
        // Comparing whole sets checks both directions: rider 7 at level 3 must show variants 1, 2
        // and 3 and no fourth.
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(CharacterImageTest, ALevelOutsideThePictureSetGivesVariantOne) {
    SaveData::active().setTolviCurrentNo(5);
    // 21 is one past rider 5's last level. NaN and 1e300 have no int value, so the level has to be
    // checked before it is converted.
    for (const double level : {0.0, -1.0, 21.0, 2.5, std::numeric_limits<double>::quiet_NaN(), 1e300}) {
        SCOPED_TRACE(level);
        SaveData::active().setTolviHaveNo(5, level);
        // One draw could give variant 1 by luck, so each level is drawn 20 times.
        for (int i = 0; i < 20; ++i) EXPECT_EQ(currentRider(), "images/rider_drenhal1.png");
    }
}

}  // namespace
