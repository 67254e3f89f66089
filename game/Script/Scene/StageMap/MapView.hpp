#pragma once
// MapView: the stage map's picture of Japan (100 tiles at scale 1.1) with the marker ring and its
// label above it. Moving to a prefecture hides the marker and its label at once, slides the map
// there (200 ms, linear, straight on the engine: a new slide starts from wherever the last one
// left the map) and shows the marker again 200 ms later through the owner's timer registry, so a
// new selection, PLAY or the item button cancels a pending reappearance.
//
// Only the tiles that the screen shows somewhere along a slide are visible; the others are hidden,
// so a first opening loads the dozen or two pictures it draws rather than all hundred.
//
// Ownership: the owner (the map dialog) keeps the MapView; its display objects live in the
// panel and go with it.
#include <string>
#include <vector>

#include "Script/Util/TimerManager.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"

class MapView {
public:
    static constexpr double SLIDE_MS = 200;
    static constexpr double MARKER_DELAY_MS = 200;

    // Builds the map group, the marker and its label into `panel` (showing `label`).
    MapView(engine::Runtime& rt, engine::DisplayObject panel, const std::string& label);

    // Slides to prefecture k; the marker comes back labelled `label`.
    void moveTo(int k, const std::string& label, TimerManager& timers);

    [[nodiscard]] engine::DisplayObject group() const { return m_group; }
    [[nodiscard]] engine::DisplayObject marker() const { return m_marker; }
    [[nodiscard]] engine::DisplayObject label() const { return m_label; }
    [[nodiscard]] engine::DisplayObject tile(int i) const { return m_tiles[static_cast<std::size_t>(i)]; }

private:
    // Shows the tiles that the screen meets while the map goes from its place to (x, y).
    void showTilesAlong(double x, double y);

    engine::RuntimeSerial m_rt;
    double m_screenHeight = 0;
    std::vector<engine::DisplayObject> m_tiles;
    engine::DisplayObject m_group;
    engine::DisplayObject m_marker;
    engine::DisplayObject m_label;
};
