// The whole program, headless, on an empty documents directory: the start sequence stores a
// new save document (main file and database row) and shows the first scene.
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

}  // namespace

TEST(CoreEndToEnd, AFirstHeadlessRunStoresANewSaveAndShowsTheFirstScene) {
    const fs::path dir = fs::temp_directory_path() / ("zd-e2e-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const int code = runProgram({"--headless", "--frames", "200", "--data-dir", dir.string(), "--dump",
                                 "200:" + (dir / "tree.json").string()},
                                dir / "log.txt");
    ASSERT_EQ(code, 0) << readFile(dir / "log.txt");

    const std::string main = readFile(dir / "_418302957_mirevan_save.dat");
    const auto doc = nlohmann::json::parse(main, nullptr, false);
    ASSERT_TRUE(doc.is_object()) << main;
    EXPECT_TRUE(doc["main"].is_object());
    // The splash scene's first save wrote the install's backup app id.
    ASSERT_TRUE(doc["main"].contains("app_id")) << main;
    EXPECT_EQ(doc["main"]["app_id"].get<std::string>().size(), 9u);

    const std::string row = databaseRow(dir / "data.db");
    EXPECT_EQ(row, main) << "the database copy holds the last saved text";

    const auto tree = nlohmann::json::parse(readFile(dir / "tree.json"), nullptr, false);
    ASSERT_FALSE(tree.is_discarded());
    EXPECT_TRUE(dumpHasText(tree, "ver 3.9.40"));
    fs::remove_all(dir);
}

TEST(CoreEndToEnd, AHeadlessRunWhoseSavesFailEndsWithALineAndANonZeroStatus) {
    const fs::path dir = fs::temp_directory_path() / ("zd-e2e-fail-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "_418302957_mirevan_save.dat" / "occupied");
    const int code = runProgram({"--headless", "--frames", "60", "--data-dir", dir.string()}, dir / "log.txt");
    const std::string log = readFile(dir / "log.txt");
    EXPECT_EQ(code, 1) << log;
    EXPECT_NE(log.find("zandoru3rd: failure reported by the program: the save could not be written: the main file "
                       "could not be replaced (2 times)"),
              std::string::npos)
        << log;
    fs::remove_all(dir);
}
