/*
 * Keeps pollers in a slot table and their registration order in a separate id list, which run()
 * walks.
 */
#include "engine/services/ServicePollers.hpp"

#include <utility>

namespace engine::services {

ServicePollerId ServicePollers::add(Poller poller) {
    const ServicePollerId id = m_pollers.emplace(std::move(poller));
    m_order.push_back(id);
    return id;
}

void ServicePollers::remove(ServicePollerId id) { m_pollers.erase(id); }

void ServicePollers::run(double nowMs, long long frame, const std::function<void()>& afterEach) {
    m_frame = frame;
    // remove() frees only the slot; its stale id leaves the order list here.
    std::erase_if(m_order, [&](ServicePollerId id) { return !m_pollers.isValid(id); });
    // Copied because a poller may call add(), which can reallocate m_order during the loop.
    const std::vector<ServicePollerId> order = m_order;
    for (ServicePollerId id : order) {
        Poller* p = m_pollers.get(id);
        if (!p) continue;
        Poller copy = *p;  // the poller may remove itself
        copy(nowMs);
        if (afterEach) afterEach();
    }
}

}  // namespace engine::services
