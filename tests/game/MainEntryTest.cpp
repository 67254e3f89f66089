// The whole program, headless, on an empty documents directory: the start sequence stores a
// new save document (main file and database row) and shows the first scene.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(handle);
        return {};
    }
    std::string content;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(handle, "SELECT content FROM data_save WHERE id = 1", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
        content = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(handle);
    return content;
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
