/*
 * Builds and edits a tree of display nodes and works out where each node appears and how large it
 * is. Nodes sit in one slot table and name each other by id; an edit of a stale node does nothing,
 * and a stale parent is replaced by the root. New nodes are linked under their parent by make(),
 * while insert() moves that link and remove() cuts it. Positions are local to the parent, so the
 * content queries climb the parent chain to combine them. Child order is stacking order, with the
 * last child on top.
 */
#include "engine/display/DisplayTree.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Assert.hpp"

namespace engine::display {

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Group: return "group";
        case Kind::Image: return "image";
        case Kind::Sprite: return "sprite";
        case Kind::Rect: return "rect";
        case Kind::RoundedRect: return "roundedRect";
        case Kind::Circle: return "circle";
        case Kind::Line: return "line";
        case Kind::Text: return "text";
    }
    return "?";
}

// Channels outside 0 to 1 are clamped: rgb(1.5, -0.2, 0.5, 1) gives 1, 0, 0.5, 1.
Color Color::rgb(double r, double g, double b, double a) {
    auto clamp = [](double v) { return static_cast<float>(std::clamp(v, 0.0, 1.0)); };
    return Color{clamp(r), clamp(g), clamp(b), clamp(a)};
}

// Applies this transform first and o second, and the order matters. If this moves by 10 along x,
// and o doubles x and then moves by 100, tx becomes 2 * 10 + 100 = 120; the other way round it
// would be 110.
Affine Affine::then(const Affine& o) const {
    Affine r;
    r.a = o.a * a + o.c * b;
    r.b = o.b * a + o.d * b;
    r.c = o.a * c + o.c * d;
    r.d = o.b * c + o.d * d;
    r.tx = o.a * tx + o.c * ty + o.tx;
    r.ty = o.b * tx + o.d * ty + o.ty;
    return r;
}

std::optional<Affine> Affine::inverse() const {
    const double det = a * d - b * c;
    // A determinant this close to zero means the transform flattens the plane to a line or a
    // point, as an xScale of 0 does. No inverse exists then, and the divisions below would give
    // infinite or huge values.
    if (std::abs(det) < 1e-12) return std::nullopt;
    Affine r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // The translation is undone through the already inverted matrix, so r.a to r.d must be set
    // first. A scale of 2 with tx 10 gives -(0.5 * 10) = -5, which takes 10 back to 0.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

// Scales first, then rotates (degrees), then moves to x, y. With rotation 90 and xScale 2, the
// local point (1, 0) lands at (x, y + 2) in the parent. The anchor plays no part here; localBox()
// accounts for it.
Affine localTransform(const Node& n) {
    const double rad = n.rotation * M_PI / 180.0;
    const double cs = std::cos(rad), sn = std::sin(rad);
    Affine t;
    t.a = cs * n.xScale;
    t.b = sn * n.xScale;
    t.c = -sn * n.yScale;
    t.d = cs * n.yScale;
    t.tx = n.x;
    t.ty = n.y;
    return t;
}

// All four corners are needed because a rotation can make any of them the extreme one. A 10 by 10
// box turned by 45 degrees gets bounds about 14.14 wide.
Bounds transformBounds(const Affine& t, const Bounds& c) {
    const Vec2 corners[4] = {t.apply({c.xMin, c.yMin}), t.apply({c.xMax, c.yMin}), t.apply({c.xMin, c.yMax}),
                             t.apply({c.xMax, c.yMax})};
    Bounds b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const auto& p : corners) {
        b.xMin = std::min(b.xMin, p.x);
        b.yMin = std::min(b.yMin, p.y);
        b.xMax = std::max(b.xMax, p.x);
        b.yMax = std::max(b.yMax, p.y);
    }
    return b;
}

