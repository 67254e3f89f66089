#pragma once
// Listeners of the per-frame event, called once per frame in registration order. A listener
// added during dispatch is first called in the next frame; one removed during dispatch is not
// called again, even later in the same frame.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/input/Events.hpp"

namespace engine {

class FrameListeners {
public:
    using Listener = std::function<void(const FrameEvent&)>;

    // `runtime` is the serial stamped into the ids (see Handle.hpp); ids of another runtime are
    // refused.
    explicit FrameListeners(RuntimeSerial runtime = 0) : m_runtime(runtime) {}

    FrameListenerId add(Listener listener);
    bool remove(FrameListenerId id);  // false for a stale or already removed id
    [[nodiscard]] bool contains(FrameListenerId id) const;
    [[nodiscard]] std::size_t count() const;
    void dispatch(const FrameEvent& event);

private:
    struct Entry {
        FrameListenerId id;
        std::shared_ptr<Listener> listener;  // shared: no copy per frame, state kept
        bool removed = false;
    };
    RuntimeSerial m_runtime;
    std::vector<Entry> m_entries;
    std::uint32_t m_next = 1;
    int m_dispatchDepth = 0;
};

}  // namespace engine
