#include "Script/Util/FrameTimerManager.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace frame_timer_manager_detail {
struct Entry {
    int frames;
    std::function<void()> onComplete;
};
struct List {
    std::vector<Entry> entries;
};
}  // namespace frame_timer_manager_detail

using frame_timer_manager_detail::List;

FrameTimerManager::FrameTimerManager() : m_list(std::make_shared<List>()) {}

FrameTimerManager::~FrameTimerManager() { m_list->entries.clear(); }

void FrameTimerManager::set(int frames, std::function<void()> onComplete) {
    // A count that could never reach exactly 0 would stay in the list for ever without firing;
    // such an entry fires at the next update instead.
    m_list->entries.push_back({std::max(frames, 1), std::move(onComplete)});
}

void FrameTimerManager::update() {
    // Held for the whole update: a completion may destroy this registry, whose destructor then
    // empties the list, and the passes below simply find nothing more to do.
    std::shared_ptr<List> list = m_list;
    const std::size_t n = list->entries.size();
    for (std::size_t i = 0; i < n && i < list->entries.size(); ++i) {
        auto& e = list->entries[i];
        if (--e.frames == 0) {
            // Taken out before the call: the entry is one-shot, and the call may append entries
            // (which can move the vector's storage).
            std::function<void()> fn = std::move(e.onComplete);
            if (fn) fn();
        }
    }
    auto& entries = list->entries;
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const auto& e) { return e.frames == 0; }),
                  entries.end());
}

std::size_t FrameTimerManager::size() const { return m_list->entries.size(); }
