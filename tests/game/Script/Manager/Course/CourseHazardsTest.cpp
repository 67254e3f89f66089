// The course's timed hazards and the cave blackout: crow period, speed and wave by distance,
// fish tiers and kinds, bubbles, the rockfall tick with its falling big gems, what the feelers
// of computer riders meet, the blackout's alpha, and pause / resume of everything that moves.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CourseTestSupport.hpp"
#include "../../../SessionSupport.hpp"
#include "Script/Session.hpp"
#include "Script/Data/PhysicsConst.hpp"
#include "Script/Model/Skill.hpp"

using namespace course_test;
using engine::DisplayObject;

namespace {

// Gives the picture name of a display object. An object without a node gives an empty string, so
// callers can compare the result directly and a missing object simply fails to match.
std::string imageOf(DisplayObject o) {
    const auto* node = o.node();
    return node ? node->imageName : std::string();
}

// The entries of courseObjects with this attr2, in build order.
std::vector<CourseObject> objectsWith(const CourseManager& course, Attr2 attr2) {
    // The result holds copies, not references into the course's list. Tests keep them after the
    // course has swept its own entries, and can still ask a copy whether its loop is live.
    std::vector<CourseObject> out;
    for (const CourseObject& o : course.objects().list())
        if (o.attr2 == attr2) out.push_back(o);
    return out;
}

std::vector<CourseObject> fishOf(const CourseManager& course) {
    std::vector<CourseObject> out;
    for (const CourseObject& o : course.objects().list())
        if (o.type == CourseObjectType::Fish) out.push_back(o);
    return out;
}

// Every picture named `image` directly inside `group`.
std::vector<DisplayObject> picturesIn(DisplayObject group, const std::string& image) {
    // Looks at direct children only and keeps their order in the group. The bubble test relies on
    // that order when it takes the second match as the newer bubble.
    std::vector<DisplayObject> out;
    for (std::size_t i = 0; i < group.numChildren(); ++i)
        if (imageOf(group.child(i)) == "images/" + image) out.push_back(group.child(i));
    return out;
}

// Reads the kind from the fifth character from the end of the picture name. "images/sea_fish3.png"
// has 20 characters, so index 15 is read and gives 3. A name of five characters or fewer, the
// empty one included, gives 0, which the range check in the fish test rejects.
int fishKind(DisplayObject fish) {
    const std::string name = imageOf(fish);
    return name.size() > 5 ? name[name.size() - 5] - '0' : 0;  // "images/sea_fishK.png"
}

class Hazards : public CourseTest {
protected:
    // Steps single frames until `done` holds; false when it did not within `maxFrames`.
    bool stepUntil(const std::function<bool()>& done, int maxFrames) {
        // The condition is tested before each step, so nothing is stepped when it already holds,
        // and the run stops in the very frame that made it true. The last test after the loop
        // covers the final step.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            rt.step();
        }
        return done();
    }

    // Converts an object's x from the course layer to content coordinates. Spawn places are set
    // relative to the screen, so they can only be compared after this conversion.
    double screenX(DisplayObject o) { return world->courseLayer.localToContent(o.x(), o.y()).x; }

    // True when a feeler of a computer rider (JUDGE_FILTER, a dynamic sensor) placed on `o`
    // reports a contact with it within one frame.
    bool feelerTouches(DisplayObject o) {
        // The probe sits in the course layer at the same local coordinates as `o`, so the two
        // overlap from the start and one step is enough for a contact to begin.
        DisplayObject probe = engine::display::newCircle(world->courseLayer, o.x(), o.y(), 30);
        engine::physics::BodyDef def;
        // The probe has to be dynamic because crows are static, and two static bodies never
        // produce a contact.
        def.type = engine::physics::BodyType::Dynamic;
        def.fixtures.push_back(engine::physics::FixtureDef::circle(30).with(
            1, 0, 0, {PhysicsConst::JUDGE_FILTER.categoryBits, PhysicsConst::JUDGE_FILTER.maskBits}));
        // A sensor reports the overlap without pushing the other body, so the probe does not
        // disturb the object under test.
        def.fixtures.back().isSensor = true;
        const auto body = rt.physics().addBody(probe.id(), def);
        const auto target = rt.physics().bodyOf(o.id());
        bool touched = false;
        // Only a contact with the body of `o` counts. Another hazard that happens to overlap the
        // probe would otherwise give a false positive.
        rt.physics().setCollisionListener(body, [&](const engine::physics::CollisionEvent& e) {
            if (e.phase == engine::physics::ContactPhase::Began && e.otherBody == target) touched = true;
        });
        rt.step();
        // The listener writes to a local variable by reference, so the probe is taken away before
        // the function returns. It also keeps one probe from lying in the way of the next call.
        probe.removeSelf();
        return touched;
    }
};

}  // namespace

