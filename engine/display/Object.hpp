#pragma once
// DisplayObject: the handle game code holds for a display object. It is a plain value (copy it
// freely) that reaches the tree of the runtime that made the object through the id's runtime
// serial, whichever runtime is active. Every call on a removed object, or on an object of a
// runtime that is gone, does nothing and reads give defaults, so a handle kept by a callback that
// outlives its object (or its runtime) is harmless.
#include <string>

#include "engine/app/Runtime.hpp"
#include "engine/display/DisplayTree.hpp"

namespace engine {

class DisplayObject {
public:
    DisplayObject() = default;
    explicit DisplayObject(NodeId id) : m_id(id) {}

    [[nodiscard]] NodeId id() const { return m_id; }
    [[nodiscard]] bool isValid() const { auto* tr = tree(); return tr && tr->isValid(m_id); }
    // True when the object was made by `rt` (whether or not it still exists).
    [[nodiscard]] bool belongsTo(const Runtime& rt) const { return !m_id.isNull() && m_id.runtime == rt.serial(); }
    explicit operator bool() const { return isValid(); }
    friend bool operator==(const DisplayObject& a, const DisplayObject& b) { return a.m_id == b.m_id; }

    [[nodiscard]] double x() const { return get(display::Prop::X); }
    [[nodiscard]] double y() const { return get(display::Prop::Y); }
    [[nodiscard]] double xScale() const { return get(display::Prop::XScale); }
    [[nodiscard]] double yScale() const { return get(display::Prop::YScale); }
    [[nodiscard]] double rotation() const { return get(display::Prop::Rotation); }
    [[nodiscard]] double alpha() const { return get(display::Prop::Alpha); }
    [[nodiscard]] double width() const { return get(display::Prop::Width); }
    [[nodiscard]] double height() const { return get(display::Prop::Height); }
    [[nodiscard]] double anchorX() const { return get(display::Prop::AnchorX); }
    [[nodiscard]] double anchorY() const { return get(display::Prop::AnchorY); }
    [[nodiscard]] bool isVisible() const { auto* n = node(); return n && n->isVisible; }
    [[nodiscard]] bool isHitTestable() const { auto* n = node(); return n && n->isHitTestable; }
    [[nodiscard]] std::string text() const { auto* n = node(); return n ? n->text : std::string(); }

    void setX(double v) const { set(display::Prop::X, v); }
    void setY(double v) const { set(display::Prop::Y, v); }
    void setPosition(double x, double y) const { setX(x); setY(y); }
    void setXScale(double v) const { set(display::Prop::XScale, v); }
    void setYScale(double v) const { set(display::Prop::YScale, v); }
    void setScale(double sx, double sy) const { setXScale(sx); setYScale(sy); }
    void setRotation(double v) const { set(display::Prop::Rotation, v); }
    void setAlpha(double v) const { set(display::Prop::Alpha, v); }
    void setWidth(double v) const { set(display::Prop::Width, v); }
    void setHeight(double v) const { set(display::Prop::Height, v); }
    void setAnchor(double ax, double ay) const { set(display::Prop::AnchorX, ax); set(display::Prop::AnchorY, ay); }
    void setVisible(bool v) const { if (auto* n = node()) n->isVisible = v; }
    void setHitTestable(bool v) const { if (auto* n = node()) n->isHitTestable = v; }
    // Colours clamp each component to [0, 1] (255 counts as 1).
    void setFillColor(double r, double g, double b, double a = 1.0) const {
        if (auto* n = node()) n->fill = display::Color::rgb(r, g, b, a);
    }
    void setStrokeColor(double r, double g, double b, double a = 1.0) const {
        if (auto* n = node()) n->stroke = display::Color::rgb(r, g, b, a);
    }
    void setStrokeWidth(double w) const { if (auto* n = node()) n->strokeWidth = w; }
    void setText(const std::string& t) const { if (auto* tr = tree()) tr->setText(m_id, t); }
    void setFontSize(double s) const { if (auto* tr = tree()) tr->setFontSize(m_id, s); }
    void setName(const std::string& name) const { if (auto* n = node()) n->name = name; }
    // Touch handler: return true to consume the event.
    void setTouchHandler(display::TouchHandler h) const { if (auto* n = node()) n->touch = std::move(h); }
    // Clips a group's children to a rectangle of its local frame (nullopt: no clipping).
    void setClip(std::optional<display::Bounds> c) const { if (auto* n = node()) n->clip = c; }

