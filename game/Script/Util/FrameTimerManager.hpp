#pragma once
// FrameTimerManager: countdowns in frames that the owner drives itself by calling update() once
// per frame from its own per-frame listener. There is no pause or cancel: the owner pauses its
// frame timers by not calling update() and drops them with the registry (the destructor clears
// the list; nothing left fires).
//
// update() works in two passes: (1) for each entry the list held when the pass began, first to
// last, lower its count by one and, when the count is now exactly 0, call its completion;
// (2) remove every entry whose count is 0, keeping the order of the rest. An entry set with n
// frames therefore fires during the n-th update() after it was set and leaves the list in that
// same update(); an entry that a completion adds during pass 1 is first lowered in the next
// update(). A count of 0 or less is taken as 1: the entry fires at the next update().
//
// A completion may set new entries, or destroy the registry's owner (the rest of that update()
// then does nothing).
#include <cstddef>
#include <functional>
#include <memory>

namespace frame_timer_manager_detail { struct List; }

class FrameTimerManager {
public:
    FrameTimerManager();
    ~FrameTimerManager();
    FrameTimerManager(const FrameTimerManager&) = delete;
    FrameTimerManager& operator=(const FrameTimerManager&) = delete;

    // Appends an entry that fires after `frames` calls of update() (1 when frames < 1).
    void set(int frames, std::function<void()> onComplete);
    // One frame of countdown; see above.
    void update();

    // The number of entries in the list.
    [[nodiscard]] std::size_t size() const;

private:
    std::shared_ptr<frame_timer_manager_detail::List> m_list;
};