DisplayTree::DisplayTree(RuntimeSerial runtime) : m_nodes(runtime) {
    // The root is made by hand, since make() needs a root to fall back on. It is given no parent,
    // which is what ends each climb up the tree.
    m_root = m_nodes.emplace();
    Node* root = m_nodes.get(m_root);
    root->kind = Kind::Group;
    root->self = m_root;
    root->name = "root";
    m_imageSizer = [](const std::string&, BaseDir) { return std::make_pair(64, 64); };
    // Newlines count as bytes in the width too: "ab\ncd" at size 10 without wrapping measures 10 *
    // 0.5 * 5 = 25 wide and 2 * 10 * 1.2 = 24 high.
    m_textMeasurer = [](const Node& n) {
        // Crude default: half an em per byte, one em per line.
        double lines = 1 + static_cast<double>(std::count(n.text.begin(), n.text.end(), '\n'));
        double w = n.wrapWidth > 0 ? n.wrapWidth : n.fontSize * 0.5 * static_cast<double>(n.text.size());
        return std::make_pair(w, lines * n.fontSize * 1.2);
    };
}

NodeId DisplayTree::make(NodeId parent, Kind kind) {
    if (!isValid(parent)) parent = m_root;
    NodeId id = m_nodes.emplace();
    // The pointer is taken only after emplace(), which can grow the slot storage and move the
    // nodes. The parent is looked up by id below for the same reason, and no Node pointer should
    // be held across a call that makes a node.
    Node* n = m_nodes.get(id);
    n->kind = kind;
    n->self = id;
    n->parent = parent;
    m_nodes.get(parent)->children.push_back(id);
    return id;
}

NodeId DisplayTree::newGroup(NodeId parent) { return make(parent, Kind::Group); }

NodeId DisplayTree::newRect(NodeId parent, double x, double y, double w, double h) {
    NodeId id = make(parent, Kind::Rect);
    Node* n = get(id);
    n->x = x;
    n->y = y;
    n->width = w;
    n->height = h;
    return id;
}

NodeId DisplayTree::newRoundedRect(NodeId parent, double x, double y, double w, double h, double r) {
    NodeId id = newRect(parent, x, y, w, h);
    Node* n = get(id);
    n->kind = Kind::RoundedRect;
    n->cornerRadius = r;
    return id;
}

NodeId DisplayTree::newCircle(NodeId parent, double x, double y, double radius) {
    NodeId id = make(parent, Kind::Circle);
    Node* n = get(id);
    n->x = x;
    n->y = y;
    n->radius = radius;
    // localBox() reads width and height, not radius, so the three must stay in step; setProp()
    // does the same for Radius.
    n->width = n->height = radius * 2;
    return id;
}

NodeId DisplayTree::newLine(NodeId parent, std::vector<Vec2> pts) {
    NodeId id = make(parent, Kind::Line);
    Node* n = get(id);
    n->strokeWidth = 1;
    if (!pts.empty()) {
        n->x = pts[0].x;
        n->y = pts[0].y;
        // The points become relative to the first one, which is now the node's position. Points
        // (10, 20) and (30, 50) give a node at (10, 20) with points (0, 0) and (20, 30).
        for (auto& p : pts) p = {p.x - n->x, p.y - n->y};
    }
    n->points = std::move(pts);
    n->anchorX = n->anchorY = 0;
    measure(*n);
    return id;
}

NodeId DisplayTree::newImage(NodeId parent, const std::string& name, BaseDir dir) {
    NodeId id = make(parent, Kind::Image);
    Node* n = get(id);
    n->imageName = name;
    n->baseDir = dir;
    measure(*n);
    return id;
}

NodeId DisplayTree::newSprite(NodeId parent, const std::string& sheet, const SpriteSequence& seq, BaseDir dir) {
    NodeId id = make(parent, Kind::Sprite);
    Node* n = get(id);
    n->imageName = sheet;
    n->baseDir = dir;
    n->sequence = seq;
    n->frame = 1;
    // The size comes from the sequence, as measure() has no case for sprites; refreshNaturalSize()
    // therefore leaves it alone.
    n->width = seq.frameWidth;
    n->height = seq.frameHeight;
    return id;
}

NodeId DisplayTree::newText(NodeId parent, const std::string& text, double x, double y, const std::string& font,
                            double fontSize, double wrapWidth, Node::Align align) {
    NodeId id = make(parent, Kind::Text);
    Node* n = get(id);
    n->text = text;
    n->x = x;
    n->y = y;
    n->font = font;
    n->fontSize = fontSize;
    n->wrapWidth = wrapWidth;
    n->align = align;
    measure(*n);
    return id;
}

