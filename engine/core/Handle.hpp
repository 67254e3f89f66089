#pragma once
// Generational handles: an index into an owner's slot table, the generation the slot had when the
// handle was made, and the serial of the runtime that issued it (as Box2D's ids carry their
// world). When the slot is freed its generation moves on, so every handle that still names it
// turns stale; a handle whose runtime serial is not its owner's is refused the same way. Serials
// are never reused within a process, so a handle from a runtime that is gone, or from another
// runtime alive at the same time, is refused by every owner and does nothing — even when a later
// runtime sits at the same address and hands out the same index and generation.
#include <cstdint>
#include <functional>

namespace engine {

// The serial of a runtime: 1, 2, 3 ... in the order runtimes are made; 0 is no runtime (owners
// made outside one, such as a bare display tree in a test).
using RuntimeSerial = std::uint32_t;

template <class Tag>
struct Id {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is never a live generation: a default Id is always stale
    RuntimeSerial runtime = 0;     // the issuing runtime

    [[nodiscard]] bool isNull() const { return generation == 0; }
    friend bool operator==(const Id&, const Id&) = default;
};

struct NodeTag;
struct TimerTag;
struct TweenTag;
struct FrameListenerTag;
struct ListenerTag;
struct ServicePollerTag;

using NodeId = Id<NodeTag>;             // a display object
using TimerId = Id<TimerTag>;           // an engine timer
using TweenId = Id<TweenTag>;           // an engine tween
using FrameListenerId = Id<FrameListenerTag>;  // a per-frame listener
using ListenerId = Id<ListenerTag>;     // a system, key, touch or runtime event listener
using ServicePollerId = Id<ServicePollerTag>;  // a platform service's per-frame poller

}  // namespace engine

template <class Tag>
struct std::hash<engine::Id<Tag>> {
    std::size_t operator()(const engine::Id<Tag>& id) const noexcept {
        return ((static_cast<std::size_t>(id.generation) << 32) ^ id.index) * 31u + id.runtime;
    }
};
