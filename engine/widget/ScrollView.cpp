/*
 * Scrolls a clipped content group by moving its position, driven by one of three sources: a
 * finger, a per-frame motion after release, or a tween. Touches reach the background rectangle's
 * handler, which runs beginDrag, moveDrag and endDrag; endDrag starts the motion, and step()
 * advances it until both axes rest. Starting a drag or a scrollToPosition first stops the tween
 * and the motion, so two sources do not write the position at once. The handler, the frame
 * listener and the tween's completion hold the shared State weakly, so they do not keep it alive.
 */
#include "engine/widget/ScrollView.hpp"

#include <algorithm>
#include <cmath>

#include "engine/tween/Easing.hpp"

namespace engine::widget {
namespace {

constexpr double FRAME_MS = 1000.0 / 60.0;   // the rates below are per 60th of a second
constexpr double DECELERATION = 0.95;        // momentum kept per 60th of a second
constexpr double EDGE_DRAG = 0.5;            // the content's share of the finger's move past an edge
constexpr double EDGE_BRAKE = 0.5;           // momentum kept per 60th of a second past an edge
constexpr double SPRING = 0.8;               // the part of the overshoot left per 60th of a second
constexpr double STOP_SPEED = 0.02;          // units per ms below which the content stands still
constexpr double SETTLE = 0.5;               // units from the edge at which the bounce ends
constexpr double STALE_RELEASE_MS = 100;     // a finger that rested this long before lifting throws nothing

}  // namespace

struct ScrollView::State {
    RuntimeSerial runtime = 0;
    ScrollViewOptions options;
    DisplayObject frame, back, content;
    bool dragging = false;
    int touchId = 0;
    double lastX = 0, lastY = 0, lastMs = 0;
    double vx = 0, vy = 0;  // units per ms
    double motionMs = 0;
    FrameListenerId motion;
    TweenId scroll;

    // Looked up by serial at each use instead of keeping a pointer; it is null once the runtime is
    // gone, so callers check it.
    Runtime* rt() const { return Runtime::find(runtime); }

    // The scrollable range of one axis: [min, 0].
    double minimum(bool horizontal) const {
        // A view 480 high over content 1200 high gives -720. Content of 300 gives 0, which leaves
        // a single resting position and no range to scroll.
        const double view = horizontal ? options.width : options.height;
        double extent = horizontal ? options.scrollWidth : options.scrollHeight;
        if (extent <= 0 && content.numChildren() > 0) {
            const display::Bounds b = content.contentBounds();
            const display::Vec2 lo = content.contentToLocal(b.xMin, b.yMin);
            const display::Vec2 hi = content.contentToLocal(b.xMax, b.yMax);
            extent = horizontal ? std::max(lo.x, hi.x) : std::max(lo.y, hi.y);
        }
        return std::min(0.0, view - extent);
    }

    void stopScrollTween() {
        if (Runtime* r = rt(); r && !scroll.isNull()) r->tweens().cancel(scroll);
        scroll = {};
    }

    void stopMotion() {
        if (Runtime* r = rt(); r && !motion.isNull()) r->frames().remove(motion);
        motion = {};
        // Clearing the speed here means a new drag starts from rest and inherits no earlier
        // momentum.
        vx = vy = 0;
    }

    // Moves one axis by a finger's delta, at half speed past an edge (or not past it at all).
    double dragged(double pos, double delta, double min) const {
        const double next = pos + delta;
        if (next <= 0 && next >= min) return next;
        if (!options.bounce) return std::clamp(next, min, 0.0);
        const bool wasOutside = pos > 0 || pos < min;
        if (wasOutside) return pos + delta * EDGE_DRAG;
        const double edge = next > 0 ? 0.0 : min;
        return edge + (next - edge) * EDGE_DRAG;
    }

    void beginDrag(const TouchEvent& e) {
        stopScrollTween();
        stopMotion();
        dragging = true;
        touchId = e.id;
        lastX = e.x;
        lastY = e.y;
        lastMs = e.timeMs;
        // With the focus on the background, the later phases of this touch come to its handler,
        // also when a child received the beginning.
        if (Runtime* r = rt()) r->input().setFocus(back.id(), e.id);
    }

