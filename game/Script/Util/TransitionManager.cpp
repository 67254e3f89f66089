#include "Script/Util/TransitionManager.hpp"

#include <utility>

#include "Script/Util/RegistryList.hpp"
#include "engine/core/Assert.hpp"
#include "engine/app/Runtime.hpp"

namespace transition_manager_detail {
// The registry's list, shared with its handles and completion steps through weak references.
struct List : RegistryList<engine::TweenId, engine::Tweens, &engine::Runtime::tweens> {
    using RegistryList::RegistryList;
};
}  // namespace transition_manager_detail

using transition_manager_detail::List;

void TransitionHandle::cancel() const {
    if (std::shared_ptr<List> list = m_list.lock()) list->cancel(m_serial);
}

bool TransitionHandle::isLive() const {
    std::shared_ptr<List> list = m_list.lock();
    return list && list->contains(m_serial);
}

TransitionManager::TransitionManager(engine::Runtime& runtime) : m_list(std::make_shared<List>(runtime)) {}

TransitionManager::TransitionManager() : TransitionManager(engine::Runtime::active()) {}

TransitionManager::~TransitionManager() { cancelAll(); }

TransitionHandle TransitionManager::to(engine::DisplayObject target, engine::TweenParams params) {
    engine::Tweens* tweens = m_list->engine();
    ENGINE_ASSERT(tweens != nullptr, "TransitionManager::to: the registry's runtime no longer exists");
    const std::uint64_t serial = m_list->nextSerial();
    std::weak_ptr<List> weak = m_list;
    // The registry's own completion step in place of the caller's: the caller's callback first,
    // then the handle leaves the list (unless the callback already cancelled it or the registry).
    params.onComplete = [weak, serial, callerComplete = std::move(params.onComplete)](engine::NodeId node) {
        if (callerComplete) callerComplete(node);
        if (std::shared_ptr<List> list = weak.lock()) list->remove(serial);
    };
    const engine::TweenId id = tweens->to(target.id(), std::move(params));
    m_list->append(serial, id);

    TransitionHandle handle;
    handle.m_list = m_list;
    handle.m_serial = serial;
    handle.m_id = id;
    return handle;
}

void TransitionManager::pauseAll() { m_list->pauseAll(); }

void TransitionManager::resumeAll() { m_list->resumeAll(); }

void TransitionManager::cancelAll() { m_list->cancelAll(); }

std::size_t TransitionManager::size() const { return m_list->size(); }

bool TransitionManager::isOn(const engine::Runtime& runtime) const { return m_list->isOn(runtime); }