// Overwrites width and height for images, texts and lines; other kinds keep the size they were
// given. A text width set through setProp() lasts only until the next change of text or font size.
void DisplayTree::measure(Node& n) {
    switch (n.kind) {
        case Kind::Image: {
            auto [w, h] = m_imageSizer(n.imageName, n.baseDir);
            n.width = w;
            n.height = h;
            break;
        }
        case Kind::Text: {
            auto [w, h] = m_textMeasurer(n);
            n.width = w;
            n.height = h;
            break;
        }
        case Kind::Line: {
            double maxX = 0, maxY = 0;
            for (auto& p : n.points) {
                // Counts the farthest reach from the node's origin on either side: points at x -30
                // and 20 give a width of 30. The real extent of a line comes from localBox().
                maxX = std::max(maxX, std::abs(p.x));
                maxY = std::max(maxY, std::abs(p.y));
            }
            n.width = maxX;
            n.height = maxY;
            break;
        }
        default: break;
    }
}

void DisplayTree::refreshNaturalSize(NodeId id) {
    if (Node* n = get(id)) measure(*n);
}

void DisplayTree::setText(NodeId id, const std::string& text) {
    Node* n = get(id);
    if (!n || n->kind != Kind::Text) return;
    n->text = text;
    measure(*n);
}

void DisplayTree::setFontSize(NodeId id, double size) {
    Node* n = get(id);
    if (!n || n->kind != Kind::Text) return;
    n->fontSize = size;
    measure(*n);
}

void DisplayTree::detach(Node& node) {
    if (Node* p = get(node.parent)) {
        auto& ch = p->children;
        ch.erase(std::remove(ch.begin(), ch.end(), node.self), ch.end());
    }
    node.parent = NodeId{};
}

// Only the top node is detached from its parent. The nodes below it go with it, so their links
// need no tidying.
void DisplayTree::remove(NodeId id) {
    Node* n = get(id);
    if (!n || id == m_root) return;
    detach(*n);
    removeRecursive(id);
}

// Children go before their parent, so a child's observers can still look up the parent. The top
// node is already detached by then, so contentTransform() called from an observer stops at that
// node.
void DisplayTree::removeRecursive(NodeId id) {
    Node* n = get(id);
    if (!n) return;
    // Iterates over a copy because observers called in the recursion may edit the tree. A child
    // that has already gone is skipped by the check above.
    const std::vector<NodeId> children = n->children;
    for (NodeId c : children) removeRecursive(c);
    // Observers may look at the node (physics reads its body link); it is still valid here.
    const auto observers = m_observers;
    for (const auto& o : observers)
        if (o.removal) o.removal(id);
    // From here on the id is stale. The node's data is moved to m_graveyard, so what it owns is
    // not destroyed in the middle of the removal.
    if (auto data = m_nodes.erase(id)) m_graveyard.push_back(std::move(*data));
}

bool DisplayTree::insert(NodeId parent, NodeId child, std::optional<std::size_t> index) {
    if (!isValid(parent)) parent = m_root;
    Node* c = get(child);
    if (!c || child == m_root) return false;
    // Climbs from the new parent to the root; meeting the child on the way means it would end up
    // inside itself. The climb starts at the parent, so a node cannot be its own parent either.
    for (NodeId p = parent; isValid(p); p = get(p)->parent) {
        if (p == child) return false;  // would make a cycle
    }
    detach(*c);
    c->parent = parent;
    auto& ch = get(parent)->children;
    // The index counts the siblings after the child was detached, and one past the end is cut to
    // the end. With children A, B, C, inserting A at 1 gives B, A, C.
    const std::size_t at = index ? std::min(*index, ch.size()) : ch.size();
    ch.insert(ch.begin() + static_cast<std::ptrdiff_t>(at), child);
    return true;
}

void DisplayTree::toFront(NodeId id) {
    // insert() detaches first, so using the same parent only reorders the child. The root is
    // refused there.
    if (Node* n = get(id)) insert(n->parent, id);
}

void DisplayTree::toBack(NodeId id) {
    if (Node* n = get(id)) insert(n->parent, id, 0);
}