    void moveDrag(const TouchEvent& e) {
        // The finger's move in the view's own units (the view may be scaled).
        const display::Vec2 a = frame.contentToLocal(lastX, lastY);
        const display::Vec2 b = frame.contentToLocal(e.x, e.y);
        const double dx = options.horizontalScroll ? b.x - a.x : 0;
        const double dy = options.verticalScroll ? b.y - a.y : 0;
        content.setX(dragged(content.x(), dx, minimum(true)));
        content.setY(dragged(content.y(), dy, minimum(false)));
        const double dt = e.timeMs - lastMs;
        if (dt > 0) {
            // A smoothed speed in which the newest move weighs most: 16 units in 16 ms from rest
            // give 0.8, and the same move again gives 0.96. It follows the finger's speed, not the
            // halved speed of content past an edge.
            vx = 0.8 * (dx / dt) + 0.2 * vx;
            vy = 0.8 * (dy / dt) + 0.2 * vy;
            lastMs = e.timeMs;
        } else {
            // Without elapsed time there is nothing to divide by, so the move is counted as if it
            // took one 60th of a second.
            vx += dx / FRAME_MS * 0.8;  // two moves in one frame: count the second one too
            vy += dy / FRAME_MS * 0.8;
        }
        lastX = e.x;
        lastY = e.y;
    }

    void endDrag(const TouchEvent& e, const std::weak_ptr<State>& self) {
        dragging = false;
        // The motion starts even when the speed is dropped, since content left past an edge still
        // has to spring back.
        if (e.timeMs - lastMs > STALE_RELEASE_MS) vx = vy = 0;
        startMotion(self);
    }

    void startMotion(const std::weak_ptr<State>& self) {
        Runtime* r = rt();
        if (!r || !motion.isNull()) return;
        // The first step measures its time from here, not from the last finger move.
        motionMs = r->frameClock().nowMs();
        motion = r->frames().add([self](const FrameEvent& f) {
            if (auto s = self.lock()) s->step(f.timeMs);
        });
    }

    // One axis of the motion; true while it still moves.
    bool stepAxis(bool horizontal, double dt, double& v) {
        const double min = minimum(horizontal);
        double pos = horizontal ? content.x() : content.y();
        // Elapsed time in 60ths of a second. Used as the exponent below, it makes the slowdown
        // independent of the frame rate: a 33.3 ms frame has k = 2 and keeps 0.95 squared, about
        // 0.90, of the speed.
        const double k = dt / FRAME_MS;
        const bool outside = pos > 0 || pos < min;
        if (outside) {
            v *= std::pow(EDGE_BRAKE, k);
            pos += v * dt;
            const double edge = pos > 0 ? 0.0 : min;
            pos = edge + (pos - edge) * std::pow(SPRING, k);
            // Both limits must hold, or fast content that merely passes near the edge would be
            // caught there. An overshoot of 40 with no speed shrinks to 32, then 25.6, and snaps
            // after 20 steps of a 60th.
            if (std::abs(pos - edge) < SETTLE && std::abs(v) < STOP_SPEED) {
                pos = edge;
                v = 0;
            }
        } else {
            pos += v * dt;
            v *= std::pow(DECELERATION, k);
            if (!options.bounce && (pos > 0 || pos < min)) {
                pos = std::clamp(pos, min, 0.0);
                v = 0;
            }
            if (std::abs(v) < STOP_SPEED) v = 0;
        }
        if (horizontal) {
            content.setX(pos);
        } else {
            content.setY(pos);
        }
        // Content outside the range counts as moving even at zero speed, so the spring gets its
        // next frame.
        return v != 0 || pos > 0 || pos < min;
    }

