/*
 * Keeps the per-frame listeners in registration order and lets them add or remove listeners while
 * they are being called. During a dispatch, removal only marks an entry; the outermost dispatch
 * erases the marked ones when it ends. Lookups and counts therefore skip marked entries.
 */
#include "engine/time/FrameListeners.hpp"

#include <algorithm>

namespace engine {

FrameListenerId FrameListeners::add(Listener listener) {
    // The counter rises with each add, so a removed listener's id does not match the next one's.
    FrameListenerId id{m_next++, 1, m_runtime};
    m_entries.push_back({id, std::make_shared<Listener>(std::move(listener)), false});
    return id;
}

bool FrameListeners::remove(FrameListenerId id) {
    for (auto& e : m_entries) {
        if (e.id == id && !e.removed) {
            e.removed = true;
            // Erasing inside a dispatch would shift later entries under its loop and make it skip
            // one.
            if (m_dispatchDepth == 0)
                m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                               [](const Entry& x) { return x.removed; }),
                                m_entries.end());
            return true;
        }
    }
    return false;
}

bool FrameListeners::contains(FrameListenerId id) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry& e) { return e.id == id && !e.removed; });
}

std::size_t FrameListeners::count() const {
    return static_cast<std::size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.removed; }));
}

void FrameListeners::dispatch(const FrameEvent& event) {
    // A depth rather than a flag: a listener may dispatch again, and the inner call must not erase
    // entries the outer loop still indexes.
    ++m_dispatchDepth;
    // Only the entries present when the dispatch began are called; indices stay stable because
    // removal during dispatch only marks entries.
    const std::size_t n = m_entries.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (m_entries[i].removed) continue;
        const std::shared_ptr<Listener> fn = m_entries[i].listener;  // held: it may remove itself
        if (*fn) (*fn)(event);
    }
    --m_dispatchDepth;
    if (m_dispatchDepth == 0)
        m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), [](const Entry& x) { return x.removed; }),
                        m_entries.end());
}

}  // namespace engine
