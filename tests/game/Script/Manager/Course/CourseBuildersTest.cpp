// The course's ground builders and gem spawner: segment kinds and angles, holes, continued
// ground, despawning, the cave ceiling and the sea surface, spikes, and the gem spawner's rules.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "CourseTestSupport.hpp"
#include "Script/Session.hpp"
#include "Script/Data/GameConst.hpp"
#include "Script/Model/Skill.hpp"

using namespace course_test;
using engine::DisplayObject;

namespace {

// The parts the builders use, owned by the test (the schedule among them).
struct BuilderParts {
    // `objects` receives a reference to `loops`, so `loops` must stay declared above it: members
    // are built in declaration order and destroyed in reverse, whatever the order of an
    // initialiser list.
    explicit BuilderParts(engine::Runtime& rt) : objects(rt, loops) {}
    LoopManager loops;
    CourseStretch stretch;
    CourseObjects objects;
    CourseLook::GemColorCycle gemColors;
    std::weak_ptr<CoursePlayer> player;
};

// One course's ground builders with their parts.
struct Builders : BuilderParts, CourseBuilders {
    // `BuilderParts` has to remain the first base. Its members are then already constructed when
    // `Parts` hands them to `CourseBuilders`. The builders work on these same objects, which is
    // why a test can set `course.stretch.isCave` directly and have the next `createRoad` act on
    // it.
    Builders(engine::Runtime& rt, CourseRunState& run, std::shared_ptr<WorldGroup> world, bool isTitle = false)
        : BuilderParts(rt),
          CourseBuilders(Parts{rt, run, std::move(world), isTitle, stretch, objects, gemColors, player}) {}
    // Writes the weak pointer that was passed to the builders, so the player can be set after
    // construction. It does not keep the player alive; the fixture does.
    void setPlayer(std::weak_ptr<CoursePlayer> p) { player = std::move(p); }
    // Returns null when no record has this display id, so tests that dereference the result rely
    // on the object having just been created.
    [[nodiscard]] const CourseObject* findObject(engine::NodeId object) const { return objects.find(object); }
};

// A test may make several `Builders` in turn over the same `rt`, `run`, `world` and `player`.
// Changes to those carry over from one to the next, for example models inserted into
// `player->models`.
class CourseBuildersTest : public CourseTest {
protected:
    // A race's builders with their start platform, as a race course makes it.
    std::unique_ptr<Builders> makeBuilders() {
        auto b = std::make_unique<Builders>(rt, run, world);
        // The platform must come first: the builders treat the first piece specially (it never
        // gets `continueGround`), and later pieces start from the cursor it leaves.
        b->createRoad(rt.screen().contentWidth, 0);
        return b;
    }
};

// Every picture named `image` directly inside `group`.
int countImages(DisplayObject group, const std::string& image) {
    // Looks at direct children only, without descending into nested groups. Children without a
    // node are skipped, and the "images/" prefix is added here, so callers pass the bare file
    // name.
    int n = 0;
    for (std::size_t i = 0; i < group.numChildren(); ++i)
        if (auto* node = group.child(i).node(); node && node->imageName == "images/" + image) ++n;
    return n;
}

}  // namespace

TEST_F(CourseBuildersTest, StartPlatformIsALevelGroundPieceWithGrassFillAndBody) {
    Builders course(rt, run, world);
    const GroundPiece p = course.createRoad(640, 0);
    EXPECT_EQ(p.attr, Attr::Ground);
    EXPECT_EQ(p.attr2, Attr2::Normal);
    EXPECT_EQ(p.rotation, 0);
    EXPECT_EQ(p.object.rotation(), 0);
    // Grass stands every 10 px with one picture at both ends: 640 / 10 + 1 = 65. The same rule
    // gives 11 for a 100 px piece and 101 for a 1000 px piece.
    EXPECT_EQ(p.grasses.numChildren(), 65u);
    EXPECT_EQ(countImages(p.grasses, "ground_grass.png"), 65);
    EXPECT_DOUBLE_EQ(p.groundColor.width(), 640);
    EXPECT_DOUBLE_EQ(p.groundColor.y() - p.groundColor.height() / 2, 0);  // top edge on the line
    EXPECT_DOUBLE_EQ(p.grasses.y(), 5);
    EXPECT_DOUBLE_EQ(course.cursor().x, 640);
    EXPECT_DOUBLE_EQ(course.cursor().y, 0);
    const auto* attrs = contactAttributes(rt.physics(), p.body);
    ASSERT_NE(attrs, nullptr);
    EXPECT_EQ(attrs->attr, Attr::Ground);
    // Ids count up from 0, and `nextPieceId` is the id the following piece will take.
    EXPECT_EQ(attrs->id, 0);
    EXPECT_EQ(course.nextPieceId(), 1);
}

