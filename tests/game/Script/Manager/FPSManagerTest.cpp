// The frame-rate setting: who may change it, what "fps.txt" holds, and the minimum-rate meter.
#include <gtest/gtest.h>

#include <filesystem>

#include "../../CoreTestSupport.hpp"
#include "Script/Manager/FPSManager.hpp"
#include "config.hpp"

#include "../../../support/OddFiles.hpp"

using core_test::CoreRuntime;
using core_test::Options;
using core_test::onPlatform;

// The tests run a session's frame-rate manager on different platforms and compare its current
// value with the content of "fps.txt". init() takes the setting from the file, and changeFPS()
// writes the other rate without touching the current value, so a second init() plays the part of
// the next start. The minimum-rate meter is separate: it is started once and then updated after
// every step.
TEST(CoreFPSManagerTest, AndroidCreatesTheFileAndAChangeAppliesAtTheNextStart) {
    CoreRuntime c(onPlatform(engine::Platform::Android));
    const auto file = c.dir() / "fps.txt";
    c.session().frameRate().init();
    EXPECT_TRUE(c.session().frameRate().canChangeFPS());
    EXPECT_EQ(c.session().frameRate().getCurrentFPS(), 60);
    EXPECT_EQ(core_test::readFile(file), "60");

    c.session().frameRate().changeFPS();
    EXPECT_EQ(core_test::readFile(file), "30");
    EXPECT_EQ(c.session().frameRate().getCurrentFPS(), 60);  // until the next start
    EXPECT_EQ(Config::readFps(c.dir()), 30);     // what the next start's configuration reads
    c.session().frameRate().init();
    EXPECT_EQ(c.session().frameRate().getCurrentFPS(), 30);
    c.session().frameRate().changeFPS();
    EXPECT_EQ(core_test::readFile(file), "60");

    core_test::writeFile(file, "30\n");  // as `echo 30 > fps.txt` writes it
    c.session().frameRate().init();
    EXPECT_EQ(c.session().frameRate().getCurrentFPS(), 30);
    // A number other than the two rates falls back to 60; it does not keep the 30 that was current
    // before this init().
    core_test::writeFile(file, "45");
    c.session().frameRate().init();
    EXPECT_EQ(c.session().frameRate().getCurrentFPS(), 60);
}

TEST(CoreFPSManagerTest, SomethingOtherThanAFileAsFpsTxtReadsAsSixtyAndAChangeReplacesIt) {
    for (auto kind : test_support::allOddFiles()) {
        CoreRuntime c(onPlatform(engine::Platform::Android));
        const auto file = c.dir() / "fps.txt";
        ASSERT_TRUE(test_support::plantOddFile(file, kind));
        c.session().frameRate().init();
        EXPECT_EQ(c.session().frameRate().getCurrentFPS(), 60) << test_support::oddFileName(kind);
        c.session().frameRate().changeFPS();
        // symlink_status examines the entry itself without following it, so a link left in place
        // would fail the check below even if it pointed to a regular file.
        if (kind == test_support::OddFile::Directory) {
            EXPECT_TRUE(test_support::stillOddFile(file, kind));  // cannot be replaced; logged
        } else {
            // The FIFO or the link is replaced by the setting, /dev/zero is not written to.
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
            EXPECT_EQ(core_test::readFile(file), "30");
        }
    }
}

TEST(CoreFPSManagerTest, IOSCannotChangeAndWritesNothing) {
    CoreRuntime c(onPlatform(engine::Platform::IOS));
    core_test::writeFile(c.dir() / "fps.txt", "30");
    c.session().frameRate().init();
    EXPECT_FALSE(c.session().frameRate().canChangeFPS());
    // The file holds 30, yet the rate stays 60: on iOS its content has no say, and the change
    // below must leave it as it is.
    EXPECT_EQ(c.session().frameRate().getCurrentFPS(), 60);
    c.session().frameRate().changeFPS();
    EXPECT_EQ(core_test::readFile(c.dir() / "fps.txt"), "30");

    CoreRuntime sim(onPlatform(engine::Platform::Simulator));
    sim.session().frameRate().init();
    EXPECT_TRUE(sim.session().frameRate().canChangeFPS());
}

TEST(CoreFPSManagerTest, MeterKeepsTheSmallestWholeSecondCount) {
    Options o;
    o.fps = 30;
    CoreRuntime c(o);
    c.session().frameRate().initFPSCounter();
    EXPECT_EQ(c.session().frameRate().getMinFPS(), 60);
    // At 30 frames a second, 120 steps make four seconds. The minimum starts at 60 and drops to
    // the first full count of 30; an unfinished second taken as a count would pull it lower.
    for (int i = 0; i < 30 * 4; ++i) {
        c.steps(1);
        c.session().frameRate().updateFPSCounter();
    }
    EXPECT_EQ(c.session().frameRate().getMinFPS(), 30);
}

