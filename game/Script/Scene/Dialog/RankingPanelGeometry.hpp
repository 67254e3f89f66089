#pragma once
// The ranking panel's background and the places derived from it, shared by the panel and its
// message box (which stands over the panel at the same size).
namespace RankingPanelGeometry {

inline constexpr const char* BACKGROUND = "dialog_back.png";
inline constexpr double BACK_W = 560;  // "dialog_back.png" at scale 1
inline constexpr double BACK_H = 700;
inline constexpr double BACK_X_SCALE = 0.95;
inline constexpr double BACK_Y_SCALE = 1.3;

[[nodiscard]] constexpr double width() { return BACK_W * BACK_X_SCALE; }
[[nodiscard]] constexpr double height() { return BACK_H * BACK_Y_SCALE; }
// The close circle at the background's top right corner.
[[nodiscard]] constexpr double closeButtonX() { return width() / 2 - 40; }
[[nodiscard]] constexpr double closeButtonY() { return 40 - height() / 2; }

}  // namespace RankingPanelGeometry