TEST_F(CourseBuildersTest, SegmentKindAngleAndRotationByDirection) {
    struct Case {
        double dx, dy;
        Attr attr;
        Attr2 attr2;
        double rotationMin, rotationMax;  // inclusive
    };
    // Rotations run from 0 down to -360, so a falling slope is not a small positive angle. The
    // direction (50, 20) is about 21.8 degrees, which becomes about -338.2; (50, -20) stays near
    // -21.8. The wide bounds check the quadrant, not the exact angle.
    const Case cases[] = {
        {640, 0, Attr::Ground, Attr2::Normal, 0, 0},
        {50, -20, Attr::Ground, Attr2::Normal, -89.9, -0.1},    // rising
        {50, 20, Attr::Ground, Attr2::Normal, -359.9, -270.1},  // falling
        {0, 10000, Attr::Cliff, Attr2::Last, -270, -270},       // hole side after ground
        {0, -30, Attr::Wall, Attr2::Normal, -90, -90},
        {0, 40, Attr::WallDown, Attr2::Normal, -270, -270},
        {0, 10001, Attr::WallDown, Attr2::Normal, -270, -270},  // only exactly 10000 is a cliff
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.dx) + "," + std::to_string(k.dy));
        Builders course(rt, run, world);
        // Ground has to precede the tested piece: a 10000 px drop counts as `Attr2::Last`, the
        // near side of a hole, because it follows ground.
        course.createRoad(640, 0);
        const GroundPiece p = course.createRoad(k.dx, k.dy);
        EXPECT_EQ(p.attr, k.attr);
        EXPECT_EQ(p.attr2, k.attr2);
        EXPECT_GE(p.rotation, k.rotationMin);
        EXPECT_LE(p.rotation, k.rotationMax);
        // The physics body must carry the same kind as the piece record, since contacts read the
        // body's attributes.
        EXPECT_EQ(contactAttributes(rt.physics(), p.body)->attr, k.attr);
        // Only ground pieces are drawn.
        EXPECT_EQ(p.grasses.isValid(), k.attr == Attr::Ground);
        EXPECT_DOUBLE_EQ(course.cursor().x, 640 + k.dx);
        EXPECT_DOUBLE_EQ(course.cursor().y, k.dy);
    }
}

TEST_F(CourseBuildersTest, HoleMakesNearAndFarCliffSidesAndMovesTheCursorByItsSize) {
    Builders course(rt, run, world);
    course.createRoad(640, 0);
    course.createRoad(100, 0);
    // Starts at cursor (740, 0). The near side begins 10 below the road line and runs 10000 down,
    // from 10 to 10010. The far side stands at 740 + 150 = 890 and begins at 20 + 10 = 30. The
    // cursor ends at (890, 20), so the height of the sides does not stay in it.
    course.createHole(150, 20);
    const auto& pieces = course.roadPieces();
    // Platform, road and two hole sides. This is an ASSERT because the lines below index the list.
    ASSERT_EQ(pieces.size(), 4u);
    const GroundPiece& nearSide = pieces[2];
    const GroundPiece& farSide = pieces[3];
    EXPECT_EQ(nearSide.attr, Attr::Cliff);
    EXPECT_EQ(nearSide.attr2, Attr2::Last);
    EXPECT_EQ(farSide.attr, Attr::Cliff);
    EXPECT_EQ(farSide.attr2, Attr2::First);
    EXPECT_DOUBLE_EQ(nearSide.x1, 740);
    EXPECT_DOUBLE_EQ(nearSide.y1, 10);
    EXPECT_DOUBLE_EQ(nearSide.y2, 10010);
    EXPECT_DOUBLE_EQ(farSide.x1, 890);
    EXPECT_DOUBLE_EQ(farSide.y1, 30);
    EXPECT_DOUBLE_EQ(course.cursor().x, 890);
    EXPECT_DOUBLE_EQ(course.cursor().y, 20);
    EXPECT_NE(nearSide.id, farSide.id);
}

