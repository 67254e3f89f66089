#pragma once
// PlayerRider: the race's player rider. An invisible wheel-like body that rolls to the right by
// itself at a speed held near its speed cap, with the rider's picture following it. The race
// makes it jump on every tap (jump), raises its cap over time (setMaxSpeed), and receives from
// it RiderEvent records about gems, the clay-pot mode and the crash.
//
// Parts, one subject each; each owns its slice of the player's state and is handed narrow links
// to the rider when it is made (PlayerLinks.hpp):
//   PlayerSpeed     the speed cap (its one owner), the speed rule's clamp, the spin floor
//   PlayerJumps     jumps, the landing chain, the sparkle, the footing, ramps, cannons, stomps
//   ItemModels      the seven item models, deleteModelAll, the big-gem colours, the wing
//   PlayerGrowth    growth: the big body, the grow time by rider, the flash, the shrink
//   PlayerContacts  the contact table: what a contact means, as outcome records
// This class makes the body, runs the per-frame step (speed rule, spin, fall), applies the
// contact table's outcomes in order (PlayerOutcomes.cpp), and crashes and disposes the rider.
// The parts are offered by role (speed(), jumps(), models(), growth()).
//
// It is the course's CoursePlayer (position, crash flag, item models, deleteModelAll) and its
// camera target.
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "Script/Manager/CharacterManager/ItemModels.hpp"
#include "Script/Manager/CharacterManager/PlayerContacts.hpp"
#include "Script/Manager/CharacterManager/PlayerGrowth.hpp"
#include "Script/Manager/CharacterManager/PlayerJumps.hpp"
#include "Script/Manager/CharacterManager/PlayerLinks.hpp"
#include "Script/Manager/CharacterManager/PlayerSpeed.hpp"
#include "Script/Manager/CharacterManager/Rider.hpp"

namespace Riders {

class PlayerRider final : public Rider, public CoursePlayer {
public:
    // Use CharacterManager::addPlayer. Makes the body at (0, −10), the picture group and the
    // handlers, and starts the per-frame step.
    static std::shared_ptr<PlayerRider> make(engine::Runtime& runtime, CourseRunState& run,
                                             std::weak_ptr<RiderShared> shared, std::shared_ptr<WorldGroup> world,
                                             std::weak_ptr<CourseManager> course, RiderListener onEvent);

    // ---- the race's operations --------------------------------------------------------------
    std::pair<bool, int> jump() { return m_jumps.jump(); }
    // The race's speed ramp: PlayerSpeed::set.
    void setMaxSpeed(double speed) override { m_speed.set(speed); }
    void gameover() override;
    void dispose() override;

    // ---- the parts, by role -------------------------------------------------------------------
    [[nodiscard]] PlayerSpeed& speed() { return m_speed; }
    [[nodiscard]] const PlayerSpeed& speed() const { return m_speed; }
    [[nodiscard]] PlayerJumps& jumps() { return m_jumps; }
    [[nodiscard]] const PlayerJumps& jumps() const { return m_jumps; }
    [[nodiscard]] ItemModels& models() { return m_models; }
    [[nodiscard]] const ItemModels& models() const { return m_models; }
    [[nodiscard]] PlayerGrowth& growth() { return m_growth; }

    // What a contact asks of the player, applied in its order (the contact table's outcomes).
    void apply(const ContactOutcome& outcome);
    void apply(const AfterContactOutcome& outcome);
    void apply(const GemOutcome& outcome);

    // ---- fields the race and the computer riders read ---------------------------------------
    [[nodiscard]] double maxSpeed() const { return m_speed.cap(); }
    [[nodiscard]] std::optional<double> targetSpeed() const override { return m_speed.cap(); }
    [[nodiscard]] const std::string& playerModel() const { return m_models.state().playerModel; }
    [[nodiscard]] bool isInPot() const override { return playerModel() == "db" || playerModel() == "db2"; }
    [[nodiscard]] int landingCount() const { return m_jumps.state().landingCount; }
    [[nodiscard]] bool isSparkling() const { return m_jumps.isSparkling(); }

    // ---- CoursePlayer / CameraTarget --------------------------------------------------------
    [[nodiscard]] engine::DisplayObject object() const override { return body(); }
    [[nodiscard]] bool isGameover() const override { return Rider::isGameover(); }
    [[nodiscard]] bool isModel() const override { return m_models.state().isModel; }
    [[nodiscard]] bool hasModel(std::string_view item) const override { return m_models.holds(item); }
    [[nodiscard]] std::optional<CaveLightParts> caveLight() const override;
    void deleteModelAll() override;

    // The private constructor's key (make_shared needs a public constructor).
    struct Key {
        explicit Key() = default;
    };
    PlayerRider(Key, engine::Runtime& runtime, CourseRunState& run, std::weak_ptr<RiderShared> shared,
                std::shared_ptr<WorldGroup> world, std::weak_ptr<CourseManager> course, RiderListener onEvent);

private:
    void create();
    void step();
    void handleQueues();
    // The body is replaced by a circle of `radius` and `density` (at rest at the same place).
    void replaceBody(double radius, double density);
    [[nodiscard]] std::shared_ptr<CourseManager> course() const { return m_course.lock(); }
    // A landing on the ground of `record` (PlayerOutcomes.cpp).
    void land(const ContactRecord& record);
    void smoke();

    PlayerLinks m_links;
    PlayerSpeed m_speed;
    ItemModels m_models;
    PlayerJumps m_jumps;
    PlayerGrowth m_growth;
    PlayerContacts m_contacts;
};

}  // namespace Riders
