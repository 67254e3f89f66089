/*
 * Keeps listeners of four kinds in one list and delivers events to them in the order they were
 * added. Each add method fills in the one callback that fits its kind, and each dispatch method
 * selects entries by that kind. Delivery works on a copy of the matching entries, so callbacks may
 * change the list meanwhile. Key events stop at the first listener that consumes them; the others
 * reach every matching listener still installed.
 */
#include "engine/input/EventHub.hpp"

#include <algorithm>

namespace engine {

namespace {
enum Kind { kSystem = 1, kKey, kRuntime, kText };
}

// The id is stamped here, whatever the caller put in the entry; appending is what keeps
// installation order.
ListenerId EventHub::addEntry(Entry entry) {
    entry.id = ListenerId{m_next++, 1, m_runtime};
    m_entries.push_back(std::move(entry));
    return m_entries.back().id;
}

ListenerId EventHub::addSystemListener(SystemListener fn) {
    Entry e;
    e.kind = kSystem;
    e.system = std::move(fn);
    return addEntry(std::move(e));
}

ListenerId EventHub::addKeyListener(KeyListener fn) {
    Entry e;
    e.kind = kKey;
    e.key = std::move(fn);
    return addEntry(std::move(e));
}

ListenerId EventHub::addRuntimeListener(const std::string& name, RuntimeListener fn) {
    Entry e;
    e.kind = kRuntime;
    e.name = name;
    e.runtime = std::move(fn);
    return addEntry(std::move(e));
}

ListenerId EventHub::addTextListener(TextListener fn) {
    Entry e;
    e.kind = kText;
    e.text = std::move(fn);
    return addEntry(std::move(e));
}

// A listener may remove itself while it runs: the erased entry's callback lives on in the
// dispatch's copy. An unknown or already removed id gives false.
bool EventHub::removeListener(ListenerId id) {
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.id == id; });
    if (it == m_entries.end()) return false;
    m_entries.erase(it);
    return true;
}


namespace {
// Calls `call` for every live entry of a kind (and name), in installation order. The entries are
// copied first so listeners may add or remove listeners; an entry removed by an earlier listener
// of the same dispatch is skipped. `call` returns true to stop the dispatch.
template <class Entries, class Match, class Call>
void dispatchSnapshot(const Entries& entries, Match match, Call call) {
    Entries snapshot;
    for (const auto& e : entries)
        if (match(e)) snapshot.push_back(e);
    for (const auto& e : snapshot) {
        // Checks the live list, not the copy. With A, B and C installed, if A removes B and adds
        // D, then A and C run and D waits for the next dispatch.
        const bool alive = std::any_of(entries.begin(), entries.end(), [&](const auto& x) { return x.id == e.id; });
        if (alive && call(e)) return;
    }
}
}  // namespace

void EventHub::dispatchSystem(const SystemEvent& event) {
    dispatchSnapshot(m_entries, [](const Entry& e) { return e.kind == kSystem; },
                     [&](const Entry& e) { if (e.system) e.system(event); return false; });
}

bool EventHub::dispatchKey(const KeyEvent& event) {
    bool consumed = false;
    // An entry with an empty callback counts as not consuming, so the key passes on to the next
    // listener.
    dispatchSnapshot(m_entries, [](const Entry& e) { return e.kind == kKey; },
                     [&](const Entry& e) { consumed = e.key && e.key(event); return consumed; });
    return consumed;
}

void EventHub::dispatchRuntime(const RuntimeEvent& event) {
    // Names must match exactly; an event nobody listens for is dropped silently.
    dispatchSnapshot(m_entries, [&](const Entry& e) { return e.kind == kRuntime && e.name == event.name; },
                     [&](const Entry& e) { if (e.runtime) e.runtime(event); return false; });
}

void EventHub::dispatchText(const std::string& text) {
    dispatchSnapshot(m_entries, [](const Entry& e) { return e.kind == kText; },
                     [&](const Entry& e) { if (e.text) e.text(text); return false; });
}

}  // namespace engine
