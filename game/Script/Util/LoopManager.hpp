#pragma once
// LoopManager: an owner's registry of per-frame listeners, so that the owner can pause, resume
// and remove all of them in one call.
//
// `add` returns a LoopHandle that names the added listener; `remove` takes it. (A function
// object has no identity of its own, so the handle stands for "the same function".)
//
// Ownership: the owner holds the registry as a member; the destructor unregisters and drops
// every listener left (clearAll). A registry registers its listeners on the runtime it was made
// for; once that runtime is gone `add` and `resumeAll` may no longer be called, and every other
// operation only edits the list: the engine's registrations carry their runtime and are refused.
//
// The list holds the listeners added and not removed, in the order they were added; pauseAll and
// resumeAll only unregister and register them. A listener may call any operation of its own
// registry (remove itself or another, add, clearAll, pause) or destroy the registry's owner: a
// listener removed during a frame is not called again, even later in that frame; one added
// during a frame is first called in the next.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/input/Events.hpp"

namespace engine { class Runtime; }

namespace loop_manager_detail { struct List; }

// Names one listener of one LoopManager. A plain value; safe after the listener was removed and
// after the registry is gone.
class LoopHandle {
public:
    LoopHandle() = default;  // names nothing

    // True while the listener is in its registry's list.
    [[nodiscard]] bool isLive() const;

    friend bool operator==(const LoopHandle& a, const LoopHandle& b) {
        return a.m_serial == b.m_serial && !a.m_list.owner_before(b.m_list) && !b.m_list.owner_before(a.m_list);
    }

private:
    friend class LoopManager;
    std::weak_ptr<loop_manager_detail::List> m_list;
    std::uint64_t m_serial = 0;
};

class LoopManager {
public:
    using Listener = std::function<void(const engine::FrameEvent&)>;

    // An empty registry on `runtime`.
    explicit LoopManager(engine::Runtime& runtime);
    // An empty registry on the active runtime.
    LoopManager();
    // Unregisters every listener left (clearAll).
    ~LoopManager();
    LoopManager(const LoopManager&) = delete;
    LoopManager& operator=(const LoopManager&) = delete;

    // Appends the listener and registers it for the per-frame event: from the next frame on the
    // engine calls it once every frame with the frame event.
    LoopHandle add(Listener listener);
    // Unregisters the listener and takes it out of the list; a handle that names nothing in this
    // registry (removed already, another registry's) changes nothing.
    void remove(const LoopHandle& handle);
    // Unregisters every listener of the list and keeps the list.
    void pauseAll();
    // Registers every unregistered listener of the list again, in the list's order. Owners call
    // it only after pauseAll.
    void resumeAll();
    // Unregisters and removes every listener, first to last. The registry may be used again.
    void clearAll();

    // The number of listeners in the list.
    [[nodiscard]] std::size_t size() const;
    // True when the registry was made for `runtime`.
    [[nodiscard]] bool isOn(const engine::Runtime& runtime) const;

private:
    std::shared_ptr<loop_manager_detail::List> m_list;
};
