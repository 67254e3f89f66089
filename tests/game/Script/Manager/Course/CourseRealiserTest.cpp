// Course pieces and their realisation: gems and their lines, the item sign, ramps, cannons,
// spikes, the jointed bridges (plank places, joints, anchors, a breakable plank falling), and the
// pot and plank picture choices.
#include <gtest/gtest.h>

#include <span>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "CoursePartsRig.hpp"
#include "Script/Session.hpp"
#include "Script/Data/MultiLanguage.hpp"
#include "Script/Manager/Course/CourseInterfaces.hpp"
#include "Script/Model/Skill.hpp"

using chooser_test::CourseParts;
using chooser_test::CourseRig;
using engine::DisplayObject;
using namespace CoursePieces;

namespace {

// Feeds records to realizePieces on a rigged course and checks what appears in the world: display
// objects, bodies with contact attributes, joints and entries in the course's object list. Road
// records move the builders' cursor and the other pieces are placed from it, so a case notes the
// cursor before the call and adds its offsets. Distance, cave flag, held gems and scripted draws
// are set beforehand because they choose pictures and bridge layouts. The bridge tests share one
// table of layouts, used first for placement and then to let single planks swing from their
// anchors.
constexpr double PI = 3.14159265358979323846;

// An object without a node gives an empty name, so a comparison with a picture fails cleanly where
// reading through the pointer would crash.
std::string imageOf(const DisplayObject& o) {
    const auto* n = o.node();
    return n ? n->imageName : std::string();
}

class PiecesTest : public ::testing::Test {
protected:
    // The mode goes to the rig when it is constructed, before SetUp() calls make(), so a fixture
    // for another mode has to pass it through this constructor.
    explicit PiecesTest(const char* mode = "run") : rig(mode) {}
    void SetUp() override {
        rig.make();
    }
    CourseParts& course() { return *rig.parts; }
    CourseStretch& s() { return rig.state(); }
    engine::physics::Physics& physics() { return rig.rt().physics(); }
    // The swept objects built since the last forgetObjects().
    std::span<const CourseObject> objects() { return std::span(course().objects.list()).subspan(m_from); }
    // Only moves the start of the window to the end of the list; the objects themselves stay in
    // the list and in the world. A span taken earlier with objects() should not be kept across new
    // pieces, since the list may reallocate.
    void forgetObjects() { m_from = course().objects.list().size(); }
    // Needs at least one object since the last forgetObjects(), because back() on an empty span is
    // undefined.
    const CourseObject& lastObject() { return objects().back(); }

    // An index and not an iterator, so it stays good while the list grows.
    std::size_t m_from = 0;

    CourseRig rig;
};

class TitlePiecesTest : public PiecesTest {
protected:
    TitlePiecesTest() : PiecesTest("title") {}
};

}  // namespace

// ---- gems --------------------------------------------------------------------------------------

TEST_F(PiecesTest, ARecordOfTwoZerosIsSkippedAndAGemOffsetIsTakenFromTheCursor) {
    // make() has already laid road, so the count is compared with this starting value and not with
    // zero.
    const std::size_t pieces = course().builders.roadPieces().size();
    const CoursePiece before = s().lastPiece;
    course().realizePieces({slope(0, 0), hole(0, 0), gem(0, 0)});
    EXPECT_EQ(course().builders.roadPieces().size(), pieces);
    EXPECT_TRUE(objects().empty());
    EXPECT_EQ(s().lastPiece, before);

    course().realizePieces({slope(100, 20), gem(0, -100, "slope")});
    ASSERT_EQ(objects().size(), 1u);
    // The course starts with the cursor at x 640, y 0. The slope moves it to (740, 20), and the
    // gem's 0/-100 from there gives (740, -80).
    EXPECT_DOUBLE_EQ(lastObject().object.x(), 740);
    EXPECT_DOUBLE_EQ(lastObject().object.y(), -80);
    EXPECT_EQ(s().lastPiece, make(PieceType::Score, 0, -100));
}

