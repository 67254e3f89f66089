#pragma once
// The visible display tree as JSON, for headless dumps and tests. Each shown node becomes
//   {"kind": kindName, "bounds": {"xMin","yMin","xMax","yMax"}, "alpha": a, "visible": true,
//    "image": name (images and sprites), "text": text (texts), "name": label (when set),
//    "children": [...] (groups)}
// starting at the root group. Hidden subtrees are left out whole (so every node present is
// visible; "visible" says so explicitly). Bounds are content bounds and, like alpha (the node's
// own, not multiplied), rounded to 1/100 so dumps compare stably. Keys are sorted, children are in
// drawing order (bottom to top): the same tree gives the same text.
#include <nlohmann/json.hpp>

#include "engine/display/DisplayTree.hpp"

namespace engine::display {

[[nodiscard]] nlohmann::json dumpTree(const display::DisplayTree& tree);

}  // namespace engine::display
