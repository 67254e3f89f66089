#pragma once
// Where the program finds its resource directory (the assets/ of the source tree, installed as
// share/zandoru3rd), from its own location so that a build folder, an installed copy and a moved
// install prefix all work without any absolute path compiled in:
//
//   1. <program dir>/../share/zandoru3rd     an installed program (PREFIX/bin/zandoru3rd)
//   2. the path in <program dir>/zandoru3rd.assets
//                                             a program in its build folder: the build writes
//                                             the source tree's assets path into that file
//
// A candidate counts only when it is a directory holding "sizes.json" (the placeholder size
// table every run reads). The program directory is that of /proc/self/exe.
#include <filesystem>
#include <optional>
#include <vector>

namespace engine::app {

// The name of the file the build writes next to the program.
inline constexpr const char* ASSET_POINTER_FILE = "zandoru3rd.assets";

// The directory of the running program (empty when /proc/self/exe cannot be read).
[[nodiscard]] std::filesystem::path programDirectory();

// The candidates above for a program directory, in order (the pointer file's path only when the
// file exists and names one).
[[nodiscard]] std::vector<std::filesystem::path> resourceDirCandidates(const std::filesystem::path& programDir);

// The first candidate that holds the assets; nothing when none does.
[[nodiscard]] std::optional<std::filesystem::path> findResourceDir(const std::filesystem::path& programDir);

}  // namespace engine::app
