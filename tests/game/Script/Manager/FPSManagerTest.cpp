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

TEST(CoreFPSManagerTest, AndroidCreatesTheFileAndAChangeAppliesAtTheNextStart) {
    CoreRuntime c(onPlatform(engine::Platform::Android));
    const auto file = c.dir() / "fps.txt";
    FPSManager::init();
    EXPECT_TRUE(FPSManager::canChangeFPS());
    EXPECT_EQ(FPSManager::getCurrentFPS(), 60);
    EXPECT_EQ(core_test::readFile(file), "60");

    FPSManager::changeFPS();
    EXPECT_EQ(core_test::readFile(file), "30");
    EXPECT_EQ(FPSManager::getCurrentFPS(), 60);  // until the next start
    EXPECT_EQ(Config::readFps(c.dir()), 30);     // what the next start's configuration reads
    FPSManager::init();
    EXPECT_EQ(FPSManager::getCurrentFPS(), 30);
    FPSManager::changeFPS();
    EXPECT_EQ(core_test::readFile(file), "60");

    core_test::writeFile(file, "30\n");  // as `echo 30 > fps.txt` writes it
    FPSManager::init();
    EXPECT_EQ(FPSManager::getCurrentFPS(), 30);
    core_test::writeFile(file, "45");
    FPSManager::init();
    EXPECT_EQ(FPSManager::getCurrentFPS(), 60);
}

TEST(CoreFPSManagerTest, SomethingOtherThanAFileAsFpsTxtReadsAsSixtyAndAChangeReplacesIt) {
    for (auto kind : test_support::allOddFiles()) {
        CoreRuntime c(onPlatform(engine::Platform::Android));
        const auto file = c.dir() / "fps.txt";
        ASSERT_TRUE(test_support::plantOddFile(file, kind));
        FPSManager::init();
        EXPECT_EQ(FPSManager::getCurrentFPS(), 60) << test_support::oddFileName(kind);
        FPSManager::changeFPS();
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
    FPSManager::init();
    EXPECT_FALSE(FPSManager::canChangeFPS());
    EXPECT_EQ(FPSManager::getCurrentFPS(), 60);
    FPSManager::changeFPS();
    EXPECT_EQ(core_test::readFile(c.dir() / "fps.txt"), "30");

    CoreRuntime sim(onPlatform(engine::Platform::Simulator));
    FPSManager::init();
    EXPECT_TRUE(FPSManager::canChangeFPS());
}

TEST(CoreFPSManagerTest, MeterKeepsTheSmallestWholeSecondCount) {
    Options o;
    o.fps = 30;
    CoreRuntime c(o);
    FPSManager::initFPSCounter();
    EXPECT_EQ(FPSManager::getMinFPS(), 60);
    for (int i = 0; i < 30 * 4; ++i) {
        c.steps(1);
        FPSManager::updateFPSCounter();
    }
    EXPECT_EQ(FPSManager::getMinFPS(), 30);
}

