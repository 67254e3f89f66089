#pragma once
// TimerManager: an owner's registry of engine timers. Every screen, dialog, rider and course
// object starts its timers through a registry of its own so that it can pause, resume and cancel
// all of them in one call. Registries share nothing; an owner may hold several.
//
// Ownership: the owner holds the registry as a member. The destructor cancels every timer still
// in the list, so a timer never fires after its owner is gone. A registry starts its timers on
// the runtime it was made for; once that runtime is gone `set` may no longer be called, and every
// other operation (and every handle) only edits the list: the engine ids carry their runtime and
// are refused.
//
// The list holds the live handles in the order they were set. A handle is live from `set` until
// its last firing (repeat count above 0), its `cancel`, or `cancelAll`; a paused timer stays live.
// Removal from the list searches from the front for the same handle, so it is found wherever it
// stands, also when callbacks have started or cancelled others meanwhile.
//
// Re-entrancy: a timer's listener may call any operation of its own registry — cancel its own
// handle, set new timers, cancelAll — and may even destroy the registry's owner; the removal that
// follows a last firing then finds nothing and does nothing.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Handle.hpp"
#include "engine/input/Events.hpp"

namespace engine { class Runtime; }

namespace timer_manager_detail { struct List; }

// A timer of a TimerManager. A plain value: copy it freely. It stays safe after its timer ended
// and after its registry is gone (every call then does nothing).
class TimerHandle {
public:
    TimerHandle() = default;  // a spent handle

    // Cancels the engine timer (it never fires again) and takes the handle out of its registry's
    // list. A handle that is no longer live (fired its last time, cancelled, cancelAll, registry
    // gone) changes nothing.
    void cancel() const;
    // True while the handle is in its registry's list.
    [[nodiscard]] bool isLive() const;
    // The engine timer itself (for engine queries such as remainingMs).
    [[nodiscard]] engine::TimerId id() const { return m_id; }

    friend bool operator==(const TimerHandle& a, const TimerHandle& b) {
        return a.m_serial == b.m_serial && !a.m_list.owner_before(b.m_list) && !b.m_list.owner_before(a.m_list);
    }

private:
    friend class TimerManager;
    std::weak_ptr<timer_manager_detail::List> m_list;
    std::uint64_t m_serial = 0;
    engine::TimerId m_id;
};

class TimerManager {
public:
    using Listener = std::function<void(const engine::TimerEvent&)>;

    // An empty registry on `runtime`.
    explicit TimerManager(engine::Runtime& runtime);
    // An empty registry on the active runtime.
    TimerManager();
    // Cancels every timer left (cancelAll).
    ~TimerManager();
    TimerManager(const TimerManager&) = delete;
    TimerManager& operator=(const TimerManager&) = delete;

    // Starts an engine timer that fires every `delayMs` milliseconds, `repeatCount` times; 0 or
    // less repeats for ever. Each firing calls the listener with the engine's timer event (its
    // `count` is the number of firings so far); after the listener of the last firing returns,
    // the handle leaves the list. The handle is in the list when `set` returns.
    TimerHandle set(double delayMs, Listener listener, int repeatCount);
    // Pauses every timer of the list; the engine keeps the time left to each next firing.
    void pauseAll();
    // Resumes every timer of the list.
    void resumeAll();
    // Cancels every timer of the list, first to last, and empties it. The registry may be used
    // again afterwards.
    void cancelAll();

    // The number of live handles.
    [[nodiscard]] std::size_t size() const;
    // True when the registry was made for `runtime`.
    [[nodiscard]] bool isOn(const engine::Runtime& runtime) const;

private:
    std::shared_ptr<timer_manager_detail::List> m_list;
};