    void step(double nowMs) {
        const double dt = std::max(0.0, nowMs - motionMs);
        motionMs = nowMs;
        if (dragging || !content.isValid()) return;
        // Each axis is stepped into its own variable; joining the calls with || would skip the
        // vertical step while the horizontal one moves.
        const bool movingX = options.horizontalScroll && stepAxis(true, dt, vx);
        const bool movingY = options.verticalScroll && stepAxis(false, dt, vy);
        if (!movingX && !movingY) stopMotion();
    }
};

bool ScrollView::movedPastHandover(const TouchEvent& e, bool horizontal, bool vertical) {
    return (horizontal && std::abs(e.x - e.xStart) > HANDOVER_DISTANCE) ||
           (vertical && std::abs(e.y - e.yStart) > HANDOVER_DISTANCE);
}

ScrollView::ScrollView(Runtime& rt, DisplayObject parent, ScrollViewOptions options)
    : m_state(std::make_shared<State>()) {
    State& s = *m_state;
    s.runtime = rt.serial();
    s.options = options;
    s.frame = display::newGroup(parent);
    s.frame.setName("scroll view");
    s.frame.setPosition(options.left, options.top);
    s.frame.setClip(display::Bounds{0, 0, options.width, options.height});
    s.back = display::newRect(s.frame, options.width / 2, options.height / 2, options.width, options.height);
    s.back.setName("scroll view background");
    if (options.background) {
        const auto& c = options.backgroundColor;
        s.back.setFillColor(c.r, c.g, c.b, c.a);
    } else {
        // The rectangle draws nothing here but must still receive the touches that drag the view.
        s.back.setAlpha(0);
        s.back.setHitTestable(true);
    }
    s.content = display::newGroup(s.frame);
    s.content.setName("scroll view content");

    std::weak_ptr<State> self = m_state;
    s.back.setTouchHandler([self](const TouchEvent& e) {
        auto st = self.lock();
        if (!st) return true;
        switch (e.phase) {
            case TouchPhase::Began: st->beginDrag(e); break;
            case TouchPhase::Moved:
                if (st->dragging && e.id == st->touchId) st->moveDrag(e);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Cancelled:
                if (st->dragging && e.id == st->touchId) st->endDrag(e, self);
                break;
        }
        return true;
    });
}

ScrollView::~ScrollView() {
    m_state->stopScrollTween();
    m_state->stopMotion();
    m_state->frame.removeSelf();
}

DisplayObject ScrollView::view() const { return m_state->frame; }
DisplayObject ScrollView::content() const { return m_state->content; }
void ScrollView::insert(const DisplayObject& child) const { m_state->content.insert(child); }

display::Vec2 ScrollView::contentPosition() const { return {m_state->content.x(), m_state->content.y()}; }

void ScrollView::setContentPosition(double x, double y) {
    m_state->stopScrollTween();
    m_state->stopMotion();
    m_state->content.setPosition(x, y);
}

void ScrollView::scrollToPosition(std::optional<double> x, std::optional<double> y, double timeMs,
                                  std::function<void()> onComplete) {
    State& s = *m_state;
    s.stopScrollTween();
    s.stopMotion();
    // The finger may still be down; its remaining moves are ignored so that they don't fight the
    // tween.
    s.dragging = false;
    Runtime* rt = s.rt();
    if (!rt) return;
    TweenParams p;
    p.timeMs = std::max(0.0, timeMs);
    p.easing = easing::outExpo;
    if (x) p.to.push_back({display::Prop::X, *x});
    if (y) p.to.push_back({display::Prop::Y, *y});
    std::weak_ptr<State> self = m_state;
    p.onComplete = [self, done = std::move(onComplete)](NodeId) {
        auto st = self.lock();
        if (!st) return;
        // Cleared before the completion runs, because that may start another scroll whose id must
        // not be wiped afterwards. The locked st also keeps the State alive if the completion
        // destroys the view.
        st->scroll = {};
        if (done) done();
    };
    s.scroll = rt->tweens().to(s.content.id(), std::move(p));
}

void ScrollView::setScrollSize(double width, double height) {
    // The content does not move now; the new range applies the next time a drag or a motion step
    // asks for it.
    m_state->options.scrollWidth = width;
    m_state->options.scrollHeight = height;
}

// The drag is measured from this event's position, so the distance the finger covered before the
// handover causes no jump.
void ScrollView::takeFocus(const TouchEvent& event) { m_state->beginDrag(event); }

bool ScrollView::isMoving() const {
    Runtime* rt = m_state->rt();
    return m_state->dragging || !m_state->motion.isNull() ||
           (rt && !m_state->scroll.isNull() && rt->tweens().isValid(m_state->scroll));
}

}  // namespace engine::widget
