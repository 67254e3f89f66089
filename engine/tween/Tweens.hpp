#pragma once
// Tweens: animate numeric display properties from their values when the tween starts (after its
// delay) to the given end values over `timeMs`, with an easing. The final frame sets the exact end
// values and then calls onComplete(target). cancel() stops a tween where it stands: the target
// keeps the values it has reached and onComplete is not called. A tween whose target is removed
// ends silently (no callback). Pause keeps the elapsed time; resume continues from there.
//
// Tweens may be started, cancelled, paused from any callback (their own onComplete included):
// update() works on a snapshot; tweens started during an update begin counting from that frame.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/SlotTable.hpp"
#include "engine/display/DisplayTree.hpp"
#include "engine/time/Clock.hpp"
#include "engine/tween/Easing.hpp"

namespace engine {

struct TweenParams {
    double timeMs = 500;
    double delayMs = 0;
    easing::Fn easing = easing::linear;
    std::vector<std::pair<display::Prop, double>> to;  // end values
    std::function<void(NodeId)> onStart;     // when the delay has passed
    std::function<void(NodeId)> onComplete;  // after the end values are set
};

class Tweens {
public:
    // Ids carry the tree's runtime serial (see Handle.hpp); ids of another runtime are refused.
    Tweens(const time::FrameClock& clock, display::DisplayTree& tree);
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    TweenId to(NodeId target, TweenParams params);
    bool cancel(TweenId id);
    bool pause(TweenId id);
    bool resume(TweenId id);
    [[nodiscard]] bool isValid(TweenId id) const;
    [[nodiscard]] std::size_t liveCount() const;
    // Cancels every tween aimed at the target.
    void cancelFor(NodeId target);

    // Advances every tween to `nowMs`. The runtime calls it once per frame.
    void update(double nowMs);

private:
    struct Tween {
        NodeId target;
        TweenParams params;
        double startMs = 0;   // when the tween was made
        std::uint64_t seq = 0;  // creation order: tweens advance in the order they were made
        double elapsedAtPause = 0;
        bool paused = false;
        bool started = false;
        std::vector<double> from;
    };
    const time::FrameClock& m_clock;
    display::DisplayTree& m_tree;
    SlotTable<TweenTag, Tween> m_tweens;
    std::uint64_t m_order = 0;
};

}  // namespace engine
