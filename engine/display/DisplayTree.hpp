#pragma once
// The display tree: groups and drawable objects in content space (640 wide, y down, degrees
// clockwise). A parent owns its children; removing an object removes its subtree. Objects are
// named by NodeId handles; every operation on a removed object's handle does nothing (reads give
// defaults), so callbacks that outlive their objects are harmless.
//
// Geometry: an object's local frame is translated by (x, y), rotated by `rotation` and scaled by
// (xScale, yScale), in that order from the parent's frame. A drawable's box of width × height is
// placed so that its anchor point (anchorX, anchorY, fractions of the box, default 0.5) lies on
// the origin. Groups have no box: their children are placed relative to the group's origin.
//
// Removal is immediate for handles (they turn stale at once) but the removed nodes' data is kept
// in a graveyard until collect() runs at the end of the frame, so a touch handler stored in an
// object may remove that object while it runs.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/SlotTable.hpp"
#include "engine/input/Events.hpp"

namespace engine::display {

enum class Kind { Group, Image, Sprite, Rect, RoundedRect, Circle, Line, Text };
[[nodiscard]] const char* kindName(Kind kind);

// Which directory an image path is relative to.
enum class BaseDir { Resource, Documents };

// A colour with components clamped to [0, 1] (255 given for full intensity counts as 1).
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static Color rgb(double r, double g, double b, double a = 1.0);
    friend bool operator==(const Color&, const Color&) = default;
};

struct Vec2 {
    double x = 0, y = 0;
};

struct Bounds {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    [[nodiscard]] bool contains(double px, double py) const {
        return px >= xMin && px <= xMax && py >= yMin && py <= yMax;  // the edge counts as inside
    }
    [[nodiscard]] double width() const { return xMax - xMin; }
    [[nodiscard]] double height() const { return yMax - yMin; }
};

// A 2D affine transform: (x', y') = (a x + c y + tx, b x + d y + ty).
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    [[nodiscard]] Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    [[nodiscard]] Affine then(const Affine& outer) const;  // outer ∘ this
    [[nodiscard]] std::optional<Affine> inverse() const;
};

struct Node;
// The transform of a node's local frame into its parent's: translate by (x, y), rotate by
// `rotation` degrees (clockwise with y down), scale by (xScale, yScale).
[[nodiscard]] Affine localTransform(const Node& node);
// The axis-aligned box around a transformed box.
[[nodiscard]] Bounds transformBounds(const Affine& t, const Bounds& box);

// Numeric properties that tweens and generic code can read and write.
enum class Prop { X, Y, XScale, YScale, Rotation, Alpha, Width, Height, AnchorX, AnchorY, FontSize, Radius };

// Image-sheet animation of a Sprite: frames laid out left to right, top to bottom.
struct SpriteSequence {
    int frameWidth = 0, frameHeight = 0;
    int sheetWidth = 0, sheetHeight = 0;
    int start = 1;          // first frame, 1-based
    int count = 1;          // frames in the sequence
    double timeMs = 1000;   // one pass over the frames
    int loopCount = 0;      // 0 = for ever
};

using TouchHandler = std::function<bool(const TouchEvent&)>;

struct Node {
    Kind kind = Kind::Group;
    NodeId self;
    NodeId parent;
    std::vector<NodeId> children;  // bottom to top

    double x = 0, y = 0;
    double anchorX = 0.5, anchorY = 0.5;
    double xScale = 1, yScale = 1;
    double rotation = 0;
    double alpha = 1;
    bool isVisible = true;
    bool isHitTestable = false;  // receives touches even while hidden or fully transparent
    double width = 0, height = 0;

    Color fill{1, 1, 1, 1};  // fill of shapes, tint of images and sprites, colour of texts
    Color stroke{1, 1, 1, 1};
    double strokeWidth = 0;
    double cornerRadius = 0;  // RoundedRect
    double radius = 0;        // Circle
    std::vector<Vec2> points; // Line: local points (the first is the node's origin)

    // Image and Sprite
    std::string imageName;  // as the game gave it ("images/button_ok.png")
    BaseDir baseDir = BaseDir::Resource;
    SpriteSequence sequence;
    int frame = 1;               // current frame of a Sprite, 1-based within the sequence
    bool playing = false;
    double sequenceStartMs = 0;  // frame clock when play() started

    // Text
    std::string text;
    std::string font;
    double fontSize = 20;
    double wrapWidth = 0;  // 0: no wrapping (lines break at "\n" only)
    enum class Align { Left, Center, Right } align = Align::Center;

    // Clipping of a Group to a rectangle in its local frame (scroll views).
    std::optional<Bounds> clip;

    TouchHandler touch;
    std::string name;  // a debugging label; dumps show it
};

class DisplayTree {
public:
    // How natural sizes are found. Installed by the runtime (image headers, the assets size
    // table, font metrics); the defaults give a 64 × 64 image and a crude text box.
    using ImageSizer = std::function<std::pair<int, int>(const std::string& name, BaseDir dir)>;
    using TextMeasurer = std::function<std::pair<double, double>(const Node& textNode)>;

    // `runtime` is the serial stamped into every id this tree hands out (0 outside a runtime).
    explicit DisplayTree(RuntimeSerial runtime = 0);
    DisplayTree(const DisplayTree&) = delete;
    DisplayTree& operator=(const DisplayTree&) = delete;

    [[nodiscard]] NodeId root() const { return m_root; }
    [[nodiscard]] RuntimeSerial runtime() const { return m_nodes.runtime(); }

