#include "Script/Util/TimerManager.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "Script/Util/RuntimeBinding.hpp"
#include "engine/core/Assert.hpp"
#include "engine/core/Runtime.hpp"

namespace timer_manager_detail {
struct Entry {
    std::uint64_t serial;
    engine::TimerId id;
};

// The registry's list, shared with its handles through weak references.
struct List {
    RuntimeBinding runtime;
    std::vector<Entry> entries;
    std::uint64_t nextSerial = 1;

    std::vector<Entry>::iterator find(std::uint64_t serial) {
        return std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.serial == serial; });
    }
    // Takes the first entry with this serial out of the list; true when there was one.
    bool remove(std::uint64_t serial) {
        auto it = find(serial);
        if (it == entries.end()) return false;
        entries.erase(it);
        return true;
    }
    engine::Timers* timers() const {
        engine::Runtime* rt = runtime.get();
        return rt ? &rt->timers() : nullptr;
    }
};
}  // namespace timer_manager_detail

using timer_manager_detail::List;

void TimerHandle::cancel() const {
    std::shared_ptr<List> list = m_list.lock();
    if (!list) return;
    auto it = list->find(m_serial);
    if (it == list->entries.end()) return;
    const engine::TimerId id = it->id;
    list->entries.erase(it);
    if (engine::Timers* timers = list->timers()) timers->cancel(id);
}

bool TimerHandle::isLive() const {
    std::shared_ptr<List> list = m_list.lock();
    return list && list->find(m_serial) != list->entries.end();
}

TimerManager::TimerManager() : m_list(std::make_shared<List>()) {
    m_list->runtime = RuntimeBinding(engine::Runtime::active());
}

TimerManager::~TimerManager() { cancelAll(); }

TimerHandle TimerManager::set(double delayMs, Listener listener, int repeatCount) {
    engine::Timers* timers = m_list->timers();
    ENGINE_ASSERT(timers != nullptr, "TimerManager::set: the registry's runtime no longer exists");
    const std::uint64_t serial = m_list->nextSerial++;
    // The listener is shared, not copied per firing, so a listener with state of its own keeps it.
    auto fn = std::make_shared<Listener>(std::move(listener));
    std::weak_ptr<List> weak = m_list;
    const engine::TimerId id = timers->start(
        delayMs,
        [weak, serial, fn, repeatCount](const engine::TimerEvent& ev) {
            if (*fn) (*fn)(ev);
            // After the last firing the handle leaves the list (if the listener has not already
            // cancelled it or the registry, or destroyed the registry).
            if (repeatCount > 0 && ev.count >= repeatCount)
                if (std::shared_ptr<List> list = weak.lock()) list->remove(serial);
        },
        repeatCount);
    m_list->entries.push_back({serial, id});

    TimerHandle handle;
    handle.m_list = m_list;
    handle.m_serial = serial;
    handle.m_id = id;
    return handle;
}

void TimerManager::pauseAll() {
    engine::Timers* timers = m_list->timers();
    if (!timers) return;
    for (const auto& e : m_list->entries) timers->pause(e.id);
}

void TimerManager::resumeAll() {
    engine::Timers* timers = m_list->timers();
    if (!timers) return;
    for (const auto& e : m_list->entries) timers->resume(e.id);
}

void TimerManager::cancelAll() {
    // Engine cancellation runs no callbacks, so the whole list can be taken at once and
    // cancelled first to last.
    std::vector<timer_manager_detail::Entry> entries;
    entries.swap(m_list->entries);
    engine::Timers* timers = m_list->timers();
    if (!timers) return;
    for (const auto& e : entries) timers->cancel(e.id);
}

std::size_t TimerManager::size() const { return m_list->entries.size(); }
