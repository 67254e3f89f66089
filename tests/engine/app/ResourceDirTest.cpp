// Finding the assets from the program's own directory: an install, a build folder, neither.
#include <gtest/gtest.h>

#include "engine/app/ResourceDir.hpp"

#include "../../support/TempDir.hpp"

namespace engine::app {
namespace {

TEST(AppResourceDir, InstallFirstThenTheBuildPointerElseNothing) {
    test_support::TempDir dir("zandoru_resource_dir");
    const auto root = dir.path();
    // An install: PREFIX/bin and PREFIX/share/zandoru3rd.
    dir.write("prefix/share/zandoru3rd/sizes.json", "{}");
    std::filesystem::create_directories(root / "prefix/bin");
    // A build folder with a pointer to a source tree's assets, with and without a line end.
    dir.write("src/assets/sizes.json", "{}");
    dir.write("build/zandoru3rd.assets", (root / "src/assets").string() + "\n");
    dir.write("build2/zandoru3rd.assets", (root / "src/assets").string());
    // A pointer to a folder that holds no size table, and a folder with nothing at all.
    dir.write("stale/zandoru3rd.assets", (root / "gone").string() + "\n");
    std::filesystem::create_directories(root / "bare");
    // Both: the install wins.
    dir.write("both/share/zandoru3rd/sizes.json", "{}");
    dir.write("both/bin/zandoru3rd.assets", (root / "src/assets").string());

    struct Case {
        std::filesystem::path programDir;
        std::optional<std::filesystem::path> found;
    };
    const Case cases[] = {
        {root / "prefix/bin", root / "prefix/share/zandoru3rd"},
        {root / "build", root / "src/assets"},
        {root / "build2", root / "src/assets"},
        {root / "stale", std::nullopt},
        {root / "bare", std::nullopt},
        {root / "both/bin", root / "both/share/zandoru3rd"},
        {std::filesystem::path(), std::nullopt},
    };
    EXPECT_EQ(findResourceDir(root / "prefix/bin", "other"), std::nullopt);  // share/NAME is the program's
    for (const Case& c : cases) EXPECT_EQ(findResourceDir(c.programDir, "zandoru3rd"), c.found) << c.programDir;
    EXPECT_EQ(resourceDirCandidates(root / "stale", "zandoru3rd"),
              (std::vector<std::filesystem::path>{root / "share/zandoru3rd", root / "gone"}));
}

// The test binary sits in the build folder beside the program: the pointer file is there.
TEST(AppResourceDir, TheBuildFolderPointsAtTheSourceAssets) {
    const auto found = findResourceDir(std::filesystem::path(ZANDORU_BINARY).parent_path(), "zandoru3rd");
    ASSERT_TRUE(found);
    EXPECT_TRUE(std::filesystem::equivalent(*found, ZANDORU_ASSET_DIR));
    EXPECT_FALSE(programDirectory().empty());
}

}  // namespace
}  // namespace engine::app