TEST_F(PiecesTest, TheLastOrdinaryGemOfAChunkCarriesTheLineBeforeIt) {
    // Four of the five records make objects, the slope being road. The gems before and after it
    // belong to the same call and therefore to the same chunk.
    course().realizePieces({gem(10, -20), bigGem(30, -60), gem(50, -20), slope(100, 0), gem(20, -20)});
    ASSERT_EQ(objects().size(), 4u);
    const CourseObject& last = objects()[3];
    EXPECT_EQ(last.attr2, Attr2::Last);
    // The line lists the earlier ordinary gems in order. Object 1 is the big gem and is passed
    // over.
    ASSERT_EQ(last.scoreObjs.size(), 2u);
    EXPECT_EQ(last.scoreObjs[0], objects()[0].object);
    EXPECT_EQ(last.scoreObjs[1], objects()[2].object);
    // Placed after the slope: 20 px beyond its end.
    EXPECT_DOUBLE_EQ(last.object.x(), 760);
    EXPECT_EQ(objects()[0].attr2, Attr2::Normal);

    // Only big gems: no last gem. One ordinary gem: it is the last, with an empty line.
    forgetObjects();
    // Being last goes by ordinary gems, so a chunk that ends in a big gem, or holds nothing else,
    // marks none of its big ones.
    course().realizePieces({bigGem(0, -50), bigGem(40, -50)});
    for (const CourseObject& o : objects()) EXPECT_NE(o.attr2, Attr2::Last);
    forgetObjects();
    course().realizePieces({bigGem(0, -50), gem(40, -50)});
    ASSERT_EQ(objects().size(), 2u);
    EXPECT_EQ(objects()[1].attr2, Attr2::Last);
    EXPECT_TRUE(objects()[1].scoreObjs.empty());
}

TEST_F(PiecesTest, ADownhillSteepStretchLiftsEveryGemBy40) {
    for (int isDown : {1, -1}) {
        forgetObjects();
        // A running steep stretch with grade 4 or -4 and a hole rate of 4; only the direction
        // differs between the two rounds.
        s().steepSlope = {true, isDown * 4, 4, isDown};
        course().realizePieces({gem(0, -30), bigGem(10, -30)});
        // y grows downward, so a lift is subtracted: a gem 30 px above the cursor ends up 70 px
        // above it downhill and stays at 30 uphill.
        const double lift = isDown == 1 ? 40 : 0;
        for (const CourseObject& o : objects()) {
            if (o.type == CourseObjectType::KiGrow) continue;  // a grow item stands 10 px higher
            EXPECT_DOUBLE_EQ(o.object.y(), course().builders.cursor().y - 30 - lift) << "isDown " << isDown;
        }
    }
}

TEST_F(TitlePiecesTest, ATitleCourseHasNoGemsButItsBridgesAndRampsAreBuilt) {
    // The rig's own road already has bodies, so the seven expected below are counted on top of
    // these.
    const std::size_t bodies = physics().bodyCount();
    rig.random().push(2);  // a fixed plank
    course().realizePieces({gem(0, -40), bigGem(20, -40), bridge(300, 0, "bridge"), jumpRamp("big3")});
    EXPECT_TRUE(rig.random().usedUp());
    // Planks are not entered in the swept list; they hang in the display group of the left road
    // piece. With the gems left out, the ramp is the only entry.
    EXPECT_EQ(objects().size(), 1u);  // the ramp
    EXPECT_EQ(lastObject().attr, Attr::JumpRamp);
    // Left road, two hole sides, right road, one plank (layout 1 below 1500 m), ramp, its road.
    EXPECT_EQ(physics().bodyCount(), bodies + 7);
    // Each plank is held by two joints, one to either road piece, and this bridge has a single
    // plank.
    EXPECT_EQ(physics().jointCount(), 2u);
}

// ---- item sign ---------------------------------------------------------------------------------

