#include "Script/Util/TransitionManager.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "Script/Util/RuntimeBinding.hpp"
#include "engine/core/Assert.hpp"
#include "engine/core/Runtime.hpp"

namespace transition_manager_detail {
struct Entry {
    std::uint64_t serial;
    engine::TweenId id;
};

// The registry's list, shared with its handles and completion steps through weak references.
struct List {
    RuntimeBinding runtime;
    std::vector<Entry> entries;
    std::uint64_t nextSerial = 1;

    std::vector<Entry>::iterator find(std::uint64_t serial) {
        return std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.serial == serial; });
    }
    void remove(std::uint64_t serial) {
        auto it = find(serial);
        if (it != entries.end()) entries.erase(it);
    }
    engine::Tweens* tweens() const {
        engine::Runtime* rt = runtime.get();
        return rt ? &rt->tweens() : nullptr;
    }
};
}  // namespace transition_manager_detail

using transition_manager_detail::List;

void TransitionHandle::cancel() const {
    std::shared_ptr<List> list = m_list.lock();
    if (!list) return;
    auto it = list->find(m_serial);
    if (it == list->entries.end()) return;
    const engine::TweenId id = it->id;
    list->entries.erase(it);
    if (engine::Tweens* tweens = list->tweens()) tweens->cancel(id);
}

bool TransitionHandle::isLive() const {
    std::shared_ptr<List> list = m_list.lock();
    return list && list->find(m_serial) != list->entries.end();
}

TransitionManager::TransitionManager() : m_list(std::make_shared<List>()) {
    m_list->runtime = RuntimeBinding(engine::Runtime::active());
}

TransitionManager::~TransitionManager() { cancelAll(); }

TransitionHandle TransitionManager::to(engine::DisplayObject target, engine::TweenParams params) {
    engine::Tweens* tweens = m_list->tweens();
    ENGINE_ASSERT(tweens != nullptr, "TransitionManager::to: the registry's runtime no longer exists");
    const std::uint64_t serial = m_list->nextSerial++;
    std::weak_ptr<List> weak = m_list;
    params.onComplete = [weak, serial, callerComplete = std::move(params.onComplete)](engine::NodeId node) {
        if (callerComplete) callerComplete(node);
        if (std::shared_ptr<List> list = weak.lock()) list->remove(serial);
    };
    const engine::TweenId id = tweens->to(target.id(), std::move(params));
    m_list->entries.push_back({serial, id});

    TransitionHandle handle;
    handle.m_list = m_list;
    handle.m_serial = serial;
    handle.m_id = id;
    return handle;
}

void TransitionManager::pauseAll() {
    engine::Tweens* tweens = m_list->tweens();
    if (!tweens) return;
    for (const auto& e : m_list->entries) tweens->pause(e.id);
}

void TransitionManager::resumeAll() {
    engine::Tweens* tweens = m_list->tweens();
    if (!tweens) return;
    for (const auto& e : m_list->entries) tweens->resume(e.id);
}

void TransitionManager::cancelAll() {
    // Engine cancellation runs no callbacks, so the list can be taken whole.
    std::vector<transition_manager_detail::Entry> entries;
    entries.swap(m_list->entries);
    engine::Tweens* tweens = m_list->tweens();
    if (!tweens) return;
    for (const auto& e : entries) tweens->cancel(e.id);
}

std::size_t TransitionManager::size() const { return m_list->entries.size(); }
