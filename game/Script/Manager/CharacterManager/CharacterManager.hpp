#pragma once
// CharacterManager: the rider manager. One per race scene and one per title scene; it makes and
// owns the riders — the player rider of a race and the computer riders of a race and of the
// title screens — and the force scale they share.
//
//   Rider.hpp          what every rider shares (body, picture group, spin, registries)
//   PlayerRider.hpp    the player: motion and jumps, contacts, item models and growth
//   ComputerRider.hpp  the AI rival, the ghost bikes, the title riders, the companion
//
// Runtime: the manager is made for one runtime and hands it to every rider it makes. A manager
// destroyed after its runtime is gone (a watch on the runtime's lifetime) disposes nothing.
//
// Ownership: the manager holds its live riders (each leaves the list in its own dispose());
// callers get shared pointers and should keep weak ones. Destroying the manager disposes every
// rider left. While a manager lives, the run's grow-state slot reads the run's grow flag.
//
// The run's state (CourseRunState) holds what the managers of a run share: the grow flag (cleared
// by every new manager, read through getGrowStatus() and the run's grow-state slot), the pot and
// sea flags, and the stage-term counters (the race resets them when it is created; the player
// bumps them).
#include <memory>
#include <vector>

#include "Script/Hooks.hpp"
#include "Script/Manager/CharacterManager/ComputerRider.hpp"
#include "Script/Manager/CharacterManager/PlayerRider.hpp"
#include "Script/Manager/StageTermCounters.hpp"
#include "engine/app/Runtime.hpp"

class CharacterManager {
public:
    using Rider = Riders::Rider;
    using PlayerRider = Riders::PlayerRider;
    using ComputerRider = Riders::ComputerRider;
    using RiderListener = Riders::RiderListener;

    // The module function `new`: an empty list, force scale 1, the run's grow flag cleared; its
    // riders live in `runtime` and share `run`.
    CharacterManager(engine::Runtime& runtime, CourseRunState& run);
    ~CharacterManager();
    CharacterManager(const CharacterManager&) = delete;
    CharacterManager& operator=(const CharacterManager&) = delete;

    // The player rider of a race (clears the sea flag). The race calls setMaxSpeed(350) at once.
    std::shared_ptr<PlayerRider> addPlayer(std::shared_ptr<WorldGroup> world, std::weak_ptr<CourseManager> course,
                                           RiderListener onEvent = {});
    // Kind Enemy (race rival) or Cpu (title rider), at world (x, y).
    std::shared_ptr<ComputerRider> addEnemy(Riders::RiderKind kind, std::shared_ptr<WorldGroup> world,
                                            std::weak_ptr<CourseManager> course, double x, double y, double spinFloor,
                                            std::weak_ptr<Rider> target, RiderListener onEvent = {});
    // A ghost rival bike showing rival `rivalNumber`'s bike.
    std::shared_ptr<ComputerRider> addDokuro(std::shared_ptr<WorldGroup> world, std::weak_ptr<CourseManager> course,
                                             double x, double y, double spinFloor, std::weak_ptr<Rider> target,
                                             int rivalNumber, RiderListener onEvent = {});
    // The companion that keeps pace with its target in four grades.
    std::shared_ptr<ComputerRider> addFriend(std::shared_ptr<WorldGroup> world, std::weak_ptr<CourseManager> course,
                                             double x, double y, double spinFloor, std::weak_ptr<Rider> target,
                                             RiderListener onEvent = {});
    // Disposes the first rider of the list until the list is empty.
    void dispose();

    [[nodiscard]] double forceScale() const { return m_shared->forceScale; }
    [[nodiscard]] const std::vector<std::shared_ptr<Rider>>& riders() const { return m_shared->riders; }

    // The grow flag: true while the player rider is big.
    [[nodiscard]] bool getGrowStatus() const;

private:
    std::shared_ptr<ComputerRider> addComputer(ComputerRider::Params params);

    engine::Runtime& m_runtime;
    engine::Lifetime::Watch m_runtimeLife;  // expires when the runtime is gone
    CourseRunState& m_run;
    std::shared_ptr<Riders::RiderShared> m_shared = std::make_shared<Riders::RiderShared>();
    Hooks::Hook<bool&>::Registration m_growHook;
};