// Each case starts a race of its own, catches the first crow in its spawn frame and then counts
// frames from there. The distances 799 and 800 sit on either side of a band limit, and `wave` is
// the index into the two height tables below.
TEST_F(Hazards, CrowPeriodSpeedAndWaveFollowTheDistanceBand) {
    struct Case {
        double distance;
        int skill;
        int periodFrames;  // at 60 fps
        std::set<int> speeds;
        int wave;
        const char* picture;
    };
    const Case cases[] = {
        {799, 0, 60, {2, 3}, 0, "images/crow.png"},
        {800, 0, 48, {3, 4, 5}, 1, "images/crow.png"},
        {1500, Skill::UGLIER_BIRDS, 36, {4, 5, 6}, 2, "images/crow2.png"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.distance);
        // Skill and distance are set before the attack starts, so that the spawner finds the
        // values of this case.
        SaveData::active().setSkillNo(k.skill);
        GameData::active().scoreDistance = k.distance;
        auto course = makeStartedRace();
        player->moveTo(0, 300);
        course->hazards().startBirdAttack();

        // The longest period in the table is 60 frames, so 200 frames leave ample room for the
        // first crow.
        ASSERT_TRUE(stepUntil([&] { return !objectsWith(*course, Attr2::Bird).empty(); }, 200));
        const CourseObject crow = objectsWith(*course, Attr2::Bird).front();
        EXPECT_EQ(imageOf(crow.object), k.picture);
        EXPECT_EQ(crow.attr, Attr::Ground);
        EXPECT_TRUE(crow.loop.isLive());
        EXPECT_EQ(rt.physics().mass(crow.body), 0) << "a crow's body is static";
        EXPECT_EQ(contactAttributes(rt.physics(), crow.body)->attr2, Attr2::Bird);
        // A motion added by a timer runs in the frame of its spawn: the crow has made one move.
        const double sx = screenX(crow.object);
        // The crow spawns between 700 and 740 on the screen and has already moved by its speed,
        // which is 2 to 6 px over all cases. The earliest possible place is 700 − 6 = 694 and the
        // furthest 740 − 2 = 738.
        EXPECT_GE(sx, 700 - 6);
        EXPECT_LE(sx, 740 - 2);
        const double x0 = crow.object.x();
        // Wave 0 flies level and wave 1 swings by a fixed 100 px. Wave 2 swings wider as it flies:
        // 101 px at the first move and 109 px at the ninth, which is one more pixel per move. With
        // 10° per move, wave 1 stands at 200 + 100 · sin 10° ≈ 217.4 after the first move.
        const double amplitude[] = {0, 100, 101};
        const double startY = 200;  // the player's y − 100
        EXPECT_NEAR(crow.object.y(), startY + std::sin(10 * std::numbers::pi / 180) * amplitude[k.wave], 1e-9);

        // 9 moves bring the phase to 90°, 18 moves to 180°.
        stepFrames(8);
        const double speed = (x0 - crow.object.x()) / 8;
        EXPECT_TRUE(k.speeds.count(static_cast<int>(std::lround(speed)))) << speed;
        // The speed must be a whole number of pixels. Without this check the rounding in the line
        // above would let 3.4 pass as 3.
        EXPECT_DOUBLE_EQ(speed, std::round(speed));
        const double expected9[] = {startY, startY + 100, startY + 109};
        EXPECT_NEAR(crow.object.y(), expected9[k.wave], 1e-9);
        stepFrames(9);
        EXPECT_NEAR(crow.object.y(), startY, 1e-9);

        // The next crow comes one period after the first and flies at the same speed.
        const int before = static_cast<int>(objectsWith(*course, Attr2::Bird).size());
        // 17 frames have passed since the spawn, so this stops two frames before the period is
        // over, and the three frames after it end one frame past it. For a period of 60 that means
        // no new crow at frame 58 and exactly one by frame 61.
        stepFrames(k.periodFrames - 17 - 2);
        EXPECT_EQ(objectsWith(*course, Attr2::Bird).size(), static_cast<std::size_t>(before));
        stepFrames(3);
        const auto crows = objectsWith(*course, Attr2::Bird);
        ASSERT_EQ(crows.size(), static_cast<std::size_t>(before + 1));
        // The list is in build order, so the last entry is the crow that has just appeared.
        const DisplayObject second = crows.back().object;
        const double x1 = second.x();
        stepFrames(2);
        EXPECT_NEAR((x1 - second.x()) / 2, speed, 1e-9);
        course->hazards().stopBirdAttack();
        // Two whole periods would bring two more crows if the spawner still ran. The equal count
        // also requires that no crow was swept in the meantime.
        stepFrames(k.periodFrames * 2);
        EXPECT_EQ(objectsWith(*course, Attr2::Bird).size(), crows.size());
        course->dispose();
    }
}

