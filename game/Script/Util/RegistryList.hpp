#pragma once
// RegistryList: the list behind TimerManager and TransitionManager — the live engine ids of one
// registry, in the order they were started, each tagged with a serial that its handle names.
//
// `Engine` is the engine service that owns the ids (engine::Timers, engine::Tweens) and `Get` the
// Runtime accessor for it; the service needs cancel, pause and resume by id, each running no
// callbacks. New entries start on the runtime the list was made for. Every id carries the serial
// of the runtime that issued it, so cancel, pause and resume reach that runtime through the id
// itself and do nothing once it is gone: after that every operation only edits the list.
//
// Removal is by identity: the list is searched from the front for the serial and the first match
// is taken out, keeping the order of the rest; a serial not in the list changes nothing. The
// registry holds the list in a shared pointer and its handles and engine callbacks hold weak
// ones, so a handle or a late callback is harmless after the registry is gone.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/app/Runtime.hpp"

template <class Id, class Engine, Engine& (engine::Runtime::*Get)()>
class RegistryList {
public:
    explicit RegistryList(engine::Runtime& runtime) : m_runtime(runtime.serial()) {}
    RegistryList(const RegistryList&) = delete;
    RegistryList& operator=(const RegistryList&) = delete;

    // The engine service of the list's runtime while that runtime exists, else nullptr.
    [[nodiscard]] Engine* engine() const {
        engine::Runtime* rt = engine::Runtime::find(m_runtime);
        return rt ? &(rt->*Get)() : nullptr;
    }
    // True when the list was made for `rt`.
    [[nodiscard]] bool isOn(const engine::Runtime& rt) const { return rt.serial() == m_runtime; }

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
        if (Engine* e = serviceOf(id)) e->cancel(id);
    }

    void pauseAll() {
        for (const Entry& entry : m_entries)
            if (Engine* e = serviceOf(entry.id)) e->pause(entry.id);
    }

    void resumeAll() {
        for (const Entry& entry : m_entries)
            if (Engine* e = serviceOf(entry.id)) e->resume(entry.id);
    }

    // Cancels every id, first to last, and empties the list. Engine cancellation runs no
    // callbacks, so the whole list can be taken at once.
    void cancelAll() {
        std::vector<Entry> entries;
        entries.swap(m_entries);
        for (const Entry& entry : entries)
            if (Engine* e = serviceOf(entry.id)) e->cancel(entry.id);
    }

private:
    struct Entry {
        std::uint64_t serial;
        Id id;
    };

    // The service of the runtime that issued the id, while that runtime exists.
    static Engine* serviceOf(Id id) {
        engine::Runtime* rt = engine::Runtime::issuerOf(id);
        return rt ? &(rt->*Get)() : nullptr;
    }

    typename std::vector<Entry>::const_iterator find(std::uint64_t serial) const {
        return std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.serial == serial; });
    }

    engine::RuntimeSerial m_runtime;
    std::vector<Entry> m_entries;
    std::uint64_t m_nextSerial = 1;
};