TEST_F(PiecesTest, TheItemSignStandsByItsItemAndSetsTheStretchMetres) {
    struct Case {
        const char* item;
        int colour;  // of all three held big gems (0 none)
        double signDy, scale, labelDy;  // sign y − cursor y; the label's y − cursor y
        const char* picture;
    };
    // Heights are measured from the cursor, negative being above it. The item "db2" needs two rows
    // because the colour of the held gems changes its picture, and with it the scale and both
    // heights.
    const std::vector<Case> cases = {
        {"propeller", 0, -25, 0.5, -95, "images/item_propeller.png"},
        {"motor", 0, -25, 0.5, -95, "images/item_motor.png"},
        {"cave", 0, -25, 0.5, -95, "images/item_cave.png"},
        {"rockfall", 0, -25, 0.5, -95, "images/item_rockfall.png"},
        {"sea", 0, -450, 1, -46, "images/item_sea.png"},
        {"db", 0, -40, 0.5, -130, "images/item_db.png"},
        {"db2", 1, -80, 1, -260, "images/item_db_111.png"},
        {"db2", 2, -130, 1.6, -350, "images/item_db_222.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " colour " + std::to_string(c.colour));
        course().setColours(c.colour);
        ItemCourse stretch;
        stretch.item = c.item;
        stretch.length = 250;
        // The item record says only where the sign stands. Which item it shows and how long the
        // stretch lasts come from itemCourse, so this is set before the record is realised.
        s().itemCourse = stretch;
        const engine::display::Vec2 at = course().builders.cursor();
        // Pot signs overwrite this name, so it is put back for every case; otherwise the check
        // that other items leave it alone would depend on the order of the rows.
        GameData::active().dbImage = "item_db.png";
        course().realizePieces({item(200, "item")});

        const CourseObject& sign = lastObject();
        EXPECT_EQ(sign.attr, Attr::Item);
        EXPECT_EQ(sign.item, c.item);
        EXPECT_EQ(imageOf(sign.object), c.picture);
        // The sign stands in the middle of its 200-px road piece.
        EXPECT_DOUBLE_EQ(sign.object.x(), at.x + 100);
        EXPECT_DOUBLE_EQ(sign.object.y(), at.y + c.signDy);
        EXPECT_DOUBLE_EQ(sign.object.xScale(), c.scale);
        const auto* attributes = contactAttributes(physics(), sign.body);
        ASSERT_NE(attributes, nullptr);
        EXPECT_EQ(attributes->attr, Attr::Item);
        EXPECT_EQ(attributes->item, c.item);
        // 20 px make a metre. In the first case the sign is at 640 + 100 = 740, which is metre 37,
        // and the stretch of 250 ends at metre 287.
        EXPECT_EQ(*s().itemStartMetre, std::floor((at.x + 100) / 20));
        EXPECT_EQ(*s().itemEndMetre, *s().itemStartMetre + 250);
        // The sign's group goes with the 200-px road piece under it.
        const GroundPiece& road = course().builders.roadPieces().back();
        EXPECT_DOUBLE_EQ(road.x2 - road.x1, 200);
        // Hanging in the road piece's layer ties the sign to the life of that piece: both go when
        // the layer is removed.
        EXPECT_EQ(sign.itemGroup.parent(), road.wholeLayer);
        EXPECT_EQ(sign.object.parent(), sign.itemGroup);
        // rfind with start 0 can match only at the beginning, so this asks whether the name starts
        // with "db", which covers "db" and "db2".
        const bool pot = std::string(c.item).rfind("db", 0) == 0;
        // substr(7) drops "images/", because the stored name has no folder:
        // "images/item_db_111.png" becomes "item_db_111.png".
        EXPECT_EQ(GameData::active().dbImage, pot ? std::string(c.picture).substr(7) : "item_db.png");

        if (std::string(c.item) == "sea") {
            // The sea's label is a picture in the course layer itself.
            const DisplayObject layer = rig.world->courseLayer;
            // The label's position among the layer's children depends on what has been built there
            // before, so it is searched for by picture.
            bool found = false;
            for (std::size_t i = 0; i < layer.numChildren(); ++i) {
                const DisplayObject child = layer.child(i);
                if (imageOf(child) == "images/item_sea_sign.png") {
                    found = true;
                    EXPECT_DOUBLE_EQ(child.x(), at.x + 100);
                    EXPECT_DOUBLE_EQ(child.y(), at.y + c.labelDy);
                }
            }
            EXPECT_TRUE(found);
            EXPECT_EQ(sign.itemGroup.numChildren(), 1u);
        } else {
            // A black shadowed text from the text table.
            ASSERT_EQ(sign.itemGroup.numChildren(), 2u);
            // Child 0 of the group is the sign itself, child 1 its label.
            const DisplayObject label = sign.itemGroup.child(1);
            EXPECT_DOUBLE_EQ(label.x(), at.x + 100);
            EXPECT_DOUBLE_EQ(label.y(), at.y + c.labelDy);
            // The label is a pair, with the shadow below as child 0 and the readable text above it
            // as child 1; text and colour are read from the upper one.
            const DisplayObject front = label.child(1);
            EXPECT_EQ(front.text(), *MultiLanguage::get(std::string("item_") + c.item));
            const auto* n = front.node();
            ASSERT_NE(n, nullptr);
            EXPECT_EQ(n->fill.r, 0);
            EXPECT_EQ(n->fill.g, 0);
            EXPECT_EQ(n->fill.b, 0);
        }
    }
}

TEST_F(PiecesTest, ThePotPictureFollowsTheHeldBigGems) {
    struct Case {
        int c1, c2, c3;
        double goldNumber, goldPoint;
        const char* picture;
    };
    // Three gems of colour 3 give a gold picture named after the last digit of the gold number, so
    // 10 yields "gold0", and after a stage reached by points over target. The border between
    // stages 1 and 2 is at 5 %: of a target of 100, 4 points give _1 and 5 give _2.
    const std::vector<Case> cases = {
        {3, 3, 3, 3, 20, "item_db_gold3_2.png"},  // target 200, progress 10 %
        {3, 3, 3, 10, 0, "item_db_gold0_1.png"},
        {3, 3, 3, 1, 4, "item_db_gold1_1.png"},    // target 100: 4 %
        {3, 3, 3, 1, 5, "item_db_gold1_2.png"},
        {3, 3, 3, 2, 33, "item_db_gold2_3.png"},
        {3, 3, 3, 4, 100, "item_db_gold4_4.png"},  // 50 %
        {3, 3, 3, 4, 140, "item_db_gold4_5.png"},  // 70 %
        {3, 3, 3, 5, 222, "item_db_gold5_6.png"},  // target 300: 74 %
        {2, 2, 2, 1, 0, "item_db_222.png"},
        {1, 1, 1, 1, 0, "item_db_111.png"},
        {3, 1, 3, 1, 0, "item_db_event03_2.png"},
        {2, 3, 1, 1, 0, "item_db_event03_1.png"},
        {1, 2, 2, 1, 0, "item_db.png"},
        {0, 0, 0, 1, 0, "item_db.png"},
        // A restored save may hold any number: it is taken as a whole number of at least 1.
        {3, 3, 3, 0, 4, "item_db_gold1_1.png"},
        {3, 3, 3, -7, 5, "item_db_gold1_2.png"},
        {3, 3, 3, 3.7, 20, "item_db_gold3_2.png"},
    };
    for (const Case& c : cases) {
        // Slots are numbered from 1. Each case writes all three slots and both gold values, so
        // nothing carries over from the row before.
        course().meters.setSuperDropNumColor(1, c.c1);
        course().meters.setSuperDropNumColor(2, c.c2);
        course().meters.setSuperDropNumColor(3, c.c3);
        SaveData::active().setGoldNumber(c.goldNumber);
        SaveData::active().setGoldPoint(c.goldPoint);
        EXPECT_EQ(course().choosePotImage(), c.picture) << c.c1 << c.c2 << c.c3 << " gold " << c.goldNumber;
    }
}

TEST_F(PiecesTest, BridgePicturesGoByDistanceAndCave) {
    // The cases sit on both sides of each border. A border belongs to the higher set: 999 still
    // has set 1 and 1000 has set 2.
    const std::vector<std::pair<double, int>> cases = {{0, 1},    {999, 1},  {1000, 2}, {1799, 2}, {1800, 3},
                                                       {1999, 3}, {2000, 4}, {2499, 4}, {2500, 5}, {9000, 5}};
    for (const auto& [distance, set] : cases) {
        GameData::active().scoreDistance = distance;
        const auto [fixed, breakable] = course().chooseBridgeImages();
        EXPECT_EQ(fixed, "gimmick_bridge_" + std::to_string(set) + ".png") << distance;
        EXPECT_EQ(breakable, "gimmick_bridgebom_" + std::to_string(set) + ".png") << distance;
    }
    // The distance is still 9000 from the last case, which would mean set 5, so the 6 shows that
    // the cave overrules it.
    s().isCave = true;
    EXPECT_EQ(course().chooseBridgeImages().first, "gimmick_bridge_6.png");
}

// ---- ramps, cannons, spikes --------------------------------------------------------------------

TEST_F(PiecesTest, RampsCannonsAndSpikesStandOnTheRoadThatCarriesThem) {
    struct Case {
        CoursePiece piece;
        bool grown;
        int skill;
        const char* picture;
        double dx, dy, scale, rotation;  // offset from the cursor before the record
        Attr attr;
        Attr2 attr2;
        double roadDx, roadDy;
    };
    // A grown player gets a cannon of scale 0.8 placed 56 px above the cursor, against 0.5 and 30
    // px otherwise. The two skills swap a picture and leave the geometry as it is. The cannon at
    // 150/-10 and the corn at 0/20 also show that the record's height moves the road and not the
    // object.
    const std::vector<Case> cases = {
        {jumpRamp(), false, 0, "images/gimmick_jumpramp.png", 30, -15, 0.5, 0, Attr::JumpRamp, Attr2::None, 60, 0},
        {cannon(150, 0), false, 0, "images/gimmick_cannon.png", 100, -30, 0.5, 0, Attr::Cannon, Attr2::None, 150, 0},
        {cannon(150, -10), true, 0, "images/gimmick_cannon.png", 100, -56, 0.8, 0, Attr::Cannon, Attr2::None, 150,
         -10},
        {cannon(150, 0), false, Skill::UGLIER_CANNONS, "images/gimmick_cannon2.png", 100, -30, 0.5, 0, Attr::Cannon,
         Attr2::None, 150, 0},
        {corn(-50, 0), false, 0, "images/eff_trap.png", -55, -20, 0.3, 180, Attr::None, Attr2::Drop, -50, 0},
        {corn(0, 20), false, Skill::WEIRDER_CAVE, "images/eff_trap2.png", -55, -20, 0.3, 180, Attr::None,
         Attr2::Drop, 0, 20},
        {corn90(0, -40), false, 0, "images/eff_trap.png", -10, 0, 0.3, 90, Attr::None, Attr2::Drop, 0, -40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(toString(c.piece.type)) + " " + c.picture);
        SaveData::active().setSkillNo(c.skill);
        // Declared outside the if so that the handler is still registered when the piece is
        // realised; it ends with the iteration and cannot affect the next case.
        Hooks::Hook<bool&>::Registration grown;
        if (c.grown) grown = rig.run.growStatusHook.set([](bool& g) { g = true; });
        course().realizePieces({slope(100, 0)});
        // Read after the level slope and before the piece under test, because that piece brings
        // its own road and moves the cursor.
        const engine::display::Vec2 at = course().builders.cursor();
        course().realizePieces({c.piece});
        const CourseObject& o = lastObject();
        EXPECT_EQ(imageOf(o.object), c.picture);
        EXPECT_DOUBLE_EQ(o.object.x(), at.x + c.dx);
        EXPECT_DOUBLE_EQ(o.object.y(), at.y + c.dy);
        EXPECT_DOUBLE_EQ(o.object.xScale(), c.scale);
        EXPECT_DOUBLE_EQ(o.object.rotation(), c.rotation);
        EXPECT_EQ(o.attr, c.attr);
        EXPECT_EQ(o.attr2, c.attr2);
        // Contacts are judged by what the body carries, so its attributes have to agree with those
        // of the list entry.
        const auto* attributes = contactAttributes(physics(), o.body);
        ASSERT_NE(attributes, nullptr);
        EXPECT_EQ(attributes->attr, c.attr);
        EXPECT_EQ(attributes->attr2, c.attr2);
        // Removed with the road piece built after it; the cursor moved by that piece (a corn's
        // negative dx moves it back).
        const GroundPiece& road = course().builders.roadPieces().back();
        EXPECT_EQ(o.object.parent(), road.wholeLayer);
        EXPECT_DOUBLE_EQ(course().builders.cursor().x, at.x + c.roadDx);
        EXPECT_DOUBLE_EQ(course().builders.cursor().y, at.y + c.roadDy);
        EXPECT_EQ(s().lastPiece.type, c.piece.type);
    }
}

// ---- bridges -----------------------------------------------------------------------------------

namespace {

// Layout 1 shows the measures: the left piece is 100 wide, so its edge is at +50, and the gap of
// 150 ends at +200. The plank's centre at 125 is the middle of the gap, and the left anchor at 40
// sits 10 px inside the road.
struct ExpectedPlank {
    Attr2 attr2;
    double x, y, rotation;      // offset from the left road piece's midpoint
    double lx, ly, rx, ry;      // anchors of the joints to the left and to the right piece
    // A slot of 1 fills indices 0 and 1 of the joints array, a slot of 3 fills indices 2 and 3.
    // Two breakable planks of one bridge use different slots.
    int slot;                   // 1: joint1/joint2, 3: joint3/joint4, 0: none stored
};

// Besides the contact attribute, this value decides the picture: BOM planks take the
// gimmick_bridgebom set, FIX planks gimmick_bridge.
constexpr Attr2 BOM = Attr2::BridgeBom;
constexpr Attr2 FIX = Attr2::Bridge;

struct BridgeCase {
    const char* name;
    CoursePiece piece;
    double distance;
    // Below 1500 m the draw decides whether the single plank breaks (1) or holds (2). Further on
    // it chooses the layout, and its meaning changes with the distance: a 2 gives layout 2 at
    // 1500, layout 3 at 1800 and layout 5 at 2500. Score bridges draw nothing.
    std::vector<std::int64_t> draws;
    // The gap and both road lengths come from the layout, not from the record's x, which is 300 in
    // every plain bridge row here. The drop is the record's y, positive downward; score bridges
    // bring their own, 55 or -55.
    double leftDx, width, drop, rightDx;
    int pictureSet;
    std::vector<ExpectedPlank> planks;
};

// Later tests pick rows by index (4 for layout 4, 5 for layout 5), so a new row belongs at the
// end.
const std::vector<BridgeCase> BRIDGES = {
    {"layout 1 breakable", bridge(300, 0), 0, {1}, 100, 150, 0, 70, 1, {{BOM, 125, 12, 0, 40, 15, 190, 15, 1}}},
    {"layout 1 fixed", bridge(300, 30), 1000, {2}, 100, 150, 30, 70, 2, {{FIX, 125, 12, 0, 40, 15, 190, 15, 1}}},
    {"layout 2",
     bridge(300, 0),
     1500,
     {2},
     100,
     306,
     0,
     70,
     2,
     {{BOM, 125, 40, 20, 40, 15, 190, 150, 1}, {FIX, 277, 40, -20, 40, 150, 190, 15, 0}}},
    {"layout 3",
     bridge(300, 0),
     1800,
     {2},
     100,
     306,
     0,
     70,
     3,
     {{FIX, 125, 40, 20, 40, 15, 190, 150, 0}, {BOM, 277, 40, -20, 40, 150, 290, 15, 1}}},
    {"layout 4",
     bridge(300, 0),
     2000,
     {3},
     100,
     460,
     0,
     70,
     4,
     {{FIX, 125, 40, 20, 40, 15, 290, 150, 0},
      {BOM, 277, 65, 0, 40, -100, 190, -100, 1},
      {FIX, 429, 40, -20, 40, 150, 290, 15, 0}}},
    {"layout 5",
     bridge(300, 0),
     2500,
     {2},
     100,
     460,
     0,
     70,
     5,
     {{FIX, 125, 40, 20, 40, 15, 290, 150, 0},
      {BOM, 277, 65, 0, 40, -100, 190, -100, 1},
      {BOM, 429, 40, -20, 429, -100, 500, 15, 3}}},
    {"layout 6",
     bridge(300, -20),
     2500,
     {3},
     100,
     460,
     -20,
     70,
     5,
     {{BOM, 125, 40, 20, 40, 15, 290, 150, 1},
      {BOM, 277, 65, 0, 40, -100, 190, -100, 1},
      {FIX, 429, 40, -20, 277, -100, 350, 15, 0}}},
    {"score bridge left",
     scoreBridgeLeft(),
     0,
     {},
     100,
     460,
     55,
     20,
     1,
     {{FIX, 125, 40, 20, 40, 15, 290, 150, 0},
      {BOM, 277, 65, 0, 40, -100, 190, -100, 1},
      {BOM, 429, 65, 0, 429, -100, 500, -100, 3}}},
    {"score bridge right",
     scoreBridgeRight(),
     0,
     {},
     50,
     460,
     -55,
     70,
     1,
     {{BOM, 105, 15, 0, 40, -100, 190, -100, 1},
      {BOM, 257, 15, 0, 429, -100, 500, -100, 3},
      {FIX, 409, -15, -20, 290, 150, 40, 15, 0}}},
};

struct Built {
    GroundPiece left, right;
    std::vector<DisplayObject> planks;
};

// Realises one bridge record after a level piece and finds its road pieces and planks.
Built buildBridge(CourseRig& rig, const BridgeCase& c) {
    // Distance and draws have to be in place first, since the layout is chosen while the record is
    // realised.
    GameData::active().scoreDistance = c.distance;
    for (std::int64_t v : c.draws) rig.random().push(v);
    rig.parts->realizePieces({slope(100, 0), c.piece});
    const auto& roads = rig.parts->builders.roadPieces();
    Built b;
    // A bridge adds four road pieces in the order left road, two sides of the hole, right road.
    // Counting back from the end therefore finds the left one whatever was built before.
    b.left = roads[roads.size() - 4];
    b.right = roads.back();
    for (std::size_t i = 0; i < b.left.wholeLayer.numChildren(); ++i) {
        const DisplayObject child = b.left.wholeLayer.child(i);
        // The layer also holds pictures and road parts. A child without contact attributes gives
        // null, and the test on attr2 keeps only planks. They are found in the order they were
        // added, which the tables take to be left to right.
        const auto* a = contactAttributes(rig.rt().physics(), rig.rt().physics().bodyOf(child.id()));
        if (a && (a->attr2 == Attr2::Bridge || a->attr2 == Attr2::BridgeBom)) b.planks.push_back(child);
    }
    return b;
}

// Where the plank's point that stood at world point `anchor` when the plank was at (x0, y0, r0)
// stands now (rotation clockwise on screen, y downward).
engine::display::Vec2 carried(double x0, double y0, double r0, const DisplayObject& plank, double ax, double ay) {
    // Turning the offset back by the starting angle expresses the anchor in the plank's own frame,
    // where it does not change as the plank moves.
    const double t0 = -r0 * PI / 180;
    const double dx = ax - x0, dy = ay - y0;
    const double px = dx * std::cos(t0) - dy * std::sin(t0);
    const double py = dx * std::sin(t0) + dy * std::cos(t0);
    // The same local offset is then turned by the present angle. With y downward this is
    // clockwise: a point 20 px to the right of an unturned plank lies 20 px below its centre once
    // the plank has turned by 90 degrees.
    const double t1 = plank.rotation() * PI / 180;
    return {plank.x() + px * std::cos(t1) - py * std::sin(t1), plank.y() + px * std::sin(t1) + py * std::cos(t1)};
}

}  // namespace

TEST_F(PiecesTest, EachBridgeLayoutPlacesItsPlanksAndKeepsTheBreakableJoints) {
    for (const BridgeCase& c : BRIDGES) {
        SCOPED_TRACE(c.name);
        // Bridges of earlier rows stay in the world during the loop, so joints are counted as an
        // increase.
        const std::size_t joints = physics().jointCount();
        const Built b = buildBridge(rig, c);
        EXPECT_TRUE(rig.random().usedUp());
        EXPECT_DOUBLE_EQ(b.left.x2 - b.left.x1, c.leftDx);
        // Gap and drop are measured between the facing ends, x2 and y2 of the left piece and x1
        // and y1 of the right one.
        EXPECT_DOUBLE_EQ(b.right.x1 - b.left.x2, c.width);
        EXPECT_DOUBLE_EQ(b.right.y1 - b.left.y2, c.drop);
        EXPECT_DOUBLE_EQ(b.right.x2 - b.right.x1, c.rightDx);
        EXPECT_EQ(physics().jointCount(), joints + 2 * c.planks.size());
        // The loop indexes both lists together, so unequal counts have to stop the test here.
        ASSERT_EQ(b.planks.size(), c.planks.size());
        for (std::size_t i = 0; i < c.planks.size(); ++i) {
            SCOPED_TRACE("plank " + std::to_string(i + 1));
            const ExpectedPlank& want = c.planks[i];
            const DisplayObject plank = b.planks[i];
            EXPECT_DOUBLE_EQ(plank.x(), b.left.x + want.x);
            EXPECT_DOUBLE_EQ(plank.y(), b.left.y + want.y);
            EXPECT_DOUBLE_EQ(plank.rotation(), want.rotation);
            EXPECT_DOUBLE_EQ(plank.xScale(), 1);
            const auto* a = contactAttributes(physics(), physics().bodyOf(plank.id()));
            ASSERT_NE(a, nullptr);
            // A plank counts as ordinary ground for contacts; only attr2 tells it apart from road.
            EXPECT_EQ(a->attr, Attr::Ground);
            EXPECT_EQ(a->attr2, want.attr2);
            const std::string set = std::to_string(c.pictureSet);
            EXPECT_EQ(imageOf(plank), want.attr2 == BOM ? "images/gimmick_bridgebom_" + set + ".png"
                                                        : "images/gimmick_bridge_" + set + ".png");
            for (int j = 0; j < 4; ++j) {
                // The plank keeps handles so that its joints can be removed later. Slots left
                // empty must hold invalid handles. Layout 1 stores them even when its plank is
                // fixed, while fixed planks of the longer bridges store none.
                const bool stored = want.slot != 0 && (j == want.slot - 1 || j == want.slot);
                EXPECT_EQ(physics().isValid(a->joints[static_cast<std::size_t>(j)]), stored) << "joint" << j + 1;
            }
        }
        EXPECT_EQ(s().lastPiece.type, c.piece.type);
    }
}

TEST(BridgeAnchorsTest, EachPlankHangsFromEitherAnchorAlone) {
    // Each plank on its own, with every other body gone but one road piece: it swings as a
    // pendulum on its joint to that piece, and its point at the anchor stays at the anchor.
    for (const bool keepLeft : {true, false}) {
        for (const BridgeCase& c : BRIDGES) {
            for (std::size_t i = 0; i < c.planks.size(); ++i) {
                SCOPED_TRACE(std::string(c.name) + ", plank " + std::to_string(i + 1) +
                             (keepLeft ? ", hanging on the left" : ", hanging on the right"));
                // Each plank gets a world of its own, because the case tears down nearly the whole
                // course and lets the rest swing.
                CourseRig rig;
                rig.make();
                const Built b = buildBridge(rig, c);
                engine::physics::Physics& physics = rig.rt().physics();
                const engine::physics::BodyId kept = keepLeft ? b.left.body : b.right.body;
                // Removing a body also destroys the joints attached to it, which is how the plank
                // loses its hold on the other side. Road laid by make() goes too, so nothing is
                // left to lie on.
                for (const GroundPiece& p : rig.parts->builders.roadPieces())
                    if (p.body != kept) physics.removeBody(p.body);
                for (std::size_t j = 0; j < b.planks.size(); ++j)
                    if (j != i) physics.removeBody(physics.bodyOf(b.planks[j].id()));
                // Of the plank's two joints just the one to the kept piece may remain; a second
                // would hold the plank in place and hide a wrong anchor.
                ASSERT_EQ(physics.jointCount(), 1u);

                const DisplayObject plank = b.planks[i];
                // The starting pose is noted before the first step, since plank follows the body
                // from then on.
                const double x0 = plank.x(), y0 = plank.y(), r0 = plank.rotation();
                const ExpectedPlank& want = c.planks[i];
                const double ax = b.left.x + (keepLeft ? want.lx : want.rx);
                const double ay = b.left.y + (keepLeft ? want.ly : want.ry);
                // Straight above (or below) its centre the anchor holds the plank still.
                const bool plumb = std::abs(ax - x0) < 1;
                int frame = 0;
                // Stops at the first frame with a turn of 10 degrees or more, or after 90 frames.
                // A plumb plank is not expected to turn and uses up all 90, which also shows that
                // it stays at rest.
                while (frame < 90 && std::abs(plank.rotation() - r0) < 10) {
                    rig.steps(1);
                    ++frame;
                }
                if (plumb) {
                    EXPECT_NEAR(plank.x(), x0, 0.5);
                    EXPECT_NEAR(plank.y(), y0, 0.5);
                } else {
                    // Turned by 10°: a point 20 px off the anchor would be 3.5 px off.
                    EXPECT_GE(std::abs(plank.rotation() - r0), 10);
                }
                const engine::display::Vec2 now = carried(x0, y0, r0, plank, ax, ay);
                // The margin of 1.5 px absorbs solver error and is still less than half of what an
                // anchor 20 px out of place would cause.
                EXPECT_NEAR(now.x, ax, 1.5) << "frame " << frame;
                EXPECT_NEAR(now.y, ay, 1.5) << "frame " << frame;
            }
        }
    }
}

TEST_F(PiecesTest, ABreakablePlankFallsOnceItsJointsAreRemoved) {
    const Built b = buildBridge(rig, BRIDGES[4]);  // layout 4: fixed, breakable, fixed
    ASSERT_EQ(b.planks.size(), 3u);
    std::vector<double> y0;
    for (const DisplayObject& p : b.planks) y0.push_back(p.y());
    // First shows that the joints carry all three planks; without this, the fall below could not
    // be put down to removing them.
    rig.steps(20);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(b.planks[i].y(), y0[i], 0.5) << "held plank " << i + 1;

    const auto* a = contactAttributes(physics(), physics().bodyOf(b.planks[1].id()));
    ASSERT_NE(a, nullptr);
    // Copied out so that both handles remain at hand after the joints they name are gone.
    const auto joints = a->joints;
    EXPECT_TRUE(physics().removeJoint(joints[0]));
    EXPECT_TRUE(physics().removeJoint(joints[1]));
    rig.steps(20);
    EXPECT_GT(b.planks[1].y() - y0[1], 50);  // about 2/3 s of free fall
    // The neighbours stay because each plank is jointed to the road pieces and not to the next
    // plank.
    EXPECT_NEAR(b.planks[0].y(), y0[0], 0.5);
    EXPECT_NEAR(b.planks[2].y(), y0[2], 0.5);
    // The stored handles are stale now; removing again does nothing.
    EXPECT_FALSE(physics().removeJoint(joints[0]));
}

TEST_F(PiecesTest, PlanksGoWithTheLeftRoadPiece) {
    const Built b = buildBridge(rig, BRIDGES[5]);
    // Counted with the bridge standing, so that the difference afterwards is what the removal
    // alone took away.
    const std::size_t bodies = physics().bodyCount();
    // Planks are children of this layer, so removing it deletes them and their bodies as well. The
    // right road piece has its own layer and stays.
    b.left.wholeLayer.removeSelf();
    for (const DisplayObject& p : b.planks) EXPECT_FALSE(p.isValid());
    // The left piece's segment body and its three planks; their joints are gone with them.
    EXPECT_EQ(physics().bodyCount(), bodies - 4);
    EXPECT_EQ(physics().jointCount(), 0u);
}

TEST_F(PiecesTest, ABridgeInTheCaveTakesAnyLayoutWithTheCavePictures) {
    for (int k = 1; k <= 6; ++k) {
        s().isCave = true;
        // At 100 m outside the cave only the single-plank layout would come up, so the wider gaps
        // below can come only from the cave's own draw.
        GameData::active().scoreDistance = 100;
        rig.random().push(k);
        if (k == 1) rig.random().push(1);  // its plank breakable
        // Noted before the call so that the first range asked by the bridge can be found at this
        // index, even if more draws follow it.
        const std::size_t asked = rig.random().asked().size();
        course().realizePieces({slope(100, 0), bridge(300, 0)});
        s().isCave = false;  // so that the next loop builds no ceiling over its own slope
        EXPECT_TRUE(rig.random().usedUp());
        const auto& roads = course().builders.roadPieces();
        const GroundPiece& left = roads[roads.size() - 4];
        // Draw 1 is the single-plank layout with a gap of 150, draws 2 and 3 have two planks and
        // 306, draws 4 to 6 have three planks and 460.
        const double width = k == 1 ? 150 : k <= 3 ? 306 : 460;
        EXPECT_DOUBLE_EQ(roads.back().x1 - left.x2, width) << k;
        // Guards the index below: if nothing had been asked, position asked would lie past the
        // end.
        ASSERT_GT(rig.random().asked().size(), asked);
        EXPECT_EQ(rig.random().asked()[asked], (std::pair<std::int64_t, std::int64_t>{1, 6}));
        // One child whose picture name ends in _6.png is enough, so fixed and breakable planks
        // both satisfy it.
        bool cavePictures = false;
        for (std::size_t i = 0; i < left.wholeLayer.numChildren(); ++i)
            cavePictures |= imageOf(left.wholeLayer.child(i)).find("_6.png") != std::string::npos;
        EXPECT_TRUE(cavePictures) << k;
    }
}