TEST_F(Hazards, TierFourFishMakeKindsThreeAndFourOnlyAmongTheirFirstEighteen) {
    // Find a seed whose first draw gives tier 4; the period checked below confirms the tier.
    std::uint64_t seed = 0;
    // Tries seeds on a separate generator, so the search takes no draws from the runtime's own
    // one.
    for (;; ++seed) {
        engine::Random peek(seed);
        if (peek.integer(1, 4) == 4) break;
    }
    auto course = makeStartedRace();
    player->moveTo(0, 300);
    // Seeding comes after the race is built and right before the attack starts. Any draw in
    // between would use up the 4 that was searched for, and the attack would get another tier.
    rt.random().seed(seed);
    course->hazards().startFishAttack();

    std::vector<DisplayObject> made;  // in spawn order
    std::vector<long long> spawnFrames;
    std::map<int, int> kindCount;
    // Fish heights are measured upwards from the builders' cursor. It is read once, so the checks
    // depend on the cursor standing still while the fish spawn.
    const engine::display::Vec2 cursor = course->builders().cursor();
    long long frame = 0;
    // 30 fish at 66 frames each need about 1980 frames. The limit of 3000 turns a stalled spawner
    // into a failed count instead of an endless loop.
    while (made.size() < 30 && frame < 3000) {
        rt.step();
        ++frame;
        // Fish are recognised by their display object, not by their index, because the sweep may
        // drop earlier entries from the list. Looking after every single step makes the recorded
        // spawn frame exact and catches each fish after just one move.
        for (const CourseObject& f : fishOf(*course)) {
            bool known = false;
            for (const DisplayObject& m : made) known = known || m == f.object;
            if (known) continue;
            made.push_back(f.object);
            spawnFrames.push_back(frame);
            const int kind = fishKind(f.object);
            SCOPED_TRACE("fish " + std::to_string(made.size()) + " kind " + std::to_string(kind));
            // The fish at hand is already in `made`, so this applies from the nineteenth one on.
            if (made.size() > 18) {
                EXPECT_LE(kind, 2);
            }
            ++kindCount[kind];
            // Kind decides the picture's place, attr2, motion and body.
            EXPECT_EQ(f.attr, Attr::Ground);
            EXPECT_EQ(f.attr2, (kind == 1 || kind == 3) ? Attr2::Fish : Attr2::KillFish);
            // Kind 4 has no frame motion and is moved by its body alone, while kind 3 has both a
            // motion and a body with mass.
            EXPECT_EQ(f.loop.isLive(), kind != 4);
            if (kind >= 3) {
                EXPECT_GT(rt.physics().mass(f.body), 0);
            }
            // Place on the spawn frame, after one move of its motion: at most 3.2 px sideways, and
            // down by up to its amplitude (31 px) for a fish whose curve is the cosine.
            struct Place {
                // Limits for the screen x and for the height above the cursor, one row per kind
                // from 1 to 4.
                double sxLo, sxHi, dyLo, dyHi;
            };
            static const Place places[] = {{680, 700, 150, 400}, {680, 700, 180, 400}, {740, 740, 70, 90},
                                           {660, 660, 30, 30}};
            // This must be a fatal check, because the kind is used as an array index in the next
            // line.
            ASSERT_TRUE(kind >= 1 && kind <= 4) << imageOf(f.object);
            const Place& at = places[kind - 1];
            const double sx = screenX(f.object);
            const double dy = cursor.y - f.object.y();
            // The slack on the left covers the sideways move already made, and the 32 px below
            // cover a swing downwards. A fish of kind 1 may thus stand at x 676 to 700 and at a
            // height of 118 to 402.
            EXPECT_TRUE(sx >= at.sxLo - 4 && sx <= at.sxHi + 1e-3) << sx;
            EXPECT_TRUE(dy >= at.dyLo - 32 && dy <= at.dyHi + 2) << dy;
        }
    }
    ASSERT_EQ(made.size(), 30u);
    // 1100 ms at 60 frames per second are 66 frames. This interval shows that the seeded draw
    // really was the one that chose the tier.
    EXPECT_EQ(spawnFrames[1] - spawnFrames[0], 66) << "tier 4 spawns every 1100 ms";
    // Which of the two kinds comes is left to chance, so only their sum is checked.
    EXPECT_GT(kindCount[3] + kindCount[4], 0) << "the first 18 fish of tier 4 admit kinds 3 and 4";
}

