#pragma once
// Touch dispatch. A touch event goes to the object that holds the touch's focus, if any;
// otherwise hit testing runs from the top of the display tree down through visible objects (and
// hidden or transparent ones that are hit-testable) whose content box contains the point, calling
// each one's touch handler until one returns true. An event no object consumed goes to the global
// touch listeners in installation order. A focused object receives every later event of that
// touch (whatever it returns) until the focus is released or the object is removed.
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/input/Events.hpp"

namespace engine {
namespace display { class DisplayTree; }

class Input {
public:
    using GlobalListener = std::function<bool(const TouchEvent&)>;

    explicit Input(display::DisplayTree& tree);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Gives one touch's events to `target`; a null target releases that touch's focus.
    void setFocus(NodeId target, int touchId);
    [[nodiscard]] NodeId focusOf(int touchId) const;

    ListenerId addGlobalListener(GlobalListener fn);
    bool removeGlobalListener(ListenerId id);

    // Delivers one touch event now. Returns true when something consumed it.
    bool dispatchTouch(TouchPhase phase, double x, double y, int touchId, double timeMs);

private:
    display::DisplayTree& m_tree;
    std::unordered_map<int, NodeId> m_focus;
    std::unordered_map<int, std::pair<double, double>> m_starts;
    struct Global {
        ListenerId id;
        GlobalListener fn;
        bool removed = false;
    };
    std::vector<Global> m_globals;
    std::uint32_t m_next = 1;
};

}  // namespace engine
