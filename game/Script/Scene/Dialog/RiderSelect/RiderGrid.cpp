/*
 * Builds the scrolling grid of riders once from the save and decides whether a touch on an entry
 * becomes a pick or a drag. The constructor creates the scroll view, places a group for each
 * rider, gives the tappable ones a handler, then sets the scroll size and the opening scroll. The
 * handlers share one State, which lets a single finger hold a single entry. Pictures and
 * tappability are fixed at construction, so a later change in the save does not show in an
 * existing grid.
 */
#include "Script/Scene/Dialog/RiderSelect/RiderGrid.hpp"

#include <map>
#include <optional>
#include <utility>

#include "Script/Data/SaveData.hpp"
#include "Script/Model/CharacterImage.hpp"
#include "Script/Scene/Dialog/RiderSelect/RiderEntries.hpp"
#include "Script/Util/DrawUtility.hpp"

using engine::DisplayObject;
using engine::TouchEvent;
using engine::TouchPhase;
using engine::widget::ScrollView;

namespace {
// The columns' centre (x 120 to 600, RiderEntries) is put on the view's centre.
constexpr double COLUMNS_CENTRE = 360;
// Room below the last row, so its pictures are not cut by the view's edge.
constexpr double BOTTOM_MARGIN = 70;
}  // namespace

struct RiderGrid::State {
    // The runtime is kept as a serial and looked up at each touch, so one that has ended is found
    // missing rather than reached through a stale pointer.
    engine::RuntimeSerial runtime{};
    std::optional<ScrollView> scroll;
    Callbacks callbacks;
    std::map<int, DisplayObject> entries;
    // The touch an entry holds, with the entry's rider (0: none).
    int pressedTouch = -1;
    // This and `pressedTouch` are set and cleared together; a press counts as held while this is
    // not 0.
    int pressedRider = 0;

    engine::Runtime* rt() const { return engine::Runtime::find(runtime); }

    // One press runs Began, then either a handover to the scroll view or a pick at the end. Events
    // from a finger that does not hold this entry change nothing, yet still return true.
    bool onEntryTouch(int riderNo, const DisplayObject& group, const TouchEvent& e) {
        engine::Runtime* r = rt();
        if (!r) return true;
        switch (e.phase) {
            case TouchPhase::Began:
                if (pressedRider != 0) return true;  // another finger holds an entry
                pressedRider = riderNo;
                pressedTouch = e.id;
                // Binds the finger to this entry so that its end is reported here. A missed end
                // would leave `pressedRider` set, and Began would then ignore later presses.
                r->input().setFocus(group.id(), e.id);
                break;
            case TouchPhase::Moved:
                if (pressedRider == riderNo && e.id == pressedTouch &&
                    ScrollView::movedPastHandover(e, false, true)) {
                    // The press is dropped before the scroll view takes the finger, so an Ended
                    // that still arrived here would no longer match and would pick nothing.
                    release();
                    scroll->takeFocus(e);  // the drag scrolls from here and picks nothing
                }
                break;
            case TouchPhase::Ended:
            case TouchPhase::Cancelled:
                if (pressedRider == riderNo && e.id == pressedTouch) {
                    // Focus and press are cleared before the callbacks run, so a pick starts with
                    // no entry held.
                    r->input().setFocus({}, e.id);
                    release();
                    // Copies: a pick may rebuild the dialog around the grid.
                    const auto canPick = callbacks.canPick;
                    const auto onPick = callbacks.onPick;
                    // Both callbacks must be set: a grid without `canPick` picks nothing.
                    if (canPick && canPick() && onPick) onPick(riderNo);
                }
                break;
        }
        return true;
    }

    void release() {
        pressedRider = 0;
        pressedTouch = -1;
    }
};

RiderGrid::RiderGrid(engine::Runtime& rt, DisplayObject parent, double left, double top, double width, SaveData& save,
                     int currentRider, Callbacks callbacks)
    : m_state(std::make_shared<State>()) {
    State& s = *m_state;
    s.runtime = rt.serial();
    s.callbacks = std::move(callbacks);

    engine::widget::ScrollViewOptions options;
    options.left = left;
    options.top = top;
    options.width = width;
    options.height = HEIGHT;
    options.horizontalScroll = false;
    options.verticalScroll = true;
    options.background = true;
    options.backgroundColor = {1, 1, 1, 1};
    s.scroll.emplace(rt, std::move(parent), options);

    const DisplayObject cells = engine::display::newGroup(s.scroll->content());
    // At width 640 the group sits at −40, which puts the columns at 80 to 560, with equal room on
    // both sides.
    cells.setX(width / 2 - COLUMNS_CENTRE);
    const int progress = save.getChallengeNo();
    double bottom = 0;
    for (const int riderNo : RiderEntries::gridOrder()) {
        const RiderEntries::EntryState state = RiderEntries::entryState(save, riderNo, progress);
        const RiderEntries::Point at = RiderEntries::gridPosition(riderNo);
        const DisplayObject group = engine::display::newGroup(cells);
        group.setPosition(at.x, at.y);
        group.setName("rider" + std::to_string(riderNo));
        if (RiderEntries::isRival(riderNo)) {
            const RiderEntries::RivalThumbnail t = RiderEntries::rivalThumbnail(state);
            DrawUtility::newImage(group, t.base.image, 0, 0, t.base.scale, t.base.scale);
            if (t.cover) {
                const DisplayObject cover = DrawUtility::newImage(group, t.cover->image, 0, 0, t.cover->scale, t.cover->scale);
                cover.setFillColor(0, 0, 0);
                cover.setAlpha(t.cover->alpha);
            }
        } else {
            CharacterImage::CreateThumbnail(riderNo, group);
        }
        if (state.tappable) {
            std::weak_ptr<State> weak = m_state;
            group.setTouchHandler([weak, riderNo, group](const TouchEvent& e) {
                // The locked pointer keeps the state alive until the handler returns, even if the
                // pick destroys the grid.
                auto self = weak.lock();
                return self ? self->onEntryTouch(riderNo, group, e) : false;
            });
        }
        s.entries.emplace(riderNo, group);
        // Taking the maximum frees the height from the order of the list. Rival 288 is in row 58,
        // at y 7240, so the scroll height becomes 7310.
        bottom = std::max(bottom, at.y);
    }
    s.scroll->setScrollSize(0, bottom + BOTTOM_MARGIN);

    if (const auto y = RiderEntries::openingScrollY(currentRider)) s.scroll->scrollToPosition(std::nullopt, *y, OPENING_SCROLL_MS);
}

RiderGrid::~RiderGrid() = default;

// The constructor fills the optional, so it holds a view for as long as the grid exists.
ScrollView& RiderGrid::scrollView() { return *m_state->scroll; }

DisplayObject RiderGrid::entry(int riderNo) const {
    const auto it = m_state->entries.find(riderNo);
    return it == m_state->entries.end() ? DisplayObject{} : it->second;
}