TEST_F(Hazards, StoppedSpawnersLeaveTheirHazardsMovingUntilSweptWithTheirMotions) {
    GameData::active().scoreDistance = 100;
    auto course = makeStartedRace();
    player->moveTo(0, 300);
    course->hazards().startFishAttack();
    course->hazards().startBirdAttack();
    stepMs(3000);
    course->hazards().stopFishAttack();
    course->hazards().stopBirdAttack();
    // These copies are compared with the course's list later, and their loop handles are still
    // needed once the list is empty.
    const auto fish = fishOf(*course);
    const auto crows = objectsWith(*course, Attr2::Bird);
    ASSERT_FALSE(fish.empty());
    ASSERT_FALSE(crows.empty());

    std::vector<double> x0;
    for (const CourseObject& f : fish) x0.push_back(f.object.x());
    // Longer than one crow period at this distance (1000 ms) and than the longest fish interval
    // (1400 ms), so a spawner that had not stopped would show up in the counts.
    stepMs(1500);
    EXPECT_EQ(fishOf(*course).size(), fish.size()) << "no fish after the stop";
    EXPECT_EQ(objectsWith(*course, Attr2::Bird).size(), crows.size());
    for (std::size_t i = 0; i < fish.size(); ++i)
        if (fish[i].loop.isLive()) {
            EXPECT_LT(fish[i].object.x(), x0[i]) << "moving fish swim on";
        }

    // The camera jumps far ahead: the sweep takes every hazard, and no motion stays behind.
    player->moveTo(20000, 300);
    stepFrames(3);
    EXPECT_TRUE(fishOf(*course).empty());
    EXPECT_TRUE(objectsWith(*course, Attr2::Bird).empty());
    // An empty list alone would not prove that the motions ended, so each loop is asked through
    // the copies made before the sweep.
    for (const CourseObject& f : fish) EXPECT_FALSE(f.loop.isLive());
    for (const CourseObject& c : crows) EXPECT_FALSE(c.loop.isLive());
}

