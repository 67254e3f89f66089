// The course's excitement meter and commentary mood, the clay-pot attack points and gold chain,
// the big-pot timer, the backgrounds and the fever overlays with the continue badge.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CourseTestSupport.hpp"
#include "Script/Session.hpp"
#include "Script/Model/Skill.hpp"

using namespace course_test;
using engine::DisplayObject;

namespace {

// The commentary fake that also counts the category switches it was asked for.
class CountingBroadcast : public FakeBroadcast {
public:
    // The fake's own handling still runs, and the category is then copied into the record.
    // Repeated switches to one category each leave an entry, in call order.
    void change(std::string_view category) override {
        FakeBroadcast::change(category);
        changes.emplace_back(category);
    }
    std::vector<std::string> changes;
};

// Gives an empty string when the handle has no node, so a comparison on a missing object fails as
// a plain mismatch instead of reading through a null pointer.
std::string imageOf(DisplayObject o) {
    const auto* node = o.node();
    return node ? node->imageName : std::string();
}

class Meters : public CourseTest {
protected:
    // Shared with each course that makeCourse builds, so a test can set the commentary's status
    // and read its switches from outside while the course drives it.
    std::shared_ptr<CountingBroadcast> commentary = std::make_shared<CountingBroadcast>();
    DisplayObject bgGroup = engine::display::newGroup();

    // `chooser` replaces the chooser (a course that builds nothing on its own).
    std::unique_ptr<CourseManager> makeCourse(const std::string& mode = "run", ChunkBuilder chooser = {}) {
        CourseOptions options;
        options.topLayer = topLayer;
        options.broadcast = commentary;
        options.chooser = std::move(chooser);
        return std::make_unique<CourseManager>(rt, run, mode, world, std::move(options));
    }
};

}  // namespace

// The rows fix the band edges from both sides: 70 and up is goodsituation, 20 to 69 is situation,
// below 20 is badsituation. The sums are held to 0 and 100, so 90 + 15 = 105 gives 100 and 5 - 10
// = -5 gives 0.
TEST_F(Meters, ExciteUpHoldsTheRangeAndSwitchesOnlyARandomCategoryToItsBand) {
    struct Case {
        int start, delta, expected;
        const char* category;
        bool isRandom;
        std::vector<std::string> changes;
    };
    const Case cases[] = {
        {90, 15, 100, "situation", true, {"goodsituation"}},
        {5, -10, 0, "situation", true, {"badsituation"}},
        {70, -1, 69, "goodsituation", true, {"situation"}},
        {20, -1, 19, "situation", true, {"badsituation"}},
        {19, 1, 20, "badsituation", true, {"situation"}},
        {70, 0, 70, "goodsituation", true, {}},  // already in its band's category
        {90, -80, 10, "greet", false, {}},       // a scripted category keeps its lines
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.start) + " + " + std::to_string(k.delta));
        auto course = makeCourse();
        // exciteUp takes a change, not a level, so the start value is reached by the difference
        // from the present one. With the meter at 90, a start of 70 is asked for as -20.
        course->meters().exciteUp(k.start - course->meters().excite());
        // Set after the move to the start value, and the record is emptied too, because that move
        // may itself switch the category. What follows then shows the effect of k.delta alone.
        commentary->status = {k.category, k.isRandom};
        commentary->changes.clear();
        course->meters().exciteUp(k.delta);
        EXPECT_EQ(course->meters().excite(), k.expected);
        EXPECT_EQ(commentary->changes, k.changes);
    }
}

// One large step up and one down: a meter that counted them would stop at 100 and then fall to 0.
// Staying at 90 shows that a title course ignores both directions.
TEST_F(Meters, TitleCourseKeepsNoExcitement) {
    auto course = makeCourse("title");
    course->meters().exciteUp(100);
    course->meters().exciteUp(-100);
    EXPECT_EQ(course->meters().excite(), 90);
    EXPECT_TRUE(commentary->changes.empty());
}

