#pragma once
// Generational handles: an index into an owner's slot table plus the generation the slot had
// when the handle was made. When the slot is freed its generation moves on, so every handle
// that still names it turns stale; a stale handle is refused by its owner and does nothing.
#include <cstdint>
#include <functional>

namespace engine {

template <class Tag>
struct Id {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is never a live generation: a default Id is always stale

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
        return (static_cast<std::size_t>(id.generation) << 32) ^ id.index;
    }
};
