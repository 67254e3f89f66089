#pragma once
// Engine timers. The firing rule: a timer is due `delay` ms after it was started; it fires at the
// first frame whose time is >= its due time, at most once per frame; a repeating timer's next
// due time is its previous due time plus the delay (so it keeps its rhythm, but never fires twice
// in one frame). `iterations` of 0 or -1 repeat for ever; n > 0 fires n times and then the timer
// is gone. Pause keeps the time left to the next firing; resume makes the timer due that long
// after the resume. A timer aimed at a display object ends silently when the object is removed.
//
// Timers may be started, paused or cancelled from inside any callback, a timer's own included:
// update() works on a snapshot and skips timers cancelled meanwhile; timers started during an
// update are first considered in the next frame.
#include <functional>
#include <memory>

#include "engine/core/Handle.hpp"
#include "engine/core/SlotTable.hpp"
#include "engine/input/Events.hpp"
#include "engine/time/Clock.hpp"

namespace engine {
namespace display { class DisplayTree; }

class Timers {
public:
    using Listener = std::function<void(const TimerEvent&)>;

    // Ids carry the tree's runtime serial (see Handle.hpp); ids of another runtime are refused.
    Timers(const time::FrameClock& clock, const display::DisplayTree& tree);
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    // Starts a timer; returns its handle. A negative delay counts as 0.
    TimerId start(double delayMs, Listener listener, int iterations = 1, NodeId owner = {});
    // Each returns false (and does nothing) for a stale handle.
    bool cancel(TimerId id);
    bool pause(TimerId id);
    bool resume(TimerId id);
    [[nodiscard]] bool isValid(TimerId id) const;
    [[nodiscard]] bool isPaused(TimerId id) const;
    // Milliseconds left to the next firing (0 for a stale handle).
    [[nodiscard]] double remainingMs(TimerId id) const;
    [[nodiscard]] std::size_t liveCount() const;

    // Fires every timer due at `nowMs`. The runtime calls it once per frame.
    void update(double nowMs);
    void cancelAll();

private:
    struct Timer {
        double delayMs = 0;
        double dueMs = 0;
        double remainingWhenPaused = 0;
        int iterations = 1;
        int count = 0;
        std::uint64_t seq = 0;  // start order, for ties between timers due at the same time
        bool paused = false;
        NodeId owner;
        bool hasOwner = false;
        // Shared, not copied per firing: a listener that keeps state of its own keeps it, and a
        // listener that cancels its own timer stays alive until it returns.
        std::shared_ptr<Listener> listener;
    };
    const time::FrameClock& m_clock;
    const display::DisplayTree& m_tree;
    SlotTable<TimerTag, Timer> m_timers;
    std::uint64_t m_order = 0;
};

}  // namespace engine