TEST_F(Meters, ExcitementDecaysEachUnpausedSecondDownToZero) {
    // The empty chooser keeps the course from building on its own, so the road laid by hand on the
    // next line is the ground it starts with.
    auto course = makeCourse("run", [](CourseManager&, CourseStretch&, const ChooserOptions&) {});
    course->builders().createRoad(640, 0);
    course->start();
    EXPECT_EQ(course->meters().excite(), 90);
    // Ten milliseconds beyond the first second, so that exactly one tick has passed.
    stepMs(1010);
    EXPECT_EQ(course->meters().excite(), 89);
    // 89 is still in the band from 70 up, so a single switch has been recorded so far.
    EXPECT_EQ(commentary->changes, std::vector<std::string>{"goodsituation"});

    course->pause();
    // Five seconds would cost five points if the decay ran through the pause.
    stepMs(5000);
    EXPECT_EQ(course->meters().excite(), 89);
    course->resume();
    stepMs(2000);
    EXPECT_EQ(course->meters().excite(), 87);

    course->meters().exciteUp(2 - course->meters().excite());
    // Five ticks from 2 would reach -3, so this run crosses the floor and shows that the decay
    // stops at 0.
    stepMs(5000);
    EXPECT_EQ(course->meters().excite(), 0);
    EXPECT_EQ(commentary->changes.back(), "badsituation");
}

// Colour 3 is the gold one. One gold gem gives 6 points and two give 11, both counted as bonus,
// whichever slots hold them; three give 12, counted as gold instead. In each row the total is gold
// plus bonus.
TEST_F(Meters, AttackPointsCountTheGoldBigGemsOfEachPot) {
    struct Case {
        int c1, c2, c3;
        int total, gold, bonus;
    };
    const Case cases[] = {
        {3, 3, 3, 12, 12, 0},
        {3, 1, 3, 11, 0, 11},
        {2, 3, 1, 6, 0, 6},
        {1, 2, 2, 0, 0, 0},
        {0, 0, 0, 0, 0, 0},  // before the first set
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.c1) + std::to_string(k.c2) + std::to_string(k.c3));
        // A new course for each row, since points add up from one setDonabeAttackPoint call to the
        // next and would carry over.
        auto course = makeCourse();
        course->meters().setSuperDropNumColor(1, k.c1);
        course->meters().setSuperDropNumColor(2, k.c2);
        course->meters().setSuperDropNumColor(3, k.c3);
        course->meters().setDonabeAttackPoint();
        EXPECT_EQ(course->meters().donabeAttackPoint(), k.total);
        EXPECT_EQ(course->meters().donabeAttackPointGold(), k.gold);
        EXPECT_EQ(course->meters().donabeAttackPointBonus(), k.bonus);
    }
}

// Follows one race through two gold pots and an ordinary set. The calls stand in for the player
// and the chooser, which share these counters: the points accumulate, while the chain count is
// written by its callers.
TEST_F(Meters, AGoldChainAddsBothGoldPotsAndPointsOnlyGrowOverTheRace) {
    auto course = makeCourse();
    // The third big gem of a gold set.
    course->meters().setSuperDropNumColor(1, 3);
    course->meters().setSuperDropNumColor(2, 3);
    course->meters().setSuperDropNumColor(3, 3);
    // Raised before the gold start flag is set, to check that setting the one leaves the other as
    // it was.
    course->schedule().dbAppearFlg = true;
    course->meters().setDBGoldStartFlg(true);
    EXPECT_TRUE(course->schedule().dbAppearFlg);
    EXPECT_TRUE(course->meters().dbGoldStartFlg());

    // First pot: the player counts its points; the chooser builds its end and counts the chain.
    course->meters().setDonabeAttackPoint();
    // The setter stores the value it is given, so the caller reads the count and adds the one
    // itself.
    course->meters().setDBgoldContinue(course->meters().dbGoldContinue() + 1);
    EXPECT_EQ(course->meters().dbGoldContinue(), 1);
    // Second pot of the chain, then its end resets the count.
    course->meters().setDonabeAttackPoint();
    course->meters().setDBgoldContinue(course->meters().dbGoldContinue() + 1);
    EXPECT_EQ(course->meters().dbGoldContinue(), 2);
    // Ending the chain clears its count but not the points already earned: 12 + 12 = 24 remain.
    course->meters().setDBgoldContinue(0);
    EXPECT_EQ(course->meters().donabeAttackPointGold(), 24);
    EXPECT_EQ(course->meters().donabeAttackPoint(), 24);

    // A later ordinary set adds to the bonus part; the colours stay until overwritten.
    course->meters().setSuperDropNumColor(2, 1);
    course->meters().setDonabeAttackPoint();
    EXPECT_EQ(course->meters().donabeAttackPointGold(), 24);
    EXPECT_EQ(course->meters().donabeAttackPointBonus(), 11);
    EXPECT_EQ(course->meters().donabeAttackPoint(), 35);
    EXPECT_EQ(course->meters().dbGoldContinue(), 0);
}