TEST_F(CourseBuildersTest, ContinueGroundMarksAGroundPieceFollowedByGroundButNeverTheStartPlatform) {
    Builders course(rt, run, world);
    // The flag is set on a piece later, when its successor is built, so the test keeps ids and
    // looks up the current record each time.
    const int platform = course.createRoad(640, 0).id;
    const int a = course.createRoad(100, 0).id;
    EXPECT_FALSE(course.findPiece(platform)->continueGround);  // the list held one piece only
    const int b = course.createRoad(100, 0).id;
    EXPECT_TRUE(course.findPiece(a)->continueGround);
    // The hole's side becomes the direct successor of `b`. The ground built after the hole
    // therefore does not mark `b`, even though it is the next ground piece.
    course.createHole(60, 0);
    course.createRoad(100, 0);
    EXPECT_FALSE(course.findPiece(platform)->continueGround);
    EXPECT_FALSE(course.findPiece(b)->continueGround);  // followed by a hole
}

TEST_F(CourseBuildersTest, OldRoadPiecesLeaveButTheNewestIsKeptHoweverFarLeft) {
    Builders course(rt, run, world);
    // Kept as a copy: its display and body handles can still be asked for validity after the
    // record has left the list.
    const GroundPiece platform = course.createRoad(640, 0);
    // Puts the platform's right edge at 640 - 5000 = -4360, far past the left of the screen. From
    // here on, being the newest piece is what keeps a piece alive.
    world->group.setX(-5000);
    const GroundPiece a = course.createRoad(100, 0);
    EXPECT_TRUE(platform.wholeLayer.isValid());  // it was the newest piece
    const std::size_t bodies = rt.physics().bodyCount();
    // By now `a` is the newest piece when the old ones are swept, so the platform loses its
    // protection and goes, while `a` stays although it is also far left.
    course.createRoad(100, 0);
    EXPECT_FALSE(platform.wholeLayer.isValid());
    EXPECT_FALSE(rt.physics().isValid(platform.body));
    EXPECT_TRUE(a.wholeLayer.isValid());
    EXPECT_EQ(rt.physics().bodyCount(), bodies);  // one body in, one out
    EXPECT_EQ(course.roadPieces().size(), 2u);
    EXPECT_EQ(course.findPiece(platform.id), nullptr);
}

TEST_F(CourseBuildersTest, CaveCeilingRunsTwentyAboveALineTwoHundredUpWithASpike) {
    for (const bool grown : {false, true}) {
        SCOPED_TRACE(grown ? "grown" : "normal");
        // The hook answers through its reference argument. The returned registration is held in a
        // local so that it lasts for the whole iteration.
        auto reg = run.growStatusHook.set([grown](bool& g) { g = grown; });
        Builders course(rt, run, world);
        course.createRoad(640, 0);
        course.stretch.isCave = true;
        // Metres are 20 px each, so the stretch would end at x 20000, well beyond anything built
        // here.
        course.stretch.itemEndMetre = 1000;
        course.createRoad(100, 0);
        ASSERT_EQ(course.ceilingPieces().size(), 1u);
        const GroundPiece& c = course.ceilingPieces()[0];
        EXPECT_DOUBLE_EQ(c.y1, -200);
        // `y1` keeps the ceiling line, 200 above the road, while `y` is the drawn edge 20 higher.
        // Being grown lifts the edge by another 100: -200 - 20 - 100 = -320.
        EXPECT_DOUBLE_EQ(c.y, grown ? -320 : -220);
        EXPECT_DOUBLE_EQ(c.groundColor.y() + c.groundColor.height() / 2, c.y);  // bottom edge on it
        // Mirrors the road, whose grass lies 5 below its line: here it lies 5 above the edge.
        EXPECT_DOUBLE_EQ(c.grasses.y(), grown ? -325 : -225);
        EXPECT_EQ(countImages(c.grasses, "ground_grass2.png"), 11);
        ASSERT_EQ(course.objects.list().size(), 1u);
        const CourseObject& spike = course.objects.list()[0];
        EXPECT_TRUE(spike.isTrap);
        EXPECT_EQ(spike.attr, Attr::Ground);
        // The middle of the piece, which spans 640 to 740.
        EXPECT_DOUBLE_EQ(spike.object.x(), 690);
        // The spike hangs 13 below the edge, at -207 normally and -307 when grown.
        EXPECT_DOUBLE_EQ(spike.object.y(), c.y + 13);
        EXPECT_EQ(world->courseLayer.child(0), spike.object);  // behind everything
        // The ceiling piece took its id before the road piece under it.
        EXPECT_LT(c.id, course.roadPieces().back().id);
    }
}

