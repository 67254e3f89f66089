#pragma once
// RiderGrid: the rider-selection screen's vertical scroll view holding all 303 entries in rows of
// five (RiderEntries has the geometry and the states). Own riders show their thumbnail
// (CharacterImage::CreateThumbnail); rivals their picture, the question mark, or both, as their
// state asks.
//
// Touches: a tappable entry takes the touch when it goes down; once the finger has moved more
// than ScrollView::HANDOVER_DISTANCE vertically it hands the touch to the scroll view, which
// drags from there and nothing is picked. A touch that ends (or is cancelled) without such a drag
// picks the entry: `onPick(riderNo)` runs when `canPick()` says so at that moment. Entries that
// cannot be tapped let the touch through to the scroll view.
//
// Ownership: the owner (the dialog) holds the grid; the scroll view's group lives in `parent` and
// goes with it. The entries' handlers hold only a weak reference to the grid's state, so a touch
// that arrives after the grid is gone does nothing.
#include <functional>
#include <memory>

#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"
#include "engine/widget/ScrollView.hpp"

class SaveData;

class RiderGrid {
public:
    // The scroll view: 480 units high, vertical only, with its plain (white) background.
    static constexpr double HEIGHT = 480;
    // The opening scroll to the current rider.
    static constexpr double OPENING_SCROLL_MS = 300;

    struct Callbacks {
        std::function<bool()> canPick;
        std::function<void(int riderNo)> onPick;
    };

    // Builds the grid into `parent` with its top-left corner at (left, top), from the save's
    // levels and challenge progress, and starts the scroll to `currentRider`.
    RiderGrid(engine::Runtime& rt, engine::DisplayObject parent, double left, double top, double width,
              SaveData& save, int currentRider, Callbacks callbacks);
    ~RiderGrid();
    RiderGrid(const RiderGrid&) = delete;
    RiderGrid& operator=(const RiderGrid&) = delete;

    [[nodiscard]] engine::widget::ScrollView& scrollView();
    // The entry group of a rider (an empty object for a number the grid does not hold).
    [[nodiscard]] engine::DisplayObject entry(int riderNo) const;

    struct State;

private:
    std::shared_ptr<State> m_state;
};
