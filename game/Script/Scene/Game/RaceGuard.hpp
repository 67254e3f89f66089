#pragma once
// RaceGuard: binds a callback to the race scene's life. A callback made through it does nothing
// once the scene is gone (its token has expired), so the scene's parts can hand callbacks to
// timers, dialogs and the riders safely.
#include <memory>
#include <utility>

namespace Game {

class RaceGuard {
public:
    explicit RaceGuard(std::weak_ptr<int> alive) : m_alive(std::move(alive)) {}

    template <class F>
    auto operator()(F fn) const {
        return [alive = m_alive, fn = std::move(fn)](auto&&... args) {
            if (alive.lock()) fn(std::forward<decltype(args)>(args)...);
        };
    }
    [[nodiscard]] bool alive() const { return !m_alive.expired(); }

private:
    std::weak_ptr<int> m_alive;
};

}  // namespace Game
