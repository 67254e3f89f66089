#pragma once
// CourseCamera: the camera of a race course — the world group's position following the camera
// target, the camera floor below which it stops following down, the zoom that eases the world
// group's scale toward its `scale`, and the cave model's darkness placed around the player.
//
// Ownership: owned by its CourseManager, which calls its steps from the per-frame step in this
// order: updateFloor, (build), zoom, follow, placeCaveLight. The world group is shared with the
// race; the camera target is a weak reference (a target that is gone is simply not followed).
// Units: world y for the floor, screen content units for the follow band.
#include <memory>
#include <vector>

#include "Script/Manager/Course/CourseInterfaces.hpp"
#include "Script/Manager/Course/CourseTypes.hpp"

class CourseCamera {
public:
    explicit CourseCamera(std::shared_ptr<WorldGroup> world) : m_world(std::move(world)) {}

    void setCameraTarget(std::weak_ptr<const CameraTarget> target) { m_target = std::move(target); }
    void setCameraFix(bool flag) { m_cameraFix = flag; }  // true freezes the zoom
    void changeScale(bool flag) { m_isScaling = flag; }   // false lets a new zoom start
    [[nodiscard]] double cameraLimitY() const { return m_cameraLimitY; }
    [[nodiscard]] bool isScaling() const { return m_isScaling; }

    // The camera floor: 800 px below the last ground road piece whose right end has passed
    // screen x 600 (only while there is a camera target).
    void updateFloor(const std::vector<GroundPiece>& roadPieces);
    // Moves the world group's scale toward its `scale` in ten equal per-frame steps.
    void zoom();
    // Keeps the target at screen x 180 once it has got there, and between screen y 400 and 580
    // while it is above the camera floor.
    void follow();
    // Places the cave model's darkness around the player while it holds the cave model.
    void placeCaveLight(const CoursePlayer* player);

private:
    std::shared_ptr<WorldGroup> m_world;
    std::weak_ptr<const CameraTarget> m_target;
    double m_cameraLimitY = 500;  // camera floor (world y)
    bool m_cameraFix = false;     // zoom frozen
    bool m_isScaling = false;     // a zoom is running
    double m_scaleStep = 0;       // per-frame scale step of the running zoom
};
