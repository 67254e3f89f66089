// The drawn pictures: every SVG source has the size its sizes.json entry declares, and the race
// and its dialogs show no placeholder. The race is the golden headless race (its seed, clock
// and taps); the dialogs are their test-bed scenarios run by the program itself. A picture
// counts as drawn when the engine finds a file for it: a real picture in assets/ or the
// rendered picture of its SVG source in the build's rendered/ folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "../game/Script/Scene/Game/RaceTestSupport.hpp"
#include "../support/TempDir.hpp"
#include "Script/Scene/Game/Game.hpp"
#include "Script/Scene/ReTitle.hpp"
#include "Script/Scene/RunAction.hpp"
#include "engine/display/Dump.hpp"
#include "engine/backend/sdl/ImageFiles.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path ASSETS = fs::path(ZANDORU_SOURCE_DIR) / "assets";
const fs::path RENDERED = fs::path(ZANDORU_BINARY).parent_path() / "rendered";

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every visible picture name of a dump, depth first.
void collectImages(const nlohmann::json& node, std::set<std::string>& out) {
    if (!node.is_object()) return;
    if (auto it = node.find("image"); it != node.end() && it->is_string()) out.insert(it->get<std::string>());
    if (auto it = node.find("children"); it != node.end())
        for (const auto& child : *it) collectImages(child, out);
}

// The names among `names` that would be drawn as placeholders.
std::set<std::string> placeholders(const std::set<std::string>& names) {
    std::set<std::string> missing;
    for (const auto& name : names) {
        const auto file = engine::backend::findImageFile(ASSETS, RENDERED, fs::temp_directory_path(), name,
                                                         engine::display::BaseDir::Resource);
        std::error_code ec;
        if (!file || !fs::is_regular_file(file->path, ec)) missing.insert(name);
    }
    return missing;
}

std::string joined(const std::set<std::string>& names) {
    std::string s;
    for (const auto& n : names) s += (s.empty() ? "" : ", ") + n;
    return s;
}

TEST(ArtSources, EverySourceHasTheSizeOfItsEntry) {
    const auto sizes = nlohmann::json::parse(readText(ASSETS / "sizes.json"));
    const std::regex svgSize(R"re(<svg[^>]*\bwidth="(\d+)"[^>]*\bheight="(\d+)")re");
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(ASSETS)) {
        if (entry.path().extension() != ".svg") continue;
        // The game names a picture ".png", or ".jpg" (the map's tiles); the source is ".svg".
        std::string rel = fs::relative(entry.path(), ASSETS).replace_extension(".png").generic_string();
        if (const std::string jpg = fs::path(rel).replace_extension(".jpg").generic_string(); !sizes.contains(rel) && sizes.contains(jpg))
            rel = jpg;
        SCOPED_TRACE(rel);
        ASSERT_TRUE(sizes.contains(rel)) << "a source without a sizes.json entry";
        std::smatch m;
        const std::string head = readText(entry.path()).substr(0, 4096);
        ASSERT_TRUE(std::regex_search(head, m, svgSize)) << "no width and height on <svg>";
        EXPECT_EQ(std::stoi(m[1]), sizes[rel][0].get<int>());
        EXPECT_EQ(std::stoi(m[2]), sizes[rel][1].get<int>());
        ++checked;
    }
    EXPECT_GT(checked, 500) << "the picture sources are in assets/";
}

// A source's rendered picture is where the engine looks for it, at the density it reads.
TEST(ArtSources, TheBuildRendersEverySource) {
    const auto file = engine::backend::findImageFile(ASSETS, RENDERED, fs::temp_directory_path(),
                                                     "images/item_score.png", engine::display::BaseDir::Resource);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->path, RENDERED / "2x/images/item_score.png");
    EXPECT_EQ(file->density, 2);
    const auto header = engine::backend::readImageHeaderSize(file->path);
    ASSERT_TRUE(header);
    EXPECT_EQ(*header, std::make_pair(200, 200)) << "100 x 100 drawn at twice the density";
    const auto back = engine::backend::findImageFile(ASSETS, RENDERED, fs::temp_directory_path(),
                                                     "images/background/back_1.png", engine::display::BaseDir::Resource);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->density, 1) << "a screen-sized background is rendered at its own size";
    // A picture the game names ".jpg" is found as the PNG the build rendered from its source.
    const auto tile = engine::backend::findImageFile(ASSETS, RENDERED, fs::temp_directory_path(),
                                                     "images/main_map/main_map0.jpg", engine::display::BaseDir::Resource);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->path, RENDERED / "2x/images/main_map/main_map0.png");
}

