/*
 * Each call carries one touch event through up to three stages: the object holding that touch's
 * focus, otherwise the handlers under the point, otherwise the global listeners. Two maps keyed by
 * touch id keep state between calls, the focus and the start point, and both entries go when the
 * touch ends or is cancelled. Handlers may change the tree, the focus or the listeners while they
 * run, so dispatch works on collected ids and copies and looks each one up again before calling
 * it.
 */
#include "engine/input/Input.hpp"

#include <algorithm>

#include "engine/display/DisplayTree.hpp"

namespace engine {

Input::Input(display::DisplayTree& tree) : m_tree(tree) {}

void Input::setFocus(NodeId target, int touchId) {
    if (target.isNull() || !m_tree.isValid(target)) {
        m_focus.erase(touchId);
    } else {
        m_focus[touchId] = target;
    }
}

// An id whose node is gone reads as null, so dispatchTouch drops the entry and falls back to hit
// testing within the same event.
NodeId Input::focusOf(int touchId) const {
    auto it = m_focus.find(touchId);
    if (it == m_focus.end() || !m_tree.isValid(it->second)) return {};
    return it->second;
}

ListenerId Input::addGlobalListener(GlobalListener fn) {
    ListenerId id{m_next++, 1};
    m_globals.push_back({id, std::move(fn), false});
    return id;
}

bool Input::removeGlobalListener(ListenerId id) {
    auto it = std::find_if(m_globals.begin(), m_globals.end(), [&](const Global& g) { return g.id == id; });
    if (it == m_globals.end()) return false;
    m_globals.erase(it);
    return true;
}

namespace {
// True when the point lies inside every clip rectangle of the node's ancestors.
bool insideClips(const display::DisplayTree& tree, const display::Node& node, double x, double y) {
    // The walk starts at the parent, so the node's own clip does not limit it. Each clip rectangle
    // is tested in its own node's local space.
    for (const display::Node* p = tree.get(node.parent); p; p = tree.get(p->parent)) {
        if (!p->clip) continue;
        const display::Vec2 local = tree.contentToLocal(p->self, {x, y});
        if (!p->clip->contains(local.x, local.y)) return false;
    }
    return true;
}

bool hits(const display::DisplayTree& tree, const display::Node& node, double x, double y) {
    if (node.kind == display::Kind::Group) {
        if (!tree.contentBounds(node.self).contains(x, y)) return false;
    } else {
        const display::Vec2 local = tree.contentToLocal(node.self, {x, y});
        if (!tree.localBox(node).contains(local.x, local.y)) return false;
    }
    return insideClips(tree, node, x, y);
}
}  // namespace

bool Input::dispatchTouch(TouchPhase phase, double x, double y, int touchId, double timeMs) {
    if (phase == TouchPhase::Began) m_starts[touchId] = {x, y};
    // A Moved at (15, 20) after a Began at (10, 20) reports start (10, 20); without a Began it
    // reports (15, 20) and stores nothing.
    const auto start = m_starts.count(touchId) ? m_starts[touchId] : std::make_pair(x, y);
    TouchEvent ev;
    ev.phase = phase;
    ev.x = x;
    ev.y = y;
    ev.xStart = start.first;
    ev.yStart = start.second;
    ev.id = touchId;
    ev.timeMs = timeMs;

    const bool ending = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    bool consumed = false;

    const NodeId focused = focusOf(touchId);
    if (!focused.isNull()) {
        // The focused object gets every event of its touch, whatever it answers.
        if (display::Node* n = m_tree.get(focused); n && n->touch) {
            ev.target = focused;
            // The copy keeps the function alive if the handler replaces itself or removes its
            // object.
            display::TouchHandler fn = n->touch;
            fn(ev);
        }
        consumed = true;
    } else {
        m_focus.erase(touchId);
        // Candidates are collected first, top to bottom, so handlers may change the tree.
        std::vector<NodeId> candidates;
        m_tree.forEachTopDown([&](const display::Node& n) {
            if (n.touch && hits(m_tree, n, x, y)) candidates.push_back(n.self);
            return false;
        });
        for (NodeId id : candidates) {
            display::Node* n = m_tree.get(id);
            if (!n || !n->touch) continue;
            ev.target = id;
            display::TouchHandler fn = n->touch;
            // Only the return value stops this loop; focus set by a handler takes effect from the
            // next event.
            if (fn(ev)) {
                consumed = true;
                break;
            }
        }
    }

    if (!consumed) {
        ev.target = NodeId{};
        // A listener added during this loop first runs at the next event; the look-up in the live
        // list skips one removed meanwhile.
        const auto globals = m_globals;
        for (const auto& g : globals) {
            const bool alive = std::any_of(m_globals.begin(), m_globals.end(), [&](const Global& x) { return x.id == g.id; });
            if (alive && g.fn && g.fn(ev)) {
                consumed = true;
                break;
            }
        }
    }

    if (ending) {
        m_starts.erase(touchId);
        m_focus.erase(touchId);
    }
    return consumed;
}

}  // namespace engine
