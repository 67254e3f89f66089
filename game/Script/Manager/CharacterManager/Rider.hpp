#pragma once
// Rider: what every rider of the rider manager shares — the player and the computer riders.
//
// A rider is its physics body: an invisible display circle of radius 10 in the world group's
// `charaLayer` carrying a dynamic circle body (density 0.5, friction 1, bounce 0). Beside it a
// picture group (`spriteGroup`) in `charaLayer`, inserted after the body, holds the rider's
// picture at scale 0.22 and carries a kinematic sensor body of radius 1 that touches nothing, so
// that its angular velocity spins the picture. The per-frame step of each rider kind moves the
// picture group onto the body every frame.
//
// Ownership: the manager (CharacterManager) owns its riders through shared pointers; a rider
// leaves the manager's list in its own dispose(). Callers keep weak pointers. A rider is handed
// its manager's runtime and works on that runtime's physics world and registries; a rider
// destroyed after its runtime is gone (a watch on the runtime's lifetime) touches nothing. A rider keeps its
// course as a weak reference (a rider that outlives its course stops asking it) and reaches the
// manager's shared state (force scale, rider list) through a weak reference. Every timer, tween
// and per-frame listener of a rider runs through its own registries, which dispose() and the
// destructor cancel, so no callback of a rider runs after it is gone.
//
// Threading: the engine's one thread. Contact handlers only queue records (and, for the
// player, take gems); every body change happens in the per-frame step.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Script/Manager/CharacterManager/RiderContact.hpp"
#include "Script/Manager/CharacterManager/RiderTypes.hpp"
#include "Script/Manager/Course/CourseInterfaces.hpp"
#include "Script/Manager/Course/CourseRunState.hpp"
#include "Script/Util/FrameTimerManager.hpp"
#include "Script/Util/LoopManager.hpp"
#include "Script/Util/TimerManager.hpp"
#include "Script/Util/TransitionManager.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"
#include "engine/physics/BodyDef.hpp"

class CourseManager;

namespace Riders {

class Rider;

// The state one rider manager shares with its riders.
struct RiderShared {
    double forceScale = 1;  // only the player's setMaxSpeed changes it
    std::vector<std::shared_ptr<Rider>> riders;  // live riders, in creation order
};

// The body's measures shared by every rider kind.
inline constexpr double BODY_RADIUS = 10;
inline constexpr double BODY_DENSITY = 0.5;

class Rider : public std::enable_shared_from_this<Rider> {
public:
    virtual ~Rider();
    Rider(const Rider&) = delete;
    Rider& operator=(const Rider&) = delete;

    [[nodiscard]] RiderKind kind() const { return m_kind; }
    // "rider", or "dokuro" for a ghost bike: what other riders test on contact.
    [[nodiscard]] const std::string& type() const { return m_type; }
    [[nodiscard]] bool isGameover() const { return m_isGameover; }
    [[nodiscard]] bool isDisposed() const { return m_disposed; }
    // The body's display object (empty once disposed) and its physics body.
    [[nodiscard]] engine::DisplayObject body() const { return m_body; }
    [[nodiscard]] engine::physics::BodyId bodyId() const { return m_bodyId; }
    [[nodiscard]] engine::DisplayObject spriteGroup() const { return m_sprite; }
    [[nodiscard]] engine::DisplayObject picture() const { return m_picture; }
    [[nodiscard]] double x() const { return m_body.x(); }
    [[nodiscard]] double y() const { return m_body.y(); }
    // The speed cap a chasing rider follows; none for a rider without one.
    [[nodiscard]] virtual std::optional<double> targetSpeed() const { return std::nullopt; }
    // True for the player inside a clay pot ("db" or "db2"): computer riders crash on it.
    [[nodiscard]] virtual bool isInPot() const { return false; }

    // Velocity (px/s), read and set, and a one-step push (N) at the body's centre.
    [[nodiscard]] engine::display::Vec2 velocity() const;
    void setVelocity(double vx, double vy);
    void push(double fx, double fy);

    // The picture group's rotation becomes `degrees` and its spin stops.
    void setRotate(double degrees);
    // The picture group spins at `degreesPerSecond`; with a duration the picture stops following
    // the direction of travel for that long, and then turns to −30.
    void setAngularVelocity(double degreesPerSecond, std::optional<double> durationMs = std::nullopt);

    virtual void setMaxSpeed(double speed) = 0;
    virtual void gameover() = 0;
    // Pause or resume the rider's timers, per-frame step and tweens together.
    void pause();
    void resume();
    virtual void dispose();

protected:
    Rider(engine::Runtime& runtime, CourseRunState& run, RiderKind kind, std::string type,
          std::weak_ptr<RiderShared> shared, std::shared_ptr<WorldGroup> world, std::weak_ptr<CourseManager> course,
          RiderListener onEvent);

    // The rider's runtime and its physics world (only while the runtime exists).
    [[nodiscard]] engine::Runtime& runtime() const { return m_runtime; }
    [[nodiscard]] engine::physics::Physics& physics() const;
    // True while the rider's runtime still exists (a destructor may run after it is gone).
    [[nodiscard]] bool runtimeAlive() const { return m_runtimeLife.alive(); }

    // The body circle at (x, y) with its dynamic body and the given filter.
    void makeBody(double x, double y, engine::physics::Filter filter);
    // The picture group after the body, with `pictureObject` in it (or a picture of that name).
    void makeSpriteGroup(engine::DisplayObject pictureObject);
    // A fixture of the rider body's kind: a circle of `radius` with `density`.
    [[nodiscard]] static engine::physics::BodyDef bodyDef(double radius, double density,
                                                          engine::physics::Filter filter);
    // Installs the collision and post-collision handlers that queue records.
    void installQueueHandlers();
    // Moves the picture group onto the body.
    void followBody();
    // The manager's current force scale (1 without a manager).
    [[nodiscard]] double forceScale() const;
    [[nodiscard]] std::shared_ptr<RiderShared> shared() const { return m_shared.lock(); }
    // The live rider of this manager whose body is `body`, or nothing.
    [[nodiscard]] std::shared_ptr<Rider> riderOf(engine::physics::BodyId body) const;
    // The course's camera floor, when the course is still there.
    [[nodiscard]] std::optional<double> cameraLimitY() const;
    void emit(const RiderEvent& event) const;
    // Removes the body, the picture group and their bodies, the handlers, and leaves the list.
    void disposeBodies();

    engine::Runtime& m_runtime;
    engine::Lifetime::Watch m_runtimeLife;  // expires when the runtime is gone
    CourseRunState& m_run;  // the run's state: rider flags, run experience, stage-term counters
    RiderKind m_kind;
    std::string m_type;
    std::weak_ptr<RiderShared> m_shared;
    std::shared_ptr<WorldGroup> m_world;
    std::weak_ptr<CourseManager> m_course;
    RiderListener m_onEvent;

    LoopManager m_loops;
    TimerManager m_timers;
    TransitionManager m_transitions;
    FrameTimerManager m_frameTimers;

    engine::DisplayObject m_body;
    engine::physics::BodyId m_bodyId;
    engine::DisplayObject m_sprite;
    engine::physics::BodyId m_spriteBody;
    engine::DisplayObject m_picture;
    ContactQueues m_queues;

    bool m_isGameover = false;
    bool m_spinHold = false;
    bool m_disposed = false;
    bool m_paused = false;
};

}  // namespace Riders