TEST_F(CourseBuildersTest, CeilingHoleSidesBridgeNarrowHolesOnlyAndNeverOpenAStretch) {
    // The two widths sit on either side of the limit: 499 is bridged, 500 is not.
    for (const double width : {499.0, 500.0}) {
        SCOPED_TRACE(width);
        Builders course(rt, run, world);
        course.createRoad(640, 0);
        course.stretch.isCave = true;
        course.stretch.itemEndMetre = 1000;
        course.createHole(50, 0);  // the stretch's first ceiling pieces would be vertical
        EXPECT_TRUE(course.ceilingPieces().empty());
        course.createRoad(100, 0);
        course.createHole(width, 0);
        // A reference to the live list, so the sizes read further down include pieces added after
        // this line. Elements are taken by reference only when nothing more will be added in that
        // pass.
        const auto& ceiling = course.ceilingPieces();
        ASSERT_EQ(ceiling.size(), 3u);
        EXPECT_EQ(ceiling[1].attr2, Attr2::Last);
        EXPECT_EQ(ceiling[2].attr2, Attr2::First);
        // With a side 10000 tall centred on `y`, the lower end lies 5000 + 5000 - 10030 = -30 from
        // `y1`, that is 30 above it, and the rest reaches upwards.
        EXPECT_DOUBLE_EQ(ceiling[1].y, (ceiling[1].y1 + ceiling[1].y2) / 2 - 10030);
        const std::size_t spikes = course.objects.list().size();
        // The bridge is not made with the hole but with the next ceiling piece, and goes into the
        // list ahead of it: index 3 is the bridge, index 4 the ceiling over this road.
        course.createRoad(100, 0);
        if (width < 500) {
            ASSERT_EQ(ceiling.size(), 5u);
            const GroundPiece& bridge = ceiling[3];
            EXPECT_EQ(bridge.attr, Attr::Ground);
            EXPECT_DOUBLE_EQ(bridge.x1, ceiling[1].x2);
            EXPECT_DOUBLE_EQ(bridge.x2 - bridge.x1, width);
            EXPECT_DOUBLE_EQ(bridge.y1, -200);  // the ceiling line before the hole
            EXPECT_EQ(course.objects.list().size(), spikes + 2);  // the bridge has a spike too
        } else {
            EXPECT_EQ(ceiling.size(), 4u);
            EXPECT_EQ(course.objects.list().size(), spikes + 1);
        }
    }
}

TEST_F(CourseBuildersTest, TwoHolesInARowAreEachBridgedOnTheirOwnLine) {
    for (const PieceList kind : {PieceList::Ceiling, PieceList::Sea}) {
        const bool cave = kind == PieceList::Ceiling;
        SCOPED_TRACE(cave ? "ceiling" : "sea surface");
        Builders course(rt, run, world);
        course.createRoad(640, 0);
        (cave ? course.stretch.isCave : course.stretch.isSea) = true;
        course.stretch.itemEndMetre = 1000;
        course.createRoad(100, 0);  // to x 740
        course.createHole(50, 10);  // 740 .. 790, far edge 10 lower
        course.createHole(24, 0);   // 790 .. 814, right after it
        course.createRoad(120, 0);
        const auto& list = cave ? course.ceilingPieces() : course.seaPieces();
        const double line = cave ? -200 : -300;
        std::vector<const GroundPiece*> bridges;
        for (const GroundPiece& p : list) {
            // A second hole directly after the first must not leave a piece of zero length or one
            // without a valid body.
            EXPECT_GT(p.length, 0) << "piece " << p.id;
            EXPECT_TRUE(rt.physics().isValid(p.body)) << "piece " << p.id;
            // Picks level pieces lying wholly within the two holes. The pieces over the roads
            // start at 640 or end at 934 and drop out, and the hole sides are `Cliff`, not
            // `Ground`. The pointers stay valid because the list no longer changes.
            if (p.attr == Attr::Ground && p.x1 >= 740 && p.x2 <= 814) bridges.push_back(&p);
        }
        ASSERT_EQ(bridges.size(), 2u);
        EXPECT_DOUBLE_EQ(bridges[0]->x1, 740);
        EXPECT_DOUBLE_EQ(bridges[0]->x2, 790);
        EXPECT_DOUBLE_EQ(bridges[0]->y1, line);  // the line before the first hole
        EXPECT_DOUBLE_EQ(bridges[1]->x1, 790);
        EXPECT_DOUBLE_EQ(bridges[1]->x2, 814);
        EXPECT_DOUBLE_EQ(bridges[1]->y1, line + 10);  // the line between the holes
    }
}