TEST(ArtCoverage, TheGoldenRaceShowsNoPlaceholder) {
    core_test::Options o;
    o.clock = "2026-12-26T13:00:00+09:00";
    o.seed = 20261226;
    core_test::CoreRuntime core(o);
    race_test::prepareModels();
    core.rt().scenes().setRecycleOnSceneChange(true);
    auto dialogs = std::make_shared<race_test::RecordingDialogs>();
    dialogs->closeAtOnce = true;
    auto services = std::make_shared<race_test::RecordingServices>();
    Game::registerScene(core.rt(), core.session(), {services, dialogs, {}});
    ReTitle::registerScene(core.rt(), core.session());
    ASSERT_TRUE(RunAction::start(core.session(), "nomal"));
    core.rt().step();

    const std::set<int> looks = {2, 60, 200, 400, 600};
    std::set<std::string> seen;
    int looked = 0;
    for (int frame = 0; frame < 60 * 600 && core.rt().scenes().currentSceneName() == Game::SCENE_NAME; ++frame) {
        if (frame >= 40 && frame % 20 == 0) {
            core.rt().post(engine::QueuedTouch{engine::TouchPhase::Began, 320, 700, 1});
            core.rt().step();
            core.rt().post(engine::QueuedTouch{engine::TouchPhase::Ended, 320, 700, 1});
        }
        core.rt().step();
        if (looks.count(frame)) {
            collectImages(engine::display::dumpTree(core.rt().display()), seen);
            ++looked;
        }
    }
    EXPECT_GE(looked, 4) << "the race lasted past frame 400";
    EXPECT_GT(seen.size(), 15u);
    EXPECT_EQ(joined(placeholders(seen)), "");
}

struct DialogCase {
    std::string scenario;
    std::vector<int> frames;
    std::string script;  // input lines, if any

    friend void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.scenario; }
};

class ArtDialogs : public ::testing::TestWithParam<DialogCase> {};

TEST_P(ArtDialogs, ShowNoPlaceholder) {
    const DialogCase& c = GetParam();
    test_support::TempDir dir;
    std::string cmd = std::string("'") + ZANDORU_BINARY + "' --headless --testbed " + c.scenario + " --data-dir '" +
                      (dir.path() / "docs").string() + "' --frames " + std::to_string(c.frames.back() + 1);
    if (!c.script.empty()) {
        std::ofstream(dir.path() / "input.txt") << c.script;
        cmd += " --script '" + (dir.path() / "input.txt").string() + "'";
    }
    for (int f : c.frames)
        cmd += " --dump " + std::to_string(f) + ":'" + (dir.path() / ("f" + std::to_string(f) + ".json")).string() + "'";
    cmd += " > '" + (dir.path() / "log.txt").string() + "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << readText(dir.path() / "log.txt");
    std::set<std::string> seen;
    for (int f : c.frames) collectImages(nlohmann::json::parse(readText(dir.path() / ("f" + std::to_string(f) + ".json"))), seen);
    EXPECT_FALSE(seen.empty());
    EXPECT_EQ(joined(placeholders(seen)), "");
}

// The explanation's next button sits at the panel's lower right.
const std::string EXPLAIN_PAGES = "100 tap 510 908\n300 tap 510 908\n";

INSTANTIATE_TEST_SUITE_P(
    RaceChain, ArtDialogs,
    ::testing::Values(DialogCase{"dialog-pause", {20, 90}}, DialogCase{"dialog-result", {20, 90, 200}},
                      DialogCase{"dialog-levelup", {20, 90}}, DialogCase{"dialog-charity", {20, 90}},
                      DialogCase{"dialog-yamanotesen", {20, 90}}, DialogCase{"dialog-nankyoku", {20, 90}},
                      DialogCase{"dialog-next-challenge", {20, 90, 200}}, DialogCase{"dialog-next-stage", {20, 90}},
                      DialogCase{"dialog-donabe-event", {20, 90, 200, 400}},
                      DialogCase{"dialog-donabe-explain", {20, 90, 200, 280, 400}, EXPLAIN_PAGES}),
    [](const ::testing::TestParamInfo<DialogCase>& info) {
        std::string name = info.param.scenario.substr(std::string("dialog-").size());
        for (char& ch : name)
            if (ch == '-') ch = '_';
        return name;
    });

// The start-up and title screens and the daily notices.
INSTANTIATE_TEST_SUITE_P(
    StartAndTitle, ArtDialogs,
    ::testing::Values(DialogCase{"splash", {20, 90, 200, 260}}, DialogCase{"title", {20, 90}},
                      DialogCase{"title-bonus", {20, 90}}, DialogCase{"retitle", {20, 90}},
                      DialogCase{"notice-login-bonus", {20, 90}}, DialogCase{"notice-bonustime", {20, 90}},
                      DialogCase{"notice-boost-gatya", {20, 90}},
                      DialogCase{"title", {20, 90}, "40 tap 320 550\n"}),
    [](const ::testing::TestParamInfo<DialogCase>& info) {
        std::string name = info.param.scenario + (info.param.script.empty() ? "" : "_menu");
        for (char& ch : name)
            if (ch == '-') ch = '_';
        return name;
    });

// The rival ladder's screens (each opens at 500 ms, frame 30): the map (its detail has faded in by
// frame 100), the item choice, and the lottery with a draw (its button at the panel's (0, 220))
// that opens the result card.
INSTANTIATE_TEST_SUITE_P(
    Ladder, ArtDialogs,
    ::testing::Values(DialogCase{"stage-map", {40, 100}}, DialogCase{"stage-map-lap2", {40, 100}},
                      DialogCase{"stage-map-clear", {40, 100}}, DialogCase{"stage-item", {40, 100}},
                      DialogCase{"lottery", {40, 100, 240}, "80 tap 320 788\n"}),
    [](const ::testing::TestParamInfo<DialogCase>& info) {
        std::string name = info.param.scenario;
        for (char& ch : name)
            if (ch == '-') ch = '_';
        return name;
    });

}  // namespace
