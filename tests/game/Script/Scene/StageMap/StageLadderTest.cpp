// What the stage map shows of the ladder: the position at the lap edges and past the end, the
// strip's content and offset, the cities' rings and the rival lines by case.
#include <gtest/gtest.h>

#include <string>

#include "../../Model/ModelTestSupport.hpp"
#include "Script/Model/Challenge.hpp"
#include "Script/Scene/StageMap/MapOffsets.hpp"
#include "Script/Scene/StageMap/StageLadder.hpp"

using StageLadder::Balloon;
using StageLadder::Position;

namespace {
class StageLadderTest : public ::testing::Test {
protected:
    // Google Test builds a new fixture for each test, so the content tables are loaded before a
    // test body runs. The case tables below need that, since they call name(), score() and city()
    // while they are being built.
    StageLadderTest() { model_test::loadContent(); }
    // These helpers take expected values from the content itself, so new names or targets there
    // don't break the checks that use them. The row has to exist, because the result is
    // dereferenced without a check.
    static std::string name(int row) { return Challenge::get(Challenge::RIVALS, row)->name; }
    static int score(int row) { return Challenge::get(Challenge::RIVALS, row)->score; }
    static std::string city(int row) { return *Challenge::get(Challenge::CITYS, row); }
};
}  // namespace

// Rows sit on both sides of the boundaries. A lap has 288 stages, 48 prefectures of 6 cities, so
// stage 289 is lap 2 with m = 289 - 288 = 1. Stage 7 is prefecture (7 - 1) / 6 + 1 = 2 and city (7
// - 1) % 6 + 1 = 1.
TEST_F(StageLadderTest, PositionAtTheLapEdgesAndPastTheEnd) {
    const struct {
        // In lap 1 the strip holds one prefecture more than the current one, up to 48: stage 7 is
        // in prefecture 2 and gives 3, while stage 288 in prefecture 48 stays at 48. In laps 2 and
        // 3 it holds 48 from the start.
        int n, lap, m, offset, prefecture, city, strip;
        bool allClear;
        const char* title;
    } cases[] = {
        {1, 1, 1, 0, 1, 1, 2, false, ""},
        {6, 1, 6, 0, 1, 6, 2, false, ""},
        {7, 1, 7, 0, 2, 1, 3, false, ""},
        {288, 1, 288, 0, 48, 6, 48, false, ""},
        {289, 2, 1, 288, 1, 1, 48, false, "真・全国への道"},
        {576, 2, 288, 288, 48, 6, 48, false, "真・全国への道"},
        {577, 3, 1, 576, 1, 1, 48, false, "極・全国への道"},
        {864, 3, 288, 576, 48, 6, 48, false, "極・全国への道"},
        {865, 3, 1, 576, 1, 1, 48, true, "極・全国への道"},
    };
    for (const auto& c : cases) {
        const Position p = Position::of(c.n, 0);
        SCOPED_TRACE(c.n);
        EXPECT_EQ(p.lap, c.lap);
        EXPECT_EQ(p.m, c.m);
        EXPECT_EQ(p.lapOffset, c.offset);
        EXPECT_EQ(p.prefecture, c.prefecture);
        EXPECT_EQ(p.city, c.city);
        EXPECT_EQ(p.stripCount(), c.strip);
        // Stage 865 is one past 3 x 288 = 864. It gives the same lap, m and offset as stage 577,
        // so among the values checked here only allClear tells the two apart.
        EXPECT_EQ(p.allClear, c.allClear);
        EXPECT_EQ(p.lapTitle(), c.title);
    }
    EXPECT_EQ(Position::of(0, 0).n, 1) << "a save below the ladder reads as its start";
}

