// The backends are picked in one place: outside engine/backend/ itself, no engine file but the
// composition root (engine/app/Backends.cpp) includes a header of engine/backend/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// "file: header" for every include under engine/ (outside engine/backend/) that `forbidden` names.
template <class Forbidden>
std::vector<std::string> includesUnder(const fs::path& engine, Forbidden forbidden) {
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(engine)) {
        if (!entry.is_regular_file()) continue;
        const std::string rel = fs::relative(entry.path(), engine).generic_string();
        if (rel.rfind("backend/", 0) == 0) continue;
        const auto ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".hpp") continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            std::smatch m;
            if (std::regex_search(line, m, include) && forbidden(rel, m[1].str())) out.push_back(rel + ": " + m[1].str());
        }
    }
    return out;
}

TEST(BackendsBoundary, OnlyTheCompositionRootIncludesABackend) {
    const fs::path engine = fs::path(ZANDORU_SOURCE_DIR) / "engine";
    ASSERT_TRUE(fs::is_directory(engine / "backend" / "sdl"));
    const auto found = includesUnder(engine, [](const std::string& file, const std::string& header) {
        return header.rfind("engine/backend/", 0) == 0 && file != "app/Backends.cpp";
    });
    EXPECT_TRUE(found.empty()) << [&] {
        std::string all;
        for (const auto& f : found) all += f + "\n";
        return all;
    }();
}

}  // namespace