TEST_F(CourseBuildersTest, ShadowStretchEndsWithThePieceThatReachesTheEndMetre) {
    Builders course(rt, run, world);
    course.createRoad(640, 0);
    course.stretch.isCave = true;
    course.stretch.itemEndMetre = 40;  // world x 800
    course.createRoad(100, 0);                   // to x 740
    EXPECT_TRUE(course.stretch.isCave);
    // The end is tested after the piece is built: 840 is past 800, so this piece still gets its
    // ceiling and only then is `isCave` cleared.
    course.createRoad(100, 0);  // to x 840: reaches the end, still built
    EXPECT_FALSE(course.stretch.isCave);
    EXPECT_EQ(course.ceilingPieces().size(), 2u);
    course.createRoad(100, 0);
    EXPECT_EQ(course.ceilingPieces().size(), 2u);

    // A later cave stretch starts as the first one did: its hole sides come only after a level
    // ceiling piece.
    course.stretch.isCave = true;
    course.stretch.itemEndMetre = 1000;
    // The two ceiling pieces left from the first stretch must not count as a start for this one,
    // so both hole sides are refused and the size stays 2.
    course.createHole(50, 0);
    EXPECT_EQ(course.ceilingPieces().size(), 2u);
    course.createRoad(100, 0);
    course.createHole(50, 0);
    // Two old pieces, one level piece over the last road, and the two sides of the second hole.
    ASSERT_EQ(course.ceilingPieces().size(), 5u);
    EXPECT_EQ(course.ceilingPieces()[2].attr, Attr::Ground);
    EXPECT_EQ(course.ceilingPieces()[3].attr, Attr::Cliff);
}

TEST_F(CourseBuildersTest, SeaSurfaceRunsSixHundredAboveTheRoadAndPlacesTheEndSign) {
    Builders course(rt, run, world);
    course.createRoad(640, 0);
    course.stretch.isSea = true;
    course.stretch.itemEndMetre = 40;
    course.createRoad(100, 0);
    ASSERT_EQ(course.seaPieces().size(), 1u);
    // Copied, because the hole built below adds to the list and could move its elements.
    const GroundPiece s = course.seaPieces()[0];
    EXPECT_DOUBLE_EQ(s.y1, -300);
    // The surface is drawn 300 above its own line, which is itself 300 above the road.
    EXPECT_DOUBLE_EQ(s.y, -600);
    ASSERT_TRUE(s.groundColor0.isValid());
    // Both colour layers are placed 960 above the surface, at y -1560.
    EXPECT_DOUBLE_EQ(s.groundColor.y() + 960, -600);
    EXPECT_DOUBLE_EQ(s.groundColor0.y() + 960, -600);
    EXPECT_DOUBLE_EQ(s.grasses.y(), -605);
    EXPECT_TRUE(course.objects.list().empty());  // no spikes at sea
    // The cursor is at 740, short of the end at 40 × 20 = 800, so no sign is due yet.
    EXPECT_EQ(countImages(world->courseLayer, "item_sea_end.png"), 0);
    // The hole's far side (x 840) reaches the end metre: the stretch ends there, the far side
    // itself (vertical) is refused and the end sign stands over it.
    course.createHole(100, 0);
    EXPECT_FALSE(course.stretch.isSea);
    EXPECT_EQ(countImages(world->courseLayer, "item_sea_end.png"), 1);
    // The level piece and the hole's near side. The road built next must add nothing, as the
    // stretch is over.
    ASSERT_EQ(course.seaPieces().size(), 2u);
    course.createRoad(100, 0);
    EXPECT_EQ(course.seaPieces().size(), 2u);
    const GroundPiece& nearSide = course.seaPieces()[1];
    EXPECT_EQ(nearSide.attr, Attr::Cliff);
    // The same rule as for the cave with the sea's offset: a 10000 px side has its lower end 10310
    // - 10000 = 310 above `y1`.
    EXPECT_DOUBLE_EQ(nearSide.y, (nearSide.y1 + nearSide.y2) / 2 - 10310);
}