    // Sprite sequences.
    void play() const {
        auto* n = node();
        if (!n || n->kind != display::Kind::Sprite) return;
        const double perFrame = n->sequence.count > 0 ? n->sequence.timeMs / n->sequence.count : 0;
        n->sequenceStartMs = Runtime::issuerOf(m_id)->frameClock().nowMs() - (n->frame - 1) * perFrame;
        n->playing = true;
    }
    void pause() const { if (auto* n = node()) n->playing = false; }
    void setFrame(int f) const { if (auto* n = node()) n->frame = f; }

    void removeSelf() const { if (auto* tr = tree()) tr->remove(m_id); }
    void toFront() const { if (auto* tr = tree()) tr->toFront(m_id); }
    void toBack() const { if (auto* tr = tree()) tr->toBack(m_id); }
    // Moves `child` into this group (at the top, or at `index`).
    void insert(const DisplayObject& child, std::optional<std::size_t> index = std::nullopt) const {
        if (auto* tr = tree()) tr->insert(m_id, child.m_id, index);
    }
    [[nodiscard]] DisplayObject parent() const { auto* n = node(); return DisplayObject(n ? n->parent : NodeId{}); }
    [[nodiscard]] std::size_t numChildren() const { auto* n = node(); return n ? n->children.size() : 0; }
    [[nodiscard]] DisplayObject child(std::size_t i) const {
        auto* n = node();
        return DisplayObject(n && i < n->children.size() ? n->children[i] : NodeId{});
    }

    [[nodiscard]] display::Bounds contentBounds() const { auto* tr = tree(); return tr ? tr->contentBounds(m_id) : display::Bounds{}; }
    [[nodiscard]] display::Vec2 localToContent(double lx, double ly) const {
        auto* tr = tree();
        return tr ? tr->localToContent(m_id, {lx, ly}) : display::Vec2{};
    }
    [[nodiscard]] display::Vec2 contentToLocal(double cx, double cy) const {
        auto* tr = tree();
        return tr ? tr->contentToLocal(m_id, {cx, cy}) : display::Vec2{};
    }

    [[nodiscard]] display::Node* node() const { auto* tr = tree(); return tr ? tr->get(m_id) : nullptr; }

private:
    // The tree of the runtime that issued the id, while that runtime exists.
    [[nodiscard]] display::DisplayTree* tree() const {
        Runtime* rt = Runtime::issuerOf(m_id);
        return rt ? &rt->display() : nullptr;
    }
    [[nodiscard]] double get(display::Prop p) const { auto* tr = tree(); return tr ? tr->getProp(m_id, p) : 0.0; }
    void set(display::Prop p, double v) const { if (auto* tr = tree()) tr->setProp(m_id, p, v); }

    NodeId m_id;
};

// Makers. The object is made in its parent's runtime; a default (null) parent, or one whose
// runtime is gone, means the root of the active runtime's tree.
namespace display {
DisplayObject newGroup(DisplayObject parent = {});
DisplayObject newRect(DisplayObject parent, double x, double y, double w, double h);
DisplayObject newRoundedRect(DisplayObject parent, double x, double y, double w, double h, double radius);
DisplayObject newCircle(DisplayObject parent, double x, double y, double radius);
DisplayObject newLine(DisplayObject parent, std::vector<Vec2> points);
DisplayObject newImage(DisplayObject parent, const std::string& name, BaseDir dir = BaseDir::Resource);
DisplayObject newSprite(DisplayObject parent, const std::string& sheet, const SpriteSequence& seq,
                        BaseDir dir = BaseDir::Resource);
DisplayObject newText(DisplayObject parent, const std::string& text, double x, double y, const std::string& font,
                      double fontSize, double wrapWidth = 0, Node::Align align = Node::Align::Center);
}  // namespace display

}  // namespace engine
