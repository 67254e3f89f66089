/*
 * Works out where the program's files lie from the location of its own executable. The search runs
 * from the executable's folder to an ordered list of candidate folders, and the first one holding
 * the size table wins; the rendered pictures are then looked up from that result. Nothing is
 * cached, so each call looks at the disk again.
 */
#include "engine/app/ResourceDir.hpp"

#include <system_error>

#include "engine/io/Files.hpp"

namespace engine::app {
namespace {

// The pointer file holds one path; a trailing line end (as editors and CMake write it) is dropped.
std::optional<std::filesystem::path> readPointer(const std::filesystem::path& file) {
    if (!io::exists(file)) return std::nullopt;
    auto text = io::readFile(file, 4096);
    if (!text) return std::nullopt;
    while (!text->empty() && (text->back() == '\n' || text->back() == '\r')) text->pop_back();
    // An empty path would make the later check look for sizes.json in the working directory.
    if (text->empty()) return std::nullopt;
    return std::filesystem::path(*text);
}

bool holdsAssets(const std::filesystem::path& dir) {
    std::error_code ec;
    // With the error code overload a missing or unreadable folder gives false instead of throwing,
    // so the search moves on.
    return std::filesystem::is_regular_file(dir / "sizes.json", ec);
}

}  // namespace

std::filesystem::path programDirectory() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path();
}

std::string assetPointerFile(const std::string& programName) { return programName + ".assets"; }

std::vector<std::filesystem::path> resourceDirCandidates(const std::filesystem::path& programDir,
                                                         const std::string& programName) {
    std::vector<std::filesystem::path> out;
    if (programDir.empty() || programName.empty()) return out;
    // Normalising is purely textual and needs no existing folder: /opt/bin with NAME gives
    // /opt/share/NAME.
    out.push_back((programDir / ".." / "share" / programName).lexically_normal());
    if (auto pointed = readPointer(programDir / assetPointerFile(programName))) out.push_back(*pointed);
    return out;
}

std::optional<std::filesystem::path> findResourceDir(const std::filesystem::path& programDir,
                                                     const std::string& programName) {
    for (const auto& candidate : resourceDirCandidates(programDir, programName))
        if (holdsAssets(candidate)) return candidate;
    return std::nullopt;
}

std::optional<std::filesystem::path> findArtDir(const std::filesystem::path& resourceDir,
                                                const std::filesystem::path& programDir) {
    for (const auto& base : {resourceDir, programDir}) {
        // An empty base would turn into the relative path "rendered", found or not depending on
        // the working directory.
        if (base.empty()) continue;
        std::error_code ec;
        if (std::filesystem::is_directory(base / "rendered", ec)) return base / "rendered";
    }
    return std::nullopt;
}

}  // namespace engine::app