double DisplayTree::getProp(NodeId id, Prop p) const {
    const Node* n = get(id);
    if (!n) return 0;
    switch (p) {
        case Prop::X: return n->x;
        case Prop::Y: return n->y;
        case Prop::XScale: return n->xScale;
        case Prop::YScale: return n->yScale;
        case Prop::Rotation: return n->rotation;
        case Prop::Alpha: return n->alpha;
        case Prop::Width: return n->width;
        case Prop::Height: return n->height;
        case Prop::AnchorX: return n->anchorX;
        case Prop::AnchorY: return n->anchorY;
        case Prop::FontSize: return n->fontSize;
        case Prop::Radius: return n->radius;
    }
    return 0;
}

// Only X, Y and Rotation notify the transform observers. The call comes last in those cases
// because an observer may change the tree, after which n could dangle.
void DisplayTree::setProp(NodeId id, Prop p, double v) {
    Node* n = get(id);
    if (!n) return;
    switch (p) {
        case Prop::X: n->x = v; notifyTransform(id); break;
        case Prop::Y: n->y = v; notifyTransform(id); break;
        case Prop::Rotation: n->rotation = v; notifyTransform(id); break;
        case Prop::XScale: n->xScale = v; break;
        case Prop::YScale: n->yScale = v; break;
        case Prop::Alpha: n->alpha = std::clamp(v, 0.0, 1.0); break;
        case Prop::Width: n->width = v; break;
        case Prop::Height: n->height = v; break;
        case Prop::AnchorX: n->anchorX = v; break;
        case Prop::AnchorY: n->anchorY = v; break;
        // Goes through setFontSize() so that a text is measured again and other kinds ignore the
        // change.
        case Prop::FontSize: setFontSize(id, v); break;
        case Prop::Radius:
            n->radius = v;
            n->width = n->height = 2 * v;
            break;
    }
}

// Writes the same three fields that setProp() reports, but without calling the transform
// observers, so a pose coming from a body is not announced as a new move.
void DisplayTree::setFromBody(NodeId id, double x, double y, double rotation) {
    if (Node* n = get(id)) {
        n->x = x;
        n->y = y;
        n->rotation = rotation;
    }
}

void DisplayTree::notifyTransform(NodeId id) {
    if (m_observers.empty()) return;
    // The copy lets an observer add or remove observers during the loop. One removed meanwhile is
    // still called in this round, and one added waits for the next.
    const auto observers = m_observers;
    for (const auto& o : observers)
        if (o.transform) o.transform(id);
}

ListenerId DisplayTree::addRemovalObserver(RemovalObserver fn) {
    // Both kinds of observer draw on one counter, so an id names one entry in the shared list and
    // removeObserver() needs no kind.
    ListenerId id{m_nextObserver++, 1, m_nodes.runtime()};
    m_observers.push_back({id, std::move(fn), nullptr});
    return id;
}

ListenerId DisplayTree::addTransformObserver(TransformObserver fn) {
    ListenerId id{m_nextObserver++, 1, m_nodes.runtime()};
    m_observers.push_back({id, nullptr, std::move(fn)});
    return id;
}

void DisplayTree::removeObserver(ListenerId id) {
    m_observers.erase(std::remove_if(m_observers.begin(), m_observers.end(),
                                     [&](const Observer& o) { return o.id == id; }),
                      m_observers.end());
}

Affine DisplayTree::contentTransform(NodeId id) const {
    Affine t;
    // Starts with the node's own transform and appends each ancestor's, since a local point passes
    // through the nearest parent first. A stale id yields the default Affine.
    for (const Node* n = get(id); n; n = get(n->parent)) t = t.then(localTransform(*n));
    return t;
}

Vec2 DisplayTree::localToContent(NodeId id, Vec2 local) const { return contentTransform(id).apply(local); }

Vec2 DisplayTree::contentToLocal(NodeId id, Vec2 content) const {
    auto inv = contentTransform(id).inverse();
    // A node scaled to nothing has no inverse, so each content point maps to its origin.
    return inv ? inv->apply(content) : Vec2{0, 0};
}