// Checks the restart, the pause and the end of the timer for both durations, 30 seconds without
// the item and 60 with it.
TEST_F(Meters, BigPotTimerRestartsAndLastsLongerWithTheMagicPotItem) {
    struct Case {
        int skill;
        double ms;
    };
    for (const Case& k : {Case{0, 30000}, Case{Skill::LONGER_MAGIC_POT, 60000}}) {
        SCOPED_TRACE(k.skill);
        SaveData::active().setSkillNo(k.skill);
        auto course = makeCourse();
        course->meters().setDBTimer();
        EXPECT_TRUE(course->meters().isBigDB());
        stepMs(20000);
        course->meters().setDBTimer();  // a second big pot: one timer, counted from now
        // Stops 100 ms before the restarted timer ends. In the 30 second row that is 49.9 seconds
        // after the first call, well past the end the first timer would have had, so an old timer
        // left running would already have switched the state off.
        stepMs(k.ms - 100);
        EXPECT_TRUE(course->meters().isBigDB());
        course->pause();
        stepMs(5000);
        EXPECT_TRUE(course->meters().isBigDB()) << "paused time does not count";
        course->resume();
        // 100 ms were left when the course was paused, so 200 ms of running time carries the timer
        // over its end.
        stepMs(200);
        EXPECT_FALSE(course->meters().isBigDB());
    }
}

// Makes 400 courses per mode at different clock readings and collects the picture each one shows.
// The check inside the loop catches a picture from outside the list, and the comparison after it
// catches one that does not come up.
TEST_F(Meters, BackgroundsComeFromTheListOfTheMode) {
    std::set<std::string> race;
    const std::set<std::string> title = {"images/background/back_1.png",  "images/background/back_2.png",  "images/background/back_3.png",
             "images/background/back_4.png",  "images/background/back_5.png",  "images/background/back_6.png",
             "images/background/back_13.png", "images/background/back_14.png", "images/background/back_17.png",
             "images/background/back_22.png"};
    for (int i = 1; i <= 34; ++i)
        if (i <= 10 || i >= 18) race.insert("images/background/back_" + std::to_string(i) + ".png");
    // Numbers 11 to 17 are left out of the race list, so 34 - 7 = 27 remain. The title list does
    // use 13, 14 and 17.
    ASSERT_EQ(race.size(), 27u);

    struct Case {
        const char* mode;
        const std::set<std::string>* list;
    };
    for (const Case& k : {Case{"title", &title}, Case{"run", &race}}) {
        SCOPED_TRACE(k.mode);
        std::set<std::string> seen;
        for (int second = 0; second < 400; ++second) {
            // The pick follows the wall clock, so the clock must move for the picture to vary.
            // Steps of 7 run from 0 to 2793 past the start.
            rt.wallClock().set(WALL_CLOCK_START + second * 7, 9 * 3600);
            DisplayObject group = engine::display::newGroup();
            auto course = makeCourse(k.mode);
            course->backdrop().createBG(group);
            // The sky is the first child of the group, and the chosen picture is its second child,
            // between the upper image and the sun.
            const std::string picked = imageOf(group.child(0).child(1));
            EXPECT_TRUE(k.list->count(picked)) << picked;
            seen.insert(picked);
            if (second == 0) {
                // The same wall-clock second picks the same picture.
                DisplayObject again = engine::display::newGroup();
                auto other = makeCourse(k.mode);
                other->backdrop().createBG(again);
                EXPECT_EQ(imageOf(again.child(0).child(1)), picked);
                again.removeSelf();
            }
            // Removed in each round, or the layers of 400 courses would pile up on the display.
            group.removeSelf();
        }
        EXPECT_EQ(seen, *k.list) << "every picture of the list comes up";
    }
}