TEST_F(Hazards, BubblesRiseAtOneSpeedAndGoOnceAboveTheScreen) {
    auto course = makeStartedRace();
    player->moveTo(0, 300);
    const std::size_t objectsBefore = course->objects().list().size();
    course->hazards().startSeaAir();
    stepMs(1000);
    // The first bubble is due at 1000 ms, and the extra frame keeps the count from depending on
    // which side of that limit the last step falls.
    stepFrames(1);
    auto bubbles = picturesIn(world->courseLayer, "sea_air.png");
    ASSERT_EQ(bubbles.size(), 1u);
    const DisplayObject first = bubbles[0];
    // Bubbles are not entered in the course's object list, so each one has to remove itself, which
    // the end of this test checks.
    EXPECT_EQ(course->objects().list().size(), objectsBefore) << "bubbles are not swept";
    EXPECT_EQ(rt.physics().bodyOf(first.id()), engine::physics::BodyId{}) << "bubbles have no body";
    const double size = first.xScale();
    // The scale is one of 0.1, 0.2, 0.3 or 0.4, and the opacity follows from it: 0.1 gives 0.18
    // and 0.4 gives 0.72. Small bubbles are therefore fainter.
    EXPECT_TRUE(std::set<long>({1, 2, 3, 4}).count(std::lround(size * 10))) << size;
    EXPECT_DOUBLE_EQ(first.yScale(), size);
    EXPECT_NEAR(first.alpha(), size * 1.8, 1e-6);
    const double sx = screenX(first);
    EXPECT_TRUE(sx >= 50 && sx <= 680) << sx;

    const double y0 = first.y();
    stepFrames(1);
    const double rise = y0 - first.y();
    // A bubble climbs a whole number of pixels per frame, from 3 to 7.
    EXPECT_TRUE(rise >= 3 && rise <= 7 && rise == std::floor(rise)) << rise;
    stepMs(1000);
    bubbles = picturesIn(world->courseLayer, "sea_air.png");
    ASSERT_EQ(bubbles.size(), 2u);
    const double y1 = bubbles[1].y();
    stepFrames(1);
    EXPECT_DOUBLE_EQ(y1 - bubbles[1].y(), rise) << "one rising speed per spawner";

    // Bubbles start 480..600 px below the player and rise until they leave the top of the screen.
    course->hazards().stopSeaAir();
    // At the slowest speed, 2000 frames are 6000 px, far more than the way from below the player
    // to the top of the screen. A bubble still there after that was not removed.
    EXPECT_TRUE(stepUntil([&] { return !first.isValid(); }, 2000));
    EXPECT_TRUE(stepUntil([&] { return picturesIn(world->courseLayer, "sea_air.png").empty(); }, 2000));
}

