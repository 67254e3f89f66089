#include "Script/Util/LoopManager.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Assert.hpp"
#include "engine/app/Runtime.hpp"

namespace loop_manager_detail {
struct Entry {
    std::uint64_t serial;
    // Shared by the list and the engine's registration, so a listener with state of its own keeps
    // it across pause and resume, and stays alive while it runs even if it clears its registry.
    std::shared_ptr<LoopManager::Listener> listener;
    engine::FrameListenerId registration;  // null while paused
};

struct List {
    engine::RuntimeSerial runtime = 0;  // where listeners are registered
    std::vector<Entry> entries;
    std::uint64_t nextSerial = 1;

    void registerEntry(Entry& e) {
        engine::Runtime* rt = engine::Runtime::find(runtime);
        engine::FrameListeners* fl = rt ? &rt->frames() : nullptr;
        ENGINE_ASSERT(fl != nullptr, "LoopManager: the registry's runtime no longer exists");
        e.registration = fl->add([fn = e.listener](const engine::FrameEvent& ev) {
            if (*fn) (*fn)(ev);
        });
    }
    // The registration names its own runtime; once that runtime is gone there is nothing to undo.
    void unregisterEntry(Entry& e) {
        if (e.registration.isNull()) return;
        if (engine::Runtime* rt = engine::Runtime::issuerOf(e.registration)) rt->frames().remove(e.registration);
        e.registration = {};
    }
};
}  // namespace loop_manager_detail

using loop_manager_detail::List;

bool LoopHandle::isLive() const {
    std::shared_ptr<List> list = m_list.lock();
    if (!list) return false;
    return std::any_of(list->entries.begin(), list->entries.end(),
                       [&](const loop_manager_detail::Entry& e) { return e.serial == m_serial; });
}

LoopManager::LoopManager(engine::Runtime& runtime) : m_list(std::make_shared<List>()) {
    m_list->runtime = runtime.serial();
}

LoopManager::LoopManager() : LoopManager(engine::Runtime::active()) {}

LoopManager::~LoopManager() { clearAll(); }

LoopHandle LoopManager::add(Listener listener) {
    loop_manager_detail::Entry entry{m_list->nextSerial++, std::make_shared<Listener>(std::move(listener)), {}};
    m_list->registerEntry(entry);
    m_list->entries.push_back(std::move(entry));

    LoopHandle handle;
    handle.m_list = m_list;
    handle.m_serial = m_list->entries.back().serial;
    return handle;
}

void LoopManager::remove(const LoopHandle& handle) {
    if (handle.m_list.lock() != m_list) return;  // not this registry's
    auto& entries = m_list->entries;
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const loop_manager_detail::Entry& e) { return e.serial == handle.m_serial; });
    if (it == entries.end()) return;
    loop_manager_detail::Entry entry = std::move(*it);
    entries.erase(it);
    m_list->unregisterEntry(entry);
}

void LoopManager::pauseAll() {
    for (auto& e : m_list->entries) m_list->unregisterEntry(e);
}

void LoopManager::resumeAll() {
    for (auto& e : m_list->entries)
        if (e.registration.isNull()) m_list->registerEntry(e);
}

void LoopManager::clearAll() {
    // Unregistering runs no callbacks, so the list can be taken whole.
    std::vector<loop_manager_detail::Entry> entries;
    entries.swap(m_list->entries);
    for (auto& e : entries) m_list->unregisterEntry(e);
}

std::size_t LoopManager::size() const { return m_list->entries.size(); }

bool LoopManager::isOn(const engine::Runtime& runtime) const { return m_list->runtime == runtime.serial(); }
