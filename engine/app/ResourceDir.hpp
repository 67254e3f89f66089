#pragma once
// Where the program NAME finds its resource directory (the assets/ of the source tree, installed
// as share/NAME), from its own location so that a build folder, an installed copy and a moved
// install prefix all work without any absolute path compiled in:
//
//   1. <program dir>/../share/NAME       an installed program (PREFIX/bin/NAME)
//   2. the path in <program dir>/NAME.assets
//                                        a program in its build folder: the build writes the
//                                        source tree's assets path into that file
//
// A candidate counts only when it is a directory holding "sizes.json" (the placeholder size
// table every run reads). The program directory is that of /proc/self/exe.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::app {

// The name of the file the build writes next to the program NAME: "NAME.assets".
[[nodiscard]] std::string assetPointerFile(const std::string& programName);

// The directory of the running program (empty when /proc/self/exe cannot be read).
[[nodiscard]] std::filesystem::path programDirectory();

// The candidates above for a program directory, in order (the pointer file's path only when the
// file exists and names one).
[[nodiscard]] std::vector<std::filesystem::path> resourceDirCandidates(const std::filesystem::path& programDir,
                                                                       const std::string& programName);

// The first candidate that holds the assets; nothing when none does.
[[nodiscard]] std::optional<std::filesystem::path> findResourceDir(const std::filesystem::path& programDir,
                                                                   const std::string& programName);

// The folder of the pictures rendered from the assets' SVG sources (the build renders them into
// <build>/rendered, the install puts them into <resource dir>/rendered): the first of
// <resource dir>/rendered and <program dir>/rendered that is a directory; nothing when neither is.
[[nodiscard]] std::optional<std::filesystem::path> findArtDir(const std::filesystem::path& resourceDir,
                                                              const std::filesystem::path& programDir);

}  // namespace engine::app
