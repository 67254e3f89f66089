#pragma once
// RaceGuard: binds a callback to the race scene's life. A callback made through it does nothing
// once the scene is gone (the watch on its lifetime has expired), so the scene's parts can hand
// callbacks to timers, dialogs and the riders safely.
#include <utility>

#include "engine/core/Lifetime.hpp"

namespace Game {

class RaceGuard {
public:
    explicit RaceGuard(engine::Lifetime::Watch alive) : m_alive(std::move(alive)) {}

    template <class F>
    auto operator()(F fn) const {
        return [alive = m_alive, fn = std::move(fn)](auto&&... args) {
            if (alive.alive()) fn(std::forward<decltype(args)>(args)...);
        };
    }
    [[nodiscard]] bool alive() const { return m_alive.alive(); }

private:
    engine::Lifetime::Watch m_alive;
};

}  // namespace Game
