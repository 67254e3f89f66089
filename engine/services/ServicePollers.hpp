#pragma once
// The service pollers of a runtime: functions run once per frame in the service-poll phase (after
// the HTTP client's poll), in registration order. The platform stand-ins use them to answer on a
// later frame and to advance their states with the frame clock. A poller may add or remove
// pollers; changes take effect at the next frame. An id is stale once removed (or from another
// runtime), and removing it then does nothing.
//
// The runtime owns one (Runtime::servicePollers()) and runs it; a service that registers a poller
// keeps a watch on the table's lifetime, so that it removes its poller only while the table exists.
#include <functional>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/core/SlotTable.hpp"

namespace engine::services {

class ServicePollers {
public:
    using Poller = std::function<void(double nowMs)>;

    explicit ServicePollers(RuntimeSerial runtime) : m_pollers(runtime) {}
    ServicePollers(const ServicePollers&) = delete;
    ServicePollers& operator=(const ServicePollers&) = delete;

    ServicePollerId add(Poller poller);
    void remove(ServicePollerId id);

    // Runs the pollers of this frame (a snapshot: pollers added now run from the next frame,
    // removed ones are skipped), calling `afterEach` after each one.
    void run(double nowMs, long long frame, const std::function<void()>& afterEach);
    // The frame whose pollers run (or ran last): the runtime's frame count then.
    [[nodiscard]] long long frame() const { return m_frame; }

    // Expires when the table goes.
    [[nodiscard]] Lifetime::Watch watch() const { return m_lifetime.watch(); }

private:
    Lifetime m_lifetime;
    SlotTable<ServicePollerTag, Poller> m_pollers;
    std::vector<ServicePollerId> m_order;
    long long m_frame = 0;
};

}  // namespace engine::services