// The child order checked here is also the drawing order, and other tests find the sky and the sea
// by these positions.
TEST_F(Meters, CreateBGLaysSkySunAndTheParkedSeaBackdrop) {
    auto course = makeCourse();
    course->backdrop().createBG(bgGroup);
    const double cx = rt.screen().contentWidth / 2;
    const double cy = rt.screen().contentHeight / 2;
    ASSERT_EQ(bgGroup.numChildren(), 2u);
    const DisplayObject sky = bgGroup.child(0);
    const DisplayObject sea = bgGroup.child(1);
    ASSERT_EQ(sky.numChildren(), 3u);
    const DisplayObject upper = sky.child(0);
    EXPECT_EQ(imageOf(upper), "images/backImageUpper.png");
    EXPECT_DOUBLE_EQ(upper.x(), cx);
    EXPECT_DOUBLE_EQ(upper.y(), 50);
    EXPECT_DOUBLE_EQ(upper.yScale(), 3);
    EXPECT_DOUBLE_EQ(upper.xScale(), 1);
    EXPECT_DOUBLE_EQ(sky.child(1).x(), cx);
    EXPECT_DOUBLE_EQ(sky.child(1).y(), cy);
    const DisplayObject sun = sky.child(2);
    EXPECT_EQ(imageOf(sun), "images/gimmick_sun.png");
    EXPECT_DOUBLE_EQ(sun.x(), 610);
    EXPECT_DOUBLE_EQ(sun.y(), cy / 10);
    EXPECT_DOUBLE_EQ(sun.xScale(), 0.7);
    // The sea waits low down at y 1600 until something raises it.
    EXPECT_DOUBLE_EQ(sea.y(), 1600);
    ASSERT_EQ(sea.numChildren(), 1u);
    EXPECT_EQ(imageOf(sea.child(0)), "images/background_sea.png");
    EXPECT_DOUBLE_EQ(sea.child(0).x(), cx);
    EXPECT_DOUBLE_EQ(sea.child(0).y(), cy - 100);

    // The sun turns 18 degrees a second (0.3 per frame at 60 fps), and stands while paused.
    stepFrames(60);
    EXPECT_NEAR(sun.rotation(), 18, 1e-9);
    course->pause();
    stepFrames(60);
    EXPECT_NEAR(sun.rotation(), 18, 1e-9);
    course->resume();
    // At 0.3 degrees a frame, 1200 frames make one full turn of 360. The angle wraps from 378 back
    // to 18 instead of growing, and the tolerance is wider because so many small steps are summed.
    stepFrames(1200);
    EXPECT_NEAR(sun.rotation(), std::fmod(18 + 360.0, 360), 1e-6);
    EXPECT_LT(sun.rotation(), 360);
}

// outSea is called on the class with the run and the runtime, not on a course object, so the sea
// keeps sinking after the course that laid it is gone.
TEST_F(Meters, OutSeaLowersTheBackdropOnItsOwnClockWhateverTheCourseDoes) {
    auto course = makeCourse();
    course->backdrop().createBG(bgGroup);
    const DisplayObject sea = bgGroup.child(1);
    sea.setY(0);  // raised by the sea item
    CourseBackdrop::outSea(run, rt);
    course->pause();  // neither the course's pause nor its dispose holds the backdrop
    stepMs(10 + 750);
    // The path is 1500 px in 1500 ms, or 1 px per ms, so the tolerance of 20 px covers a little
    // more than one frame of timing.
    EXPECT_NEAR(sea.y(), 750, 20);  // linear: half way after half the time
    course->dispose();
    // With the 760 ms before, 1560 ms have passed and the move is over. It ends at 1500, not at
    // the 1600 where createBG parks the sea.
    stepMs(800);
    EXPECT_DOUBLE_EQ(sea.y(), 1500);
}

