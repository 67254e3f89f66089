#pragma once
// ComputerRider: a rider that steers itself — the race's chasing AI rival ("enemy"), the title
// screens' riders ("cpu"), the ghost rival bikes ("dokuro") and the companion ("friend").
//
// It rolls forward because, while it is on the ground, its spin is held at least at its spin
// floor and friction turns the spin into speed; its forward speed is clamped to a private cap.
// It jumps by itself when one of its feelers — small probe bodies placed on an arc around it
// every frame — touches a wall or a cliff. A chasing rider raises its cap above its target's
// cap when it falls behind and lowers it below when it gets ahead.
//
// The family differs by kind: feelers (21 for enemy/cpu, 16 for a ghost, 18 for the companion),
// picture, chase rule (enemy and dokuro: target's cap ± 50 at each crossing; friend: four
// grades), run-ahead removal (cpu), and stomps (enemy and cpu). Every kind crashes when it
// touches the player inside a clay pot.
#include <memory>
#include <vector>

#include "Script/Manager/CharacterManager/Rider.hpp"

namespace Riders {

// The feelers of each kind and their arc.
[[nodiscard]] int feelerCount(RiderKind kind);
// The picture file of a computer rider (ghosts: the rival's bike, its number wrapped into 1..288).
[[nodiscard]] std::string computerPicture(RiderKind kind, int rivalNumber);

class ComputerRider final : public Rider {
public:
    struct Params {
        RiderKind kind = RiderKind::Enemy;
        std::weak_ptr<RiderShared> shared;
        std::shared_ptr<WorldGroup> world;
        std::weak_ptr<CourseManager> course;
        double x = 0, y = 0;
        double spinFloor = 0;
        std::weak_ptr<Rider> target;
        int rivalNumber = 1;  // ghosts only
        RiderListener onEvent;
    };
    // Use the manager's addEnemy, addDokuro and addFriend.
    static std::shared_ptr<ComputerRider> make(engine::Runtime& runtime, CourseRunState& run, Params params);
    ~ComputerRider() override;

    void setMaxSpeed(double speed) override { m_speedCap = speed; }
    void gameover() override;
    void dispose() override;

    // Read-only views for the race and for tests.
    [[nodiscard]] double speedCap() const { return m_speedCap; }
    [[nodiscard]] int jumpCount() const { return m_jumpCount; }
    [[nodiscard]] bool onGround() const { return m_onGround; }
    [[nodiscard]] bool aheadOfTarget() const { return m_aheadOfTarget; }
    [[nodiscard]] double spinFloor() const { return m_spinFloor; }
    [[nodiscard]] const std::vector<engine::DisplayObject>& feelers() const { return m_feelers; }

    struct Key {
        explicit Key() = default;
    };
    ComputerRider(Key, engine::Runtime& runtime, CourseRunState& run, Params params);

private:
    void create(double x, double y, int rivalNumber);
    void step();
    void placeFeelers(double vx, double vy);
    void jump();
    void speedRule(double vx, double vy);
    void chase();
    void collision(const ContactRecord& record);
    void rampLaunch(const ContactRecord& record);
    void cannonLaunch(const ContactRecord& record);
    void postCollision(const ContactRecord& record);
    void stomp(Rider& other);
    void onFeelerTouch(const engine::physics::CollisionEvent& event);
    [[nodiscard]] double fpsC() const;

    double m_spinFloor;
    std::weak_ptr<Rider> m_target;
    std::vector<engine::DisplayObject> m_feelers;
    std::vector<engine::physics::BodyId> m_feelerBodies;

    double m_speedCap = 0;
    int m_jumpCount = 0;
    int m_lastWallId = -1;
    bool m_onGround = false;
    bool m_groundLock = false;
    bool m_jumpRequest = false;
    bool m_jumpLock = false;
    bool m_rampLock = false;
    bool m_speedClamp = true;
    bool m_cannonFlight = false;
    bool m_aheadOfTarget = false;
    Attr m_lastType = Attr::None;
    Attr2 m_lastType2 = Attr2::None;
};

}  // namespace Riders