// Two different rows feed one line of text. For stage 289 the picture and name come from row 289 -
// 288 = 1, but the target comes from row 289.
TEST_F(StageLadderTest, TheCurrentRivalTakesItsNameFromTheFirstLapAndItsRelievedTargetFromItsOwnRow) {
    const struct {
        // The pair of 5 and 6 lost races on stage 7 pins the step where the relief grows and the
        // balloon first appears. The row with 9 lost races shows that neither applies past the
        // end.
        int n, lost;
        std::string picture, line;
        Balloon balloon;
    } cases[] = {
        {1, 0, "rival/rival1.png", name(1) + " 10,000点", Balloon::Remove},  // no relief without lost races
        {6, 0, "rival/rival6.png", name(6) + " 60,000点", Balloon::Remove},
        {7, 5, "rival/rival7.png", name(7) + " 24,375点", Balloon::Remove},  // 2.5 % off 25,000
        {7, 6, "rival/rival7.png", name(7) + " 23,750点", Balloon::Show},    // 5 %, and the taunt
        {288, 0, "rival/rival288.png", StageLadder::rivalLine(name(288), score(288)), Balloon::Remove},
        {289, 0, "rival/rival1.png", StageLadder::rivalLine(name(1), score(289)), Balloon::Remove},
        {576, 0, "rival/rival288.png", StageLadder::rivalLine(name(288), score(576)), Balloon::Remove},
        {577, 0, "rival/rival1.png", StageLadder::rivalLine(name(1), score(577)), Balloon::Remove},
        {864, 0, "rival/rival288.png", StageLadder::rivalLine(name(288), score(864)), Balloon::Remove},
        {865, 9, "rival/rival289.png", "佐藤 ??,???,???点", Balloon::Remove},  // never row 577's target
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const Position p = Position::of(c.n, c.lost);
        const auto v = StageLadder::detailRival(p, p.prefecture);
        EXPECT_EQ(v.picture, c.picture);
        EXPECT_EQ(v.line, c.line);
        EXPECT_EQ(v.balloon, c.balloon);
    }
    EXPECT_NE(score(289), score(1)) << "the laps' targets differ, so the row taken shows";
    EXPECT_EQ(StageLadder::rivalLine("あいう", 1234567), "あいう 1,234,567点");
}

TEST_F(StageLadderTest, TheStripListsTheStagesReachedAndCentresTheSelection) {
    const Position fresh = Position::of(1, 0);
    ASSERT_EQ(fresh.stripCount(), 2);
    EXPECT_EQ(StageLadder::stripButton(fresh, 1).image, "button_short_red.png");
    EXPECT_FALSE(StageLadder::stripButton(fresh, 1).darkened);
    EXPECT_EQ(StageLadder::stripButton(fresh, 2).image, "button_short.png");
    EXPECT_TRUE(StageLadder::stripButton(fresh, 2).darkened);
    const Position last = Position::of(288, 0);
    // The loop stops at 47 because 48 is the current prefecture, which is checked by its red
    // picture instead.
    for (int k = 1; k < 48; ++k) EXPECT_FALSE(StageLadder::stripButton(last, k).darkened) << k;
    EXPECT_EQ(StageLadder::stripButton(last, 48).image, "button_short_red.png");
    const Position lap2 = Position::of(300, 0);  // prefecture 2 of lap 2: 46 later ones listed, darkened
    EXPECT_TRUE(StageLadder::stripButton(lap2, 30).darkened);
    // Past the end no prefecture is the current one, so no button is red, although the position
    // itself reads as prefecture 1.
    const Position clear = Position::of(865, 0);
    for (int k = 1; k <= 48; ++k) {
        EXPECT_EQ(StageLadder::stripButton(clear, k).image, "button_short.png") << k;
        EXPECT_FALSE(StageLadder::stripButton(clear, k).darkened) << k;
    }
    // The offset is 460 - 260 * k, so each step along the strip shifts it by one pitch of 260:
    // 200, then -60, down to -12020 for the last button.
    EXPECT_EQ(StageLadder::stripOffset(1), 200);
    EXPECT_EQ(StageLadder::stripOffset(2), -60);
    EXPECT_EQ(StageLadder::stripOffset(48), 460 - 260 * 48);
    EXPECT_EQ(StageLadder::prefectureName(1), "東京都");
    EXPECT_EQ(StageLadder::prefectureName(48), "東京都");
}

TEST_F(StageLadderTest, CityRingsAndNamesByCase) {
    const Position p = Position::of(9, 0);  // prefecture 2, city 3
    // Here s is the prefecture and k the city in it, and the content row is (s - 1) * 6 + k, so
    // 2/3 is row 9. The ring picture differs for cities before, at and after the current one.
    const struct {
        int s, k;
        std::string ring, name;
        bool red;
    } cases[] = {
        {2, 1, "map_ringb.png", city(7), false},  {2, 3, "map_ringr.png", city(9), true},
        {2, 6, "map_ringg.png", city(12), false}, {1, 4, "map_ringb.png", city(4), false},
        {3, 1, "map_ringg.png", "？？？？？", false},  // later, lap 1: unknown
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.s) + "/" + std::to_string(c.k));
        const auto v = StageLadder::city(p, c.s, c.k);
        EXPECT_EQ(v.ring, c.ring);
        EXPECT_EQ(v.name, c.name);
        EXPECT_EQ(v.red, c.red);
    }
    // Later prefectures of lap 2 show their names; past the end every city is a beaten one.
    EXPECT_EQ(StageLadder::city(Position::of(300, 0), 5, 2).name, city(26));
    // Stage 865 reads as prefecture 1, city 1, which would match the current city. The ring must
    // still be the beaten one, so the end of the ladder has to be considered before that match.
    EXPECT_EQ(StageLadder::city(Position::of(865, 0), 1, 1).ring, "map_ringb.png");
    EXPECT_FALSE(StageLadder::city(Position::of(865, 0), 1, 1).red);
}

