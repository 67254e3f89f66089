#pragma once
// PlayerRider: the race's player rider. An invisible wheel-like body that rolls to the right by
// itself at a speed held near its speed cap, with the rider's picture following it. The race
// makes it jump on every tap (jump), raises its cap over time (setMaxSpeed), and receives from
// it RiderEvent records about gems, the clay-pot mode and the crash.
//
// Parts, one subject each (all drive the one PlayerState):
//   PlayerRider.cpp     making, the per-frame step (speed rules, spin, fall), setMaxSpeed, the
//                       contact queue, the crash, dispose; the course's view of the player
//   PlayerJumps.cpp     free jumps, apex-window extra jumps, the propeller flap, the sea stroke,
//                       the landing chain and the sparkle
//   PlayerContacts.cpp  the contact table: gem pickup (the only work done inside a physics
//                       event), items, grow items, big gems, landing, ramps, cannons, smoke,
//                       ghosts and stomps
//   ItemModels.cpp      the seven item models, deleteModelAll, the propeller's wing
//   PlayerGrowth.cpp    growth: the big body, the grow time by rider, the flash, the shrink
//
// It is the course's CoursePlayer (position, crash flag, item models, deleteModelAll) and its
// camera target.
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "Script/Manager/CharacterManager/PlayerState.hpp"
#include "Script/Manager/CharacterManager/Rider.hpp"

namespace Riders {

class PlayerRider;

// Jumps, the landing chain and the sparkle (PlayerJumps.cpp).
class PlayerJumps {
public:
    explicit PlayerJumps(PlayerRider& p) : m_p(p) {}
    // (accepted, jumpCount after the call)
    std::pair<bool, int> jump();
    // A landing after jumps: the chain window opens for 150 ms and the count goes back to 0.
    void landed();
    // The sparkle of `durationMs`; while one runs the player's stomps crash the stomped rider.
    void sparkle(double durationMs);
    [[nodiscard]] bool isSparkling() const;
    void stopSparkle();

private:
    void normalJump();
    void flap();
    void stroke();
    void groundLockFor2Frames();
    PlayerRider& m_p;
};

// The contact table (PlayerContacts.cpp).
class PlayerContacts {
public:
    explicit PlayerContacts(PlayerRider& p) : m_p(p) {}
    // Pre-collision, at once: gems, big gems and grow items are taken here.
    void preCollision(engine::physics::PreCollisionEvent& event);
    // A queued collision record, in the next per-frame step.
    void collision(const ContactRecord& record);
    // A queued post-collision record.
    void postCollision(const ContactRecord& record);

private:
    void takeGem(engine::physics::PreCollisionEvent& event);
    void landing(const ContactRecord& record);
    void rampLaunch(const ContactRecord& record);
    void cannonLaunch(const ContactRecord& record);
    void smoke();
    void stomp(Rider& other);
    [[nodiscard]] engine::physics::Physics& physics() const;
    PlayerRider& m_p;
};

// Item models and growth (ItemModels.cpp).
class ItemModels {
public:
    explicit ItemModels(PlayerRider& p) : m_p(p) {}
    void startModel(const std::string& item);
    void deleteModelAll();
    void startWing(double periodMs, double puffMs);
    void stopWing();

private:
    void dropModel(const std::string& item);
    void startEffects(const std::string& item, ItemModel& model);
    void endEffects(const std::string& item, const ItemModel& model);
    [[nodiscard]] engine::physics::Physics& physics() const;
    [[nodiscard]] engine::Random& random() const;
    PlayerRider& m_p;
};

// Growth (PlayerGrowth.cpp).
class PlayerGrowth {
public:
    explicit PlayerGrowth(PlayerRider& p) : m_p(p) {}
    // A grow item touched: the big body for the grow time (nothing while already big).
    void grow();
    // The grow time (ms) of the rider in use, with its skill and the stage item.
    [[nodiscard]] static double growTimeMs();

private:
    void scaleGrownParts(double factor);
    void pulsePicture(double to);
    void shrink();
    PlayerRider& m_p;
};

class PlayerRider final : public Rider, public CoursePlayer {
public:
    // Use CharacterManager::addPlayer. Makes the body at (0, −10), the picture group and the
    // handlers, and starts the per-frame step.
    static std::shared_ptr<PlayerRider> make(engine::Runtime& runtime, std::weak_ptr<RiderShared> shared,
                                             std::shared_ptr<WorldGroup> world, std::weak_ptr<CourseManager> course,
                                             RiderListener onEvent);

