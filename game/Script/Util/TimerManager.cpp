#include "Script/Util/TimerManager.hpp"

#include <utility>

#include "Script/Util/RegistryList.hpp"
#include "engine/core/Assert.hpp"
#include "engine/app/Runtime.hpp"

namespace timer_manager_detail {
// The registry's list, shared with its handles and timer callbacks through weak references.
struct List : RegistryList<engine::TimerId, engine::Timers, &engine::Runtime::timers> {
    using RegistryList::RegistryList;
};
}  // namespace timer_manager_detail

using timer_manager_detail::List;

void TimerHandle::cancel() const {
    if (std::shared_ptr<List> list = m_list.lock()) list->cancel(m_serial);
}

bool TimerHandle::isLive() const {
    std::shared_ptr<List> list = m_list.lock();
    return list && list->contains(m_serial);
}

TimerManager::TimerManager(engine::Runtime& runtime) : m_list(std::make_shared<List>(runtime)) {}

TimerManager::TimerManager() : TimerManager(engine::Runtime::active()) {}

TimerManager::~TimerManager() { cancelAll(); }

TimerHandle TimerManager::set(double delayMs, Listener listener, int repeatCount) {
    engine::Timers* timers = m_list->engine();
    ENGINE_ASSERT(timers != nullptr, "TimerManager::set: the registry's runtime no longer exists");
    const std::uint64_t serial = m_list->nextSerial();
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
    m_list->append(serial, id);

    TimerHandle handle;
    handle.m_list = m_list;
    handle.m_serial = serial;
    handle.m_id = id;
    return handle;
}

void TimerManager::pauseAll() { m_list->pauseAll(); }

void TimerManager::resumeAll() { m_list->resumeAll(); }

void TimerManager::cancelAll() { m_list->cancelAll(); }

std::size_t TimerManager::size() const { return m_list->size(); }

bool TimerManager::isOn(const engine::Runtime& runtime) const { return m_list->isOn(runtime); }