// The shade and the stars live differently: the shade group sits in the background group and is
// built and removed with each fever, while the two stars sit in the top layer and are reused.
TEST_F(Meters, FeverOverlayComesOnGoesOffAndComesBackWhereTheStarsStand) {
    auto course = makeCourse();
    course->createFeverBG(bgGroup);
    EXPECT_TRUE(run.fever);
    ASSERT_EQ(bgGroup.numChildren(), 1u);
    const DisplayObject fever = bgGroup.child(0);
    ASSERT_EQ(fever.numChildren(), 1u);
    const engine::display::Bounds shade = fever.child(0).contentBounds();
    EXPECT_DOUBLE_EQ(shade.xMin, 0);
    EXPECT_DOUBLE_EQ(shade.yMin, 0);
    EXPECT_DOUBLE_EQ(shade.xMax, rt.screen().contentWidth);
    EXPECT_DOUBLE_EQ(shade.yMax, rt.screen().contentHeight);
    EXPECT_DOUBLE_EQ(fever.child(0).alpha(), 0.65);

    ASSERT_EQ(topLayer.numChildren(), 2u);
    const DisplayObject star1 = topLayer.child(0);
    const DisplayObject star2 = topLayer.child(1);
    EXPECT_EQ(imageOf(star1), "images/star_02.png");
    EXPECT_EQ(star1.anchorX(), 0);
    EXPECT_EQ(star2.anchorX(), 1);
    EXPECT_EQ(star1.alpha(), 0);
    EXPECT_DOUBLE_EQ(star1.y(), 100);
    EXPECT_DOUBLE_EQ(star2.y(), 900);
    stepFrames(31);  // 516 ms: faded in, drifting 2 px a frame apart
    EXPECT_DOUBLE_EQ(star1.alpha(), 1);
    EXPECT_DOUBLE_EQ(star2.alpha(), 1);
    // The first star goes left from 50 to -12 and the second goes right from 640 to 702, both past
    // the screen's edges.
    EXPECT_DOUBLE_EQ(star1.x(), 50 - 2 * 31);
    EXPECT_DOUBLE_EQ(star2.x(), 640 + 2 * 31);

    course->deleteFeverBG(bgGroup);
    EXPECT_FALSE(run.fever);
    // The shade goes at once, with no frame stepped, whereas the stars still need time to move and
    // fade.
    EXPECT_FALSE(fever.isValid());
    EXPECT_EQ(bgGroup.numChildren(), 0u);
    // 250 ms in, the second star is still on its way from 702 to 50; the next 20 frames bring both
    // stars to rest.
    stepFrames(15);
    EXPECT_GT(star2.x(), 50) << "the second star crosses the screen to x 50";
    EXPECT_LT(star2.x(), 640 + 2 * 31);
    stepFrames(20);
    for (const DisplayObject& star : {star1, star2}) {
        EXPECT_DOUBLE_EQ(star.x(), 50);
        EXPECT_DOUBLE_EQ(star.alpha(), 0);
        EXPECT_TRUE(star.isValid()) << "the stars stay for the next fever";
    }
    stepFrames(10);
    EXPECT_DOUBLE_EQ(star1.x(), 50) << "no drift after the fever";

    // On again: a new shade group; the same stars fade in from x 50 and drift from there.
    course->createFeverBG(bgGroup);
    EXPECT_EQ(topLayer.numChildren(), 2u);
    ASSERT_EQ(bgGroup.numChildren(), 1u);
    EXPECT_EQ(bgGroup.child(0).numChildren(), 1u);
    stepFrames(1);
    EXPECT_DOUBLE_EQ(star1.x(), 48);
    // The second star now starts from 50, where the last fever left it, not from 640 as it did the
    // first time.
    EXPECT_DOUBLE_EQ(star2.x(), 52);
    EXPECT_GT(star1.alpha(), 0);
}

