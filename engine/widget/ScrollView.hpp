#pragma once
// The scroll view: a rectangle of the display tree that clips its content and scrolls it by drag,
// vertically, horizontally or both. A drag moves the content with the finger; past an edge the
// content follows at half the finger's speed (with bounce on) or stops at the edge (bounce off).
// On release the content keeps the finger's speed and slows down (momentum), and what stands
// past an edge springs back to it (the edge bounce).
//
// Geometry: the view's top-left corner sits at (left, top) of the parent's frame; the content
// group's position is the content position (0, 0 at the start; negative as it scrolls towards
// its end). The scrollable size is scrollWidth × scrollHeight when given, else the extent of the
// content's children (from the content group's origin), never less than the view.
//
// Touches: the content lies inside the clip, so a touch outside the rectangle never reaches it
// (hit testing honours clip rectangles), and what is outside is not drawn, in the window and in
// screenshots alike. A touch inside that no child consumes starts a drag. A child that wants to
// scroll its own touch calls takeFocus(event) once the finger has moved more than
// HANDOVER_DISTANCE from where the touch began (movedPastHandover()); the view then owns the
// touch and scrolls with it from there.
//
// scrollToPosition() moves the content to a position (not clamped: a position past an edge is
// allowed, as a strip centred on its first item needs) in timeMs with an exponential ease-out and
// then calls its completion; a drag that starts meanwhile stops it without the completion.
//
// Ownership: the owner holds the ScrollView; its view group lives in `parent` and is removed with
// it; children inserted into content() go with it. Handlers, the motion's per-frame listener and
// the tweens never outlive it. Safe after its runtime is gone (the destructor then does nothing).
#include <functional>
#include <memory>
#include <optional>

#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"

namespace engine::widget {

struct ScrollViewOptions {
    double left = 0, top = 0;
    double width = 640, height = 480;
    bool horizontalScroll = true;
    bool verticalScroll = true;
    bool background = false;                  // a plain background of backgroundColor
    display::Color backgroundColor{1, 1, 1, 1};
    bool bounce = true;
    double scrollWidth = 0, scrollHeight = 0;  // 0: measured from the content
};

class ScrollView {
public:
    // A child hands its touch over once the finger has moved more than this from where it began.
    static constexpr double HANDOVER_DISTANCE = 10;
    // True when the touch has moved more than HANDOVER_DISTANCE along a scrolling axis.
    [[nodiscard]] static bool movedPastHandover(const TouchEvent& e, bool horizontal, bool vertical);

    ScrollView(Runtime& rt, DisplayObject parent, ScrollViewOptions options);
    ~ScrollView();
    ScrollView(const ScrollView&) = delete;
    ScrollView& operator=(const ScrollView&) = delete;

    [[nodiscard]] DisplayObject view() const;     // the clipped frame
    [[nodiscard]] DisplayObject content() const;  // put children here
    void insert(const DisplayObject& child) const;

    [[nodiscard]] display::Vec2 contentPosition() const;
    // Moves the content at once (stops any motion).
    void setContentPosition(double x, double y);
    // Moves the content to (x, y) — an absent coordinate stays — in timeMs, then onComplete.
    void scrollToPosition(std::optional<double> x, std::optional<double> y, double timeMs,
                          std::function<void()> onComplete = {});
    // Changes the scrollable size (0: measured from the content), for content that grows.
    void setScrollSize(double width, double height);
    // Takes over an ongoing touch of a child (see the file comment).
    void takeFocus(const TouchEvent& event);

    // True while a drag, its momentum, a bounce or a scrollToPosition runs.
    [[nodiscard]] bool isMoving() const;

    struct State;

private:
    std::shared_ptr<State> m_state;
};

}  // namespace engine::widget