TEST_F(Hazards, EachRockTickMakesTwoRocksAShakeAndThreeFallingBigGems) {
    GameData::active().superDropNum = 3;  // falling big gems come whatever the player holds
    auto course = makeStartedRace();
    course->builders().createRoad(3000, 0);  // ground under every drop
    player->moveTo(0, 300);
    // The resting height of the world is read only after the player has moved and two frames have
    // run, so that a shift caused by the move is not taken for part of the shake.
    stepFrames(2);
    const double worldY = world->group.y();
    // Read before the attack, because each falling gem advances the shared colour index.
    const int colour0 = course->gemColors().index();
    course->hazards().startRockAttack();
    // Returns in the frame of the tick itself, so the first +5 of the shake and the spawn places
    // can be checked before anything has fallen far.
    ASSERT_TRUE(stepUntil([&] { return !objectsWith(*course, Attr2::Rockfall).empty(); }, 100));

    const auto rocks = objectsWith(*course, Attr2::Rockfall);
    const auto gems = objectsWith(*course, Attr2::Big);
    ASSERT_EQ(rocks.size(), 2u);
    ASSERT_EQ(gems.size(), 3u);
    EXPECT_DOUBLE_EQ(world->group.y(), worldY + 5);

    EXPECT_NEAR(screenX(rocks[0].object), 350, 1e-3);
    EXPECT_NEAR(screenX(rocks[1].object), 750, 1e-3);
    // y grows downwards, so the height above the player is 300 minus the rock's y. A rock 650 px
    // up stands at y −350.
    const double d0 = 300 - rocks[0].object.y();
    const double d1 = 300 - rocks[1].object.y();
    EXPECT_TRUE(d0 >= 650 && d0 <= 699) << d0;
    EXPECT_TRUE(d1 >= 450 && d1 <= 499) << d1;
    for (const CourseObject& r : rocks) {
        EXPECT_EQ(imageOf(r.object), "images/rockfall.png");
        EXPECT_EQ(r.attr, Attr::Ground);
        EXPECT_GT(rt.physics().mass(r.body), 0);
    }

    const double heights[] = {600, 600, 800};
    // Indexed by colour 0 to 2, while `dropColor` counts from 1 to 3.
    const engine::display::Color rows[] = {engine::display::Color::rgb(0, 0.52, 0.78),
                                           engine::display::Color::rgb(1, 0.4, 0),
                                           engine::display::Color::rgb(0.9, 0.7, 0.1)};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const CourseObject& g = gems[static_cast<std::size_t>(i)];
        // The index is advanced before it is used. With a start index of 0 the three gems get
        // colours 1, 2 and 0, so their drop colours are 2, 3 and 1.
        const int colour = (colour0 + i + 1) % 3;
        EXPECT_EQ(g.dropColor, colour + 1) << "the gem colour cycle goes on";
        ASSERT_TRUE(g.color.has_value());
        EXPECT_EQ(*g.color, rows[colour]);
        EXPECT_EQ(g.object.node()->fill, rows[colour]);
        EXPECT_EQ(g.attr, Attr::ItemScore);
        EXPECT_EQ(contactAttributes(rt.physics(), g.body)->dropColor, colour + 1);
        EXPECT_DOUBLE_EQ(g.object.xScale(), 0.4);
        // dx and dy are what remains of the place once its fixed part is taken off. The gems
        // appear at screen x 341 to 840, the first two 601 to 650 px above the player and the
        // third 801 to 850 px.
        const double dx = screenX(g.object) - 60 - 280;
        const double dy = 300 - g.object.y() - heights[i];
        EXPECT_TRUE(dx >= 1 && dx <= 500) << dx;
        EXPECT_TRUE(dy >= 1 && dy <= 50) << dy;
    }
    // Three gems take the cycle exactly once round, so the index is back where it began.
    EXPECT_EQ(course->gemColors().index(), (colour0 + 3) % 3);

    // The shake: −5 after 100 ms, +5 after 200 ms, −5 after 300 ms.
    stepMs(110);
    EXPECT_DOUBLE_EQ(world->group.y(), worldY);
    stepMs(100);
    EXPECT_DOUBLE_EQ(world->group.y(), worldY + 5);
    stepMs(100);
    EXPECT_DOUBLE_EQ(world->group.y(), worldY);

    // Rocks and gems fall onto the ground (world y 0) and stay there.
    course->hazards().stopRockAttack();
    stepMs(4000);
    // A rock lying flat on the ground has its centre half its height above y 0, with 2 px of
    // tolerance for the contact. The lower limit of a full height leaves room for one that came to
    // rest tilted.
    EXPECT_LE(rocks[0].object.y(), -rocks[0].object.height() / 2 + 2);
    EXPECT_GE(rocks[0].object.y(), -rocks[0].object.height());
    EXPECT_NEAR(rt.physics().linearVelocity(rocks[0].body).y, 0, 1);
    for (const CourseObject& g : gems) {
        // On the ground, or on a rock that lies there.
        EXPECT_LE(g.object.y(), -18);
        EXPECT_GE(g.object.y(), -20 - rocks[0].object.height() - 2);
        EXPECT_NEAR(rt.physics().linearVelocity(g.body).y, 0, 1);
    }
    EXPECT_EQ(objectsWith(*course, Attr2::Rockfall).size(), 2u) << "one tick only";
}

TEST_F(Hazards, FeelersOfComputerRidersMeetCrowsAndRocksButNotFish) {
    GameData::active().scoreDistance = 100;
    // Set before anything spawns. Rocks have mass and would otherwise fall away from the crows'
    // and fishes' surroundings before they are probed.
    rt.physics().setGravity(0, 0);  // keep everything where it spawned
    auto course = makeStartedRace();
    player->moveTo(0, 300);
    course->hazards().startBirdAttack();
    course->hazards().startRockAttack();
    course->hazards().startFishAttack();
    stepMs(1500);
    course->hazards().stopBirdAttack();
    course->hazards().stopRockAttack();
    course->hazards().stopFishAttack();
    const auto crows = objectsWith(*course, Attr2::Bird);
    const auto rocks = objectsWith(*course, Attr2::Rockfall);
    const auto fish = fishOf(*course);
    ASSERT_FALSE(crows.empty());
    ASSERT_FALSE(rocks.empty());
    ASSERT_FALSE(fish.empty());
    EXPECT_TRUE(feelerTouches(crows.front().object));
    EXPECT_TRUE(feelerTouches(rocks.front().object));
    // A missing contact only means something because the same probe has just reported a crow and a
    // rock.
    EXPECT_FALSE(feelerTouches(fish.front().object));
}

