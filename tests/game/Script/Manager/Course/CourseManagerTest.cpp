// The course object's per-frame step: the sweep, the camera (follow, dead band, floor), the zoom,
// the milestones with the cave darkness, the cave light, building, pause and dispose, the title
// step, the fever flag at creation, and the determinism of the piece hash.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CourseTestSupport.hpp"
#include "../../../SessionSupport.hpp"
#include "Script/Session.hpp"
#include "Script/Manager/Course/CoursePiece.hpp"

using namespace course_test;
using engine::DisplayObject;

namespace {

class CourseLoop : public CourseTest {
protected:
    // Passes the 100 m milestone and waits until its gate has opened again.
    void pass100() {
        GameData::active().scoreDistance = 100;
        stepFrames(1);
        stepMs(600);
    }
    // Passes both milestones, then waits until the first item has fallen due (5 s).
    void passMilestones() {
        pass100();
        GameData::active().scoreDistance = 400;
        stepFrames(1);
        stepMs(5100);
    }
};

}  // namespace

// ---- sweep -------------------------------------------------------------------------------------

// The sea's sign label and its end picture lie in the course layer outside every piece's group;
// the sweep removes them 200 px beyond the left edge like the other passed objects.
TEST_F(CourseLoop, SweepRemovesTheSeaSignAndTheSeaEndPictures) {
    auto course = makeStartedRace();
    course->camera().setCameraTarget({});  // the test places the world group itself
    const DisplayObject layer = world->courseLayer;
    const auto pictures = [&](const char* name) {
        std::vector<DisplayObject> found;
        for (std::size_t i = 0; i < layer.numChildren(); ++i)
            if (auto* node = layer.child(i).node(); node && node->imageName == std::string("images/") + name)
                found.push_back(layer.child(i));
        return found;
    };
    // The sea stretch as the chooser opens it (the item, then the sea item's timer), then its sign.
    openStretch([](CourseStretch& s) {
        s.itemCourse = ItemCourse{"sea", 0, 10};
        s.isSea = true;
    });
    stepFrames(1);
    ASSERT_TRUE(course->schedule().isSea);
    course->realiser().realizePieces({CoursePieces::item(200, "item")});
    for (int i = 0; i < 4 && course->schedule().isSea; ++i) course->builders().createRoad(100, 0);
    ASSERT_FALSE(course->schedule().isSea) << "the stretch must have reached its end metre";
    const std::vector<DisplayObject> sign = pictures("item_sea_sign.png");
    const std::vector<DisplayObject> end = pictures("item_sea_end.png");
    ASSERT_EQ(sign.size(), 1u);
    ASSERT_EQ(end.size(), 1u);

    world->group.setX(-199 - sign[0].contentBounds().xMax);
    stepFrames(1);
    EXPECT_TRUE(sign[0].isValid());
    world->group.setX(world->group.x() - 2);
    stepFrames(1);
    EXPECT_FALSE(sign[0].isValid());
    world->group.setX(world->group.x() - 201 - end[0].contentBounds().xMax);
    stepFrames(1);
    EXPECT_FALSE(end[0].isValid());
}

TEST_F(CourseLoop, AGemLeftBehindBreaksTheChainButABigOrTakenOneDoesNot) {
    struct Case {
        bool big;
        bool hidden;
        double gemX;
        int chainAfter;
    };
    const Case cases[] = {
        {false, false, 279, 0},  // more than 20 px behind the player at x 300
        {false, false, 281, 7},
        {true, false, 100, 7},
        {false, true, 100, 7},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.gemX);
        auto course = makeStartedRace();
        course->camera().setCameraTarget({});
        player->models = {"motor"};  // a big gem stays a big gem (no grow item)
        player->moveTo(300, 0);
        const auto gem = course->builders().createGem(k.gemX, -50, GemOptions{k.big, false, {}, "slope"});
        ASSERT_TRUE(gem.has_value());
        if (k.hidden) gem->setVisible(false);
        GameData::active().itemConnectGetNum = 7;
        stepFrames(1);
        EXPECT_EQ(GameData::active().itemConnectGetNum, k.chainAfter);
        course->dispose();
    }
}

