// The whole program, headless, on an empty documents directory: the start sequence stores a
// new save document (main file and database row), shows the first scene and runs the remote
// configuration — against no server, and against the loopback test server (--server).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/Database.hpp"
#include "../support/TestServerProcess.hpp"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs the program with an argument vector (no shell) and returns its exit code.
int runProgram(const std::vector<std::string>& args, const fs::path& log) {
    const pid_t pid = fork();
    if (pid == 0) {
        FILE* out = std::fopen(log.c_str(), "w");
        if (out) {
            dup2(fileno(out), STDOUT_FILENO);
            dup2(fileno(out), STDERR_FILENO);
        }
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(ZANDORU_BINARY));
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(ZANDORU_BINARY, argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string databaseRow(const fs::path& db) {
    auto handle = engine::io::Database::open(db, {});
    if (!handle) return {};
    return handle->queryText("SELECT content FROM data_save WHERE id = 1", {}, 1 << 20).text;
}

bool dumpHasText(const nlohmann::json& node, const std::string& text) {
    if (node.contains("text") && node["text"] == text) return true;
    if (node.contains("children"))
        for (const auto& c : node["children"])
            if (dumpHasText(c, text)) return true;
    return false;
}

bool dumpHasImage(const nlohmann::json& node, const std::string& name) {
    if (node.contains("image") && node["image"] == name) return true;
    if (node.contains("children"))
        for (const auto& c : node["children"])
            if (dumpHasImage(c, name)) return true;
    return false;
}

}  // namespace

TEST(CoreEndToEnd, AFirstHeadlessRunStoresANewSaveAndShowsTheFirstScene) {
    const fs::path dir = fs::temp_directory_path() / ("zd-e2e-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // A loopback port where nothing listens: the first launch without a server.
    const std::string noServer = "http://127.0.0.1:" + std::to_string(test_support::freeLoopbackPort());
    const int code = runProgram({"--headless", "--frames", "260", "--data-dir", dir.string(), "--dump",
                                 "100:" + (dir / "tree.json").string(), "--dump",
                                 "260:" + (dir / "after.json").string(), "--server", noServer},
                                dir / "log.txt");
    ASSERT_EQ(code, 0) << readFile(dir / "log.txt");

    const std::string main = readFile(dir / "_418302957_mirevan_save.dat");
    const auto doc = nlohmann::json::parse(main, nullptr, false);
    ASSERT_TRUE(doc.is_object()) << main;
    EXPECT_TRUE(doc["main"].is_object());
    // The splash scene's first save wrote the install's backup app id.
    ASSERT_TRUE(doc["main"].contains("app_id")) << main;
    EXPECT_EQ(doc["main"]["app_id"].get<std::string>().size(), 9u);
    // Nothing was applied, but both flags the loading scene waits for are set.
    EXPECT_EQ(doc["main"]["xml_loaded"], 1);
    EXPECT_EQ(doc["main"]["download_zip"], 1);
    EXPECT_EQ(readFile(dir / "lastUpdateVersion.txt"), "1");

    const std::string row = databaseRow(dir / "data.db");
    EXPECT_EQ(row, main) << "the database copy holds the last saved text";

    const auto tree = nlohmann::json::parse(readFile(dir / "tree.json"), nullptr, false);
    ASSERT_FALSE(tree.is_discarded());
    EXPECT_TRUE(dumpHasImage(tree, "images/Default_Splash.png"));
    // 3 s after the splash is shown it leads to the loading scene and, once the configuration
    // pass has ended, to the title scene.
    const auto after = nlohmann::json::parse(readFile(dir / "after.json"), nullptr, false);
    ASSERT_FALSE(after.is_discarded());
    EXPECT_TRUE(dumpHasText(after, "start"));
    EXPECT_TRUE(dumpHasText(after, "ver 3.9.40"));
    EXPECT_TRUE(dumpHasImage(after, "images/title_logo.jpg"));
    fs::remove_all(dir);
}

TEST(CoreEndToEnd, AHeadlessRunWhoseSavesFailEndsWithALineAndANonZeroStatus) {
    const fs::path dir = fs::temp_directory_path() / ("zd-e2e-fail-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "_418302957_mirevan_save.dat" / "occupied");
    // A loopback port where nothing listens: the start's configuration pass stays on this machine.
    const int code = runProgram(
        {"--headless", "--frames", "60", "--data-dir", dir.string(), "--server", "http://127.0.0.1:9"}, dir / "log.txt");
    const std::string log = readFile(dir / "log.txt");
    EXPECT_EQ(code, 1) << log;
    // One line for all the run's failed saves (the first start's and those after it), counted.
    const std::string line = "zandoru3rd: failure reported by the program: the save could not be written: the main "
                             "file could not be replaced (";
    EXPECT_NE(log.find(line), std::string::npos) << log;
    EXPECT_EQ(log.find(line), log.rfind(line)) << log;
    fs::remove_all(dir);
}

TEST(CoreEndToEnd, ARunPointedAtTheTestServerAppliesItsConfigurationAndUnpacksItsArchive) {
    test_support::TestServerProcess server;
    const fs::path dir = fs::temp_directory_path() / ("zd-e2e-server-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The loading scene starts the configuration pass after the 3 s splash.
    const int code = runProgram({"--headless", "--frames", "200", "--data-dir", dir.string(), "--server", server.base()},
                                dir / "log.txt");
    const std::string log = readFile(dir / "log.txt");
    ASSERT_EQ(code, 0) << log;
    const auto doc = nlohmann::json::parse(readFile(dir / "_418302957_mirevan_save.dat"), nullptr, false);
    ASSERT_TRUE(doc.is_object());
    EXPECT_EQ(doc["main"]["xml_loaded"], 1);
    EXPECT_EQ(doc["main"]["download_zip"], 1);
    EXPECT_EQ(doc["main"]["IntersitialRatio"], 10);
    EXPECT_EQ(doc["main"]["logo_name"], "title_logo_test.png");
    EXPECT_EQ(readFile(dir / "lastUpdateVersion.txt"), "2");
    EXPECT_EQ(readFile(dir / "content_readme.txt"), "downloaded content\n");
    EXPECT_FALSE(fs::exists(dir / "temp.zip"));
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"POST /updateNewData.xml", "GET /content.zip"}));
    EXPECT_NE(log.find("http GET 127.0.0.1:" + std::to_string(server.port()) + " /content.zip 200 "), std::string::npos)
        << log;
    fs::remove_all(dir);
}

TEST(CoreEndToEnd, AServerAddressThatIsNotAllowedIsAStartUpError) {
    const fs::path dir = fs::temp_directory_path() / ("zd-e2e-bad-" + std::to_string(getpid()));
    fs::create_directories(dir);
    for (const char* bad : {"http://zandoru3rd.example.com", "https://host.example.com/path", "ftp://127.0.0.1"}) {
        EXPECT_EQ(runProgram({"--headless", "--frames", "1", "--data-dir", dir.string(), "--server", bad}, dir / "log.txt"), 2)
            << bad;
        EXPECT_NE(readFile(dir / "log.txt").find("--server:"), std::string::npos) << bad;
        EXPECT_FALSE(fs::exists(dir / "_418302957_mirevan_save.dat"));
    }
    fs::remove_all(dir);
}

namespace {

bool dumpHasTextContaining(const nlohmann::json& node, const std::string& part) {
    if (node.contains("text") && node["text"].is_string() &&
        node["text"].get<std::string>().find(part) != std::string::npos)
        return true;
    if (node.contains("children"))
        for (const auto& c : node["children"])
            if (dumpHasTextContaining(c, part)) return true;
    return false;
}

bool dumpHasName(const nlohmann::json& node, const std::string& name) {
    if (node.contains("name") && node["name"] == name) return true;
    if (node.contains("children"))
        for (const auto& c : node["children"])
            if (dumpHasName(c, name)) return true;
    return false;
}

// One headless test-bed run with a script; the display tree at each of `frames` (the last one ends
// the run).
std::vector<nlohmann::json> testbedTrees(const std::string& scenario, const std::vector<int>& frames,
                                         const std::string& script, const fs::path& dir) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "script.txt") << script;
    std::vector<std::string> args = {"--headless", "--frames", std::to_string(frames.back()), "--data-dir",
                                     dir.string(), "--server", "http://127.0.0.1:9", "--testbed", scenario,
                                     "--script", (dir / "script.txt").string()};
    for (int f : frames) {
        args.push_back("--dump");
        args.push_back(std::to_string(f) + ":" + (dir / ("tree" + std::to_string(f) + ".json")).string());
    }
    const int code = runProgram(args, dir / "log.txt");
    EXPECT_EQ(code, 0) << readFile(dir / "log.txt");
    std::vector<nlohmann::json> trees;
    for (int f : frames)
        trees.push_back(nlohmann::json::parse(readFile(dir / ("tree" + std::to_string(f) + ".json")), nullptr, false));
    return trees;
}

}  // namespace

