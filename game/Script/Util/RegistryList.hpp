#pragma once
// RegistryList: the list behind TimerManager and TransitionManager — the live engine ids of one
// registry, in the order they were started, each tagged with a serial that its handle names.
//
// `Engine` is the engine service that owns the ids (engine::Timers, engine::Tweens) and `Get` the
// Runtime accessor for it; the service needs cancel, pause and resume by id, each running no
// callbacks. The list remembers the runtime it was made on and never calls into a later one:
// once that runtime is gone every operation only edits the list.
//
// Removal is by identity: the list is searched from the front for the serial and the first match
// is taken out, keeping the order of the rest; a serial not in the list changes nothing. The
// registry holds the list in a shared pointer and its handles and engine callbacks hold weak
// ones, so a handle or a late callback is harmless after the registry is gone.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Script/Util/RuntimeBinding.hpp"
#include "engine/core/Runtime.hpp"

template <class Id, class Engine, Engine& (engine::Runtime::*Get)()>
class RegistryList {
public:
    explicit RegistryList(engine::Runtime& runtime) : m_runtime(runtime) {}
    RegistryList(const RegistryList&) = delete;
    RegistryList& operator=(const RegistryList&) = delete;

    // The engine service while the list's runtime exists, else nullptr.
    [[nodiscard]] Engine* engine() const {
        engine::Runtime* rt = m_runtime.get();
        return rt ? &(rt->*Get)() : nullptr;
    }

    // A serial for the next entry (taken before the engine call, whose callback names it).
    std::uint64_t nextSerial() { return m_nextSerial++; }
    void append(std::uint64_t serial, Id id) { m_entries.push_back({serial, id}); }

    [[nodiscard]] bool contains(std::uint64_t serial) const { return find(serial) != m_entries.end(); }
    [[nodiscard]] std::size_t size() const { return m_entries.size(); }

    // Takes the entry out of the list without touching the engine (its timer or tween has ended).
    void remove(std::uint64_t serial) {
        auto it = find(serial);
        if (it != m_entries.end()) m_entries.erase(it);
    }

    // Takes the entry out of the list and cancels its engine id; nothing when it is not listed.
    void cancel(std::uint64_t serial) {
        auto it = find(serial);
        if (it == m_entries.end()) return;
        const Id id = it->id;
        m_entries.erase(it);
        if (Engine* e = engine()) e->cancel(id);
    }

    void pauseAll() {
        if (Engine* e = engine())
            for (const Entry& entry : m_entries) e->pause(entry.id);
    }

    void resumeAll() {
        if (Engine* e = engine())
            for (const Entry& entry : m_entries) e->resume(entry.id);
    }

    // Cancels every id, first to last, and empties the list. Engine cancellation runs no
    // callbacks, so the whole list can be taken at once.
    void cancelAll() {
        std::vector<Entry> entries;
        entries.swap(m_entries);
        if (Engine* e = engine())
            for (const Entry& entry : entries) e->cancel(entry.id);
    }

private:
    struct Entry {
        std::uint64_t serial;
        Id id;
    };

    typename std::vector<Entry>::const_iterator find(std::uint64_t serial) const {
        return std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.serial == serial; });
    }

    RuntimeBinding m_runtime;
    std::vector<Entry> m_entries;
    std::uint64_t m_nextSerial = 1;
};
