#pragma once
// Physics world of the runtime (Box2D 2.4 behind the engine's own interface).
// PLACEHOLDER: the world's interface is being built; only the frame hook exists so far.
namespace engine {
class Runtime;
namespace physics {

class Physics {
public:
    explicit Physics(Runtime& runtime);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // One step of the world (when started and not paused), then display objects follow bodies.
    void stepFrame();

private:
    Runtime& m_runtime;
};

}  // namespace physics
}  // namespace engine
