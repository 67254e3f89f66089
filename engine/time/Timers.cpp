#include "engine/time/Timers.hpp"

#include <algorithm>
#include <vector>

#include "engine/display/DisplayTree.hpp"

namespace engine {

Timers::Timers(const time::FrameClock& clock, const display::DisplayTree& tree)
    : m_clock(clock), m_tree(tree), m_timers(tree.runtime()) {}

TimerId Timers::start(double delayMs, Listener listener, int iterations, NodeId owner) {
    Timer t;
    t.delayMs = std::max(0.0, delayMs);
    t.dueMs = m_clock.nowMs() + t.delayMs;
    t.iterations = iterations;
    t.owner = owner;
    t.hasOwner = !owner.isNull();
    t.listener = std::make_shared<Listener>(std::move(listener));
    t.seq = m_order++;
    return m_timers.emplace(std::move(t));
}

bool Timers::cancel(TimerId id) { return m_timers.erase(id).has_value(); }

bool Timers::pause(TimerId id) {
    Timer* t = m_timers.get(id);
    if (!t || t->paused) return false;
    t->paused = true;
    t->remainingWhenPaused = std::max(0.0, t->dueMs - m_clock.nowMs());
    return true;
}

bool Timers::resume(TimerId id) {
    Timer* t = m_timers.get(id);
    if (!t || !t->paused) return false;
    t->paused = false;
    t->dueMs = m_clock.nowMs() + t->remainingWhenPaused;
    return true;
}

bool Timers::isValid(TimerId id) const { return m_timers.isValid(id); }

bool Timers::isPaused(TimerId id) const {
    const Timer* t = m_timers.get(id);
    return t && t->paused;
}

double Timers::remainingMs(TimerId id) const {
    const Timer* t = m_timers.get(id);
    if (!t) return 0;
    return t->paused ? t->remainingWhenPaused : std::max(0.0, t->dueMs - m_clock.nowMs());
}

std::size_t Timers::liveCount() const { return m_timers.size(); }

void Timers::cancelAll() {
    std::vector<TimerId> ids;
    m_timers.forEach([&](TimerId id, Timer&) { ids.push_back(id); });
    for (TimerId id : ids) m_timers.erase(id);
}

void Timers::update(double nowMs) {
    // Snapshot of the timers due now, in due-time order; ties fire in start order.
    struct Due {
        TimerId id;
        double due;
        std::uint64_t seq;
    };
    std::vector<Due> due;
    m_timers.forEach([&](TimerId id, Timer& t) {
        if (t.hasOwner && !m_tree.isValid(t.owner)) return;  // collected below
        if (!t.paused && t.dueMs <= nowMs) due.push_back({id, t.dueMs, t.seq});
    });
    // Timers whose target object is gone end silently.
    std::vector<TimerId> orphans;
    m_timers.forEach([&](TimerId id, Timer& t) {
        if (t.hasOwner && !m_tree.isValid(t.owner)) orphans.push_back(id);
    });
    for (TimerId id : orphans) m_timers.erase(id);

    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (const Due& d : due) {
        Timer* t = m_timers.get(d.id);
        if (!t || t->paused || t->dueMs > nowMs) continue;  // cancelled or changed by an earlier callback
        if (t->hasOwner && !m_tree.isValid(t->owner)) {
            m_timers.erase(d.id);
            continue;
        }
        ++t->count;
        const bool last = t->iterations > 0 && t->count >= t->iterations;
        t->dueMs += t->delayMs;
        // A repeating timer that fell behind keeps its rhythm (prev due + delay) but, being in
        // this frame's snapshot once, fires again at the next frame at the earliest.
        TimerEvent ev{d.id, t->count, nowMs};
        // Hold the listener: it may cancel its own timer, which frees the slot.
        const std::shared_ptr<Listener> fn = t->listener;
        if (last) m_timers.erase(d.id);
        if (fn && *fn) (*fn)(ev);
    }
}

}  // namespace engine
