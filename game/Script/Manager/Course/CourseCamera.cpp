/*
 * Moves and scales the shared world group so that the camera target stays inside a band of the
 * screen. The floor step stores a world y that the follow step reads as its lower limit, and the
 * zoom step sets the scale that the follow step uses to turn the target's position into screen
 * units, so both must run before it in a frame. The cave step moves no camera; it only places the
 * darkness parts.
 */
#include "Script/Manager/Course/CourseCamera.hpp"

#include <cmath>
#include <optional>

using engine::DisplayObject;

namespace {

constexpr double CAMERA_TARGET_SCREEN_X = 180;
constexpr double CAMERA_TOP_SCREEN_Y = 400;
constexpr double CAMERA_BOTTOM_SCREEN_Y = 580;

// The screen x of a ground piece's right end: its centre x plus half its on-screen width,
// converted from the course layer to the screen.
double pieceRightEndScreenX(const GroundPiece& piece, DisplayObject courseLayer) {
    const double halfWidth = piece.object.contentBounds().width() / 2;
    return courseLayer.localToContent(piece.x + halfWidth, piece.y).x;
}

}  // namespace

void CourseCamera::updateFloor(const std::vector<GroundPiece>& roadPieces) {
    if (!m_target.lock()) return;
    const DisplayObject layer = m_world->courseLayer;
    for (const GroundPiece& piece : roadPieces) {
        if (piece.attr != Attr::Ground) continue;
        // Later matches overwrite earlier ones, so list order decides: a last match at y 300 gives
        // a floor of 1100. With no match the previous floor stays.
        if (pieceRightEndScreenX(piece, layer) < 600) m_cameraLimitY = piece.y + 800;
    }
}

void CourseCamera::zoom() {
    if (m_cameraFix || !m_world->scale) return;
    const DisplayObject group = m_world->group;
    const double target = *m_world->scale;
    double sx = group.xScale();
    double sy = group.yScale();
    // Differences below 0.1 start no zoom. Going from 1 to 0.5 gives a step of -0.05 per frame.
    if (!m_isScaling && std::abs(sx - target) >= 0.1) {
        m_isScaling = true;
        m_scaleStep = (target - sx) / 10;
    }
    if (!m_isScaling) return;
    sx += m_scaleStep;
    sy += m_scaleStep;
    if ((m_scaleStep > 0 && sx > target) || (m_scaleStep < 0 && sx < target)) {
        sx = target;
        sy = target;
        m_isScaling = false;
    }
    group.setScale(sx, sy);
}

void CourseCamera::follow() {
    const std::shared_ptr<const CameraTarget> target = m_target.lock();
    if (!target || target->isGameover()) return;
    const DisplayObject t = target->object();
    if (!t) return;
    const DisplayObject group = m_world->group;
    const double sx = group.xScale();
    const double sy = group.yScale();
    const double tx = t.x() * sx;
    if (tx > CAMERA_TARGET_SCREEN_X) group.setX(CAMERA_TARGET_SCREEN_X - tx);
    const double ty = t.y();
    // Solves group.y + ty * sy < 400 for ty, hence the guard against dividing by a zero scale.
    if (sy != 0 && ty < (CAMERA_TOP_SCREEN_Y - group.y()) / sy) group.setY(CAMERA_TOP_SCREEN_Y - ty * sy);
    if (sy != 0 && ty > (CAMERA_BOTTOM_SCREEN_Y - group.y()) / sy && ty < m_cameraLimitY)
        group.setY(CAMERA_BOTTOM_SCREEN_Y - ty * sy);
}

void CourseCamera::placeCaveLight(const CoursePlayer* p) {
    if (!p || !p->hasModel("cave")) return;
    const std::optional<CaveLightParts> parts = p->caveLight();
    const DisplayObject body = p->object();
    if (!parts || !body) return;
    const engine::display::Vec2 at = m_world->courseLayer.localToContent(body.x() + 250, body.y() - 50);
    parts->effCave.setPosition(at.x, at.y);
    parts->effCaveUp.setPosition(320, at.y - 600);
    parts->effCaveDown.setPosition(320, at.y + 600);
    parts->effCaveLeft.setPosition(at.x - 600, 480);
}
