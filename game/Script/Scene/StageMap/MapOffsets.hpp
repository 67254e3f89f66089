#pragma once
// Where the map picture stands for each prefecture: PREFECTURE_MAP_OFFSETS holds one (x, y) per
// prefecture 1-47 of the first lap's tour; showing prefecture k puts the map group at
// (x − 1576, y − 1110) in the panel (origin at the screen's centre), which brings the map point
// ((1576 − x) / 1.1, (990 − y) / 1.1) under the marker at (0, −120). Prefecture 48 (Tokyo again)
// and any other number use row 1.
//
// The map picture is 100 tiles "main_map/main_map<i>.jpg", 320 × 226 each, laid 10 × 10 row by
// row (tile i centred at (320 × (i mod 10), 226 × floor(i / 10))), drawn at scale 1.1; the table
// belongs to that picture (tools/art/artlib/stagemap.py draws each prefecture where its row says).
#include <array>

namespace MapOffsets {

struct Offset {
    double x, y;
};

inline constexpr int TILE_COUNT = 100;
inline constexpr int TILES_ACROSS = 10;
inline constexpr double TILE_WIDTH = 320;
inline constexpr double TILE_HEIGHT = 226;
inline constexpr double MAP_SCALE = 1.1;
inline constexpr double MARKER_X = 0;
inline constexpr double MARKER_Y = -120;

inline constexpr std::array<Offset, 47> PREFECTURE_MAP_OFFSETS = {{
    {-462, -520},  {-436, -560},  {-324, -526}, {-264, -608}, {-84, -612},  {-52, -504},  {110, -588},
    {62, -686},    {148, -708},   {228, -776},  {414, -778},  {484, -732},  {547, -813},  {660, -800},
    {910, -886},   {1018, -953},  {932, -1006}, {1064, -1073}, {1424, -1214}, {1158, -926}, {1139, -866},
    {1038, -834},  {886, -728},   {750, -626},  {687, -674},  {524, -555},  {502, -630},  {340, -600},
    {210, -658},   {208, -584},   {90, -483},   {14, -385},   {-90, -375},  {-218, -433}, {-360, -252},
    {-558, -88},   {-621, 114},   {-694, 251},  {-1008, 702}, {-800, 92},   {-711, -94},  {-606, -252},
    {-526, -360},  {-392, -392},  {-442, -468}, {-594, -446}, {-591, -534},
}};

// The table's row for prefecture k (row 1 for 48 and any number outside 1-47).
[[nodiscard]] constexpr Offset offsetOf(int k) {
    return k >= 1 && k <= 47 ? PREFECTURE_MAP_OFFSETS[static_cast<std::size_t>(k - 1)] : PREFECTURE_MAP_OFFSETS[0];
}
// Where the map group goes to show prefecture k.
[[nodiscard]] constexpr Offset mapPosition(int k) {
    const Offset o = offsetOf(k);
    return {o.x - 1576, o.y - 1110};
}
// The map point (in the map group's unscaled coordinates) that stands under the marker then.
[[nodiscard]] constexpr Offset markedPoint(int k) {
    const Offset o = offsetOf(k);
    return {(1576 - o.x) / MAP_SCALE, (990 - o.y) / MAP_SCALE};
}
// The centre of tile i in the map group.
[[nodiscard]] constexpr Offset tileCentre(int i) {
    return {TILE_WIDTH * (i % TILES_ACROSS), TILE_HEIGHT * (i / TILES_ACROSS)};
}

}  // namespace MapOffsets
