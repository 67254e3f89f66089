// The rider manager: making riders, the shared force scale, disposing them all.
#include "Script/Manager/CharacterManager/CharacterManager.hpp"

#include "engine/app/Runtime.hpp"

namespace {

// What addEnemy, addDokuro and addFriend all give a computer rider.
Riders::ComputerRider::Params computerParams(Riders::RiderKind kind, std::shared_ptr<WorldGroup> world,
                                             std::weak_ptr<CourseManager> course, double x, double y, double spinFloor,
                                             std::weak_ptr<Riders::Rider> target, Riders::RiderListener onEvent) {
    // Leaves shared and rivalNumber alone: addComputer fills in the first, addDokuro the second.
    Riders::ComputerRider::Params p;
    p.kind = kind;
    p.world = std::move(world);
    p.course = std::move(course);
    p.x = x;
    p.y = y;
    p.spinFloor = spinFloor;
    p.target = std::move(target);
    p.onEvent = std::move(onEvent);
    return p;
}

}  // namespace

// Clears the grow flag so that a new scene does not start with the big state of the last one. The
// flag belongs to the run, so a second manager on the same run clears it for the first as well.
// The hook captures the run, not the manager, and the run must outlive the registration.
CharacterManager::CharacterManager(engine::Runtime& runtime, CourseRunState& run)
    : m_runtime(runtime), m_runtimeLife(runtime.lifetime()), m_run(run) {
    m_run.riders.grown = false;
    m_growHook = m_run.growStatusHook.set([&run](bool& grown) { grown = run.riders.grown; });
}

// Disposing riders needs the runtime they were made for. Once that is gone, the list is merely
// released together with m_shared.
CharacterManager::~CharacterManager() {
    if (m_runtimeLife.alive()) dispose();
}

std::shared_ptr<Riders::PlayerRider> CharacterManager::addPlayer(std::shared_ptr<WorldGroup> world,
                                                                 std::weak_ptr<CourseManager> course,
                                                                 RiderListener onEvent) {
    return PlayerRider::make(m_runtime, m_run, m_shared, std::move(world), std::move(course), std::move(onEvent));
}

std::shared_ptr<Riders::ComputerRider> CharacterManager::addComputer(ComputerRider::Params params) {
    // Set here, on the one path all computer riders take, so that each joins the same list and
    // force scale as the player; a value already in params is overwritten.
    params.shared = m_shared;
    return ComputerRider::make(m_runtime, m_run, std::move(params));
}

std::shared_ptr<Riders::ComputerRider> CharacterManager::addEnemy(Riders::RiderKind kind,
                                                                  std::shared_ptr<WorldGroup> world,
                                                                  std::weak_ptr<CourseManager> course, double x,
                                                                  double y, double spinFloor,
                                                                  std::weak_ptr<Rider> target, RiderListener onEvent) {
    // Any kind but Cpu becomes Enemy: passing Dokuro or Friend here makes a race rival, so those
    // kinds need their own add methods.
    const Riders::RiderKind k = kind == Riders::RiderKind::Cpu ? Riders::RiderKind::Cpu : Riders::RiderKind::Enemy;
    return addComputer(computerParams(k, std::move(world), std::move(course), x, y, spinFloor, std::move(target),
                                      std::move(onEvent)));
}

std::shared_ptr<Riders::ComputerRider> CharacterManager::addDokuro(std::shared_ptr<WorldGroup> world,
                                                                   std::weak_ptr<CourseManager> course, double x,
                                                                   double y, double spinFloor,
                                                                   std::weak_ptr<Rider> target, int rivalNumber,
                                                                   RiderListener onEvent) {
    ComputerRider::Params p = computerParams(Riders::RiderKind::Dokuro, std::move(world), std::move(course), x, y,
                                             spinFloor, std::move(target), std::move(onEvent));
    // Set before addComputer, since the rider is built from the params there.
    p.rivalNumber = rivalNumber;
    return addComputer(std::move(p));
}

std::shared_ptr<Riders::ComputerRider> CharacterManager::addFriend(std::shared_ptr<WorldGroup> world,
                                                                   std::weak_ptr<CourseManager> course, double x,
                                                                   double y, double spinFloor,
                                                                   std::weak_ptr<Rider> target, RiderListener onEvent) {
    return addComputer(computerParams(Riders::RiderKind::Friend, std::move(world), std::move(course), x, y, spinFloor,
                                      std::move(target), std::move(onEvent)));
}

// Takes the front anew each round instead of iterating, because a rider's dispose changes the
// list. A second call, such as the destructor's after an explicit one, finds the list empty and
// does nothing.
void CharacterManager::dispose() {
    while (!m_shared->riders.empty()) {
        // A copy of the pointer, not a reference: the list may hold the last owner, and the rider
        // must stay alive while its own dispose removes it from there.
        std::shared_ptr<Rider> first = m_shared->riders.front();
        // With riders A and B, A normally removes itself and B moves to the front; the comparison
        // with first below then keeps B from being erased undisposed. If A stayed, erasing it is
        // what lets the loop end.
        first->dispose();
        // A rider leaves the list in its own dispose; one that somehow did not is dropped here.
        if (!m_shared->riders.empty() && m_shared->riders.front() == first) m_shared->riders.erase(m_shared->riders.begin());
    }
}

// Reads the run's flag, the same one the hook reports, so both give the same answer.
bool CharacterManager::getGrowStatus() const { return m_run.riders.grown; }