TEST_F(CourseBuildersTest, SeaRoadsGrowSeaweedAboutOnceInFifteenGrassSlotsAndOtherRoadsNone) {
    Builders course(rt, run, world);
    course.createRoad(640, 0);
    EXPECT_EQ(course.roadPieces()[0].grasses.numChildren(), 65u);  // grass only
    course.stretch.isSea = true;
    // Far beyond the 20 roads of 1000 px, so the stretch stays open for the whole count.
    course.stretch.itemEndMetre = 100000;
    int weeds = 0;
    for (int i = 0; i < 20; ++i) {
        const GroundPiece p = course.createRoad(1000, 0);
        const DisplayObject grass = p.grasses;
        for (std::size_t k = 0; k < grass.numChildren(); ++k) {
            const DisplayObject o = grass.child(k);
            const std::string name = o.node()->imageName;
            if (name == "images/ground_grass.png") continue;
            ++weeds;
            EXPECT_TRUE(name == "images/sea_wakame1.png" || name == "images/sea_wakame2.png" ||
                        name == "images/sea_wakame3.png")
                << name;
            EXPECT_DOUBLE_EQ(o.y(), -50);
            EXPECT_DOUBLE_EQ(o.alpha(), 0.7);
            EXPECT_DOUBLE_EQ(o.xScale(), 0.4);
            // A seaweed comes right before the grass picture of its slot.
            ASSERT_LT(k + 1, grass.numChildren());
            EXPECT_DOUBLE_EQ(grass.child(k + 1).x(), o.x());
        }
        EXPECT_EQ(countImages(grass, "ground_grass.png"), 101);
    }
    // 20 × 101 = 2020 slots at 1 in 15: about 135 (four standard deviations either side).
    EXPECT_GT(weeds, 90);
    // One standard deviation is the root of 2020 × 1/15 × 14/15, about 11.2, which puts the limits
    // near 135 ± 45.
    EXPECT_LT(weeds, 180);
}

TEST_F(CourseBuildersTest, CeilingSpikesDropMoreOftenFartherOn) {
    struct Band {
        double metres;
        double chance;
    };
    // The pairs 2000/2001 and 3000/3001 pin the edges: exactly 2000 still has the lower chance,
    // and so has exactly 3000.
    const Band bands[] = {{1000, 1.0 / 6}, {2000, 1.0 / 6}, {2001, 1.0 / 4}, {3000, 1.0 / 4}, {3001, 1.0 / 3}};
    Builders course(rt, run, world);
    course.createRoad(640, 0);
    course.stretch.isCave = true;
    course.stretch.itemEndMetre = 1e9;
    constexpr int DRAWS = 800;
    for (const Band& band : bands) {
        SCOPED_TRACE(band.metres);
        // The chance follows the race distance in the game data, not the cursor, so the bands can
        // be tested without building kilometres of road.
        GameData::active().scoreDistance = band.metres;
        // The spikes of earlier bands stay in the list, so each band counts from this index on.
        const std::size_t before = course.objects.list().size();
        for (int i = 0; i < DRAWS; ++i) {
            course.createRoad(10, 0);
            // Keep the cursor on screen so the builders drop what lies behind, as in a race.
            world->group.setX(300 - course.cursor().x);
        }
        int drops = 0;
        const auto& objects = course.objects.list();
        ASSERT_EQ(objects.size(), before + DRAWS);  // spikes are the sweep's, not the builders'
        for (std::size_t i = before; i < objects.size(); ++i)
            if (objects[i].attr2 == Attr2::Drop) ++drops;
        // With 800 draws one standard deviation is at most about 0.017 (at 1/3), so 0.05 allows
        // three of them.
        EXPECT_NEAR(static_cast<double>(drops) / DRAWS, band.chance, 0.05);
    }
}

// ---- gems ------------------------------------------------------------------------------------

TEST_F(CourseBuildersTest, TitleCourseMakesNoGemsAndLeavesTheGeneratorAlone) {
    Builders course(rt, run, world, true);
    course.createRoad(640, 0);
    // A copy of the generator's state. If either call below drew a number or reseeded, the copy
    // and the original would give different next values.
    engine::Random before = rt.random();
    EXPECT_FALSE(course.createGem(100, -50).has_value());
    EXPECT_FALSE(course.createGem(100, -50, GemOptions{true, false, {}, ""}).has_value());
    EXPECT_EQ(before.next(), rt.random().next());
    EXPECT_TRUE(course.objects.list().empty());
}