    void setImageSizer(ImageSizer sizer) { m_imageSizer = std::move(sizer); }
    // Whether a picture exists (engine::display::hasImage), installed with the sizer; empty by
    // default.
    using ImageProbe = std::function<bool(const std::string& name, BaseDir dir)>;
    void setImageProbe(ImageProbe probe) { m_imageProbe = std::move(probe); }
    [[nodiscard]] const ImageProbe& imageProbe() const { return m_imageProbe; }
    // Rises each time the image files may have changed (engine::display::imageFilesChanged);
    // what the backends remember about image files holds while it stays the same.
    [[nodiscard]] std::uint64_t imageFilesGeneration() const { return m_imageFilesGeneration; }
    void noteImageFilesChanged() { ++m_imageFilesGeneration; }
    void setTextMeasurer(TextMeasurer measurer) { m_textMeasurer = std::move(measurer); }

    // Makers. A null or stale parent means the root. The new object is on top of its siblings.
    NodeId newGroup(NodeId parent);
    NodeId newRect(NodeId parent, double x, double y, double w, double h);
    NodeId newRoundedRect(NodeId parent, double x, double y, double w, double h, double cornerRadius);
    NodeId newCircle(NodeId parent, double x, double y, double radius);
    NodeId newLine(NodeId parent, std::vector<Vec2> contentPoints);  // points in the parent's frame
    NodeId newImage(NodeId parent, const std::string& name, BaseDir dir = BaseDir::Resource);
    NodeId newSprite(NodeId parent, const std::string& sheetName, const SpriteSequence& seq,
                     BaseDir dir = BaseDir::Resource);
    NodeId newText(NodeId parent, const std::string& text, double x, double y, const std::string& font,
                   double fontSize, double wrapWidth = 0, Node::Align align = Node::Align::Center);

    // Removes the object and its subtree. Removing a stale handle does nothing.
    void remove(NodeId id);
    // Moves `child` into `parent` at `index` (top when absent). Refuses to make a cycle.
    bool insert(NodeId parent, NodeId child, std::optional<std::size_t> index = std::nullopt);
    void toFront(NodeId id);
    void toBack(NodeId id);

    [[nodiscard]] bool isValid(NodeId id) const { return m_nodes.isValid(id); }
    [[nodiscard]] Node* get(NodeId id) { return m_nodes.get(id); }
    [[nodiscard]] const Node* get(NodeId id) const { return m_nodes.get(id); }
    [[nodiscard]] std::size_t liveCount() const { return m_nodes.size(); }

    // Generic property access (tweens). A stale id reads 0 and writes nothing.
    [[nodiscard]] double getProp(NodeId id, Prop p) const;
    void setProp(NodeId id, Prop p, double value);

    // Text changes re-measure the box.
    void setText(NodeId id, const std::string& text);
    void setFontSize(NodeId id, double size);
    // Re-reads the natural size of an image (after the file appeared, for instance).
    void refreshNaturalSize(NodeId id);

    // The local → content transform through the whole chain of parents.
    [[nodiscard]] Affine contentTransform(NodeId id) const;
    [[nodiscard]] Vec2 localToContent(NodeId id, Vec2 local) const;
    [[nodiscard]] Vec2 contentToLocal(NodeId id, Vec2 content) const;
    // The axis-aligned content box of an object (a group: the union of its children's boxes,
    // hidden ones included; an empty group: a point at its origin).
    [[nodiscard]] Bounds contentBounds(NodeId id) const;
    // The drawable's own box in its local frame (before the transform).
    [[nodiscard]] Bounds localBox(const Node& node) const;
    // True when the object and every parent up to the root are visible.
    [[nodiscard]] bool isShown(NodeId id) const;
    // The product of the alphas from the object up to the root.
    [[nodiscard]] double effectiveAlpha(NodeId id) const;

    // Observers. Removal observers run for every node of a removed subtree (children first),
    // while the handle is still valid. Transform observers run when game code writes x, y or
    // rotation (physics teleports the body); writes made through setFromBody() do not notify.
    using RemovalObserver = std::function<void(NodeId)>;
    using TransformObserver = std::function<void(NodeId)>;
    ListenerId addRemovalObserver(RemovalObserver fn);
    ListenerId addTransformObserver(TransformObserver fn);
    void removeObserver(ListenerId id);
    // Writes a position and rotation without notifying transform observers (bodies → objects).
    void setFromBody(NodeId id, double x, double y, double rotation);

    // Drops the data of removed nodes. The runtime calls it at the end of every frame.
    void collect() { m_graveyard.clear(); }

    // Visits every live node (in slot order, not drawing order).
    template <class F>
    void forEachNode(F&& f) {
        m_nodes.forEach([&](NodeId, Node& n) { f(n); });
    }

    // Top-down walk of the visible tree for hit testing: calls f(node) from the topmost object
    // down; stops when f returns true.
    void forEachTopDown(const std::function<bool(const Node&)>& f) const;

private:
    NodeId make(NodeId parent, Kind kind);
    void detach(Node& node);
    void removeRecursive(NodeId id);
    void notifyTransform(NodeId id);
    bool walkTopDown(NodeId id, const std::function<bool(const Node&)>& f) const;
    void measure(Node& node);

    SlotTable<NodeTag, Node> m_nodes;
    NodeId m_root;
    std::vector<Node> m_graveyard;
    ImageSizer m_imageSizer;
    ImageProbe m_imageProbe;
    std::uint64_t m_imageFilesGeneration = 0;
    TextMeasurer m_textMeasurer;
    struct Observer {
        ListenerId id;
        RemovalObserver removal;
        TransformObserver transform;
    };
    std::vector<Observer> m_observers;
    std::uint32_t m_nextObserver = 1;
};

}  // namespace engine::display