// A test bed runs with the program's content: the next challenger has a name, not "??????".
TEST(CoreEndToEnd, ADialogTestBedShowsTheAuthoredContent) {
    const fs::path dir = fs::temp_directory_path() / ("zd-e2e-testbed-" + std::to_string(getpid()));
    const auto trees = testbedTrees("dialog-next-challenge", {120}, "", dir);
    ASSERT_FALSE(trees[0].is_discarded());
    EXPECT_TRUE(dumpHasTextContaining(trees[0], "カズまる"));  // rival 6 in assets/content/rivals.tsv
    EXPECT_FALSE(dumpHasTextContaining(trees[0], "??????"));
    fs::remove_all(dir);
}

// A test bed runs with the entry point's handlers: a suspend and a resume pause the race (the
// pause screen opens), and the back key then closes the pause screen, as in the game. Untouched,
// the race is still running at frame 240 (it ends at the rider's crash later).
TEST(CoreEndToEnd, TheRaceTestBedAnswersAResumeAndTheBackKey) {
    const fs::path dir = fs::temp_directory_path() / ("zd-e2e-race-" + std::to_string(getpid()));
    const auto untouched = testbedTrees("race", {180, 240}, "", dir);
    EXPECT_FALSE(dumpHasName(untouched[0], "dialogPanel"));
    EXPECT_FALSE(dumpHasName(untouched[1], "dialogPanel"));
    const auto paused = testbedTrees("race", {180, 240}, "130 suspend\n140 resume\n", dir);
    EXPECT_TRUE(dumpHasName(paused[0], "dialogPanel")) << "the pause screen is open";
    EXPECT_TRUE(dumpHasName(paused[1], "dialogPanel")) << "and stays open";
    const auto resumed = testbedTrees("race", {180, 240}, "130 suspend\n140 resume\n190 key back\n", dir);
    EXPECT_TRUE(dumpHasName(resumed[0], "dialogPanel"));
    EXPECT_FALSE(dumpHasName(resumed[1], "dialogPanel")) << "the back key closed the pause screen";
    fs::remove_all(dir);
}