// The light skill and the stage item each lower the final darkness, and both together lower it
// further. Every case gets its own layer and its own course, so a single child in `top` is sure to
// be the rectangle of that case.
TEST_F(Hazards, BlackoutFadesToItsAlphaByLightSkillAndStageItem) {
    struct Case {
        bool light;
        bool biggerLights;
        double alpha;
    };
    const Case cases[] = {{false, false, 0.97}, {true, false, 0.85}, {false, true, 0.8}, {true, true, 0.65}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.light) + std::to_string(k.biggerLights));
        GameData::active().tolviSkillName = k.light ? std::optional<std::string>("LIGHT") : std::nullopt;
        SaveData::active().setSkillNo(k.biggerLights ? Skill::BIGGER_LIGHTS : 0);
        DisplayObject top = engine::display::newGroup();
        auto course = std::make_unique<CourseManager>(rt, run, "run", world, CourseOptions{top, broadcast, {}, {}});
        course->hazards().blackoutOn();
        ASSERT_EQ(top.numChildren(), 1u);
        const DisplayObject rect = top.child(0);
        EXPECT_EQ(course->hazards().blackout(), rect);
        EXPECT_EQ(rect.alpha(), 0);
        // The fade is sampled halfway and then at 1020 ms. It must be under way at 500 ms and have
        // landed exactly on its target by the second check.
        stepMs(500);
        EXPECT_GT(rect.alpha(), 0);
        EXPECT_LT(rect.alpha(), k.alpha);
        stepMs(520);
        EXPECT_DOUBLE_EQ(rect.alpha(), k.alpha);
        top.removeSelf();
    }
    // The last case left the skill set to "LIGHT".
    GameData::active().tolviSkillName.reset();
}

TEST_F(Hazards, BlackoutCoversTheWholeContentHeightOfEitherScreen) {
    for (const double height : {960.0, 1136.0}) {
        SCOPED_TRACE(height);
        engine::RuntimeConfig config = headlessConfig();
        config.screen.contentHeight = height;
        engine::Runtime other(config);
        // The display functions below take no runtime argument, so the second runtime has to be
        // the current one before any group is made. Being declared before the world and the
        // course, the runtime and its scope are also destroyed after them.
        engine::Runtime::Scope otherScope(other);
        (void)test_support::keepSession(other);
        auto otherWorld = std::make_shared<WorldGroup>();
        otherWorld->group = engine::display::newGroup();
        otherWorld->courseLayer = engine::display::newGroup(otherWorld->group);
        const DisplayObject top = engine::display::newGroup();
        CourseManager course(other, run, "run", otherWorld, CourseOptions{top, {}, {}, {}});
        course.hazards().blackoutOn();
        const engine::display::Bounds b = top.child(0).contentBounds();
        EXPECT_LE(b.yMin, 0);
        EXPECT_GE(b.yMax, height);
        EXPECT_LE(b.xMin, 0);
        EXPECT_GE(b.xMax, 640);
        // On the 960 screen the rectangle runs from −10 to 970, which is 10 px beyond the top and
        // the bottom edge. The exact size is checked only here; the taller screen just has to be
        // covered.
        if (height == 960) {
            EXPECT_DOUBLE_EQ(b.height(), 980);
            EXPECT_DOUBLE_EQ((b.yMin + b.yMax) / 2, 480);
        }
    }
}

TEST_F(Hazards, ASecondBlackoutReplacesTheFirstSoTheItemEndRemovesAllDarkness) {
    // Without the light skill the target is 0.97, the value expected below.
    GameData::active().tolviSkillName.reset();
    auto course = makeStartedRace();
    course->hazards().blackoutOn();
    stepMs(1100);
    // The first fade has finished by now. The checks follow with no step in between, so they see
    // the new rectangle at its starting opacity: a start from 0 would let the scene flash up
    // bright.
    course->hazards().blackoutOn();
    ASSERT_EQ(topLayer.numChildren(), 1u);
    EXPECT_DOUBLE_EQ(topLayer.child(0).alpha(), 0.97) << "the new one starts where the old one stood";

    // The item's end metre fades the blackout out and removes it.
    openStretch([](CourseStretch& s) { s.itemEndMetre = 10; });
    // Puts the distance right on the end metre of the open stretch, which ends the item.
    GameData::active().scoreDistance = 10;
    stepMs(700);
    EXPECT_EQ(topLayer.numChildren(), 0u);
    // The manager's own handle has to go dead as well, not just the layer become empty.
    EXPECT_FALSE(course->hazards().blackout().isValid());
}