TEST_F(Meters, RepeatedFeverOnAddsAShadeButKeepsOneDriftPerStar) {
    auto course = makeCourse();
    course->createFeverBG(bgGroup);
    course->createFeverBG(bgGroup);
    ASSERT_EQ(bgGroup.numChildren(), 1u);
    EXPECT_EQ(bgGroup.child(0).numChildren(), 2u) << "one more shade at each call";
    EXPECT_EQ(topLayer.numChildren(), 2u);
    const DisplayObject star1 = topLayer.child(0);
    stepFrames(1);
    // A second drift started by the repeated call would have moved the star 4 px, to 46.
    EXPECT_DOUBLE_EQ(star1.x(), 48);
    // One call is enough to end the fever after two starts; the star comes to rest at 50 and stays
    // there.
    course->deleteFeverBG(bgGroup);
    stepFrames(40);
    EXPECT_DOUBLE_EQ(star1.x(), 50);
}

// The first round lets the badge grow and then shrink by itself; the second cuts the growth short
// with continueEndFeverBG, and the same object serves both.
TEST_F(Meters, ContinueBadgeGrowsThenShrinksAway) {
    auto course = makeCourse();
    course->backdrop().continueEndFeverBG();  // no badge yet: nothing
    EXPECT_EQ(topLayer.numChildren(), 0u);

    course->backdrop().continueFeverBG();
    ASSERT_EQ(topLayer.numChildren(), 1u);
    const DisplayObject badge = topLayer.child(0);
    EXPECT_EQ(imageOf(badge), "images/koukaon02.png");
    EXPECT_DOUBLE_EQ(badge.x(), 200);
    EXPECT_DOUBLE_EQ(badge.y(), 600);
    EXPECT_DOUBLE_EQ(badge.xScale(), 0.1);
    EXPECT_EQ(badge.alpha(), 0);
    stepFrames(78);  // 1300 ms
    EXPECT_DOUBLE_EQ(badge.x(), 320);
    EXPECT_DOUBLE_EQ(badge.y(), 400);
    EXPECT_DOUBLE_EQ(badge.xScale(), 3);
    EXPECT_DOUBLE_EQ(badge.yScale(), 3);
    EXPECT_DOUBLE_EQ(badge.alpha(), 1);
    // No call starts the shrinking: it follows the growth by itself. 32 frames are about 533 ms,
    // enough for the 500 ms it takes.
    stepFrames(32);  // and 500 ms of shrinking, where it stands
    EXPECT_DOUBLE_EQ(badge.xScale(), 0.1);
    EXPECT_DOUBLE_EQ(badge.alpha(), 0);
    EXPECT_DOUBLE_EQ(badge.x(), 320);

    // The second pot of a gold chain: the badge grows again, and its start shrinks it away.
    course->backdrop().continueFeverBG();
    stepFrames(20);
    // After about 333 of the 1300 ms, an even fade would stand near 0.26, so the badge becomes
    // visible faster than it grows.
    EXPECT_GT(badge.alpha(), 0.5);
    course->backdrop().continueEndFeverBG();
    stepFrames(100);
    EXPECT_DOUBLE_EQ(badge.alpha(), 0);
    EXPECT_DOUBLE_EQ(badge.xScale(), 0.1);
    EXPECT_EQ(topLayer.numChildren(), 1u) << "one badge, reused";
}

TEST_F(Meters, PausedCourseHoldsTheFeverTweens) {
    auto course = makeCourse();
    course->backdrop().continueFeverBG();
    const DisplayObject badge = topLayer.child(0);
    stepFrames(10);
    const double alpha = badge.alpha();
    course->pause();
    // Longer than the whole growth and shrinking together, so a tween that ran on would have
    // changed the alpha. The comparison is exact because nothing may touch it.
    stepFrames(200);
    EXPECT_EQ(badge.alpha(), alpha);
    course->resume();
    stepFrames(60);  // 70 of the 78 frames of growth
    // Had the paused frames counted, the badge would already stand at 320. An even move from 200
    // would be near 308 at this point.
    EXPECT_GT(badge.x(), 300);
    EXPECT_LT(badge.x(), 320);
    // 130 running frames in all, past the roughly 108 that growing and shrinking need.
    stepFrames(60);  // grown, then shrunk
    EXPECT_DOUBLE_EQ(badge.alpha(), 0);
}