Bounds DisplayTree::localBox(const Node& n) const {
    if (n.kind == Kind::Line) {
        // Starting from zero keeps the origin in the box. The points are relative to it, so width,
        // height and anchors are not used for lines.
        Bounds b{0, 0, 0, 0};
        for (auto& p : n.points) {
            b.xMin = std::min(b.xMin, p.x);
            b.yMin = std::min(b.yMin, p.y);
            b.xMax = std::max(b.xMax, p.x);
            b.yMax = std::max(b.yMax, p.y);
        }
        return b;
    }
    // The anchor is the fraction of the size that lies before the origin: anchorX 0.5 with width
    // 100 spans -50 to 50.
    const double x0 = -n.anchorX * n.width, y0 = -n.anchorY * n.height;
    return Bounds{x0, y0, x0 + n.width, y0 + n.height};
}

// The bounds of a group are the union of its children's, each already in content coordinates.
// Visibility is not looked at, so hidden children count as well.
Bounds DisplayTree::contentBounds(NodeId id) const {
    const Node* n = get(id);
    if (!n) return {};
    if (n->kind == Kind::Group) {
        bool any = false;
        Bounds out;
        for (NodeId c : n->children) {
            const Node* cn = get(c);
            if (!cn) continue;
            // An empty group would report a single point at its origin and stretch the union to
            // reach it.
            if (cn->kind == Kind::Group && cn->children.empty()) continue;
            Bounds b = contentBounds(c);
            if (!any) {
                out = b;
                any = true;
            } else {
                out.xMin = std::min(out.xMin, b.xMin);
                out.yMin = std::min(out.yMin, b.yMin);
                out.xMax = std::max(out.xMax, b.xMax);
                out.yMax = std::max(out.yMax, b.yMax);
            }
        }
        // With nothing to enclose, the result is a zero-size box at the group's own origin.
        if (!any) {
            Vec2 o = localToContent(id, {0, 0});
            return Bounds{o.x, o.y, o.x, o.y};
        }
        if (n->clip) {
            // A clipped group shows at most its clip rectangle.
            const Bounds cb = transformBounds(contentTransform(id), *n->clip);
            out.xMin = std::max(out.xMin, cb.xMin);
            out.yMin = std::max(out.yMin, cb.yMin);
            out.xMax = std::min(out.xMax, cb.xMax);
            out.yMax = std::min(out.yMax, cb.yMax);
            // Content and clip may not overlap at all: x from 0 to 10 against a clip from 20 to 30
            // leaves xMin 20 and xMax 10, which is collapsed to zero width at 20.
            if (out.xMax < out.xMin) out.xMax = out.xMin;
            if (out.yMax < out.yMin) out.yMax = out.yMin;
        }
        return out;
    }
    return transformBounds(contentTransform(id), localBox(*n));
}

bool DisplayTree::isShown(NodeId id) const {
    for (const Node* n = get(id); n; n = get(n->parent))
        if (!n->isVisible) return false;
    // The loop does not run for a stale id, so validity is checked here. Alpha is not considered.
    return isValid(id);
}

// Multiplies the alphas up to the root: 0.5 inside a group of 0.5 gives 0.25. A stale id gives 1.
double DisplayTree::effectiveAlpha(NodeId id) const {
    double a = 1;
    for (const Node* n = get(id); n; n = get(n->parent)) a *= n->alpha;
    return a;
}

void DisplayTree::forEachTopDown(const std::function<bool(const Node&)>& f) const { walkTopDown(m_root, f); }

// Returns true as soon as f does, which ends the whole walk. Children come before their parent, as
// they are drawn over it.
bool DisplayTree::walkTopDown(NodeId id, const std::function<bool(const Node&)>& f) const {
    const Node* n = get(id);
    if (!n) return false;
    // A node that fails this test hides its whole subtree from the walk. isHitTestable lets an
    // invisible or fully transparent node through.
    const bool reachable = (n->isVisible && n->alpha > 0) || n->isHitTestable;
    if (!reachable) return false;
    // Children are visited from the topmost; a snapshot keeps the walk safe if f changes the tree.
    const std::vector<NodeId> children = n->children;
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (walkTopDown(*it, f)) return true;
    // The root is only a container and is never handed to f.
    if (id == m_root) return false;
    return f(*n);
}

}  // namespace engine::display
