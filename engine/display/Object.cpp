/*
 * Makers that pick the right runtime's display tree, let it create the node and wrap the returned
 * NodeId in a DisplayObject. The choice of tree depends on the parent handle alone.
 */
#include "engine/display/Object.hpp"

namespace engine::display {
namespace {
// The issuing runtime wins over the active one, so a child lands in the same tree as its parent
// even while another runtime is active. A removed parent still selects its own runtime, and the
// object then goes under that tree's root. Only a null id or a vanished runtime falls back to the
// active one.
DisplayTree& tree(DisplayObject parent) {
    Runtime* rt = Runtime::issuerOf(parent.id());
    return (rt ? *rt : Runtime::active()).display();
}
}

DisplayObject newGroup(DisplayObject parent) { return DisplayObject(tree(parent).newGroup(parent.id())); }
DisplayObject newRect(DisplayObject parent, double x, double y, double w, double h) {
    return DisplayObject(tree(parent).newRect(parent.id(), x, y, w, h));
}
DisplayObject newRoundedRect(DisplayObject parent, double x, double y, double w, double h, double radius) {
    return DisplayObject(tree(parent).newRoundedRect(parent.id(), x, y, w, h, radius));
}
DisplayObject newCircle(DisplayObject parent, double x, double y, double radius) {
    return DisplayObject(tree(parent).newCircle(parent.id(), x, y, radius));
}
// The points are taken by value and moved on, so a caller passing a temporary avoids a copy.
DisplayObject newLine(DisplayObject parent, std::vector<Vec2> points) {
    return DisplayObject(tree(parent).newLine(parent.id(), std::move(points)));
}
DisplayObject newImage(DisplayObject parent, const std::string& name, BaseDir dir) {
    return DisplayObject(tree(parent).newImage(parent.id(), name, dir));
}
DisplayObject newSprite(DisplayObject parent, const std::string& sheet, const SpriteSequence& seq, BaseDir dir) {
    return DisplayObject(tree(parent).newSprite(parent.id(), sheet, seq, dir));
}
DisplayObject newText(DisplayObject parent, const std::string& text, double x, double y, const std::string& font,
                      double fontSize, double wrapWidth, Node::Align align) {
    return DisplayObject(tree(parent).newText(parent.id(), text, x, y, font, fontSize, wrapWidth, align));
}
}  // namespace engine::display
