/*
 * Keeps the running tweens in a slot table and moves their targets' properties forward on each
 * update(). A tween is timed from its startMs: pausing stores how far it got, and resuming shifts
 * startMs so that the same subtraction still holds. Callbacks run in the middle of update() and
 * may change the table, so a tween is looked up again after its onStart, and a finished one is
 * erased before its onComplete.
 */
#include "engine/tween/Tweens.hpp"

#include <algorithm>

namespace engine {

Tweens::Tweens(const time::FrameClock& clock, display::DisplayTree& tree)
    : m_clock(clock), m_tree(tree), m_tweens(tree.runtime()) {}

TweenId Tweens::to(NodeId target, TweenParams params) {
    Tween t;
    t.target = target;
    t.params = std::move(params);
    if (t.params.timeMs < 0) t.params.timeMs = 0;
    if (t.params.delayMs < 0) t.params.delayMs = 0;
    if (!t.params.easing) t.params.easing = easing::linear;
    t.startMs = m_clock.nowMs();
    t.seq = m_order++;
    return m_tweens.emplace(std::move(t));
}

bool Tweens::cancel(TweenId id) { return m_tweens.erase(id).has_value(); }

bool Tweens::pause(TweenId id) {
    Tween* t = m_tweens.get(id);
    if (!t || t->paused) return false;
    t->paused = true;
    // The elapsed time includes the delay, so a tween can also pause before it has started. Made
    // at 1000 and paused at 1300 it stores 300; resumed at 2000 it gets startMs 1700.
    t->elapsedAtPause = m_clock.nowMs() - t->startMs;
    return true;
}

bool Tweens::resume(TweenId id) {
    Tween* t = m_tweens.get(id);
    if (!t || !t->paused) return false;
    t->paused = false;
    t->startMs = m_clock.nowMs() - t->elapsedAtPause;
    return true;
}

bool Tweens::isValid(TweenId id) const { return m_tweens.isValid(id); }

std::size_t Tweens::liveCount() const { return m_tweens.size(); }

void Tweens::cancelFor(NodeId target) {
    // The ids are gathered first so that nothing is erased while forEach walks the table.
    std::vector<TweenId> ids;
    m_tweens.forEach([&](TweenId id, Tween& t) {
        if (t.target == target) ids.push_back(id);
    });
    for (TweenId id : ids) m_tweens.erase(id);
}

void Tweens::update(double nowMs) {
    // Snapshot in creation order (slot order is not creation order once slots are reused).
    struct Item {
        TweenId id;
        std::uint64_t seq;
    };
    std::vector<Item> items;
    items.reserve(m_tweens.size());
    m_tweens.forEach([&](TweenId id, Tween& t) { items.push_back({id, t.seq}); });
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.seq < b.seq; });

    for (const Item& item : items) {
        Tween* t = m_tweens.get(item.id);
        if (!t) continue;
        if (!m_tree.isValid(t->target)) {  // the target is gone: end silently
            m_tweens.erase(item.id);
            continue;
        }
        if (t->paused) continue;
        const double elapsed = nowMs - t->startMs - t->params.delayMs;
        if (elapsed < 0) continue;
        if (!t->started) {
            t->started = true;
            t->from.clear();
            for (auto& [prop, value] : t->params.to) t->from.push_back(m_tree.getProp(t->target, prop));
            if (t->params.onStart) {
                // A copy, because a callback that cancels its own tween destroys the stored
                // function while it runs.
                auto fn = t->params.onStart;
                fn(t->target);
                t = m_tweens.get(item.id);  // the callback may have cancelled it
                if (!t || !m_tree.isValid(t->target)) continue;
            }
        }
        const double d = t->params.timeMs;
        // With timeMs 0 this holds at once, so the easing is never called with a zero duration.
        const bool done = elapsed >= d;
        for (std::size_t i = 0; i < t->params.to.size(); ++i) {
            const auto [prop, end] = t->params.to[i];
            const double from = t->from[i];
            double v;
            if (done) {
                // continuousLoop comes back to its start value, so that is its exact end.
                v = t->params.easing == easing::continuousLoop ? from : end;
            } else {
                v = t->params.easing(elapsed, d, from, end - from);
            }
            m_tree.setProp(t->target, prop, v);
        }
        if (done) {
            auto fn = std::move(t->params.onComplete);
            const NodeId target = t->target;
            m_tweens.erase(item.id);
            if (fn) fn(target);
        }
    }
}

}  // namespace engine
