// The game reaches third-party libraries only through the engine: no file under game/ includes
// an SDL, SQLite, curl, libzip or Box2D header. Linking keeps their include directories private
// to the engine, but a header under a system path (<sqlite3.h>, <SDL2/SDL.h>) needs none, so the
// sources themselves are checked here. Also: no source anywhere offers a "...ForTesting" accessor
// (a test builds what it tests through the public face instead).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "../support/TempDir.hpp"

namespace fs = std::filesystem;

namespace {

// The library a header belongs to, when it is one the game must not include.
std::optional<std::string> forbiddenLibrary(const std::string& header) {
    auto startsWith = [&](const char* prefix) { return header.rfind(prefix, 0) == 0; };
    if (startsWith("SDL") || startsWith("SDL2/")) return "SDL";
    if (startsWith("sqlite3")) return "SQLite";
    if (startsWith("curl/")) return "curl";
    if (header == "zip.h" || header == "zipconf.h") return "libzip";
    if (startsWith("box2d/")) return "Box2D";
    return std::nullopt;
}

struct Violation {
    std::string file;  // relative to the scanned root
    std::string header;
    std::string library;
    friend bool operator<(const Violation& a, const Violation& b) {
        return std::tie(a.file, a.header) < std::tie(b.file, b.header);
    }
};

// Every forbidden include in the C and C++ sources under `root`.
std::vector<Violation> scan(const fs::path& root) {
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<Violation> out;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const auto ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".hpp" && ext != ".h" && ext != ".cc" && ext != ".inl") continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            if (auto lib = forbiddenLibrary(m[1].str()))
                out.push_back({fs::relative(entry.path(), root).generic_string(), m[1].str(), *lib});
        }
    }
    return out;
}

bool isSourceFile(const fs::path& path) {
    const auto ext = path.extension().string();
    return ext == ".cpp" || ext == ".hpp" || ext == ".h" || ext == ".cc" || ext == ".inl";
}

// Every call or declaration of a function whose name ends in "ForTesting" in the sources under
// `root` (this file excepted: it names the pattern), as "file: name".
std::set<std::string> testingAccessors(const fs::path& root) {
    static const std::regex accessor(R"(\b(\w+ForTesting)\s*\()");
    const fs::path self = fs::path(__FILE__).filename();
    std::set<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || !isSourceFile(entry.path()) || entry.path().filename() == self) continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            for (std::sregex_iterator it(line.begin(), line.end(), accessor), end; it != end; ++it)
                out.insert(fs::relative(entry.path(), root).generic_string() + ": " + (*it)[1].str());
        }
    }
    return out;
}

TEST(IncludeBoundary, HeadersAreClassifiedByTheirLibrary) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"SDL.h", "SDL"},          {"SDL_image.h", "SDL"},       {"SDL2/SDL_mixer.h", "SDL"},
        {"sqlite3.h", "SQLite"},   {"curl/curl.h", "curl"},      {"zip.h", "libzip"},
        {"box2d/box2d.h", "Box2D"}, {"nlohmann/json.hpp", std::nullopt}, {"string", std::nullopt},
        {"engine/io/Files.hpp", std::nullopt}, {"Script/Data/SaveData.hpp", std::nullopt},
    };
    for (const auto& [header, library] : cases) EXPECT_EQ(forbiddenLibrary(header), library) << header;
}

TEST(IncludeBoundary, TheScanFindsEveryFormOfAnInclude) {
    test_support::TempDir dir("zandoru_includes");
    dir.write("a/Good.cpp", "#include <string>\n#include \"engine/core/Log.hpp\"\n");
    dir.write("a/Bad.cpp", "#include <vector>\n  #  include <SDL.h>\n");
    dir.write("b/Quoted.hpp", "#include \"sqlite3.h\"\n");
    dir.write("b/Notes.txt", "#include <curl/curl.h>\n");  // not a source file
    const auto found = scan(dir.path());
    std::set<std::pair<std::string, std::string>> got;
    for (const auto& v : found) got.insert({v.file, v.header});
    EXPECT_EQ(got, (std::set<std::pair<std::string, std::string>>{{"a/Bad.cpp", "SDL.h"},
                                                                   {"b/Quoted.hpp", "sqlite3.h"}}));
}

TEST(IncludeBoundary, NoGameFileIncludesAThirdPartyLibraryHeader) {
    const fs::path game = fs::path(ZANDORU_SOURCE_DIR) / "game";
    ASSERT_TRUE(fs::is_directory(game)) << game;
    for (const auto& v : scan(game)) {
        ADD_FAILURE() << "game/" << v.file << " includes <" << v.header << ">: " << v.library
                      << " is reached only through the engine";
    }
}

TEST(ArchitectureRules, TheScanFindsTestingAccessors) {
    test_support::TempDir dir("zandoru_accessors");
    dir.write("a/Rider.hpp", "class Rider {\n  State& stateForTesting();\n  int speed();\n};\n");
    dir.write("b/RiderTest.cpp", "auto& s = rider.stateForTesting ();\nint forTesting = 1;\n");
    dir.write("b/Notes.txt", "x.stateForTesting()\n");  // not a source file
    EXPECT_EQ(testingAccessors(dir.path()),
              (std::set<std::string>{"a/Rider.hpp: stateForTesting", "b/RiderTest.cpp: stateForTesting"}));
}

TEST(ArchitectureRules, NoSourceHasATestingAccessor) {
    for (const char* tree : {"engine", "game", "tests", "bench", "tools"}) {
        const fs::path root = fs::path(ZANDORU_SOURCE_DIR) / tree;
        if (!fs::is_directory(root)) continue;
        for (const std::string& found : testingAccessors(root))
            ADD_FAILURE() << tree << "/" << found << ": a test builds what it tests through its public face";
    }
}

}  // namespace
