/*
 * Walks a display tree depth first from its root and nests one JSON object per visible node.
 * Visibility is tested before each descent, so a hidden node ends its branch. The tree is only
 * read.
 */
#include "engine/display/Dump.hpp"

#include <cmath>

namespace engine::display {
namespace {

double rounded(double v) {
    const double r = std::round(v * 100.0) / 100.0;
    // An input of -0.004 rounds to -0, which compares equal to 0 and is replaced by plain 0.0.
    return r == 0 ? 0.0 : r;  // no "-0"
}

nlohmann::json dumpNode(const display::DisplayTree& tree, const display::Node& n) {
    nlohmann::json out;
    out["kind"] = display::kindName(n.kind);
    // A group's box also covers its hidden children, so it can be larger than the children listed
    // below it.
    const display::Bounds b = tree.contentBounds(n.self);
    out["bounds"] = {{"xMin", rounded(b.xMin)}, {"yMin", rounded(b.yMin)}, {"xMax", rounded(b.xMax)},
                     {"yMax", rounded(b.yMax)}};
    out["alpha"] = rounded(n.alpha);
    // Constant because both callers test isVisible first.
    out["visible"] = true;
    if (n.kind == display::Kind::Image || n.kind == display::Kind::Sprite) out["image"] = n.imageName;
    if (n.kind == display::Kind::Text) out["text"] = n.text;
    if (!n.name.empty()) out["name"] = n.name;
    if (n.kind == display::Kind::Group || !n.children.empty()) {
        nlohmann::json children = nlohmann::json::array();
        for (NodeId c : n.children) {
            const display::Node* child = tree.get(c);
            if (child && child->isVisible) children.push_back(dumpNode(tree, *child));
        }
        out["children"] = std::move(children);
    }
    return out;
}

}  // namespace

nlohmann::json dumpTree(const display::DisplayTree& tree) {
    const display::Node* root = tree.get(tree.root());
    if (!root || !root->isVisible) return nlohmann::json::object();
    return dumpNode(tree, *root);
}

}  // namespace engine::display