    // ---- the race's operations --------------------------------------------------------------
    std::pair<bool, int> jump() { return m_jumps.jump(); }
    // Sets the cap and rescales the manager's force scale and the world's gravity; inside the
    // sea the cap stays at SEA_MAX_SPEED and nothing else changes.
    void setMaxSpeed(double speed) override;
    void gameover() override;
    void dispose() override;

    // ---- fields the race and the computer riders read ---------------------------------------
    [[nodiscard]] const PlayerState& state() const { return m_s; }
    [[nodiscard]] double maxSpeed() const { return m_s.maxSpeed; }
    [[nodiscard]] std::optional<double> targetSpeed() const override { return m_s.maxSpeed; }
    [[nodiscard]] const std::string& playerModel() const { return m_s.playerModel; }
    [[nodiscard]] bool isInPot() const override { return m_s.playerModel == "db" || m_s.playerModel == "db2"; }
    [[nodiscard]] int landingCount() const { return m_s.landingCount; }
    [[nodiscard]] bool isSparkling() const { return m_jumps.isSparkling(); }
    // TEST HOOK: writable state, for tests that set up a jump count or a chain directly.
    [[nodiscard]] PlayerState& stateForTesting() { return m_s; }
    // TEST HOOK: starts an item model as an item pickup would.
    void startModelForTesting(const std::string& item) { m_models.startModel(item); }
    // TEST HOOK: grows as a grow item would.
    void growForTesting() { m_growth.grow(); }

    // ---- CoursePlayer / CameraTarget --------------------------------------------------------
    [[nodiscard]] engine::DisplayObject object() const override { return body(); }
    [[nodiscard]] bool isGameover() const override { return Rider::isGameover(); }
    [[nodiscard]] bool isModel() const override { return m_s.isModel; }
    [[nodiscard]] bool hasModel(std::string_view item) const override;
    [[nodiscard]] std::optional<CaveLightParts> caveLight() const override;
    void deleteModelAll() override;

    // The private constructor's key (make_shared needs a public constructor).
    struct Key {
        explicit Key() = default;
    };
    PlayerRider(Key, engine::Runtime& runtime, std::weak_ptr<RiderShared> shared, std::shared_ptr<WorldGroup> world,
                std::weak_ptr<CourseManager> course, RiderListener onEvent);

private:
    friend class PlayerJumps;
    friend class PlayerContacts;
    friend class ItemModels;
    friend class PlayerGrowth;

    void create();
    void step();
    void speedRules(double& vx, double vy);
    void handleQueues();
    // The body is replaced by a circle of `radius` and `density` (at rest at the same place).
    void replaceBody(double radius, double density);
    [[nodiscard]] std::shared_ptr<CourseManager> course() const { return m_course.lock(); }
    [[nodiscard]] bool holdsPot() const { return m_s.models.count("db") > 0 || m_s.models.count("db2") > 0; }
    [[nodiscard]] bool holds(const char* item) const { return m_s.models.count(item) > 0; }
    // The world group's zoom target becomes `scale` and the course starts a new zoom.
    void zoomTo(double scale);
    [[nodiscard]] double fpsC() const;

    PlayerState m_s;
    PlayerJumps m_jumps{*this};
    PlayerContacts m_contacts{*this};
    ItemModels m_models{*this};
    PlayerGrowth m_growth{*this};
};

}  // namespace Riders