TEST_F(Hazards, PauseFreezesEveryHazardAndDelaysTheNextSpawn) {
    GameData::active().scoreDistance = 100;
    auto course = makeStartedRace();
    player->moveTo(0, 300);
    course->hazards().startBirdAttack();
    course->hazards().startFishAttack();
    course->hazards().startSeaAir();
    stepMs(1500);  // one crow and one bubble (1000 ms), at least one fish (1100..1400 ms)
    const auto crows = objectsWith(*course, Attr2::Bird);
    const auto fish = fishOf(*course);
    const auto bubbles = picturesIn(world->courseLayer, "sea_air.png");
    ASSERT_EQ(crows.size(), 1u);
    ASSERT_EQ(bubbles.size(), 1u);
    ASSERT_FALSE(fish.empty());

    // The race pauses the course and the physics world together.
    course->pause();
    // Fish of kinds 3 and 4 have bodies with mass, which go on moving unless the physics world
    // stands still too.
    rt.physics().pause();
    const double crowX = crows[0].object.x();
    const double bubbleY = bubbles[0].y();
    std::vector<engine::display::Vec2> fishAt;
    for (const CourseObject& f : fish) fishAt.push_back({f.object.x(), f.object.y()});
    // Three crow periods long, so timers that ran on during the pause would have added crows and
    // bubbles.
    stepMs(3000);
    EXPECT_EQ(crows[0].object.x(), crowX);
    EXPECT_EQ(bubbles[0].y(), bubbleY);
    for (std::size_t i = 0; i < fish.size(); ++i) {
        EXPECT_EQ(fish[i].object.x(), fishAt[i].x);
        EXPECT_EQ(fish[i].object.y(), fishAt[i].y);
    }
    EXPECT_EQ(objectsWith(*course, Attr2::Bird).size(), 1u);
    EXPECT_EQ(picturesIn(world->courseLayer, "sea_air.png").size(), 1u);
    EXPECT_EQ(fishOf(*course).size(), fish.size());

    // Resumed, they go on from where they stood; the next crow and bubble come 500 ms later.
    course->resume();
    rt.physics().start();
    stepFrames(2);
    EXPECT_LT(crows[0].object.x(), crowX);
    EXPECT_LT(bubbles[0].y(), bubbleY);
    // The pause came at 1500 ms and the next spawn was due at 2000 ms. Two frames and 400 ms make
    // about 433 ms since the resume, still short of the remaining 500; the next 200 ms pass it. A
    // timer that started over would need 1000 ms and fail the last two checks.
    stepMs(400);
    EXPECT_EQ(objectsWith(*course, Attr2::Bird).size(), 1u);
    stepMs(200);
    EXPECT_EQ(objectsWith(*course, Attr2::Bird).size(), 2u);
    EXPECT_EQ(picturesIn(world->courseLayer, "sea_air.png").size(), 2u);
}

TEST_F(Hazards, DisposeEndsSpawnersAndMotions) {
    GameData::active().scoreDistance = 100;
    auto course = makeStartedRace();
    player->moveTo(0, 300);
    course->hazards().startBirdAttack();
    course->hazards().startSeaAir();
    course->hazards().startRockAttack();
    stepMs(1100);
    const auto crows = objectsWith(*course, Attr2::Bird);
    const auto bubbles = picturesIn(world->courseLayer, "sea_air.png");
    ASSERT_EQ(crows.size(), 1u);
    ASSERT_EQ(bubbles.size(), 1u);
    course->dispose();
    // The places are read after the disposal, so what is compared is only whether something still
    // moves from then on.
    const double crowX = crows[0].object.x();
    const double bubbleY = bubbles[0].y();
    const std::size_t objects = course->objects().list().size();
    stepMs(2000);
    EXPECT_EQ(crows[0].object.x(), crowX);
    EXPECT_EQ(bubbles[0].y(), bubbleY);
    // The list keeps its entries after the disposal. An unchanged count shows that the crow and
    // rock spawners add nothing more.
    EXPECT_EQ(course->objects().list().size(), objects);
    // Destroying the course with hazards still on screen leaves nothing that runs.
    course.reset();
    stepMs(500);
    EXPECT_EQ(crows[0].object.x(), crowX);
}
