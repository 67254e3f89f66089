/*
 * Slides a group of map tiles beneath a marker that stays in place. moveTo hides marker and label,
 * has showTilesAlong choose the tiles the slide will need, and starts the tween on the engine. The
 * marker returns through a timer in the caller's registry, so cancelling that registry's timers
 * stops its return but not the slide.
 */
#include "Script/Scene/StageMap/MapView.hpp"

#include "Script/Scene/StageMap/MapOffsets.hpp"
#include "Script/Util/DrawUtility.hpp"

using engine::display::Prop;

namespace {
constexpr double MARKER_SCALE = 0.5;
constexpr double LABEL_Y = -80;
constexpr double LABEL_SIZE = 32;
constexpr double TILE_OVERLAP_X = (MapOffsets::TILE_WIDTH + 1) / MapOffsets::TILE_WIDTH;
constexpr double TILE_OVERLAP_Y = (MapOffsets::TILE_HEIGHT + 1) / MapOffsets::TILE_HEIGHT;
}  // namespace

MapView::MapView(engine::Runtime& rt, engine::DisplayObject panel, const std::string& label)
    : m_rt(rt.serial()), m_screenHeight(rt.screen().contentHeight) {
    m_group = engine::display::newGroup(panel);
    m_group.setName("map");
    for (int i = 0; i < MapOffsets::TILE_COUNT; ++i) {
        const MapOffsets::Offset c = MapOffsets::tileCentre(i);
        // Each tile a pixel wider and higher than its step, so that no seam shows between tiles.
        m_tiles.push_back(DrawUtility::newImage(m_group, "main_map/main_map" + std::to_string(i) + ".jpg", c.x, c.y,
                                                TILE_OVERLAP_X, TILE_OVERLAP_Y));
    }
    // Tile centres are given in unscaled coordinates; with this scale, neighbouring columns stand
    // 320 × 1.1 = 352 apart in the panel.
    m_group.setScale(MapOffsets::MAP_SCALE, MapOffsets::MAP_SCALE);
    m_marker = DrawUtility::newImage(panel, "map_ringr.png", MapOffsets::MARKER_X, MapOffsets::MARKER_Y, MARKER_SCALE,
                                     MARKER_SCALE);
    m_marker.setName("marker");
    m_label = DrawUtility::newText(panel, label, MapOffsets::MARKER_X, LABEL_Y, LABEL_SIZE);
    m_label.setFillColor(1, 0, 0);
    m_label.setName("markerLabel");
}

void MapView::moveTo(int k, const std::string& label, TimerManager& timers) {
    // Only the runtime's serial is kept and looked up at each move, so a move after the runtime
    // has gone does nothing.
    engine::Runtime* rt = engine::Runtime::find(m_rt);
    if (!rt) return;
    m_marker.setVisible(false);
    m_label.setVisible(false);
    const MapOffsets::Offset to = MapOffsets::mapPosition(k);
    // Must run before the tween starts: it takes the group's present position as the start of the
    // slide, which may be midway through an earlier one.
    showTilesAlong(to.x, to.y);
    rt->tweens().to(m_group.id(), {.timeMs = SLIDE_MS, .to = {{Prop::X, to.x}, {Prop::Y, to.y}}});
    // The callback gets its own copies of both objects and the label, so it does not depend on
    // this MapView still existing.
    const engine::DisplayObject marker = m_marker, text = m_label;
    timers.set(
        MARKER_DELAY_MS,
        [marker, text, label](const engine::TimerEvent&) {
            text.setText(label);
            marker.setVisible(true);
            text.setVisible(true);
        },
        1);
}

// Shows each tile whose rectangle meets the screen somewhere along the straight path to (x, y),
// and hides the rest. At rest on prefecture 1 the group's x is −462 − 1576 = −2038: column 7 is
// centred at −2038 + 7 × 352 = 426 and its left edge, near 249, is on screen, while column 8
// begins near 601, past the edge at 320.
void MapView::showTilesAlong(double x, double y) {
    // The screen in the panel's coordinates (the panel stands at the screen's centre).
    constexpr double HALF_WIDTH = 320;
    const double halfHeight = m_screenHeight / 2;
    const double fromX = m_group.x(), fromY = m_group.y();
    constexpr double halfW = MapOffsets::TILE_WIDTH / 2 * TILE_OVERLAP_X * MapOffsets::MAP_SCALE;
    constexpr double halfH = MapOffsets::TILE_HEIGHT / 2 * TILE_OVERLAP_Y * MapOffsets::MAP_SCALE;
    constexpr int STEPS = 24;  // places along the slide (a tile crossed between two is met by one of them)
    std::vector<bool> seen(m_tiles.size(), false);
    // Both ends count, which makes 25 places: step 0 is where the group stands now and step 24 its
    // goal.
    for (int step = 0; step <= STEPS; ++step) {
        const double t = static_cast<double>(step) / STEPS;
        const double gx = fromX + (x - fromX) * t, gy = fromY + (y - fromY) * t;
        for (std::size_t i = 0; i < m_tiles.size(); ++i) {
            const MapOffsets::Offset c = MapOffsets::tileCentre(static_cast<int>(i));
            const double cx = gx + MapOffsets::MAP_SCALE * c.x, cy = gy + MapOffsets::MAP_SCALE * c.y;
            if (cx + halfW >= -HALF_WIDTH && cx - halfW <= HALF_WIDTH && cy + halfH >= -halfHeight && cy - halfH <= halfHeight)
                seen[i] = true;
        }
    }
    // Set once for the whole slide, as nothing updates visibility while the tween runs; tiles left
    // over from an earlier move are hidden here too.
    for (std::size_t i = 0; i < m_tiles.size(); ++i) m_tiles[i].setVisible(seen[i]);
}
