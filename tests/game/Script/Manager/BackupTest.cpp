// The backup app id.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "../../CoreTestSupport.hpp"
#include "Script/Session.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/Backup.hpp"

using core_test::CoreRuntime;

// Draws an app id on a fresh install, checks its form and that a second call leaves it alone, then
// checks the formatting by itself.
TEST(CoreBackupTest, AppIdIsDrawnOnceAsNineDigitsAndKeptInMemoryOnly) {
    CoreRuntime c;
    SaveData::active().init();
    Backup::initAppID();
    const std::string id = SaveData::active().getAppID();
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9]{9}"))) << id;
    EXPECT_NE(id, "000000000");
    EXPECT_FALSE(std::filesystem::exists(c.dir() / SaveData::MAIN_FILE));
    Backup::initAppID();
    EXPECT_EQ(SaveData::active().getAppID(), id);  // an install keeps its id

    // Short numbers are padded on the left: 4217 has four digits and gets five zeros, giving
    // 000004217.
    EXPECT_EQ(Backup::formatAppID(1), "000000001");
    EXPECT_EQ(Backup::formatAppID(4217), "000004217");
    EXPECT_EQ(Backup::formatAppID(999'999'999), "999999999");
}