// ---- camera ------------------------------------------------------------------------------------

TEST_F(CourseLoop, CameraFollowsAtScreenX180WithADeadBandAndStopsBelowTheFloor) {
    auto course = makeStartedRace();
    const DisplayObject g = world->group;
    struct Frame {
        double tx, ty;
        double groupX, groupY;
        double floorAfter;
    };
    const Frame frames[] = {
        {100, 300, 0, 100, 500},     // above screen y 400: pulled down to 400
        {100, 450, 0, 100, 500},     // screen y 550: inside the dead band
        {100, 700, 0, 100, 500},     // screen y 800 but below the floor 500: not followed
        {500, 700, -320, 100, 500},  // passes screen x 180; the floor is read before the move
        {500, 700, -320, -120, 800}, // the platform's end is left of 600 now: floor 800
        {500, 900, -320, -120, 800}, // below the new floor: not followed
    };
    for (const Frame& f : frames) {
        SCOPED_TRACE(std::to_string(f.tx) + "," + std::to_string(f.ty));
        player->moveTo(f.tx, f.ty);
        stepFrames(1);
        EXPECT_DOUBLE_EQ(g.x(), f.groupX);
        EXPECT_DOUBLE_EQ(g.y(), f.groupY);
        EXPECT_DOUBLE_EQ(course->camera().cameraLimitY(), f.floorAfter);
    }
    player->gameover = true;
    player->moveTo(900, 100);
    stepFrames(1);
    EXPECT_DOUBLE_EQ(g.x(), -320);
    EXPECT_DOUBLE_EQ(g.y(), -120);
}

TEST_F(CourseLoop, CameraFollowScalesTheTargetPosition) {
    auto course = makeStartedRace();
    world->group.setScale(2, 2);
    world->scale = 2;
    player->moveTo(150, 250);  // screen x 300, screen y 500 with the group at 0
    stepFrames(1);
    EXPECT_DOUBLE_EQ(world->group.x(), 180 - 300);
    EXPECT_DOUBLE_EQ(world->group.y(), 0);  // 500 is inside the dead band
}

TEST_F(CourseLoop, ZoomTakesTenEqualStepsAndEndsExactlyOnTheTarget) {
    auto course = makeStartedRace();
    course->camera().setCameraTarget({});
    world->group.setScale(3, 3);
    world->scale = 1;
    std::vector<double> seen;
    for (int i = 0; i < 20 && (seen.empty() || course->camera().isScaling()); ++i) {
        stepFrames(1);
        seen.push_back(world->group.xScale());
    }
    ASSERT_GE(seen.size(), 10u);
    ASSERT_LE(seen.size(), 11u);
    for (std::size_t i = 0; i + 1 < seen.size() && i < 9; ++i) EXPECT_NEAR(seen[i], 3 - 0.2 * (i + 1), 1e-9);
    EXPECT_EQ(seen.back(), 1.0);
    EXPECT_EQ(world->group.yScale(), 1.0);
    EXPECT_FALSE(course->camera().isScaling());
}

TEST_F(CourseLoop, ZoomIgnoresSmallDifferencesFreezesWithCameraFixAndRestartsAfterChangeScale) {
    auto course = makeStartedRace();
    course->camera().setCameraTarget({});
    world->scale = 1.05;
    stepFrames(30);
    EXPECT_EQ(world->group.xScale(), 1.0);

    world->group.setScale(3, 3);
    world->scale = 1;
    stepFrames(5);
    EXPECT_NEAR(world->group.xScale(), 2.0, 1e-9);
    // The player changes the target and restarts the zoom from where it stands.
    world->scale = 1.5;
    course->camera().changeScale(false);
    stepFrames(1);
    EXPECT_NEAR(world->group.xScale(), 1.95, 1e-9);
    course->camera().setCameraFix(true);
    stepFrames(10);
    EXPECT_NEAR(world->group.xScale(), 1.95, 1e-9);
}

// ---- milestones --------------------------------------------------------------------------------