TEST_F(CourseBuildersTest, NoFourthBigGemWhileThreeAreHeldExceptFromThePot) {
    auto course = makeBuilders();
    // Holding a model rules out grow items, so the results depend on the held-gem limit alone.
    player->models.insert("motor");  // no grow items in the way
    course->setPlayer(player);
    GameData::active().superDropNum = GameConst::MAX_BIG_GEM;
    EXPECT_FALSE(course->createGem(100, -50, GemOptions{true, false, {}, "slope"}).has_value());
    EXPECT_FALSE(course->createGem(100, -50, GemOptions{true, false, {}, ""}).has_value());
    // The "db" label is what exempts a gem from the limit; "slope" and the empty label are refused
    // alike. The plain gem on the next line is not a big gem and is not limited.
    EXPECT_TRUE(course->createGem(100, -50, GemOptions{true, false, {}, "db"}).has_value());
    EXPECT_TRUE(course->createGem(100, -50).has_value());
    GameData::active().superDropNum = 2;
    EXPECT_TRUE(course->createGem(100, -50, GemOptions{true, false, {}, "slope"}).has_value());
}

TEST_F(CourseBuildersTest, NoGrowItemWhileGrownInAModelOrInTheCave) {
    enum class Condition { Free, Grown, InModel, InCave };
    const Condition conditions[] = {Condition::Free, Condition::Grown, Condition::InModel, Condition::InCave};
    for (const Condition condition : conditions) {
        SCOPED_TRACE(static_cast<int>(condition));
        auto reg = run.growStatusHook.set([condition](bool& g) { g = condition == Condition::Grown; });
        auto course = makeBuilders();
        // The player is shared by the passes, so the model inserted in one would otherwise block
        // grow items in the next.
        player->models.clear();
        if (condition == Condition::InModel) player->models.insert("propeller");
        course->setPlayer(player);
        course->stretch.isCave = condition == Condition::InCave;
        int grow = 0;
        constexpr int GEMS = 200;
        for (int i = 0; i < GEMS; ++i) {
            rt.wallClock().advanceSeconds(1);  // every gem reseeds from the wall clock
            const auto gem = course->createGem(100, -50, GemOptions{true, false, {}, "slope"});
            ASSERT_TRUE(gem.has_value());
            const CourseObject* o = course->findObject(gem->id());
            ASSERT_NE(o, nullptr);
            if (o->type == CourseObjectType::KiGrow) {
                ++grow;
                EXPECT_EQ(o->dropColor, 3);
                EXPECT_EQ(o->attr2, Attr2::None);
                // Grow items sit 10 above the requested height of -50.
                EXPECT_DOUBLE_EQ(gem->y(), -60);
            }
        }
        if (condition == Condition::Free) {
            // One big gem in four becomes a grow item. For 200 gems the standard deviation is
            // about 0.03, so the tolerance is roughly 2.6 of them.
            EXPECT_NEAR(static_cast<double>(grow) / GEMS, 0.25, 0.08);
        } else {
            EXPECT_EQ(grow, 0);
        }
    }
}

TEST_F(CourseBuildersTest, GrowBlockSparesOnlyTheNextBigGem) {
    auto course = makeBuilders();
    course->setPlayer(player);
    // Find a wall-clock second whose draw makes a grow item.
    for (int tries = 0; tries < 100; ++tries) {
        // Remembered so the clock can be put back: the draw depends on the wall-clock second, and
        // the same second repeats it.
        const double second = rt.wallClock().nowPrecise();
        const auto probe = course->createGem(100, -50, GemOptions{true, false, {}, "slope"});
        if (course->findObject(probe->id())->type != CourseObjectType::KiGrow) {
            rt.wallClock().advanceSeconds(1);
            continue;
        }
        // Rewinding makes the next draw one known to give a grow item. Without this, its absence
        // could be chance rather than the block.
        rt.wallClock().set(second, rt.wallClock().utcOffsetSeconds());
        course->blockGrow();
        const auto blocked = course->createGem(100, -50, GemOptions{true, false, {}, "slope"});
        EXPECT_NE(course->findObject(blocked->id())->type, CourseObjectType::KiGrow);
        // The block is used up by the one big gem it spared.
        EXPECT_FALSE(course->growBlock());
        const auto next = course->createGem(100, -50, GemOptions{true, false, {}, "slope"});
        EXPECT_EQ(course->findObject(next->id())->type, CourseObjectType::KiGrow);  // same second
        return;
    }
    FAIL() << "no grow item in 100 seconds";
}