TEST_F(StageLadderTest, OtherPrefecturesAndCityTapsShowWhatIsKnown) {
    // The 7 lost races are there on purpose: the checks on other prefectures and cities expect
    // plain targets, so relief that leaked out of the current city would show.
    const Position lap1 = Position::of(9, 7);
    // A cleared prefecture: its last rival with the plain target.
    const auto cleared = StageLadder::detailRival(lap1, 1);
    EXPECT_EQ(cleared.picture, "rival/rival6.png");
    EXPECT_EQ(cleared.line, StageLadder::rivalLine(name(6), score(6)));
    // The next prefecture in lap 1: nothing known.
    const auto later = StageLadder::detailRival(lap1, 3);
    EXPECT_EQ(later.picture, "char_blind_q.png");
    EXPECT_EQ(later.line, "?????? ??????点");
    EXPECT_EQ(StageLadder::cityRival(lap1, 3, 2).line, "?????? ??????点");
    // An unknown city answers Keep while a known later one answers Remove, so the two results
    // can't be merged into one "no balloon" case.
    EXPECT_EQ(StageLadder::cityRival(lap1, 3, 2).balloon, Balloon::Keep);
    // A later city of the current prefecture: its rival and plain target, the balloon removed.
    const auto next = StageLadder::cityRival(lap1, 2, 5);
    EXPECT_EQ(next.picture, "rival/rival11.png");
    EXPECT_EQ(next.line, StageLadder::rivalLine(name(11), score(11)));
    EXPECT_EQ(next.balloon, Balloon::Remove);
    // The current city again: relieved target (7 lost races: 5 %) and the balloon.
    const auto current = StageLadder::cityRival(lap1, 2, 3);
    EXPECT_EQ(current.line, StageLadder::rivalLine(name(9), score(9) * 0.95));
    EXPECT_EQ(current.balloon, Balloon::Show);
    // Lap 2: a later prefecture shows its last rival's name without target; its cities the
    // shared picture.
    const Position lap2 = Position::of(300, 0);
    // Stage 300 is m = 12, in prefecture 2, so prefecture 5 is still ahead. Its last rival is row
    // 5 * 6 = 30, and its first city's is row (5 - 1) * 6 + 1 = 25.
    const auto later2 = StageLadder::detailRival(lap2, 5);
    EXPECT_EQ(later2.picture, "rival/rival30.png");
    EXPECT_EQ(later2.line, name(30) + " ??????点");
    const auto tap2 = StageLadder::cityRival(lap2, 5, 1);
    EXPECT_EQ(tap2.picture, "rival/rival289.png");
    EXPECT_EQ(tap2.line, name(25) + " ??????点");
    // A cleared prefecture in lap 2 shows lap 2's target.
    EXPECT_EQ(StageLadder::detailRival(lap2, 1).line, StageLadder::rivalLine(name(6), score(6 + 288)));
}

TEST(MapOffsets, EveryPrefectureComesUnderTheMarker) {
    for (int k = 1; k <= 48; ++k) {
        const auto at = MapOffsets::mapPosition(k);
        const auto point = MapOffsets::markedPoint(k);
        // The map moves under a fixed marker: its position plus the scaled point must land on the
        // marker. The point is therefore in unscaled map units, and a new MAP_SCALE needs new
        // positions as well. The tolerance only absorbs floating-point rounding.
        EXPECT_NEAR(at.x + MapOffsets::MAP_SCALE * point.x, MapOffsets::MARKER_X, 1e-9) << k;
        EXPECT_NEAR(at.y + MapOffsets::MAP_SCALE * point.y, MapOffsets::MARKER_Y, 1e-9) << k;
    }
    EXPECT_EQ(MapOffsets::mapPosition(48).x, -462 - 1576) << "Tokyo again uses row 1";
    EXPECT_EQ(MapOffsets::mapPosition(0).y, -520 - 1110);
    EXPECT_EQ(MapOffsets::mapPosition(39).x, -1008 - 1576);
    EXPECT_EQ(MapOffsets::tileCentre(99).x, 2880);
    EXPECT_EQ(MapOffsets::tileCentre(99).y, 2034);
}