TEST_F(CourseLoop, MilestonesFireOnTheFirstFrameThatReachesThemEvenWhenAFrameSkipsTheMetre) {
    struct Case {
        double before, after;
    };
    for (const Case& k : {Case{99, 100}, Case{99, 101}}) {
        SCOPED_TRACE(k.after);
        auto course = makeStartedRace();
        GameData::active().scoreDistance = k.before;
        stepFrames(1);
        GameData::active().scoreDistance = k.after;
        stepFrames(1);
        stepMs(1950);
        EXPECT_FALSE(course->schedule().bigPatternOk);
        stepMs(100);
        EXPECT_TRUE(course->schedule().bigPatternOk);
        // Once per course: staying past 100 m does not fire it again.
        openStretch([](CourseStretch& s) { s.bigPatternOk = false; });
        stepFrames(1);
        GameData::active().scoreDistance = 150;
        stepMs(3000);
        EXPECT_FALSE(course->schedule().bigPatternOk);
        course->dispose();
    }
    for (const Case& k : {Case{399, 400}, Case{399, 401}}) {
        SCOPED_TRACE(k.after);
        auto course = makeStartedRace();
        pass100();
        GameData::active().scoreDistance = k.before;
        stepFrames(1);
        GameData::active().scoreDistance = k.after;
        stepFrames(1);
        stepMs(4950);
        EXPECT_FALSE(course->schedule().itemDue);
        stepMs(100);
        EXPECT_TRUE(course->schedule().itemDue);
        EXPECT_TRUE(course->meters().isBigDB());  // the first item may be a big pot
        course->dispose();
    }
}

TEST_F(CourseLoop, AnItemEndJustAfterItsStartWaitsForTheGateAndClearsTheStretch) {
    auto course = makeStartedRace();
    course->hazards().blackoutOn();
    const DisplayObject blackout = course->hazards().blackout();
    ASSERT_TRUE(blackout.isValid());
    passMilestones();
    openStretch([](CourseStretch& s) {
        s.itemDue = false;
        s.itemCourse = ItemCourse{"motor", 480, 70};
        s.itemStartMetre = 500;
        s.itemEndMetre = 502;
    });
    stepFrames(1);
    player->models.insert("motor");
    GameData::active().scoreDistance = 503;
    stepFrames(1);
    EXPECT_FALSE(course->schedule().itemStartMetre.has_value());
    EXPECT_TRUE(course->schedule().itemEndMetre.has_value());  // the gate is closed
    EXPECT_EQ(player->deleteModelAllCalls, 0);
    stepMs(520);
    EXPECT_FALSE(course->schedule().itemEndMetre.has_value());
    EXPECT_FALSE(course->schedule().itemCourse.has_value());
    EXPECT_EQ(player->deleteModelAllCalls, 1);
    EXPECT_TRUE(player->models.empty());
    // The blackout fades out over 500 ms and goes.
    EXPECT_TRUE(blackout.isValid());
    stepMs(520);
    EXPECT_FALSE(blackout.isValid());
    EXPECT_FALSE(course->hazards().blackout().isValid());
    // The next item falls due 5 to 10 s after the end.
    stepMs(3900);
    EXPECT_FALSE(course->schedule().itemDue);
    stepMs(5600);
    EXPECT_TRUE(course->schedule().itemDue);
}

TEST_F(CourseLoop, AForcedPotIsDueFiveSecondsAfterAnItemEnds) {
    auto course = makeStartedRace();
    passMilestones();
    openStretch([](CourseStretch& s) {
        s.itemDue = false;
        s.itemEndMetre = 600;
    });
    course->schedule().dbAppearFlg = true;
    stepFrames(1);
    GameData::active().scoreDistance = 600;
    stepFrames(1);
    stepMs(4950);
    EXPECT_FALSE(course->schedule().itemDue);
    stepMs(100);
    EXPECT_TRUE(course->schedule().itemDue);
}

