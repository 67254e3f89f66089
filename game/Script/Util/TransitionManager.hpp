#pragma once
// TransitionManager: an owner's registry of engine tweens, so that the owner can pause, resume
// and cancel all of its tweens in one call (a dialog cancels its registry when its closing
// animation ends; the race pauses every registry of the race while the pause screen is open).
//
// Ownership: the owner holds the registry as a member; the destructor cancels every tween still
// in the list (no completion callback runs). A registry starts its tweens on the runtime it was
// made for; once that runtime is gone `to` may no longer be called, and every other operation
// (and every handle) only edits the list: the engine ids carry their runtime and are refused.
//
// The list holds the live handles in the order the tweens were started. A handle is live from
// `to` until the tween completes (after the caller's completion callback has run), `cancel` or
// `cancelAll`. A tween whose target object is removed ends silently in the engine (no callback);
// its handle stays in the list until it is cancelled, which then does nothing further.
//
// Re-entrancy: a completion callback may start new tweens on the same registry, cancel others,
// call cancelAll, or destroy the registry's owner; the registry's own removal step that follows
// then finds nothing, or only removes the finished handle.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/Handle.hpp"
#include "engine/display/Object.hpp"
#include "engine/tween/Tweens.hpp"

namespace transition_manager_detail { struct List; }

// A tween of a TransitionManager. A plain value; safe after its tween ended and after its
// registry is gone (every call then does nothing).
class TransitionHandle {
public:
    TransitionHandle() = default;  // a spent handle

    // Stops the tween where it stands (the target keeps the values it reached; no completion
    // runs) and takes the handle out of its list. Does nothing when the handle is no longer live.
    void cancel() const;
    // True while the handle is in its registry's list.
    [[nodiscard]] bool isLive() const;
    // The engine tween itself.
    [[nodiscard]] engine::TweenId id() const { return m_id; }

    friend bool operator==(const TransitionHandle& a, const TransitionHandle& b) {
        return a.m_serial == b.m_serial && !a.m_list.owner_before(b.m_list) && !b.m_list.owner_before(a.m_list);
    }

private:
    friend class TransitionManager;
    std::weak_ptr<transition_manager_detail::List> m_list;
    std::uint64_t m_serial = 0;
    engine::TweenId m_id;
};

class TransitionManager {
public:
    // An empty registry on `runtime`.
    explicit TransitionManager(engine::Runtime& runtime);
    // An empty registry on the active runtime.
    TransitionManager();
    // Cancels every tween left (cancelAll).
    ~TransitionManager();
    TransitionManager(const TransitionManager&) = delete;
    TransitionManager& operator=(const TransitionManager&) = delete;

    // Starts a tween of `target` with the given parameters (duration in ms, end values, easing,
    // optional delay, optional completion). The registry wraps the completion: when the tween
    // completes, the caller's `onComplete` (if any) runs with the target, and then the handle
    // leaves the list. The handle is in the list when `to` returns.
    TransitionHandle to(engine::DisplayObject target, engine::TweenParams params);
    // Pause and resume every tween of the list (a paused tween keeps its elapsed time).
    void pauseAll();
    void resumeAll();
    // Cancels every tween of the list, first to last, and empties it; no completion runs. The
    // registry may be used again afterwards.
    void cancelAll();

    // The number of live handles.
    [[nodiscard]] std::size_t size() const;
    // True when the registry was made for `runtime`.
    [[nodiscard]] bool isOn(const engine::Runtime& runtime) const;

private:
    std::shared_ptr<transition_manager_detail::List> m_list;
};