TEST_F(CourseBuildersTest, GemColoursCycleOrangeBrownBlueAndLastGemsCarryTheirLine) {
    auto course = makeBuilders();
    const engine::display::Color orange = engine::display::Color::rgb(1, 0.4, 0);
    const engine::display::Color brown = engine::display::Color::rgb(0.5, 0.3, 0);
    const engine::display::Color blue = engine::display::Color::rgb(0, 0.52, 0.78);
    std::vector<DisplayObject> line;
    // The fourth entry checks that the cycle wraps round to orange.
    for (const auto& expected : {orange, brown, blue, orange}) {
        const auto gem = course->createGem(100, -50);
        ASSERT_TRUE(gem.has_value());
        EXPECT_EQ(course->findObject(gem->id())->color, expected);
        EXPECT_DOUBLE_EQ(gem->xScale(), 0.1);
        line.push_back(*gem);
    }
    // The fifth gem takes the next colour of the same cycle, brown, so a last gem does not restart
    // it. Its third option is the line of four gems that its record then carries in `scoreObjs`.
    const auto last = course->createGem(200, -50, GemOptions{false, true, line, ""});
    const CourseObject* o = course->findObject(last->id());
    EXPECT_EQ(o->attr2, Attr2::Last);
    EXPECT_EQ(o->color, brown);
    EXPECT_EQ(o->scoreObjs.size(), 4u);
    EXPECT_DOUBLE_EQ(last->xScale(), 0.2);
    const auto* attrs = contactAttributes(rt.physics(), o->body);
    EXPECT_EQ(attrs->attr, Attr::ItemScore);
    EXPECT_EQ(attrs->attr2, Attr2::Last);
}

TEST_F(CourseBuildersTest, BigGemColoursForRiderTwoAndUnderTheKindFix) {
    // Rider 2 at level 5: 51 % gold.
    {
        SaveData::active().setTolviCurrentNo(2);
        SaveData::active().setTolviHaveNo(2, 5);
        auto course = makeBuilders();
        // Grow items also have `dropColor` 3 and would be counted as gold below.
        player->models.insert("motor");  // no grow items
        course->setPlayer(player);
        int gold = 0;
        constexpr int GEMS = 400;
        for (int i = 0; i < GEMS; ++i) {
            // Without a new second, the reseeding would repeat the same colour for each gem.
            rt.wallClock().advanceSeconds(1);
            const auto gem = course->createGem(100, -50, GemOptions{true, false, {}, "slope"});
            if (course->findObject(gem->id())->dropColor == 3) ++gold;
        }
        // For 400 gems the standard deviation is 0.025, so 0.07 is a little under three of them.
        EXPECT_NEAR(static_cast<double>(gold) / GEMS, 0.51, 0.07);
    }
    // The kind fix: two colours drawn when the course was made, whatever the rider.
    {
        // Must be set before `makeBuilders`, because the two colours are drawn while the course is
        // made. Rider 2 is still selected from the block above, which shows that the fix overrides
        // the rider's gold share.
        SaveData::active().setSkillNo(Skill::DB_KIND_FIX);
        auto course = makeBuilders();
        // The player still has the "motor" model from the first block, so no grow item can add its
        // colour 3 to the map.
        course->setPlayer(player);
        const auto fixed = course->kindFixColors();
        EXPECT_NE(fixed[0], fixed[1]);
        std::map<int, int> seen;
        for (int i = 0; i < 60; ++i) {
            rt.wallClock().advanceSeconds(1);
            const auto gem = course->createGem(100, -50, GemOptions{true, false, {}, "slope"});
            ++seen[course->findObject(gem->id())->dropColor];
        }
        EXPECT_EQ(seen.size(), 2u);
        // `kindFixColors` counts from 0 and `dropColor` from 1, hence the + 1.
        EXPECT_TRUE(seen.count(fixed[0] + 1));
        EXPECT_TRUE(seen.count(fixed[1] + 1));
    }
}