TEST_F(CourseLoop, ACaveSignDarkensTwoSecondsLaterUnlessAModelIsHeldAndTheEndLightsUp) {
    struct Case {
        const char* item;
        bool modelHeld;
        bool darkens;
    };
    for (const Case& k : {Case{"cave", false, true}, Case{"cave", true, false}, Case{"motor", false, false}}) {
        SCOPED_TRACE(std::string(k.item) + (k.modelHeld ? " held" : ""));
        auto course = makeStartedRace();
        passMilestones();
        openStretch([&k](CourseStretch& s) {
            s.itemCourse = ItemCourse{k.item, 480, 250};
            s.itemStartMetre = 500;
            s.itemEndMetre = 750;
        });
        stepFrames(1);
        GameData::active().scoreDistance = 500;
        stepFrames(1);
        EXPECT_FALSE(course->schedule().itemStartMetre.has_value());
        // The model is looked at when the two seconds are over, not at the sign.
        if (k.modelHeld) player->models.insert("motor");
        stepMs(1950);
        EXPECT_FALSE(course->hazards().blackout().isValid());
        stepMs(100);
        EXPECT_EQ(course->hazards().blackout().isValid(), k.darkens);
        EXPECT_EQ(topLayer.numChildren(), k.darkens ? 1u : 0u);
        GameData::active().scoreDistance = 750;
        stepFrames(1);
        stepMs(520);
        EXPECT_FALSE(course->hazards().blackout().isValid());
        EXPECT_EQ(topLayer.numChildren(), 0u);
        course->dispose();
    }
}

TEST_F(CourseLoop, CaveLightPartsFollowThePlayerOnScreenWhileTheCaveModelIsHeld) {
    auto course = makeStartedRace();
    course->camera().setCameraTarget({});  // the world stays where the test puts it
    const CaveLightParts parts{engine::display::newRect(topLayer, 0, 0, 10, 10),
                               engine::display::newRect(topLayer, 0, 0, 10, 10),
                               engine::display::newRect(topLayer, 0, 0, 10, 10),
                               engine::display::newRect(topLayer, 0, 0, 10, 10)};
    player->cave = parts;
    world->scale = 2;
    world->group.setScale(2, 2);
    world->group.setPosition(-100, 30);
    player->moveTo(400, 300);
    stepFrames(1);
    EXPECT_EQ(parts.effCave.x(), 0) << "no cave model: the parts stay";
    player->models.insert("cave");
    stepFrames(1);
    // World point (650, 250) lies at screen (-100 + 2 * 650, 30 + 2 * 250).
    EXPECT_DOUBLE_EQ(parts.effCave.x(), 1200);
    EXPECT_DOUBLE_EQ(parts.effCave.y(), 530);
    EXPECT_DOUBLE_EQ(parts.effCaveUp.x(), 320);
    EXPECT_DOUBLE_EQ(parts.effCaveUp.y(), 530 - 600);
    EXPECT_DOUBLE_EQ(parts.effCaveDown.x(), 320);
    EXPECT_DOUBLE_EQ(parts.effCaveDown.y(), 530 + 600);
    EXPECT_DOUBLE_EQ(parts.effCaveLeft.x(), 1200 - 600);
    EXPECT_DOUBLE_EQ(parts.effCaveLeft.y(), 480);
}

// ---- building, pause, dispose, title -------------------------------------------------------------

TEST_F(CourseLoop, BuildsOneChunkPerFrameUntilTheCursorIs180PastTheScreenEdge) {
    int calls = 0;
    auto course = makeRace([&calls](CourseManager& c, CourseStretch&, const ChooserOptions& o) {
        EXPECT_FALSE(o.limit.has_value());
        ++calls;
        c.builders().createRoad(100, 0);
    });
    course->start();
    stepFrames(1);
    EXPECT_EQ(calls, 1);
    stepFrames(10);
    EXPECT_EQ(calls, 2);  // 640 → 740 → 840 ≥ 640 + 180
    EXPECT_DOUBLE_EQ(course->builders().cursor().x, 840);

    course->pause();
    world->group.setX(-1000);
    stepFrames(5);
    EXPECT_EQ(calls, 2);
    course->resume();
    stepFrames(1);
    EXPECT_EQ(calls, 3);
    course->dispose();
    stepFrames(5);
    EXPECT_EQ(calls, 3);
}

TEST_F(CourseLoop, RaceStartIsFlatForOneAndAHalfSeconds) {
    auto course = makeStartedRace();
    EXPECT_TRUE(course->schedule().flatFlg);
    stepMs(1450);
    EXPECT_TRUE(course->schedule().flatFlg);
    stepMs(100);
    EXPECT_FALSE(course->schedule().flatFlg);
}

TEST_F(CourseLoop, TitleCourseScrollsItselfAndBuildsWithTheLimitOption) {
    int calls = 0;
    CourseOptions options;
    options.chooser = [&calls](CourseManager& c, CourseStretch&, const ChooserOptions& o) {
        EXPECT_EQ(o.limit, 20);
        ++calls;
        c.builders().createRoad(100, 0);
    };
    CourseManager course(rt, run, "title", world, std::move(options));
    course.builders().createRoad(640, 0);
    course.start();
    EXPECT_FALSE(course.schedule().flatFlg);
    stepFrames(60);
    EXPECT_DOUBLE_EQ(world->group.x(), -60 * 2.5);  // 5 / FPS_C per frame at 60 fps
    EXPECT_GE(calls, 4);
    EXPECT_GE(world->group.contentBounds().xMax, 1000);
    EXPECT_EQ(course.camera().cameraLimitY(), 500);
    EXPECT_TRUE(course.objects().list().empty());
}

TEST_F(CourseLoop, ANewRaceCourseClearsTheFeverFlagButATitleCourseDoesNot) {
    {
        CourseManager race(rt, run, "run", world);
        race.createFeverBG(engine::display::newGroup());
    }
    ASSERT_TRUE(run.fever);
    { CourseManager title(rt, run, "title", world); }
    EXPECT_TRUE(run.fever);
    { CourseManager race(rt, run, "run", world); }
    EXPECT_FALSE(run.fever);
}

TEST_F(CourseLoop, TolviExpResetsAndAdds) {
    run.updateTolviExp(1, 1);
    run.updateTolviExp(3);
    run.updateTolviExp(5, 0);
    EXPECT_EQ(run.getTolviExp(), 9);
    run.updateTolviExp(1, 1);
    EXPECT_EQ(run.getTolviExp(), 1);
}

// ---- piece hash ----------------------------------------------------------------------------------

namespace {

// A headless title-mode course driven by a chooser that draws its pieces from the shared
// generator; returns the course's piece hash after `frames` frames.
std::uint64_t titleCourseHash(std::uint64_t seed, int frames) {
    engine::Runtime rt(headlessConfig(seed));
    engine::Runtime::Scope scope(rt);
    (void)test_support::keepSession(rt);
    rt.physics().start();
    SaveData::active().init();
    GameData::active().init();
    auto world = WorldGroup::make(WorldGroup::Mode::Title);
    CourseOptions options;
    options.chooser = [](CourseManager& c, CourseStretch&, const ChooserOptions&) {
        engine::Random& r = engine::Runtime::active().random();
        switch (r.integer(1, 3)) {
        case 1: c.builders().createRoad(static_cast<double>(r.integer(5, 9) * 10), static_cast<double>(r.integer(-1, 1) * 10)); break;
        case 2: c.builders().createHole(static_cast<double>(r.integer(5, 7) * 10), 0); break;
        default: c.builders().createRoad(0, 20); break;
        }
    };
    CourseRunState run;
    CourseManager course(rt, run, "title", world, std::move(options));
    course.builders().createRoad(rt.screen().contentWidth, 0);
    course.start();
    for (int i = 0; i < frames; ++i) rt.step();
    return course.objects().hash();
}

}  // namespace

TEST(CoursePieceHash, IsTheSameForTwoRunsAndTellsDifferentCoursesApart) {
    const std::uint64_t a = titleCourseHash(7, 600);
    const std::uint64_t b = titleCourseHash(7, 600);
    EXPECT_EQ(a, b) << std::hex << a << " vs " << b;
    EXPECT_NE(a, titleCourseHash(8, 600));
    EXPECT_NE(a, titleCourseHash(7, 300));
}
